#include "dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>

using namespace Qt::Literals::StringLiterals;

namespace shell {

namespace {

// Qt separates the masks of a filter with blanks, the classic desktop with semicolons:
// "All (*.jpg;*.jpeg;)" becomes "All (*.jpg *.jpeg)", which lists the same files.
QStringList qtFilters(const QStringList &filters)
{
    QStringList result;
    for (const QString &filter : filters) {
        const qsizetype open = filter.lastIndexOf(u'(');
        if (open < 0 || !filter.endsWith(u')')) {
            result << filter;
            continue;
        }
        QString masks = filter.mid(open + 1, filter.size() - open - 2);
        masks.replace(u';', u' ');
        result << filter.left(open + 1) + masks.simplified() + u')';
    }
    return result;
}

class QtDialogs final : public DialogService
{
public:
    QString openPicture(QWidget *parent, const QString &title, const QStringList &filters) override
    {
        QFileDialog dialog(parent, title);
        dialog.setOption(QFileDialog::DontUseNativeDialog); // the preview lives in Qt's own dialog
        dialog.setOption(QFileDialog::ReadOnly);
        dialog.setFileMode(QFileDialog::ExistingFile);
        const QStringList shown = qtFilters(filters);
        dialog.setNameFilters(shown);
        if (!shown.isEmpty())
            dialog.selectNameFilter(shown.first());

        auto *preview = new QLabel(&dialog);
        preview->setFixedSize(200, 160);
        preview->setAlignment(Qt::AlignCenter);
        preview->setFrameShape(QFrame::StyledPanel);
        if (auto *grid = qobject_cast<QGridLayout *>(dialog.layout()))
            grid->addWidget(preview, 1, grid->columnCount(), grid->rowCount() - 1, 1);
        QObject::connect(&dialog, &QFileDialog::currentChanged, preview, [preview](const QString &path) {
            QImageReader reader(path);
            reader.setAutoTransform(true);
            const QSize size = reader.size();
            if (size.isValid())
                reader.setScaledSize(size.scaled(preview->size(), Qt::KeepAspectRatio).boundedTo(size));
            preview->setPixmap(QPixmap::fromImage(reader.read()));
        });
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    }

    QStringList openFiles(QWidget *parent, const QString &title, const QStringList &filters) override
    {
        QFileDialog dialog(parent, title);
        dialog.setOption(QFileDialog::ReadOnly);
        dialog.setFileMode(QFileDialog::ExistingFiles);
        dialog.setNameFilters(qtFilters(filters));
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
    }

    QString saveFile(QWidget *parent, const QString &title, const QStringList &filters) override
    {
        QFileDialog dialog(parent, title);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        const QStringList shown = qtFilters(filters);
        dialog.setNameFilters(shown);
        // "MealMaster (*.mmf)": a name typed without an ending gets "mmf".
        const auto suffixOf = [](const QString &filter) {
            const qsizetype mask = filter.indexOf(u"*."_s);
            return mask < 0 ? QString() : filter.mid(mask + 2).section(u' ', 0, 0).remove(u')');
        };
        dialog.setDefaultSuffix(suffixOf(shown.value(0)));
        QObject::connect(
            &dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog, suffixOf](const QString &filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    }

    std::optional<QColor> chooseColour(QWidget *parent, const QColor &initial) override
    {
        const QColor colour = QColorDialog::getColor(initial, parent);
        return colour.isValid() ? std::optional(colour) : std::nullopt;
    }
};

QtDialogs qtDialogs;
DialogService *current = &qtDialogs;

} // namespace

namespace dialogs {

QString openPicture(QWidget *parent, const QString &title, const QStringList &filters)
{
    return current->openPicture(parent, title, filters);
}

QStringList openFiles(QWidget *parent, const QString &title, const QStringList &filters)
{
    return current->openFiles(parent, title, filters);
}

QString saveFile(QWidget *parent, const QString &title, const QStringList &filters)
{
    return current->saveFile(parent, title, filters);
}

std::optional<QColor> chooseColour(QWidget *parent, const QColor &initial)
{
    return current->chooseColour(parent, initial);
}

void setService(DialogService *service)
{
    current = service ? service : &qtDialogs;
}

} // namespace dialogs

} // namespace shell
