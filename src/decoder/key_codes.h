// Key index (the face's key controls 0 to 38) to key code (row times ten plus column).
#pragma once

#include <array>
#include <cstdint>

namespace Decoder {

inline constexpr int kKeyCount = 39;

inline constexpr std::array<int, kKeyCount> kKeyCodes = {
    0,  1,  2,  3,  4,  5,  6,  7,  8, 9,  // digits
    10, 11, 12, 13, 14, 15, 16,            // / n i PV PMT FV CHS
    20, 21, 22, 23, 24, 25, 26,            // x y^x 1/x %T D% % EEX
    30, 31, 32, 33, 34, 35, 36,            // - R/S SST Rdn x<>y CLx ENTER
    40, 41, 42, 43, 44, 45, 48, 49,        // + ON f g STO RCL . S+
};

// The key code of a key index, or -1 for an index that names no key.
int keyCode(std::int64_t keyIndex);
// The key index of a key code, or -1 when no key has that code.
int keyIndexOf(int code);

}  // namespace Decoder
