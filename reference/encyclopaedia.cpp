#include "encyclopaedia.h"

#include "texts.h"

#include "shell/appearance.h"
#include "shell/artwidgets.h"
#include "shell/formparts.h"
#include "shell/guard.h"
#include "shell/picklist.h"
#include "shell/picturebox.h"
#include "shell/picturefield.h"
#include "store/names.h"

#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace reference {

// A picture used as a vertical tab: it chooses a chapter, and looks raised while its chapter
// is the one shown.
class VerticalTab final : public QWidget
{
public:
    VerticalTab(const QString &objectName, const QString &text, const QRect &rect,
                std::function<void()> onClick, QWidget *parent)
        : QWidget(parent), m_text(text), m_onClick(std::move(onClick))
    {
        setObjectName(objectName);
        setGeometry(rect);
        setCursor(Qt::PointingHandCursor);
    }
    void setCurrent(bool current)
    {
        m_current = current;
        m_picture = QPixmap();
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const qreal dpr = devicePixelRatioF();
        if (m_picture.isNull() || m_picture.devicePixelRatio() != dpr)
            m_picture = artwork::verticalTab(size(), m_text, m_current, dpr);
        QPainter(this).drawPixmap(0, 0, m_picture);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_onClick();
    }

private:
    QString m_text;
    std::function<void()> m_onClick;
    bool m_current = false;
    QPixmap m_picture;
};

namespace {
const QRect pictureRect(297, 38, 182, 163);
constexpr int itemHeight = 15;
} // namespace

Encyclopaedia::Encyclopaedia(QWidget *parent)
    : shell::FramelessWindow(QSize(500, 385), texts::encyclopaediaTitle, parent),
      EnciklopediaConnection(texts::encyclopaediaConnection), EnciklopediaTable(&EnciklopediaConnection),
      DataSource(&EnciklopediaTable)
{
    setObjectName(u"TForm3"_s);
    placeOnFirstShowOnly();
    EnciklopediaTable.setTableName(store::names::spice);
    EnciklopediaTable.open();

    addBackground(
        u"BG"_s, [](QSize size, qreal dpr) { return shell::woodWithCaptions(size, dpr, {}, {pictureRect}); });

    Image1 = new VerticalTab(
        u"Image1"_s, texts::spicesTab, QRect(5, 26, 21, 173),
        [this] { shell::guarded([this] { Image1Click(); }); }, this);
    Image2 = new VerticalTab(
        u"Image2"_s, texts::fishTab, QRect(5, 206, 21, 173),
        [this] { shell::guarded([this] { Image2Click(); }); }, this);

    QFont captionFont(u"Comic Sans MS"_s, 8);
    captionFont.setBold(true);
    const auto addLabel = [&](const QString &name, const QString &text, QPoint position) {
        auto *label = new QLabel(text, this);
        label->setObjectName(name);
        label->setFont(captionFont);
        label->move(position);
        label->adjustSize();
        return label;
    };
    Label1 = addLabel(u"Label1"_s, texts::nameCaption, QPoint(32, 32));
    addLabel(u"Label2"_s, texts::latinNameCaption, QPoint(32, 160));
    Label3 = addLabel(u"Label3"_s, texts::explanationCaption, QPoint(32, 208));

    const QFont fieldFont(u"Comic Sans MS"_s, 8);
    NameListBox = new shell::PickList(this);
    NameListBox->setObjectName(u"NameListBox"_s);
    NameListBox->setGeometry(32, 48, 249, 105);
    NameListBox->setFont(fieldFont);
    NameListBox->setFrameStyle(QFrame::Box | QFrame::Plain);
    NameListBox->setUniformItemSizes(true);
    shell::connectHandler(NameListBox, &shell::PickList::picked, this, &Encyclopaedia::NameListBoxClick);

    LatinNameDB = new shell::DBEdit(this);
    LatinNameDB->setObjectName(u"LatinNameDB"_s);
    LatinNameDB->setGeometry(32, 176, 249, 21);
    LatinNameDB->setFont(fieldFont);
    LatinNameDB->setReadOnly(true);

    ExplanationDB = new shell::DBMemo(this);
    ExplanationDB->setObjectName(u"ExplanationDB"_s);
    ExplanationDB->setGeometry(32, 224, 449, 153);
    ExplanationDB->setFont(fieldFont);
    ExplanationDB->setReadOnly(true);
    ExplanationDB->setFrameStyle(QFrame::Box | QFrame::Plain);
    ExplanationDB->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    LoadImage = new shell::PictureBox(u"LoadImage"_s, pictureRect, this);

    shell::connectHandler(addCloseButton(QPoint(476, 2)), &QAbstractButton::clicked, this,
                          &Encyclopaedia::BitBtn1Click);
    setTabOrder(NameListBox, LatinNameDB);
    setTabOrder(LatinNameDB, ExplanationDB);
}

void Encyclopaedia::FormActivate()
{
    const shell::AppearanceSettings settings = shell::appearance::read(shell::appearance::recipeWindow);
    for (QWidget *control : {static_cast<QWidget *>(NameListBox), static_cast<QWidget *>(LatinNameDB),
                             static_cast<QWidget *>(ExplanationDB)})
        shell::appearance::applyAll(control, settings);
}

void Encyclopaedia::Image1Click()
{
    chooseChapter({store::names::spice, texts::spiceNameCaption, texts::spiceExplanationCaption});
}

void Encyclopaedia::Image2Click()
{
    chooseChapter({store::names::fish, texts::fishNameCaption, texts::fishExplanationCaption});
}

void Encyclopaedia::chooseChapter(const Chapter &chapter)
{
    EnciklopediaTable.close();
    EnciklopediaTable.setTableName(chapter.table);
    EnciklopediaTable.open();
    Image1->setCurrent(chapter.table == store::names::spice);
    Image2->setCurrent(chapter.table == store::names::fish);
    NameListBox->clear();
    EnciklopediaTable.setSort(store::names::Name);
    EnciklopediaTable.first();
    LatinNameDB->unbind();
    ExplanationDB->unbind();
    // The list and the table are now in the same order: entry i of the list is row i.
    for (; !EnciklopediaTable.eof(); EnciklopediaTable.next()) {
        auto *item =
            new QListWidgetItem(EnciklopediaTable.fieldByName(store::names::Name).text(), NameListBox);
        item->setSizeHint(QSize(0, itemHeight));
    }
    Label1->setText(chapter.nameCaption);
    Label1->adjustSize();
    Label3->setText(chapter.explanationCaption);
    Label3->adjustSize();
}

void Encyclopaedia::NameListBoxClick()
{
    const int index = NameListBox->currentRow();
    if (index < 0)
        return; // the list was emptied
    LatinNameDB->bind(&DataSource, store::names::LatinName);
    ExplanationDB->bind(&DataSource, store::names::Obiasnenie);
    // By position, not by name, so that entries with equal names each show their own row.
    EnciklopediaTable.moveTo(index);
    const store::Field picture = EnciklopediaTable.fieldByName(u"Graphics"_s);
    LoadImage->setVisible(!picture.isNull());
    shell::LoadJpegFromField(LoadImage, picture);
}

void Encyclopaedia::BitBtn1Click()
{
    close();
}

} // namespace reference
