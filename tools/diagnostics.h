#pragma once

#include <QString>
#include <QStringList>

#include <exception>

namespace databuilder {

// Collects every problem of the authored content, so an author sees all of them in one run.
class Diagnostics final
{
public:
    // "kitchen/x.txt:12: message"; line 0 names the file alone.
    void error(const QString &file, int line, const QString &message);
    bool hasErrors() const { return !m_messages.isEmpty(); }
    const QStringList &messages() const { return m_messages; }

private:
    QStringList m_messages;
};

// A run that must write nothing: invalid content or a failed write.
class BuildError final : public std::exception
{
public:
    explicit BuildError(QStringList messages);
    const QStringList &messages() const { return m_messages; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    QStringList m_messages;
    QByteArray m_what;
};

} // namespace databuilder
