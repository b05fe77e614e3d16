#pragma once

#include <QString>

namespace shell {

// The kinds of message box the programs show.
enum class MessageKind { Plain, Information, Warning, Confirmation, Error };

// Shows message boxes. Tests install a scripted service that records each text and answers
// each question.
class MessageService
{
public:
    virtual ~MessageService() = default;
    // True for Yes (or OK); false for No or a box closed without an answer.
    virtual bool show(MessageKind kind, const QString &text) = 0;
};

// The one way the programs show a message box.
namespace messages {
void plain(const QString &text);
void information(const QString &text);
void warning(const QString &text);
void error(const QString &text);
// Yes/No, Yes being the default button.
bool confirm(const QString &text);

// Replaces the service (nullptr restores the real boxes); the caller keeps ownership.
void setService(MessageService *service);
} // namespace messages

} // namespace shell
