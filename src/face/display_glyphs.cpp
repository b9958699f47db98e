/*
 * Turns a display text into glyph pictures with positions, and works out how the frame picture is
 * cut to fit a digit count. shownText limits the text, then layout maps each code point through
 * glyphOf and moves a cell position along. The functions keep no state, and pictures travel as
 * accessor functions, so layout never has to load a pixmap.
 */
#include "face/display_glyphs.h"

#include "engine/report_text.h"
#include "face/assets.h"
#include "face/face_design.h"

namespace DisplayGlyphs {

// For 10 digits the limit is 2 * 11 = 22: eleven cells, each with a separator.
QString shownText(std::string_view text, int nDigits)
{
    // A program line from a file can be megabytes long, each character a glyph to place.
    const std::string_view shown = ReportText::prefix(text, 2 * static_cast<std::size_t>(nDigits + 1));
    return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
}

Accessor glyphOf(char32_t c)
{
    static constexpr Accessor digits[] = {FaceAssets::d00, FaceAssets::d01, FaceAssets::d02, FaceAssets::d03,
                                          FaceAssets::d04, FaceAssets::d05, FaceAssets::d06, FaceAssets::d07,
                                          FaceAssets::d08, FaceAssets::d09};
    if (c >= U'0' && c <= U'9')
        return digits[c - U'0'];
    switch (c) {
    case U'-': return FaceAssets::dminus;
    case U'E': return FaceAssets::cE;
    case U'I': return FaceAssets::ciu;
    case U'N': return FaceAssets::cnu;
    case U'o': return FaceAssets::cod;
    case U'P': return FaceAssets::cP;
    case U'r': return FaceAssets::crd;
    case U'R': return FaceAssets::cru;
    case U'U': return FaceAssets::cuu;
    case U'.': return FaceAssets::dpoint;
    case U',': return FaceAssets::dcoma;
    // A blank still takes a cell in layout, so an unknown character does not shift the ones after
    // it.
    default: return FaceAssets::cBlank;
    }
}

std::vector<Placement> layout(const QString& text)
{
    std::vector<Placement> placements;
    int x = 0;
    bool first = true;
    // Code points, not UTF-16 units, so a surrogate pair takes one cell.
    for (const char32_t c : text.toUcs4()) {
        const Accessor picture = glyphOf(c);
        int gap = kGap;
        if (picture == FaceAssets::dpoint || picture == FaceAssets::dcoma) {
            // In the gap after the previous cell; the position does not move.
            placements.push_back({picture, x - kGap, kSeparatorTop, kSeparatorWidth, kSeparatorHeight});
        } else {
            // A sign or blank in the first position is the narrow sign cell.
            if (first && (picture == FaceAssets::dminus || picture == FaceAssets::cBlank))
                gap = 0;
            // "-1.5" puts the minus at 0, the 1 at 80, the point at 160 and the 5 at 180.
            placements.push_back({picture, x, 0, kCellWidth, kCellHeight});
            x += kCellWidth + gap;
        }
        first = false;
    }
    return placements;
}

// The sign cell has no gap after it, so the last of the nDigits gaps is room for a separator
// behind the last digit: 10 digits give 1080.
int pictureWidth(int nDigits) { return (nDigits + 1) * kCellWidth + nDigits * kGap; }

std::array<Strip, 5> frameStrips(int nDigits)
{
    using namespace FaceDesign;
    // Each strip starts where the previous one ends, so the face width is covered without holes.
    // For 10 digits the strips start at 0, 130, 1210, 1340 and 1970. The fourth keeps a positive
    // width only up to 16 digits.
    const int n = 100 * nDigits;
    return {{
        {0, kFrameLeftEnd, 0, kFrameLeftEnd},
        {kFrameLeftEnd, n + 80, kFrameStretchLeft, kStretchWidth},
        {n + 210, kEdgeWidth, kFrameEdgeLeft, kEdgeWidth},
        {n + 340, kFrameNameLeft - (n + 340), kFrameStretchRight, kStretchWidth},
        {kFrameNameLeft, kFaceWidth - kFrameNameLeft, kFrameNameLeft, kFaceWidth - kFrameNameLeft},
    }};
}

int displayWidth(int nDigits) { return 100 * nDigits + 160; }

}  // namespace DisplayGlyphs
