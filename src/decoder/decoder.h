// The keystroke decoder: the press and release of a calculator key, by key index.
#pragma once

#include <cstdint>

class ICalcFace;

namespace Decoder {

// Key press: stops a running program, or clicks, settles the pending prefix and
// records the step (program mode) or runs the key's function (run mode).
void kbdDown(std::int64_t keyIndex);
// Key release: runs the armed key-up action, renews the face, shows a pending error report.
void kbdUp(std::int64_t keyIndex);

struct Rgb {
    int red;
    int green;
    int blue;
    bool operator==(const Rgb&) const = default;
};

// The display colour of a brightness, read clamped to 0 to 9; the face colours the
// display by it too.
Rgb displayColor(std::int64_t brightness);
// Gives the face the display colour of the brightness setting: every change of the
// brightness, the start and each display update come through here.
void applyBrightness(ICalcFace& face);

}  // namespace Decoder
