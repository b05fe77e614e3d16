/*
 * Builds the about box in code: a logo, three small icons with hints, bold labels at fixed places,
 * two clickable labels for the maker's mail and web addresses, and a read-only list of source
 * books. The clickable labels run their handlers inside shell::guarded and open addresses with
 * shell::programs::open. The close button does nothing but close the window.
 */
#include "aboutbox.h"

#include "texts.h"

#include "shell/appearance.h"
#include "shell/artwidgets.h"
#include "shell/guard.h"
#include "shell/programs.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTextEdit>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace reference {

namespace {

// A label that reacts to a click of the left button, with the hand cursor.
class LinkLabel final : public QLabel
{
public:
    // Moves the callback in and shows the hand cursor, so the label reads as a link.
    LinkLabel(const QString &text, std::function<void()> onClick, QWidget *parent)
        : QLabel(text, parent), m_onClick(std::move(onClick))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Only a left-button release that ends inside the label counts, so dragging off the label
        // before letting go cancels the click.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_onClick();
    }

private:
    std::function<void()> m_onClick;
};

// Bold at the given size; every text label in the box uses it.
QFont labelFont(int points)
{
    QFont font(u"Comic Sans MS"_s, points);
    font.setBold(true);
    return font;
}

} // namespace

AboutBox::AboutBox(QWidget *parent) : shell::FramelessWindow(QSize(285, 356), texts::aboutTitle, parent)
{
    setObjectName(u"TForm21"_s);
    placeOnFirstShowOnly();
    setWindowTitle(texts::aboutCaption);
    addBackground(u"Image2"_s);

    // One device pixel ratio, read at construction, scales every drawn picture below.
    const qreal dpr = devicePixelRatioF();
    auto *logo = new QLabel(this);
    logo->setObjectName(u"ProgramIcon"_s);
    logo->setGeometry(16, 48, 97, 65);
    logo->setScaledContents(true);
    logo->setPixmap(artwork::logo(artwork::Program::Yastovnik, dpr));

    // Each icon is a fixed 33 by 33 pixels. An empty hint, as the database icon gets, leaves it
    // without a tooltip.
    const auto addIcon = [&](const QString &name, artwork::AboutIcon icon, QPoint position,
                             const QString &hint) {
        auto *picture = new QLabel(this);
        picture->setObjectName(name);
        picture->setGeometry(QRect(position, QSize(33, 33)));
        picture->setPixmap(artwork::aboutIcon(icon, dpr));
        picture->setToolTip(hint);
    };
    addIcon(u"email"_s, artwork::AboutIcon::Mail, QPoint(8, 128), texts::sendMail);
    addIcon(u"Webpage"_s, artwork::AboutIcon::Web, QPoint(8, 168), texts::officialPage);
    addIcon(u"Data"_s, artwork::AboutIcon::Database, QPoint(8, 208), QString());

    const auto place = [&](QLabel *label, const QString &name, QPoint position, int points) {
        label->setObjectName(name);
        label->setFont(labelFont(points));
        label->move(position);
        // Sizing happens after the font is set, so each label fits its text in that font.
        label->adjustSize();
        return label;
    };
    // Labels default to 8 points; only the name and the version use 10.
    const auto addLabel = [&](const QString &name, const QString &text, QPoint position, int points = 8) {
        return place(new QLabel(text, this), name, position, points);
    };
    addLabel(u"Label1"_s, texts::programName, QPoint(128, 48), 10);
    addLabel(u"Label2"_s, texts::version, QPoint(128, 72), 10);
    addLabel(u"Label3"_s, texts::eMail, QPoint(48, 136));
    QLabel *mail =
        place(new LinkLabel(
                  texts::makerAddress, [this] { shell::guarded([this] { Label5Click(); }); }, this),
              u"Label5"_s, QPoint(152, 136), 8);
    mail->setToolTip(texts::makerAddress);
    addLabel(u"Label4"_s, texts::officialPageAt, QPoint(48, 176));
    // Label6 is kept as a member because Label6Click reads its shown text. The mail label needs no
    // member, since its address comes straight from texts.
    Label6 = place(new LinkLabel(
                       texts::makerHost, [this] { shell::guarded([this] { Label6Click(); }); }, this),
                   u"Label6"_s, QPoint(152, 176), 8);
    Label6->setToolTip(texts::http + texts::makerHost);
    addLabel(u"Label9"_s, texts::recipesAvailable, QPoint(48, 216));
    addLabel(u"Label10"_s, texts::recipeCount, QPoint(184, 216));
    addLabel(u"Label7"_s, texts::makerNotice, QPoint(24, 312));

    auto *books = new QTextEdit(this);
    books->setObjectName(u"RichEdit1"_s);
    books->setGeometry(8, 248, 265, 57);
    books->setReadOnly(true);
    books->setFrameStyle(QFrame::Box | QFrame::Plain);
    books->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    books->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QPalette colours = books->palette();
    colours.setColor(QPalette::Base, shell::toColour(shell::colours::inactiveCaption));
    books->setPalette(colours);
    // Each source book gets a line of its own.
    books->setPlainText(texts::sourceBooks.join(u'\n'));

    // The close button sits 19 pixels in from the right edge of the width that the base
    // constructor set.
    shell::connectHandler(addCloseButton(QPoint(width() - 19, 3)), &QAbstractButton::clicked, this,
                          &AboutBox::BitBtn1Click);
}

void AboutBox::Label5Click()
{
    // The mail scheme text goes before the maker's address, and the whole is handed to the
    // system's opener.
    shell::programs::open(texts::mailTo + texts::makerAddress);
}

void AboutBox::Label6Click()
{
    // The address is built from what the label shows at the time of the click.
    shell::programs::open(texts::http + Label6->text());
}

void AboutBox::BitBtn1Click()
{
    close();
}

} // namespace reference
