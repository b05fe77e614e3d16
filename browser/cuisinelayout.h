#pragma once

#include <QRect>
#include <QSize>

// Where the controls of a cuisine window sit, in client coordinates; the artwork draws its
// headings and frames around the same rectangles.
namespace browser::layout {

inline constexpr QSize client{880, 554};
inline constexpr QPoint closeButton{858, 2};
inline constexpr QRect list(int width)
{
    return {32, 32, width, 353};
}
inline constexpr QRect kalorii{304, 80, 217, 19};
inline constexpr QRect porcii{304, 128, 217, 19};
inline constexpr QRect products{304, 184, 217, 201};
inline constexpr QRect burn{304, 424, 569, 97};
inline constexpr QRect picture{544, 88, 321, 293};
inline constexpr QRect countryChooser{32, 416, 257, 22};

// The headings over the fields and beside the list.
inline constexpr QRect caloriesHeading{304, 58, 217, 21};
inline constexpr QRect portionsHeading{304, 106, 217, 21};
inline constexpr QRect productsHeading{304, 160, 217, 21};
inline constexpr QRect methodHeading{304, 400, 300, 21};
inline constexpr QRect listHeading{8, 32, 20, 353};
inline constexpr QRect cuisineHeading{48, 446, 241, 21};

} // namespace browser::layout
