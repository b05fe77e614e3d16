/*
 * Describes the my-recipes program to the shared shell as one constant profile: its name, icon,
 * version and settings file, then how the shared settings dialog and print preview are laid out
 * for this program and which control names they carry. The shell reads these fields; nothing here
 * runs on its own.
 */
#include "profile.h"

#include "texts.h"

using namespace Qt::Literals::StringLiterals;

namespace goshtavnik {

// Designated initializers must follow the member order of ProgramProfile and its nested layouts.
// Because closeDeletesScratchFile is false, closing the preview leaves the printed "temp" file in
// place.
const shell::ProgramProfile profile{
    .displayName = texts::programName,
    .icon = artwork::Program::Goshtavnik,
    .version = u"1.0.0.0"_s,
    .iniName = u"goshtavnik.ini"_s,
    .settingsDialog =
        {
            .cancelButton = u"Otkaji"_s,
            .defaultsButton = u"Default"_s,
            .fontColourButton = u"SelectColorFont"_s,
            .backgroundButton = u"SelectColorBG"_s,
            .handCursorOnButtons = true,
            .clientSize = QSize(285, 355),
            .fontColourLabelY = 104,
            .fontColourRowY = 128,
            .backgroundLabelY = 152,
            .backgroundRowY = 176,
            .fontBoxSize = QSize(249, 21),
            .fontBoxInComicFace = false,
            .previewRect = QRect(16, 240, 121, 89),
            .previewLines = {u"  "_s, u"Така ще изглежда "_s, u"  избрания от вас "_s, u"    шрифт и фон"_s},
            .previewBevelled = false,
        },
    .printPreview =
        {
            .windowClass = u"TForm5"_s,
            .printSpot = u"Image2"_s,
            .background = u"Image1"_s,
            .closeButton = u"BitBtn2"_s,
            .closeDeletesScratchFile = false,
            .textPosition = QPoint(10, 58),
        },
};

} // namespace goshtavnik
