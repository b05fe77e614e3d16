#include "storereading.h"

#include "text/cp1251.h"

#include <QFile>

#include <cctype>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include <jpeglib.h>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

struct CloseDb
{
    void operator()(sqlite3 *db) const { sqlite3_close(db); }
};
struct Finalize
{
    void operator()(sqlite3_stmt *s) const { sqlite3_finalize(s); }
};

[[noreturn]] void throwJpegError(j_common_ptr info)
{
    char message[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, message);
    throw std::runtime_error(message);
}

} // namespace

QList<QVariantList> queryRows(const QString &file, const QString &sql, const QVariantList &arguments)
{
    sqlite3 *raw = nullptr;
    const int rc = sqlite3_open_v2(file.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, CloseDb> db(raw);
    if (rc != SQLITE_OK)
        throw std::runtime_error("cannot open " + file.toStdString());
    sqlite3_stmt *rawStatement = nullptr;
    if (sqlite3_prepare_v2(db.get(), sql.toUtf8().constData(), -1, &rawStatement, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db.get()));
    const std::unique_ptr<sqlite3_stmt, Finalize> statement(rawStatement);
    for (int i = 0; i < arguments.size(); ++i) {
        const QByteArray text = arguments.at(i).toString().toUtf8();
        sqlite3_bind_text(rawStatement, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
    QList<QVariantList> rows;
    while (sqlite3_step(rawStatement) == SQLITE_ROW) {
        QVariantList row;
        for (int c = 0; c < sqlite3_column_count(rawStatement); ++c) {
            switch (sqlite3_column_type(rawStatement, c)) {
            case SQLITE_NULL:
                row.append(QVariant());
                break;
            case SQLITE_INTEGER:
                row.append(qlonglong(sqlite3_column_int64(rawStatement, c)));
                break;
            case SQLITE_BLOB:
                row.append(QByteArray(static_cast<const char *>(sqlite3_column_blob(rawStatement, c)),
                                      sqlite3_column_bytes(rawStatement, c)));
                break;
            default:
                row.append(
                    QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(rawStatement, c)),
                                      sqlite3_column_bytes(rawStatement, c)));
            }
        }
        rows.append(row);
    }
    return rows;
}

QStringList columnsOf(const QString &file, const QString &table)
{
    QStringList columns;
    for (const QVariantList &row : queryRows(file, u"SELECT name, type FROM pragma_table_info(?)"_s, {table}))
        columns.append(row.at(0).toString() + u' ' + row.at(1).toString());
    return columns;
}

JpegHeader readJpegHeader(const QByteArray &bytes)
{
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    errors.error_exit = throwJpegError;
    jpeg_create_decompress(&info);
    const std::unique_ptr<jpeg_decompress_struct, void (*)(jpeg_decompress_struct *)> guard(
        &info, [](jpeg_decompress_struct *i) { jpeg_destroy_decompress(i); });
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    return {int(info.image_width), int(info.image_height), info.num_components, bool(info.progressive_mode)};
}

RtfText readRtf(const QByteArray &rtf)
{
    struct State
    {
        bool bold = false;
        bool skip = false;
    };
    QList<State> stack{State{}};
    RtfText out;
    bool lastWasBold = false;
    const auto emitText = [&](const QString &s) {
        if (stack.last().skip)
            return;
        out.text += s;
        if (stack.last().bold)
            out.bold += s;
        else if (lastWasBold)
            out.bold += u'|';
        lastWasBold = stack.last().bold;
    };
    qsizetype i = 0;
    while (i < rtf.size()) {
        const char ch = rtf.at(i);
        if (ch == '{') {
            stack.append(stack.last());
            ++i;
        } else if (ch == '}') {
            if (stack.size() > 1)
                stack.removeLast();
            ++i;
        } else if (ch == '\r' || ch == '\n') {
            ++i;
        } else if (ch != '\\') {
            emitText(QString(QLatin1Char(ch)));
            ++i;
        } else if (i + 1 < rtf.size() && QByteArrayView("\\{}").contains(rtf.at(i + 1))) {
            emitText(QString(QLatin1Char(rtf.at(i + 1))));
            i += 2;
        } else if (i + 1 < rtf.size() && rtf.at(i + 1) == '\'') {
            emitText(text::cp1251::decode(QByteArray::fromHex(rtf.mid(i + 2, 2))));
            i += 4;
        } else if (i + 1 < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf.at(i + 1)))) {
            qsizetype end = i + 1;
            while (end < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf.at(end))))
                ++end;
            const QByteArray word = rtf.mid(i + 1, end - i - 1);
            qsizetype digits = end;
            if (digits < rtf.size() && rtf.at(digits) == '-')
                ++digits;
            while (digits < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf.at(digits))))
                ++digits;
            const bool hasParameter = digits > end;
            const int parameter = rtf.mid(end, digits - end).toInt();
            i = digits < rtf.size() && rtf.at(digits) == ' ' ? digits + 1 : digits;
            if (word == "par" || word == "line") {
                emitText(u"\n"_s);
            } else if (word == "tab") {
                emitText(u"\t"_s);
            } else if (word == "b") {
                stack.last().bold = !hasParameter || parameter != 0;
            } else if (word == "fonttbl" || word == "colortbl") {
                stack.last().skip = true;
            } else if (word == "u") {
                emitText(QString(QChar(char16_t(parameter < 0 ? parameter + 65536 : parameter))));
                ++i; // the stand-in for readers without Unicode
            }
        } else {
            i += 2;
        }
    }
    return out;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}
