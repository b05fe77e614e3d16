#include "profile.h"

#include "texts.h"

using namespace Qt::Literals::StringLiterals;

namespace yastovnik {

const shell::ProgramProfile profile{
    .displayName = texts::programName,
    .icon = artwork::Program::Yastovnik,
    .version = u"1.5.20"_s,
    .iniName = u"yastovnik.ini"_s,
    .settingsDialog =
        {
            .cancelButton = u"Otkaji"_s,
            .defaultsButton = u"Default"_s,
            .fontColourButton = u"SelectColorFont"_s,
            .backgroundButton = u"SelectColorBG"_s,
            .handCursorOnButtons = false,
            .clientSize = QSize(285, 356),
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
            .windowClass = u"TForm23"_s,
            .printSpot = u"Image1"_s,
            .background = u"Image2"_s,
            .closeButton = u"BitBtn1"_s,
            .closeDeletesScratchFile = true,
            .textPosition = QPoint(10, 56),
        },
};

} // namespace yastovnik
