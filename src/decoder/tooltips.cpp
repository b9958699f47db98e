#include "decoder/tooltips.h"

#include "decoder/key_codes.h"

namespace Decoder {

std::map<std::int64_t, std::string> tooltipLabels()
{
    std::map<std::int64_t, std::string> labels = {
        {8, "←"}, {9, "Tab"}, {10, "LF"}, {12, "FF"}, {13, "⮐"}, {27, "ESC"}, {32, "space"}, {127, "DEL"},
    };
    for (int code = 33; code <= 126; ++code)
        labels[code] = std::string(1, static_cast<char>(code));
    return labels;
}

std::map<int, std::string> keyTooltips(const std::map<std::int64_t, std::int64_t>& keyEquiv)
{
    const auto labels = tooltipLabels();
    std::map<int, std::string> tips;
    for (const auto& [code, keyIndex] : keyEquiv) {
        if (keyCode(keyIndex) < 0)
            continue;
        if (auto label = labels.find(code); label != labels.end())
            tips[static_cast<int>(keyIndex)] = label->second;
    }
    return tips;
}

}  // namespace Decoder
