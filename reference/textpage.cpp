#include "textpage.h"

#include "shell/appearance.h"
#include "shell/guard.h"

#include <QShowEvent>

namespace reference {

TextPage::TextPage(const QString &objectName, const QString &file, TextFormat format, QWidget *parent)
    : QTextEdit(parent), m_file(QString(file).replace(u'\\', u'/')), m_format(format)
{
    setObjectName(objectName);
    setReadOnly(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, shell::toColour(shell::colours::menuBar));
    setPalette(colours);
}

void TextPage::readFile()
{
    const text::TextFileContent content = text::readTextFile(m_file);
    showText(content, m_format, *document());
    moveCursor(QTextCursor::Start);
}

void TextPage::showEvent(QShowEvent *event)
{
    QTextEdit::showEvent(event);
    // Coming back from the minimised state is no new visit.
    if (!event->spontaneous())
        shell::guarded([this] { readFile(); });
}

} // namespace reference
