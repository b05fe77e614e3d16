#pragma once

#include "appearance.h"
#include "window.h"

#include <QRect>
#include <QStringList>

class QComboBox;
class QLabel;
class QTextEdit;

namespace shell {

class PictureButton;
class Swatch;

// What differs between the programs' settings dialogs; the behaviour is the same in all three.
struct SettingsDialogProfile
{
    QString version;     // written to Programs/Ver
    QString programName; // written to Programs/Name
    QString cancelButton, defaultsButton, fontColourButton, backgroundButton;
    bool handCursorOnButtons;
    QSize clientSize;
    int fontColourLabelY, fontColourRowY, backgroundLabelY, backgroundRowY;
    QSize fontBoxSize;
    bool fontBoxInComicFace;
    QRect previewRect;
    QStringList previewLines;
    bool previewBevelled;
};

namespace settingsProfiles {
extern const SettingsDialogProfile yastovnik, goshtavnik, obichalnik;
}

// The settings dialog: the user picks a font face, a font colour and a background colour,
// sees them in a preview and confirms them into the program's settings file.
class SettingsDialog final : public FramelessWindow
{
    Q_OBJECT
public:
    explicit SettingsDialog(const SettingsDialogProfile &profile, QWidget *parent = nullptr);

    // The preview's current choice, which is what a confirmation writes.
    AppearanceSettings preview() const { return m_preview; }

    void FormCreate();
    void FormActivate() override;
    void FontBoxClick();
    void SelectColorFontClick();
    void SelectColorBGClick();
    void DefaultClick();
    void OkClick();
    void OtkajiClick();

private:
    void showPreview(const AppearanceSettings &settings);
    // Runs a colour dialog from the colour last chosen in it and puts its answer into the preview.
    void chooseColour(QColor &lastChosen, ColourValue AppearanceSettings::*colour, Swatch *swatch);

    const SettingsDialogProfile &m_profile;
    AppearanceSettings m_preview;
    // Each colour dialog opens with the colour last confirmed in it.
    QColor m_lastFontColour = Qt::black;
    QColor m_lastBackground = Qt::black;

    QComboBox *FontBox;
    Swatch *FontColor;
    Swatch *BGColor;
    QTextEdit *Ekran;
};

} // namespace shell
