/*
 * Checks how doubles become display text, in two layers. The first four tests call NumberText
 * directly and pin its rule: round the exact stored value, halves away from zero. The later ones
 * run Global_Methods::Display, which takes mode, digits, decimals and separators from the
 * Settings_Vars globals, so these must be set before a call. Display can also write fixMode back,
 * which the last test depends on. The layers can differ for one value: 1.005 at two decimals is
 * 1.00 from fixed() but 1.01 from Display in FIX.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "engine/global_methods.h"
#include "engine/number_text.h"
#include "engine/settings_vars.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Expected texts of fixed() and scientific(): the double's exact value (Python's
// decimal.Decimal(x)) quantized with ROUND_HALF_UP.
struct FixedCase {
    double value;
    int decimals;
    const char* text;
};

TEST(NumberTextRounding, FixedRoundsCorrectlyAndTiesAwayFromZero)
{
    // A tie needs a value that binary holds exactly, such as 0.125. The literal 1.005 is stored as
    // about 1.00499999999999989, below the half, so it rounds down; 9.995 is stored below its half
    // too.
    const std::vector<FixedCase> cases = {
        {0.125, 2, "0.13"},  // exact tie, to_chars alone gives 0.12
        {-0.125, 2, "-0.13"},
        {0.375, 2, "0.38"},
        {2.5, 0, "3"},
        {-0.5, 0, "-1"},
        {999.5, 0, "1000"},  // tie with a carry into a new digit
        {1.005, 2, "1.00"},  // stored below the half: no tie
        {9.995, 2, "9.99"},
        {9.9951, 2, "10.00"},
        {1048576.125, 2, "1048576.13"},
        {1125899906842624.25, 1, "1125899906842624.3"},  // 2^50 + 1/4: one ulp is wider than the step
        {0.0, 3, "0.000"},
        {1e22, 0, "10000000000000000000000"},
        {0.125, -4, "0"},  // decimals clamp to 0
    };
    for (const FixedCase& c : cases)
        EXPECT_EQ(NumberText::fixed(c.value, c.decimals), c.text) << c.value << " at " << c.decimals;
}

TEST(NumberTextRounding, FixedAgreesWithIntegerRoundingOnEveryEighth)
{
    // k/8 is exact in binary and every odd k is a tie at two decimals.
    for (int k = 0; k <= 8000; ++k) {
        // Integer arithmetic gives the expected digits independently of fixed(). k * 125 is k/8 in
        // thousandths, and adding 5 before dividing by 10 rounds halves up: k = 1 gives 130 / 10 =
        // 13, k = 2 gives 255 / 10 = 25.
        const int hundredths = (k * 125 + 5) / 10;
        // Eighths end in 00, 13, 25, 38, 50, 63, 75 or 88, so only whole numbers need the extra
        // zero: k = 8 gives 100 hundredths, cents "0" and the text 1.00.
        const std::string cents = std::to_string(hundredths % 100);
        const std::string expected =
            std::to_string(hundredths / 100) + "." + (cents.size() < 2 ? "0" : "") + cents;
        EXPECT_EQ(NumberText::fixed(k / 8.0, 2), expected) << k << "/8";
        // Zero is left out because -k negates an integer: for k = 0 it yields plain 0.0, whose
        // text has no minus.
        if (k > 0) {
            EXPECT_EQ(NumberText::fixed(-k / 8.0, 2), "-" + expected) << "-" << k << "/8";
        }
    }
}

TEST(NumberTextRounding, ScientificRoundsSignificantDigitsTheSameWay)
{
    // decimals counts mantissa digits after the point, so one more significant digit is kept.
    // 999.5 at two decimals is 9.995E+02, a tie that rounds to 10.00 and has to be rewritten as
    // 1.00E+03.
    const std::vector<FixedCase> cases = {
        {1234568.5, 6, "1.234569E+06"},  // tie, to_chars alone gives ...568
        {999.5, 2, "1.00E+03"},          // tie carried into the exponent
        {125.0, 1, "1.3E+02"},
        {4.5e21, 0, "5E+21"},  // tie far left of the point
        {0.25, 0, "3E-01"},
        {-2.5, 0, "-3E+00"},
        {1e100, 6, "1.000000E+100"},
        {1e-5, 2, "1.00E-05"},
        {0.0, 3, "0.000E+00"},
    };
    for (const FixedCase& c : cases)
        EXPECT_EQ(NumberText::scientific(c.value, c.decimals), c.text) << c.value << " at " << c.decimals;
}

TEST(NumberTextRounding, RoundHalfAwayMatchesFixed)
{
    struct Case {
        double value;
        int decimals;
        // Compared with plain equality, so the result must be the very double that this literal
        // gives.
        double rounded;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {0.125, 2, 0.13}, {-0.125, 2, -0.13}, {2.5, 0, 3.0},    {-2.5, 0, -3.0},
        {2.675, 2, 2.67}, {3.14159, 2, 3.14}, {-2.71828, 3, -2.718}, {1e300, 5, 1e300},
        {kInf, 2, kInf},  {-kInf, 0, -kInf},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(NumberText::roundHalfAway(c.value, c.decimals), c.rounded)
            << c.value << " at " << c.decimals;
    EXPECT_TRUE(std::isnan(NumberText::roundHalfAway(kNaN, 2)));
}

struct DisplayCase {
    // Goes to nDigits. Values outside 10 to 16 act like the nearer end: 3 gives the texts of 10,
    // and 99 those of 16.
    int digits;
    // Goes to nDecs. In FIX, 40 acts like 9 and -3 like 0.
    int decs;
    double x;
    const char* text;  // with "." point and "," groups
};

class DisplayTextTest : public CoreTest {
protected:
    // Each case is checked with both separator settings.
    static void check(const char* mode, const std::vector<DisplayCase>& cases)
    {
        for (const bool comma : {false, true}) {
            Settings_Vars::decSep = comma ? "," : ".";
            Settings_Vars::thSep = comma ? "." : ",";
            for (const DisplayCase& c : cases) {
                // Set again for every case because Display may rewrite fixMode, as it does for an
                // unknown mode, and the change would carry over into the next case.
                Settings_Vars::fixMode = mode;
                Settings_Vars::nDigits = c.digits;
                Settings_Vars::nDecs = c.decs;
                std::string expected = c.text;
                if (comma) {
                    // One pass swaps both characters. Two replacements in a row would merge them:
                    // 1,234.50 would become 1,234,50 and then 1.234.50.
                    for (char& ch : expected)
                        ch = ch == '.' ? ',' : ch == ',' ? '.' : ch;
                }
                EXPECT_EQ(Global_Methods::Display(c.x), expected)
                    << mode << " digits " << c.digits << " decs " << c.decs << " x " << c.x
                    << (comma ? " decimal comma" : "");
            }
        }
    }
};

// The first character is the sign's place: a minus, or a blank for zero, positive values and the
// Error text. Decimals give way when the integer digits need the room: with ten digits,
// 123456789.123 keeps one decimal, and 12.5 at nine decimals gets eight.
TEST_F(DisplayTextTest, Fix)
{
    // Fixed notation allows one integer digit more than nDigits, so ten still shows
    // 12,345,678,901. in full. At the low end the value must reach one unit of the last decimal,
    // so 0.005 at two decimals turns scientific instead of rounding to 0.01. Below 1E-99 the text
    // is zero without a minus; from 1E+100 on it is capped and keeps its sign. 9.9999999e99 is
    // under the cap and reaches E+100 only when its mantissa is rounded to seven digits.
    check("FIX",
          {
              {10, 2, 0.0, " 0.00"},
              {10, 2, -0.0, " 0.00"},
              {10, 2, 1234.5, " 1,234.50"},
              {10, 2, -1234.5, "-1,234.50"},
              {10, 2, 2.0 / 3.0, " 0.67"},
              {10, 2, 1.005, " 1.01"},  // the 1E-10 nudge decides it
              {10, 2, 0.125, " 0.13"},
              {10, 2, 9.995, " 10.00"},
              {10, 2, 9.9999999999, " 10.00"},
              {10, 2, 1048576.125, " 1,048,576.13"},  // nudge lost in the double: exact tie rounds away
              {10, 2, -1048576.125, "-1,048,576.13"},
              {10, 2, 123456789.123, " 123,456,789.1"},
              {10, 2, 12345678901.0, " 12,345,678,901."},
              {10, 2, 123456789012.0, " 1.234568E+11"},
              // the edges of the fixed range lie where rounding to ten digits reaches the next power
              {10, 2, 99999999994.9, " 99,999,999,995."},
              {10, 2, 99999999995.0, " 1.000000E+11"},
              {10, 2, 0.00999999999951, " 0.01"},
              {10, 2, 0.00999999999949, " 1.000000E-02"},
              {10, 2, 0.01, " 0.01"},
              {10, 2, 0.005, " 5.000000E-03"},
              {10, 2, 1e-99, " 1.000000E-99"},
              {10, 2, 1e-100, " 0.000000E+00"},
              {10, 2, -1e-120, " 0.000000E+00"},
              {10, 2, 1e100, " 9.999999E+99"},
              {10, 2, -1e120, "-9.999999E+99"},
              {10, 2, 9.9999999e99, " 1.000000E+100"},
              {10, 2, 9.99999949e99, " 9.999999E+99"},
              {10, 2, kInf, " 9.999999E+99"},
              {10, 2, -kInf, "-9.999999E+99"},
              {10, 2, kNaN, " Error"},
              {10, 0, 1234.5, " 1,235."},
              {10, 0, 999.5, " 1,000."},
              {10, 0, 2.0 / 3.0, " 6.666667E-01"},
              {10, 9, 2.0 / 3.0, " 0.666666667"},
              {10, 9, 12.5, " 12.50000000"},
              {10, 9, 1e-9, " 0.000000001"},
              {10, 9, 1e-10, " 1.000000E-10"},
              {11, 2, 123456789.123, " 123,456,789.12"},
              {11, 2, 123456789012.0, " 123,456,789,012."},
              {11, 2, 1234567890123.0, " 1.2345679E+12"},
              {12, 4, 12345678.98764, " 12,345,678.9876"},
              {13, 2, 12345678901234.0, " 12,345,678,901,234."},
              {13, 2, 1e100, " 9.999999999E+99"},
              {14, 3, 1234567.891, " 1,234,567.891"},
              {14, 3, 0.0005, " 5.0000000000E-04"},
              {15, 2, 1234567890123456.0, " 1,234,567,890,123,456."},
              {16, 2, 12345678901234567.0, " 12,345,678,901,234,568."},
              {16, 2, 123456789012345678.0, " 1.234567890123E+17"},
              {16, 2, 1e100, " 9.999999999999E+99"},
              // out-of-range settings read clamped
              {10, 40, 2.0 / 3.0, " 0.666666667"},
              {10, -3, 1234.5, " 1,235."},
              {3, 2, 123456789012.0, " 1.234568E+11"},
              {99, 2, 123456789012.0, " 123,456,789,012.00"},
          });
}

TEST_F(DisplayTextTest, Sci)
{
    // The mantissa has nDigits - 4 decimals, whatever the two in nDecs say: six for 10, twelve for
    // 16. So 9.9999999 carries to 1.000000E+01 at ten digits but stays 9.9999999E+00 at eleven.
    // The limits are judged on the value rounded to nDigits, before this shorter rounding.
    check("SCI", {
                     {10, 2, 0.0, " 0.000000E+00"},
                     {10, 2, 1234.5, " 1.234500E+03"},
                     {10, 2, -1234.5, "-1.234500E+03"},
                     {10, 2, 2.0 / 3.0, " 6.666667E-01"},
                     {10, 2, 1.005, " 1.005000E+00"},
                     {10, 2, 123456789.123, " 1.234568E+08"},
                     {10, 2, -0.00012345, "-1.234500E-04"},
                     {10, 2, 1234568.5, " 1.234569E+06"},
                     {10, 2, 9999999.5, " 1.000000E+07"},
                     {10, 2, 9.9999999, " 1.000000E+01"},
                     {10, 2, 1e-99, " 1.000000E-99"},
                     {10, 2, 9.9999999996e-100, " 1.000000E-99"},  // ten digits round it up to 1E-99
                     {10, 2, 9.99999999e-100, " 0.000000E+00"},
                     {10, 2, -1e-120, " 0.000000E+00"},
                     {10, 2, 1e100, " 9.999999E+99"},
                     {10, 2, 9.99999999951e99, " 9.999999E+99"},  // ten digits round it up to 1E+100
                     {10, 2, 9.9999999e99, " 1.000000E+100"},
                     {10, 2, -kInf, "-9.999999E+99"},
                     {10, 2, kNaN, " Error"},
                     {11, 2, 1234.5, " 1.2345000E+03"},
                     {11, 2, 9.9999999, " 9.9999999E+00"},
                     {12, 2, 2.0 / 3.0, " 6.66666667E-01"},
                     {13, 2, 1234.5, " 1.234500000E+03"},
                     {14, 2, 1.0 / 3.0, " 3.3333333333E-01"},
                     {15, 2, 12345678901234567.0, " 1.23456789012E+16"},
                     {16, 2, 1234.5, " 1.234500000000E+03"},
                     {16, 2, 1234567890122.5, " 1.234567890123E+12"},
                     {16, 2, 1e100, " 9.999999999999E+99"},
                     {3, 2, 1234.5, " 1.234500E+03"},
                     {99, 2, 1234.5, " 1.234500000000E+03"},
                 });
}

TEST_F(DisplayTextTest, Eng)
{
    // The exponent is a multiple of three and the mantissa normally has nDigits - 4 significant
    // digits: 2/3 at ten gives 666.667E-03. A carry in the last rounding is not moved into the
    // exponent, so 999999.6 shows as 1000.000E+03 and the capped value as 10.00000E+99, each one
    // digit longer.
    check("ENG", {
                     {10, 2, 0.0, " 0.00000E+00"},
                     {10, 2, 1234.5, " 1.23450E+03"},
                     {10, 2, -1234.5, "-1.23450E+03"},
                     {10, 2, 2.0 / 3.0, " 666.667E-03"},
                     {10, 2, 1.005, " 1.00500E+00"},
                     {10, 2, 123456789.123, " 123.457E+06"},
                     {10, 2, 12345678901.0, " 12.3457E+09"},
                     {10, 2, 0.01, " 10.0000E-03"},
                     {10, 2, 0.00012345, " 123.450E-06"},
                     {10, 2, -0.0005, "-500.000E-06"},
                     {10, 2, 5e-5, " 50.0000E-06"},
                     {10, 2, 2e-98, " 20.0000E-99"},
                     {10, 2, 999999.6, " 1000.000E+03"},
                     {10, 2, 1234565.0, " 1.23457E+06"},  // tie in the mantissa rounds away
                     {10, 2, 1234564.6, " 1.23457E+06"},  // rounded twice: 1.234565, then 1.23457
                     {10, 2, 1e100, " 10.00000E+99"},
                     {10, 2, -1e120, "-10.00000E+99"},
                     {10, 2, 9.9999999e99, " 10.0000E+99"},
                     {10, 2, 1e-120, " 0.00000E+00"},
                     {10, 2, kInf, " 10.00000E+99"},
                     {10, 2, kNaN, " Error"},
                     {11, 2, 2.0 / 3.0, " 666.6667E-03"},
                     {12, 2, 123456.0, " 123.45600E+03"},
                     {13, 2, 12345.0, " 12.3450000E+03"},
                     {14, 2, 0.5, " 500.0000000E-03"},
                     {15, 2, 1e100, " 10.0000000000E+99"},
                     {16, 2, 2.0 / 3.0, " 666.666666667E-03"},
                     {16, 2, 1234.5, " 1.2345000000E+03"},  // decimals stop at ten
                 });
}

TEST_F(DisplayTextTest, All)
{
    // Works like FIX, but the fixed text loses its trailing zeros and keeps its point, so 2.0
    // shows as "2." with a blank in front. Rounding comes first, which hides the binary error of
    // 0.1 + 0.2: 0.300000000 becomes 0.3. Scientific texts keep their zeros, as in 5.000000E-03.
    check("ALL", {
                     {10, 4, 0.0, " 0."},
                     {10, 4, 1234.5, " 1,234.5"},
                     {10, 4, -1234.5, "-1,234.5"},
                     {10, 4, 2.0 / 3.0, " 0.6667"},
                     {10, 4, 1.005, " 1.005"},
                     {10, 4, 2.0, " 2."},
                     {10, 4, 123456789.123, " 123,456,789.1"},
                     {10, 4, 12345678901.0, " 12,345,678,901."},
                     {10, 4, 123456789012.0, " 1.234568E+11"},
                     {10, 4, 0.01, " 0.01"},
                     {10, 4, 0.005, " 0.005"},
                     {10, 4, 0.00012345, " 0.0001"},
                     {10, 4, 1e100, " 9.999999E+99"},
                     {10, 4, 1e-120, " 0.000000E+00"},
                     {10, 2, 2.0 / 3.0, " 0.67"},
                     {10, 2, 0.125, " 0.13"},
                     {10, 2, 0.005, " 5.000000E-03"},
                     {10, 9, 1.1, " 1.1"},
                     {10, 9, 0.1 + 0.2, " 0.3"},
                     {12, 9, 123.25, " 123.25"},
                     {16, 9, 2.0 / 3.0, " 0.666666667"},
                     {16, 2, 12345678901234567.0, " 12,345,678,901,234,568."},
                 });
}

TEST_F(DisplayTextTest, UnknownFormatIsRepairedToFixWithoutSwitchingToSci)
{
    Settings_Vars::fixMode = "XYZ";
    const std::string text = Global_Methods::Display(1e100);
    // The repaired mode is written into the setting itself, so it outlasts this call.
    EXPECT_EQ(Settings_Vars::fixMode, "FIX");
    EXPECT_EQ(text.rfind(" 9,999,999,", 0), 0u) << text;
    EXPECT_EQ(text.find('E'), std::string::npos);
    // 1e100 has 101 digits. Counting 100, starting with nines, shows that the value was held below
    // 1e100 and then written out in full.
    EXPECT_EQ(std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }), 100);
    EXPECT_EQ(text.back(), '.');

    // From now on the guard of FIX applies again.
    EXPECT_EQ(Global_Methods::Display(1e100), " 9.999999E+99");
}

}  // namespace
