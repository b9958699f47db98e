/*
 * Shortens text by counting UTF-8 characters at their first bytes; cut builds on prefix.
 */
#include "engine/report_text.h"

namespace ReportText {

namespace {
bool startsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }
}  // namespace

std::string_view prefix(std::string_view text, std::size_t maxChars)
{
    std::size_t characters = 0;
    // With maxChars 2, "abc" stops at index 2, where two characters are already counted.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (startsCharacter(text[i]) && characters++ == maxChars)
            return text.substr(0, i);
    return text;
}

std::string cut(std::string_view text, std::size_t maxChars)
{
    // Otherwise a limit of 0 would still return the ellipsis.
    if (maxChars == 0)
        return {};
    const std::string_view kept = prefix(text, maxChars);
    if (kept.size() == text.size())
        return std::string(text);
    return std::string(prefix(kept, maxChars - 1)) + "\u2026";
}

}  // namespace ReportText
