#pragma once

#include "artwork/artwork.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace shell {

// How one program's settings dialog differs from the others'; they all behave the same.
struct SettingsDialogLayout
{
    // The buttons' object names.
    QString cancelButton;
    QString defaultsButton;
    QString fontColourButton;
    QString backgroundButton;
    bool handCursorOnButtons = false;
    QSize clientSize;
    int fontColourLabelY = 0;
    int fontColourRowY = 0;
    int backgroundLabelY = 0;
    int backgroundRowY = 0;
    QSize fontBoxSize;
    bool fontBoxInComicFace = false;
    QRect previewRect;
    QStringList previewLines;
    bool previewBevelled = false;
};

// How one program's print preview differs from the others'.
struct PrintPreviewLayout
{
    // Object names: the window, the print hot spot, the background picture, the close button.
    QString windowClass;
    QString printSpot;
    QString background;
    QString closeButton;
    bool closeDeletesScratchFile = false;
    QPoint textPosition;
};

// What makes one program of the suite itself: its name and look at start-up, its settings file,
// and its differences in the windows that all three share. Each program writes its own in its
// folder.
struct ProgramProfile
{
    QString displayName; // on the taskbar, on message boxes, and in the settings file
    artwork::Program icon{};
    QString version; // written to the settings file
    QString iniName; // the settings file, beside the executable
    SettingsDialogLayout settingsDialog;
    PrintPreviewLayout printPreview;
};

} // namespace shell
