// Cutting texts for reports, boxes, the display and the tape.
#include <gtest/gtest.h>

#include <string>

#include "engine/report_text.h"

namespace {

// One character but several bytes, so a limit counted in bytes would give other results than the
// ones expected here.
const std::string ellipsis = "\u2026";

// Repeats a whole string, since the fill constructor of std::string takes a single char and could
// not repeat a multi-byte character.
std::string times(const std::string& piece, std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += piece;
    return text;
}

TEST(ReportText, LongTextsAreCutToTheirFirstCharactersAndAnEllipsis)
{
    struct Case {
        const char* what;
        std::string text;
        std::string shown;
    };
    // The default limit is 200 characters with the ellipsis included, so 201 characters become 199
    // plus the ellipsis, while exactly 200 stay whole.
    const Case cases[] = {
        {"empty", "", ""},
        {"exactly the limit", times("x", 200), times("x", 200)},
        {"one past the limit", times("x", 201), times("x", 199) + ellipsis},
        // Counted and cut by character: a two-byte "÷" is never split.
        {"two-byte characters", times("÷", 201), times("÷", 199) + ellipsis},
        {"four-byte characters at the limit", times("\U0001F600", 200), times("\U0001F600", 200)},
        {"4 MiB", times("7", 4u << 20), times("7", 199) + ellipsis},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReportText::cut(c.text), c.shown) << c.what;
    // With a limit of 3, two letters and the ellipsis remain.
    EXPECT_EQ(ReportText::cut("abcdef", 3), "ab" + ellipsis);
}

TEST(ReportText, APrefixIsTheFirstCharactersWhole)
{
    // Unlike cut(), prefix() adds no ellipsis and uses the full count for text. A shorter text
    // comes back whole.
    EXPECT_EQ(ReportText::prefix("abcdef", 3), "abc");
    EXPECT_EQ(ReportText::prefix("ab", 3), "ab");
    EXPECT_EQ(ReportText::prefix("abc", 0), "");
    EXPECT_EQ(ReportText::prefix(times("÷", 5), 2), times("÷", 2));
    EXPECT_EQ(ReportText::prefix(times("\U0001F600", 4), 3), times("\U0001F600", 3));
    EXPECT_EQ(ReportText::prefix(times("7", 4u << 20), 2), "77");
}

}  // namespace
