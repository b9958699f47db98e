#include "engine/settings_vars.h"

#include <algorithm>
#include <array>

#include "engine/global_variables.h"

namespace Settings_Vars {

namespace {
// Character codes of key indexes 0 to 38.
constexpr std::array<std::int64_t, 39> kDefaultCodes = {
    48, 49,  50,  51,  52,  53,  54,  55,  56, 57,  // digits
    47, 110, 105, 112, 109, 118, 99,                // / n i p m v c
    42, 121, 120, 116, 100, 37,  101,               // * y x t d % e
    45, 82,  83,  68,  9,   8,   13,                // - R S D Tab Backspace Enter
    43, 113, 102, 103, 115, 114, 46,  122,          // + q f g s r . z
};
}  // namespace

std::map<std::int64_t, std::int64_t> defaultKeyEquivalents()
{
    std::map<std::int64_t, std::int64_t> table;
    for (std::size_t index = 0; index < kDefaultCodes.size(); ++index)
        table[kDefaultCodes[index]] = static_cast<std::int64_t>(index);
    return table;
}

void InitSettings()
{
    const bool trace = bTrace;
    settings = Settings{};
    bTrace = trace;
    Global_Variables::bWinTape = false;
    Global_Variables::bWinMem = false;
}

int decimals() { return static_cast<int>(std::clamp<std::int64_t>(nDecs, 0, 9)); }

int digits() { return static_cast<int>(std::clamp<std::int64_t>(nDigits, 10, 16)); }

int brightness() { return static_cast<int>(std::clamp<std::int64_t>(iDspBrth, 0, 9)); }

}  // namespace Settings_Vars
