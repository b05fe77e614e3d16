#include "inifile.h"

#include "cp1251.h"
#include "texts.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::Literals::StringLiterals;

namespace text {

namespace {

constexpr qsizetype maxValueLength = 2047;

using cp1251::decode;
using cp1251::encode;

// "[name]" gives name; anything else gives a null string.
QString sectionName(QByteArrayView line)
{
    const QByteArray trimmed = line.trimmed().toByteArray();
    if (trimmed.size() < 2 || !trimmed.startsWith('['))
        return {};
    const qsizetype close = trimmed.indexOf(']');
    if (close < 0)
        return {};
    return decode(trimmed.mid(1, close - 1)).trimmed();
}

// "key=value" gives the key; a line without '=' gives a null string.
QString keyName(QByteArrayView line)
{
    const qsizetype eq = line.indexOf('=');
    if (eq < 0)
        return {};
    return decode(line.first(eq)).trimmed();
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

IniWriteError::IniWriteError(const QString &path) : Error(texts::unableToWrite.arg(path)) {}

QList<QByteArray> IniFile::lines() const
{
    // Only a regular file is read: a FIFO would hold the program up waiting for a writer.
    if (!QFileInfo(m_path).isFile())
        return {};
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    // A file that an editor saved as UTF-8 with a byte-order mark is read as UTF-8; it is written
    // back in windows-1251, without the mark.
    static constexpr QByteArrayView utf8Bom("\xEF\xBB\xBF");
    if (bytes.startsWith(utf8Bom))
        bytes = encode(QString::fromUtf8(bytes.sliced(utf8Bom.size())));
    QList<QByteArray> result = bytes.split('\n');
    for (QByteArray &line : result) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    if (!result.isEmpty() && result.last().isEmpty())
        result.removeLast();
    return result;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    bool inSection = false;
    for (const QByteArray &line : lines()) {
        const QString name = sectionName(line);
        if (!name.isNull()) {
            inSection = sameName(name, section);
            continue;
        }
        if (!inSection || !sameName(keyName(line), key))
            continue;
        QString value = decode(line.mid(line.indexOf('=') + 1)).trimmed();
        if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
            value.back() == value.front())
            value = value.mid(1, value.size() - 2);
        return value.left(maxValueLength);
    }
    return defaultValue;
}

qint32 IniFile::readInteger(const QString &section, const QString &key, qint32 defaultValue) const
{
    const QString text = readString(section, key, QString());
    bool ok = false;
    if (text.size() > 2 && (text.startsWith(u"0x"_s) || text.startsWith(u"0X"_s))) {
        // Hexadecimal takes the whole 32 bits, so 0xFF00001C reads as a negative number.
        const quint32 value = text.mid(2).toUInt(&ok, 16);
        return ok ? qint32(value) : defaultValue;
    }
    const qint32 value = text.toInt(&ok, 10);
    return ok ? value : defaultValue;
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    QList<QByteArray> content = lines();
    const QByteArray entry = encode(key) + '=' + encode(value);
    qsizetype sectionStart = -1, lastOfSection = -1, existing = -1;
    for (qsizetype i = 0; i < content.size(); ++i) {
        const QString name = sectionName(content[i]);
        if (!name.isNull()) {
            if (sectionStart >= 0)
                break; // the section ended
            if (sameName(name, section))
                sectionStart = lastOfSection = i;
            continue;
        }
        if (sectionStart < 0)
            continue;
        if (!content[i].trimmed().isEmpty())
            lastOfSection = i;
        if (sameName(keyName(content[i]), key)) {
            existing = i;
            break;
        }
    }
    if (existing >= 0)
        content[existing] = entry;
    else if (sectionStart >= 0)
        content.insert(lastOfSection + 1, entry);
    else
        content << '[' + encode(section) + ']' << entry;

    // A read-only file fails as a read-only file does on the desktop, also for the administrator,
    // and although the rename below could replace it.
    const QFileInfo info(m_path);
    if (info.exists() && (!info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner)))
        throw IniWriteError(m_path);
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        throw IniWriteError(m_path);
    for (const QByteArray &line : std::as_const(content))
        file.write(line + "\r\n");
    if (!file.commit())
        throw IniWriteError(m_path);
}

void IniFile::writeInteger(const QString &section, const QString &key, qint32 value)
{
    writeString(section, key, QString::number(value));
}

} // namespace text
