// The key tooltips: each face key names the PC key that presses it.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace Decoder {

// PC character code -> the label that names the PC key (102 entries), as the face's
// tooltips show it at start-up: "Tab" and "space".
std::map<std::int64_t, std::string> tooltipLabels();

// PC character code -> label for the keyboard-equivalents editor (106 entries): the
// same labels with "TAB" and "SPACE" in capitals, and codes 1, 2, 3 and 11 also named
// "⮐", for equivalents stored under them.
std::map<std::int64_t, std::string> editorLabels();

// Key index -> tooltip for every key that a labelled code of the table presses;
// keys missing from the result keep their tooltips. The last labelled code of a key
// in the table's order decides; codes naming no key (an index outside 0 to 38) are skipped.
std::map<int, std::string> keyTooltips(const std::map<std::int64_t, std::int64_t>& keyEquiv);

}  // namespace Decoder
