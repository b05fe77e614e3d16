#pragma once

#include "error.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace text {

// A failed write of the settings file: "Unable to write to <path>".
class IniWriteError final : public Error
{
public:
    explicit IniWriteError(const QString &path);
};

// A settings file with the rules of a Windows profile: text in windows-1251, section and key
// names matched without regard to case, every write reaching the file at once and keeping all
// other content byte for byte. Nothing stays open between calls.
class IniFile
{
public:
    explicit IniFile(const QString &path) : m_path(path) {}
    QString path() const { return m_path; }

    // The value (blanks around it and one pair of quotes removed, at most 2047 characters), or
    // the default when the section or key is missing.
    QString readString(const QString &section, const QString &key, const QString &defaultValue) const;
    // A signed 32-bit number, "0x"/"0X" hexadecimal when longer than two characters; any value
    // that is not such a number gives the default.
    qint32 readInteger(const QString &section, const QString &key, qint32 defaultValue) const;

    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, qint32 value);

private:
    QList<QByteArray> lines() const;
    QString m_path;
};

} // namespace text
