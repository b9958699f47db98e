#include "engine/report_text.h"

namespace ReportText {

namespace {
bool startsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }
}  // namespace

std::string cut(std::string_view text, std::size_t maxChars)
{
    if (maxChars == 0)
        return {};
    // The byte offsets where the kept part ends and where one character more would end.
    std::size_t characters = 0;
    std::size_t keepEnd = text.size();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!startsCharacter(text[i]))
            continue;
        if (characters == maxChars - 1)
            keepEnd = i;
        if (characters == maxChars)
            return std::string(text.substr(0, keepEnd)) + "\u2026";
        ++characters;
    }
    return std::string(text);
}

}  // namespace ReportText
