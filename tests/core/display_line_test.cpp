/*
 * Checks the exact text of the calculator's display line, both for a finished X and for a number
 * still being typed. Each case writes the static number settings, sets X or the entry text, calls
 * DisplayX or DisplayEdit, and compares dspLine character by character, blanks included. The
 * settings must be in place before the display call, because format, separators and width follow
 * from them.
 */
#include <limits>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "engine/display_line.h"
#include "engine/global_methods.h"
#include "engine/settings_vars.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// The expected line: the text, then `blanks` blanks, then the exponent's sign and digits.
struct Line {
    const char* text;
    // Must not be negative: the cast in str() would turn -1 into a huge length and std::string
    // would throw.
    int blanks;
    const char* exponent = "";

    std::string str() const { return text + std::string(static_cast<std::size_t>(blanks), ' ') + exponent; }
};

class DisplayLineTest : public CoreTest {
protected:
    static void numberSettings(const char* mode, int digits, int decs, bool decimalComma = false)
    {
        Settings_Vars::fixMode = mode;
        Settings_Vars::nDigits = digits;
        Settings_Vars::nDecs = decs;
        // Both separators change together, so the decimal mark and the thousands mark are never
        // the same character.
        Settings_Vars::decSep = decimalComma ? "," : ".";
        Settings_Vars::thSep = decimalComma ? "." : ",";
    }
};

TEST_F(DisplayLineTest, XFillsTheLineAndMovesTheExponentToTheEnd)
{
    struct Case {
        const char* mode;
        int digits;
        int decs;
        bool decimalComma;
        double x;
        Line line;
    };
    // Thousands separators do not count towards the fill: with 10 digits a fixed text is filled to
    // 11 other characters, so " 1,234.50", 8 without its comma, gets 3 blanks. With 16 digits the
    // target is 17, hence 9 blanks. Among the edge rows, -1e-120 shows as zero without a minus,
    // 999999.6 in ENG rounds to 1000.000 and keeps +03, and 9.9999999e99 in SCI would round up to
    // 1e100, so it stops at 9.999999.
    const std::vector<Case> cases = {
        {"FIX", 10, 2, false, 1234.5, {" 1,234.50", 3}},
        {"FIX", 10, 2, false, -1234.5, {"-1,234.50", 3}},
        {"FIX", 10, 2, false, 0.0, {" 0.00", 6}},
        {"FIX", 10, 2, false, 123456789.123, {" 123,456,789.1", 0}},
        {"FIX", 10, 0, false, 1234.5, {" 1,235.", 5}},
        {"ALL", 10, 4, false, 2.0, {" 2.", 8}},
        {"SCI", 10, 2, false, 123456.0, {" 1.234560", 0, "+05"}},
        {"SCI", 10, 2, false, -0.00012345, {"-1.234500", 0, "-04"}},
        {"SCI", 10, 2, false, -1e-120, {" 0.000000", 0, "+00"}},
        {"ENG", 10, 2, false, 123456.0, {" 123.456", 0, "+03"}},
        {"ENG", 10, 2, false, 999999.6, {" 1000.000", 0, "+03"}},
        {"FIX", 10, 2, true, 1234.5, {" 1.234,50", 3}},
        {"SCI", 10, 2, true, 123456.0, {" 1,234560", 0, "+05"}},
        {"FIX", 16, 2, false, 1234.5, {" 1,234.50", 9}},
        {"FIX", 16, 2, false, 9007199254740992.0, {" 9,007,199,254,740,992.", 0}},
        {"SCI", 16, 2, false, 1234.5, {" 1.234500000000", 0, "+03"}},
        {"FIX", 99, 2, false, 0.0, {" 0.00", 12}},  // digits read clamped to 16
        // fixed text with more digits than the display takes the SCI text
        {"FIX", 10, 2, false, 12345678901.0, {" 1.234568", 0, "+10"}},
        {"ALL", 10, 4, false, -12345678901.0, {"-1.234568", 0, "+10"}},
        {"FIX", 16, 2, false, 12345678901234567.0, {" 1.234567890123", 0, "+16"}},
        // an exponent beyond 99 takes the overflow text
        {"SCI", 10, 2, false, 9.9999999e99, {" 9.999999", 0, "+99"}},
        {"FIX", 10, 2, false, -9.9999999e99, {"-9.999999", 0, "+99"}},
        {"ENG", 10, 2, false, 9.9999999e99, {" 10.0000", 0, "+99"}},
        {"FIX", 10, 2, false, kInf, {" 9.999999", 0, "+99"}},
        {"SCI", 10, 2, false, -kInf, {"-9.999999", 0, "+99"}},
        {"ENG", 10, 2, false, kInf, {" 10.00000", 0, "+99"}},
        {"FIX", 10, 2, false, std::numeric_limits<double>::quiet_NaN(), {" Error", 5}},
    };
    for (const Case& c : cases) {
        numberSettings(c.mode, c.digits, c.decs, c.decimalComma);
        X() = c.x;
        Calculator::DisplayX();
        EXPECT_EQ(Calculator::dspLine, c.line.str()) << c.mode << " " << c.digits << " " << c.x;
    }
}

TEST_F(DisplayLineTest, XLineStaysShortWhileTheTextOfDisplayKeepsAllDigits)
{
    numberSettings("FIX", 10, 2);
    X() = 12345678901.0;
    Calculator::DisplayX();
    // Eleven whole digits exceed the 10 allowed, so the line falls back to an exponent while
    // displayOfX still gives the whole number.
    EXPECT_EQ(Calculator::dspLine, " 1.234568+10");
    EXPECT_EQ(Global_Methods::displayOfX(), " 12,345,678,901.");
}

TEST_F(DisplayLineTest, XInAnUnknownFormatIsRepairedAndStillFitsTheLine)
{
    numberSettings("XYZ", 10, 2);
    X() = 12345678901234.0;
    Calculator::DisplayX();
    EXPECT_EQ(Calculator::dspLine, " 1.234568+13");
    EXPECT_EQ(Settings_Vars::fixMode, "FIX");

    // The first DisplayX stored "FIX" over the unknown mode, so it has to be planted again to
    // reach the overflow case.
    Settings_Vars::fixMode = "XYZ";
    X() = 1e100;
    Calculator::DisplayX();
    EXPECT_EQ(Calculator::dspLine, " 9.999999+99");
}

TEST_F(DisplayLineTest, EntryShowsTheTypedTextWithFillBeforeTheExponent)
{
    struct Case {
        const char* entry;
        int digits;
        bool decimalComma;
        Line line;
    };
    // The fill follows the typed text, not the shown one: "+007" shows " 7." but its two dropped
    // zeros still count, leaving 6 blanks where "+7" gets 8. A minus sign gets one blank more than
    // a plus. The last two rows rule out a detour through double: 9007199254740993 is 2^53 + 1 and
    // would come back ending in 992.
    const std::vector<Case> cases = {
        {"+1234.5", 10, false, {" 1,234.5", 4}},
        {"-1234.5", 10, false, {"-1,234.5", 5}},
        {"+12.E+00", 10, false, {" 12.", 4, "+00"}},
        {"-12E+05", 10, false, {"-12.", 5, "+05"}},
        {"+3.25E-07", 10, false, {" 3.25", 3, "-07"}},
        {"+123456E+00", 10, false, {" 123,456.", 0, "+00"}},
        {"+1234567890", 10, false, {" 1,234,567,890.", 0}},
        {"+0.", 10, false, {" 0.", 8}},
        {"+007", 10, false, {" 7.", 6}},
        {"+", 10, false, {" 0.", 9}},
        {"", 10, false, {"", 0}},
        {"+1234.5", 10, true, {" 1.234,5", 4}},
        {"+7", 16, false, {" 7.", 14}},
        {"+7", 0, false, {" 7.", 8}},  // digits read clamped to 10
        // long integers keep the digits that were typed
        {"+9007199254740993", 16, false, {" 9,007,199,254,740,993.", 0}},
        {"-9999999999999999", 16, false, {"-9,999,999,999,999,999.", 0}},
    };
    for (const Case& c : cases) {
        numberSettings("FIX", c.digits, 2, c.decimalComma);
        Calculator::editNum = c.entry;
        Calculator::DisplayEdit();
        EXPECT_EQ(Calculator::dspLine, c.line.str()) << '"' << c.entry << "\" digits " << c.digits;
    }
}

}  // namespace
