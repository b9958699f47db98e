#include "face/display_glyphs.h"

#include "face/assets.h"
#include "face/face_design.h"

namespace DisplayGlyphs {

Accessor glyphOf(char32_t c)
{
    static constexpr Accessor digits[] = {Assets::d00, Assets::d01, Assets::d02, Assets::d03, Assets::d04,
                                          Assets::d05, Assets::d06, Assets::d07, Assets::d08, Assets::d09};
    if (c >= U'0' && c <= U'9')
        return digits[c - U'0'];
    switch (c) {
    case U'-': return Assets::dminus;
    case U'E': return Assets::cE;
    case U'I': return Assets::ciu;
    case U'N': return Assets::cnu;
    case U'o': return Assets::cod;
    case U'P': return Assets::cP;
    case U'r': return Assets::crd;
    case U'R': return Assets::cru;
    case U'U': return Assets::cuu;
    case U'.': return Assets::dpoint;
    case U',': return Assets::dcoma;
    default: return Assets::cBlank;
    }
}

std::vector<Placement> layout(const QString& text)
{
    std::vector<Placement> placements;
    int x = 0;
    bool first = true;
    for (const char32_t c : text.toUcs4()) {
        const Accessor picture = glyphOf(c);
        int gap = kGap;
        if (picture == Assets::dpoint || picture == Assets::dcoma) {
            // In the gap after the previous cell; the position does not move.
            placements.push_back({picture, x - kGap, kSeparatorTop, kSeparatorWidth, kSeparatorHeight});
        } else {
            // A sign or blank in the first position is the narrow sign cell.
            if (first && (picture == Assets::dminus || picture == Assets::cBlank))
                gap = 0;
            placements.push_back({picture, x, 0, kCellWidth, kCellHeight});
            x += kCellWidth + gap;
        }
        first = false;
    }
    return placements;
}

int pictureWidth(int nDigits) { return (nDigits + 1) * kCellWidth + nDigits * kGap; }

std::array<Strip, 5> frameStrips(int nDigits)
{
    using namespace FaceDesign;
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
