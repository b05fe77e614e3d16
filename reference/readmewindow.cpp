#include "readmewindow.h"

#include "texts.h"

#include "shell/appearance.h"
#include "shell/artwidgets.h"
#include "shell/guard.h"

#include <QTextEdit>

using namespace Qt::Literals::StringLiterals;

namespace reference {

namespace {
constexpr shell::ColourValue buttonFace = qint32(0xFF00000F); // the window background
// Far enough for the longest first country of a line, so that the second ones line up.
constexpr qreal countryColumn = 210;
} // namespace

ReadMeWindow::ReadMeWindow(QWidget *parent)
    : shell::FramelessWindow(QSize(496, 452), texts::readMeTitle, parent)
{
    setObjectName(u"TForm22"_s);
    setWindowTitle(texts::readMeCaption);
    addBackground(u"Image1"_s);

    auto *text = new QTextEdit(this);
    text->setObjectName(u"RichEdit1"_s);
    text->setGeometry(8, 32, 481, 409);
    text->setReadOnly(true);
    text->setFrameStyle(QFrame::Box | QFrame::Plain);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    text->setFont(QFont(u"MS Sans Serif"_s, 8));
    QPalette colours = text->palette();
    colours.setColor(QPalette::Base, shell::toColour(buttonFace));
    text->setPalette(colours);
    text->setTabStopDistance(countryColumn);
    text->setPlainText(texts::readMe.join(u'\n'));

    shell::connectHandler(addCloseButton(QPoint(width() - 19, 3)), &QAbstractButton::clicked, this,
                          &ReadMeWindow::BitBtn1Click);
}

void ReadMeWindow::BitBtn1Click()
{
    close();
}

} // namespace reference
