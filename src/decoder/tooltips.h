// The key tooltips: each face key names the PC key that presses it.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace Decoder {

// PC character code -> the label that names the PC key (102 entries).
std::map<std::int64_t, std::string> tooltipLabels();

// Key index -> tooltip for every key that a labelled code of the table presses;
// keys missing from the result keep their tooltips. The last labelled code of a key
// in the table's order decides; codes naming no key (0 to 38) are skipped.
std::map<int, std::string> keyTooltips(const std::map<std::int64_t, std::int64_t>& keyEquiv);

}  // namespace Decoder
