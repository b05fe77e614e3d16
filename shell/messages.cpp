#include "messages.h"

#include "runprogram.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace shell {

namespace {

class BoxService final : public MessageService
{
public:
    bool show(MessageKind kind, const QString &text) override
    {
        static constexpr QMessageBox::Icon icons[] = {QMessageBox::NoIcon, QMessageBox::Information,
                                                      QMessageBox::Warning, QMessageBox::Question,
                                                      QMessageBox::Critical};
        QMessageBox box(icons[int(kind)], programName(), text, QMessageBox::NoButton,
                        QApplication::activeWindow());
        if (kind == MessageKind::Confirmation) {
            QPushButton *yes = box.addButton(u"Да"_s, QMessageBox::YesRole);
            box.addButton(u"Не"_s, QMessageBox::NoRole);
            box.setDefaultButton(yes);
            box.exec();
            return box.clickedButton() == yes;
        }
        box.setDefaultButton(box.addButton(u"OK"_s, QMessageBox::AcceptRole));
        box.exec();
        return true;
    }
};

BoxService boxes;
MessageService *current = &boxes;

} // namespace

namespace messages {

void plain(const QString &text)
{
    current->show(MessageKind::Plain, text);
}

void information(const QString &text)
{
    current->show(MessageKind::Information, text);
}

void warning(const QString &text)
{
    current->show(MessageKind::Warning, text);
}

void error(const QString &text)
{
    current->show(MessageKind::Error, text);
}

bool confirm(const QString &text)
{
    return current->show(MessageKind::Confirmation, text);
}

void setService(MessageService *service)
{
    current = service ? service : &boxes;
}

} // namespace messages

} // namespace shell
