#include "dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>

namespace shell {

namespace {

class QtDialogs final : public DialogService
{
public:
    QString openPicture(QWidget *parent, const QString &title, const QStringList &filters) override
    {
        QFileDialog dialog(parent, title);
        dialog.setOption(QFileDialog::DontUseNativeDialog); // the preview lives in Qt's own dialog
        dialog.setOption(QFileDialog::ReadOnly);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilters(filters);
        if (!filters.isEmpty())
            dialog.selectNameFilter(filters.first());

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
