// The display drawn from glyph pictures: where each character of a display text
// goes in the display picture, and how the frame picture's strips fit the window to
// the digit count. Pure geometry, so tests can read it without drawing.
#pragma once

#include <QPixmap>
#include <QString>
#include <array>
#include <string_view>
#include <vector>

namespace DisplayGlyphs {

inline constexpr int kCellWidth = 80;
inline constexpr int kCellHeight = 120;
inline constexpr int kGap = 20;
inline constexpr int kSeparatorWidth = 20;
inline constexpr int kSeparatorHeight = 36;
inline constexpr int kSeparatorTop = 92;
// Cells reach y 120, separators y 128; the picture is 138 high.
inline constexpr int kPictureHeight = 138;

using Accessor = QPixmap (*)();

struct Placement {
    Accessor picture;
    int x;
    int y;
    int width;
    int height;
    bool operator==(const Placement&) const = default;
};

// The start of a display text that can reach the picture of nDigits digits: a cell
// and a separator after each of its cells. Whatever lies beyond runs off the picture.
QString shownText(std::string_view text, int nDigits);
// The glyph picture of one character (by code point); unknown characters are blank.
Accessor glyphOf(char32_t c);
// Every character's picture and place, in text order; a text longer than the
// picture runs off its right edge.
std::vector<Placement> layout(const QString& text);
// One sign cell and nDigits cells with their gaps.
int pictureWidth(int nDigits);

struct Strip {
    int destX;
    int destWidth;
    int sourceX;
    int sourceWidth;
    bool operator==(const Strip&) const = default;
};
// The five strips of the frame picture, full height each, for a digit count.
std::array<Strip, 5> frameStrips(int nDigits);
// The display window's width in design units for a digit count.
int displayWidth(int nDigits);

}  // namespace DisplayGlyphs
