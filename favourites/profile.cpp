/*
 * Describes the favourites program to the shared shell code: its name, icon and settings file, and
 * how the settings dialog and the print preview are laid out, given by control names, positions
 * and sizes. closeDeletesScratchFile is false, so the print preview leaves its scratch file when
 * it closes; previewLines fill the settings dialog's preview rectangle.
 */
#include "profile.h"

#include "texts.h"

using namespace Qt::Literals::StringLiterals;

namespace obichalnik {

const shell::ProgramProfile profile{
    .displayName = texts::programName,
    .icon = artwork::Program::Obichalnik,
    .version = u"1.0.0.0"_s,
    .iniName = u"obichalnik.ini"_s,
    .settingsDialog =
        {
            .windowClass = u"TForm12"_s,
            .cancelButton = u"Otkaz"_s,
            .defaultsButton = u"Image3"_s,
            .fontColourButton = u"Izbor"_s,
            .backgroundButton = u"Image5"_s,
            .handCursorOnButtons = true,
            .clientSize = QSize(285, 356),
            .fontColourLabelY = 98,
            .fontColourRowY = 120,
            .backgroundLabelY = 146,
            .backgroundRowY = 168,
            .fontBoxSize = QSize(249, 23),
            .fontBoxInComicFace = true,
            .previewRect = QRect(18, 216, 113, 121),
            .previewLines = {u" "_s, u" "_s, u"Така ще изглежда "_s, u"избрания от вас "_s, u"шрифт и фон"_s},
            .previewBevelled = true,
        },
    .printPreview =
        {
            .windowClass = u"TForm2"_s,
            .printSpot = u"Image2"_s,
            .background = u"Image1"_s,
            .closeButton = u"BitBtn2"_s,
            .closeDeletesScratchFile = false,
            .textPosition = QPoint(10, 56),
        },
};

} // namespace obichalnik
