#pragma once

#include "appearance.h"
#include "programprofile.h"
#include "window.h"

class QComboBox;
class QLabel;
class QTextEdit;

namespace shell {

class PictureButton;
class Swatch;

// The settings dialog: the user picks a font face, a font colour and a background colour,
// sees them in a preview and confirms them into the program's settings file, with the program's
// name and version.
class SettingsDialog final : public FramelessWindow
{
    Q_OBJECT
public:
    explicit SettingsDialog(const ProgramProfile &profile, QWidget *parent = nullptr);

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

    const ProgramProfile &m_program;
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
