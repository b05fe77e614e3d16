#include "dlgnastroiki.h"

#include "artwidgets.h"
#include "dialogs.h"
#include "guard.h"
#include "settingsfile.h"
#include "texts.h"

#include "text/inifile.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QTextEdit>

using namespace Qt::Literals::StringLiterals;

namespace shell {

// A small square filled with a colour.
class Swatch final : public QWidget
{
public:
    Swatch(const QString &objectName, QPoint position, QWidget *parent) : QWidget(parent)
    {
        setObjectName(objectName);
        setGeometry(QRect(position, QSize(20, 20)));
    }
    void setColour(ColourValue value)
    {
        m_value = value;
        update();
    }
    ColourValue colour() const { return m_value; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(QColor(60, 40, 20));
        p.setBrush(toColour(m_value));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    ColourValue m_value = colours::black;
};

SettingsDialog::SettingsDialog(const ProgramProfile &program, QWidget *parent)
    : FramelessWindow(program.settingsDialog.clientSize, texts::settingsTitle, parent), m_program(program)
{
    const SettingsDialogLayout &layout = program.settingsDialog;
    setObjectName(u"TForm2"_s);
    addBackground();
    connect(addCloseButton(QPoint(width() - 19, 3)), &QAbstractButton::clicked, this, &QWidget::close);

    QFont labelFont(u"Comic Sans MS"_s, 8);
    labelFont.setBold(true);
    const auto addLabel = [&](const QString &name, const QString &text, int y) {
        auto *label = new QLabel(text, this);
        label->setObjectName(name);
        label->setFont(labelFont);
        label->move(16, y);
        label->adjustSize();
    };
    addLabel(u"Label1"_s, texts::chooseFont, 40);
    addLabel(u"Label2"_s, texts::chooseFontColour, layout.fontColourLabelY);
    addLabel(u"Label3"_s, texts::chooseBackground, layout.backgroundLabelY);

    FontBox = new QComboBox(this);
    FontBox->setObjectName(u"FontBox"_s);
    FontBox->setEditable(true);
    FontBox->setInsertPolicy(QComboBox::NoInsert);
    FontBox->setGeometry(QRect(QPoint(16, 64), layout.fontBoxSize));
    if (layout.fontBoxInComicFace)
        FontBox->setFont(QFont(u"Comic Sans MS"_s, 8));
    connectHandler(FontBox, &QComboBox::activated, this, &SettingsDialog::FontBoxClick);

    FontColor = new Swatch(u"FontColor"_s, QPoint(16, layout.fontColourRowY), this);
    BGColor = new Swatch(u"BGColor"_s, QPoint(16, layout.backgroundRowY), this);

    Ekran = new QTextEdit(this);
    Ekran->setObjectName(u"Ekran"_s);
    Ekran->setReadOnly(true);
    Ekran->setGeometry(layout.previewRect);
    Ekran->setFrameStyle(layout.previewBevelled ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
    Ekran->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Ekran->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Ekran->setPlainText(layout.previewLines.join(u'\n'));
    QTextCursor all(Ekran->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);

    const auto addButton = [&](const QString &name, const QString &text, const QRect &rect,
                               void (SettingsDialog::*handler)()) {
        auto *button = new PictureButton(name, text, rect, this);
        button->setCursor(layout.handCursorOnButtons ? Qt::PointingHandCursor : Qt::ArrowCursor);
        connectHandler(button, &QAbstractButton::clicked, this, handler);
    };
    addButton(layout.fontColourButton, texts::choose, QRect(72, layout.fontColourRowY, 120, 20),
              &SettingsDialog::SelectColorFontClick);
    addButton(layout.backgroundButton, texts::choose, QRect(72, layout.backgroundRowY, 120, 20),
              &SettingsDialog::SelectColorBGClick);
    addButton(u"Ok"_s, texts::confirm, QRect(152, 240, 117, 20), &SettingsDialog::OkClick);
    addButton(layout.defaultsButton, texts::defaults, QRect(152, 272, 117, 20),
              &SettingsDialog::DefaultClick);
    addButton(layout.cancelButton, texts::cancel, QRect(152, 304, 117, 20), &SettingsDialog::OtkajiClick);

    FormCreate();
}

void SettingsDialog::FormCreate()
{
    QStringList faces = QFontDatabase::families();
    faces.removeDuplicates();
    std::sort(faces.begin(), faces.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    FontBox->addItem(texts::defaultFace);
    FontBox->addItems(faces);
}

void SettingsDialog::showPreview(const AppearanceSettings &settings)
{
    m_preview = settings;
    appearance::applyAll(Ekran, settings);
    FontColor->setColour(settings.fontColour);
    BGColor->setColour(settings.background);
}

void SettingsDialog::FormActivate()
{
    // Whatever was chosen and not confirmed is dropped each time the dialog becomes active.
    const AppearanceSettings stored = appearance::read(appearance::settingsDialog);
    showPreview(stored);
    FontBox->setEditText(stored.font);
}

void SettingsDialog::FontBoxClick()
{
    AppearanceSettings settings = m_preview;
    settings.font = FontBox->currentText();
    appearance::applyAll(Ekran, settings);
    m_preview = settings;
}

void SettingsDialog::chooseColour(QColor &lastChosen, ColourValue AppearanceSettings::*colour, Swatch *swatch)
{
    const std::optional<QColor> chosen = dialogs::chooseColour(this, lastChosen);
    if (!chosen)
        return;
    lastChosen = *chosen;
    AppearanceSettings settings = m_preview;
    settings.*colour = fromColour(*chosen);
    appearance::applyAll(Ekran, settings);
    m_preview = settings;
    swatch->setColour(settings.*colour);
}

void SettingsDialog::SelectColorFontClick()
{
    chooseColour(m_lastFontColour, &AppearanceSettings::fontColour, FontColor);
}

void SettingsDialog::SelectColorBGClick()
{
    chooseColour(m_lastBackground, &AppearanceSettings::background, BGColor);
}

void SettingsDialog::DefaultClick()
{
    showPreview(appearance::dialogDefaults);
    FontBox->setEditText(appearance::dialogDefaults.font);
}

void SettingsDialog::OkClick()
{
    if (!messages::confirm(texts::confirmChange)) {
        close();
        return;
    }
    text::IniFile ini(programSettingsPath());
    ini.writeString(u"Programs"_s, u"Ver"_s, m_program.version);
    ini.writeString(u"Programs"_s, u"Name"_s, m_program.displayName);
    ini.writeString(u"Settings"_s, u"Font"_s, m_preview.font);
    ini.writeInteger(u"Settings"_s, u"Color"_s, m_preview.background);
    ini.writeInteger(u"Settings"_s, u"ColorFont"_s, m_preview.fontColour);
    close();
}

void SettingsDialog::OtkajiClick()
{
    messages::plain(texts::settingsNotChanged);
    close();
}

} // namespace shell
