// The face's design: every control's place at scale 1.0 in a face of 2400 x 1400
// units. The asset generator draws the keyboard pictures from the same key table,
// so a key's cap lies exactly on its rectangle.
#pragma once

#include <array>

namespace FaceDesign {

inline constexpr int kFaceWidth = 2400;
inline constexpr int kFaceHeight = 1400;
inline constexpr int kFrameHeight = 440;  // the display part; the keyboard lies below it
inline constexpr int kKeyboardTop = 440;
inline constexpr int kKeyCount = 39;

struct KeyDesign {
    int index;  // key index, the face's Key array index
    int code;   // key code: row times ten plus column
    int oX, oY, oW, oH;
};

// Key index order; ENTER (30) reaches down over row 4.
inline constexpr std::array<KeyDesign, kKeyCount> kKeys = {{
    {0, 0, 1460, 1200, 185, 140},  {1, 1, 1460, 970, 185, 140},    {2, 2, 1695, 970, 185, 140},
    {3, 3, 1930, 970, 185, 140},   {4, 4, 1460, 740, 185, 140},    {5, 5, 1695, 740, 185, 140},
    {6, 6, 1930, 740, 185, 140},   {7, 7, 1460, 510, 185, 140},    {8, 8, 1695, 510, 185, 140},
    {9, 9, 1930, 510, 185, 140},   {10, 10, 2165, 510, 185, 140},  {11, 11, 50, 510, 185, 140},
    {12, 12, 285, 510, 185, 140},  {13, 13, 520, 510, 185, 140},   {14, 14, 755, 510, 185, 140},
    {15, 15, 990, 510, 185, 140},  {16, 16, 1225, 510, 185, 140},  {17, 20, 2165, 740, 185, 140},
    {18, 21, 50, 740, 185, 140},   {19, 22, 285, 740, 185, 140},   {20, 23, 520, 740, 185, 140},
    {21, 24, 755, 740, 185, 140},  {22, 25, 990, 740, 185, 140},   {23, 26, 1225, 740, 185, 140},
    {24, 30, 2165, 970, 185, 140}, {25, 31, 50, 970, 185, 140},    {26, 32, 285, 970, 185, 140},
    {27, 33, 520, 970, 185, 140},  {28, 34, 755, 970, 185, 140},   {29, 35, 990, 970, 185, 140},
    {30, 36, 1225, 970, 185, 370}, {31, 40, 2165, 1200, 185, 140}, {32, 41, 50, 1200, 185, 140},
    {33, 42, 285, 1200, 185, 140}, {34, 43, 520, 1200, 185, 140},  {35, 44, 755, 1200, 185, 140},
    {36, 45, 990, 1200, 185, 140}, {37, 48, 1695, 1200, 185, 140}, {38, 49, 1930, 1200, 185, 140},
}};

// The order in which the face makes its keys.
inline constexpr std::array<int, kKeyCount> kKeyCreationOrder = {
    0, 32, 33, 34, 35, 36, 37, 38, 31, 30, 25, 26, 27, 28, 29, 8,  1,  2,  3,  4,
    5, 6,  7,  9,  14, 10, 11, 12, 13, 15, 16, 17, 18, 19, 24, 20, 21, 22, 23,
};

// The corner radii of a key cap and of its pressed overlay, a quarter of the
// width and height taken as arc sizes.
inline constexpr double kCornerFactor = 0.125;

struct Rect {
    int oX, oY, oW, oH;
};

inline constexpr Rect kDisplay = {90, 120, 1160, 160};
inline constexpr Rect kKeyboard = {0, 440, 2400, 960};
// The LCD window of the frame picture; the frame paint fills it with the display colour.
inline constexpr Rect kLcdWindow = {70, 100, 1200, 260};

// Frame strips: the columns of the frame picture that the frame paint copies in
// place or stretches to fit the window to the digit count.
inline constexpr int kFrameLeftEnd = 130;
inline constexpr int kFrameStretchLeft = 130;    // 20 columns stretched over the window
inline constexpr int kFrameEdgeLeft = 1220;      // 130 columns: the window's right edge
inline constexpr int kFrameStretchRight = 1400;  // 20 columns stretched over the body
inline constexpr int kFrameNameLeft = 1970;      // the name, copied in place
inline constexpr int kStretchWidth = 20;
inline constexpr int kEdgeWidth = 130;

}  // namespace FaceDesign
