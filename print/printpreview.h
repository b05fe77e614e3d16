#pragma once

#include "shell/appearance.h"
#include "shell/programprofile.h"
#include "shell/window.h"

class QTextEdit;

namespace print {

// The print preview of a recipe: shows the text that the caller composed and prints it on the
// default printer, leaving the printed text as RTF in the scratch file "temp".
class PrintPreview : public shell::FramelessWindow
{
    Q_OBJECT
public:
    explicit PrintPreview(const shell::PrintPreviewLayout &layout, QWidget *parent = nullptr);

    // Callers put the text in, then show the window modally.
    void setText(const QString &text);
    // The scratch file's name: empty until the first print.
    QString scratchFile() const { return m_scratchFile; }

    void FormActivate() override;
    // Print (the hot spot over the drawn button) and close.
    void Image1Click();
    void BitBtn1Click();

private:
    void applySettings();
    void writeScratchFile() const;
    void printOnDefaultPrinter() const;

    const shell::PrintPreviewLayout &m_layout;
    shell::AppearanceSettings m_settings = shell::appearance::recipeWindow;
    QString m_scratchFile;
    QTextEdit *m_text; // the control named PrintPreview
};

} // namespace print
