#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace shell {

// Shows the file and colour choosers. Tests install a scripted service.
class DialogService
{
public:
    virtual ~DialogService() = default;
    // A picture file to open, with a preview of the picture beside the list; empty on cancel.
    // The first filter is selected at first.
    virtual QString openPicture(QWidget *parent, const QString &title, const QStringList &filters) = 0;
    // Files to open, one or several; none on cancel.
    virtual QStringList openFiles(QWidget *parent, const QString &title, const QStringList &filters) = 0;
    // A file to write, asking before one is replaced; a name without an ending gets the chosen
    // filter's. Empty on cancel.
    virtual QString saveFile(QWidget *parent, const QString &title, const QStringList &filters) = 0;
    // A colour, starting from initial; nothing on cancel.
    virtual std::optional<QColor> chooseColour(QWidget *parent, const QColor &initial) = 0;
};

namespace dialogs {
QString openPicture(QWidget *parent, const QString &title, const QStringList &filters);
QStringList openFiles(QWidget *parent, const QString &title, const QStringList &filters);
QString saveFile(QWidget *parent, const QString &title, const QStringList &filters);
std::optional<QColor> chooseColour(QWidget *parent, const QColor &initial);
void setService(DialogService *service);
} // namespace dialogs

} // namespace shell
