/*
 * Builds the label tables for PC character codes and turns a code-to-key table into tooltips. Both
 * public tables start from sharedLabels and add the codes whose names differ or that only one of
 * them has.
 */
#include "decoder/tooltips.h"

#include "decoder/key_codes.h"

namespace Decoder {

namespace {

// The labels both tables give alike: the printable characters and the control keys
// whose names do not differ.
std::map<std::int64_t, std::string> sharedLabels()
{
    std::map<std::int64_t, std::string> labels = {
        {8, "←"}, {10, "LF"}, {12, "FF"}, {13, "⮐"}, {27, "ESC"}, {127, "DEL"},
    };
    for (int code = 33; code <= 126; ++code)
        labels[code] = std::string(1, static_cast<char>(code));
    return labels;
}

}  // namespace

std::map<std::int64_t, std::string> tooltipLabels()
{
    auto labels = sharedLabels();
    // insert never overwrites, so these codes must stay out of sharedLabels.
    labels.insert({{9, "Tab"}, {32, "space"}});
    return labels;
}

std::map<std::int64_t, std::string> editorLabels()
{
    auto labels = sharedLabels();
    labels.insert({{1, "⮐"}, {2, "⮐"}, {3, "⮐"}, {9, "TAB"}, {11, "⮐"}, {32, "SPACE"}});
    return labels;
}

std::map<int, std::string> keyTooltips(const std::map<std::int64_t, std::int64_t>& keyEquiv)
{
    const auto labels = tooltipLabels();
    std::map<int, std::string> tips;
    for (const auto& [code, keyIndex] : keyEquiv) {
        // Checked before the narrowing cast below, so only valid key indexes reach it.
        if (keyCode(keyIndex) < 0)
            continue;
        // Codes come in ascending order: if 65 and 97 press the same key, "a" replaces "A".
        if (auto label = labels.find(code); label != labels.end())
            tips[static_cast<int>(keyIndex)] = label->second;
    }
    return tips;
}

}  // namespace Decoder
