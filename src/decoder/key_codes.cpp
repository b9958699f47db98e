/*
 * Converts between key index and key code through kKeyCodes, both ways: index 33 gives code 42,
 * and 42 gives 33.
 */
#include "decoder/key_codes.h"

namespace Decoder {

int keyCode(std::int64_t keyIndex)
{
    if (keyIndex < 0 || keyIndex >= kKeyCount)
        return -1;
    return kKeyCodes[static_cast<std::size_t>(keyIndex)];
}

int keyIndexOf(int code)
{
    for (int index = 0; index < kKeyCount; ++index)
        if (kKeyCodes[static_cast<std::size_t>(index)] == code)
            return index;
    return -1;
}

}  // namespace Decoder
