#pragma once

#include "textdocument.h"

#include <QTextEdit>

namespace reference {

// A read-only view of one advice text file that reads the file again each time it comes into
// sight: when its tab is chosen, or when its window is shown with its page current. A file that
// cannot be read is reported by the general error handler and the view keeps what it showed.
class TextPage final : public QTextEdit
{
    Q_OBJECT
public:
    // The file name is relative to the working directory, with backslashes between folders.
    TextPage(const QString &objectName, const QString &file, TextFormat format, QWidget *parent);

    QString file() const { return m_file; }
    // Reads the file again and shows it.
    void readFile();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString m_file;
    TextFormat m_format;
};

} // namespace reference
