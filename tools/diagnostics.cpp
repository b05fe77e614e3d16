#include "diagnostics.h"

using namespace Qt::StringLiterals;

namespace databuilder {

void Diagnostics::error(const QString &file, int line, const QString &message)
{
    if (line > 0)
        m_messages.append(u"%1:%2: %3"_s.arg(file).arg(line).arg(message));
    else
        m_messages.append(u"%1: %2"_s.arg(file, message));
}

BuildError::BuildError(QStringList messages)
    : m_messages(std::move(messages)), m_what(m_messages.join(u'\n').toUtf8())
{}

} // namespace databuilder
