// Rounding to decimals without text, held bit for bit to the text it replaces: the
// fixed text of the value (itself checked against exact decimals in formatting_test)
// read back as a double.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/number_text.h"
#include "seeded_random.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int kDecimalsSettings = 18;  // 0..17; outside that the decimals clamp

double textRounded(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    return NumberText::parseNumber(NumberText::fixed(value, decimals));
}

double stepped(double value, int ulps)
{
    for (; ulps > 0; --ulps)
        value = std::nextafter(value, kInf);
    for (; ulps < 0; ++ulps)
        value = std::nextafter(value, -kInf);
    return value;
}

// Compares every value at every decimals setting and names the first few that differ.
class RoundingOracle {
public:
    void check(double value)
    {
        for (int decimals = -1; decimals <= kDecimalsSettings; ++decimals)
            compare(value, decimals);
    }
    void checkWithNeighbours(double value)
    {
        for (int ulps = -2; ulps <= 2; ++ulps) {
            check(stepped(value, ulps));
            check(-stepped(value, ulps));
        }
    }
    ~RoundingOracle() { EXPECT_EQ(mismatches_, 0) << "of " << compared_ << " roundings"; }

private:
    void compare(double value, int decimals)
    {
        ++compared_;
        const double expected = textRounded(value, decimals);
        const double got = NumberText::roundHalfAway(value, decimals);
        if (sameBits(got, expected) || (std::isnan(got) && std::isnan(expected)))
            return;
        if (++mismatches_ <= 10)
            ADD_FAILURE() << NumberText::shortest(value) << " at " << decimals
                          << " decimals: " << NumberText::shortest(got) << ", the text gives "
                          << NumberText::shortest(expected);
    }
    long compared_ = 0;
    long mismatches_ = 0;
};

// The decimal text "<whole>.<digits>5" read as the nearest double: a decimal half
// one digit past `decimals`, which the double stores a little above or below.
double decimalHalf(SeededRandom& random, int wholeDigits, int decimals)
{
    std::string text =
        std::to_string(random.whole(0, static_cast<std::int64_t>(std::pow(10.0, wholeDigits)) - 1));
    text += '.';
    for (int i = 0; i < decimals; ++i)
        text += static_cast<char>('0' + random.whole(0, 9));
    text += '5';
    return NumberText::parseNumber(text);
}

std::uint64_t randomBits(SeededRandom& random)
{
    const auto half = [&random] { return static_cast<std::uint64_t>(random.whole(0, 0xFFFFFFFF)); };
    return half() << 32 | half();
}

}  // namespace

TEST(ExactRounding, EdgeValuesRoundAsTheirTextAtEverySetting)
{
    RoundingOracle oracle;
    const double edges[] = {0.0,
                            -0.0,
                            kNaN,
                            kInf,
                            -kInf,
                            std::numeric_limits<double>::denorm_min(),
                            -std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::min(),
                            stepped(std::numeric_limits<double>::min(), -1),  // largest subnormal
                            std::numeric_limits<double>::max(),
                            -std::numeric_limits<double>::max(),
                            1e300,
                            1e99,
                            0x1p52,
                            0x1p52 - 0.5,  // a tie at 0 decimals just below the whole doubles
                            0x1p53,
                            9007.199254740992,  // times 10^12 at 2^53
                            0.5,
                            1.5,
                            2.5,
                            0.05,
                            1.005,
                            2.675,
                            9.995,
                            999.5,
                            0.5e-17,
                            0.5e-16,
                            1e-10,
                            1.0000000001,
                            4.4e-6};
    for (double edge : edges)
        oracle.checkWithNeighbours(edge);
    // Exact binary ties at every setting: odd multiples of 2^-(d+1), with ulps around them.
    for (int decimals = 0; decimals < kDecimalsSettings; ++decimals)
        for (double whole : {0.0, 1.0, 7.0, 12345.0, 4503599627.0, 4503599627370495.0})
            for (double odd : {1.0, 3.0, 0x1p30 - 1, 0x1p40 + 1})
                oracle.checkWithNeighbours(whole + std::ldexp(odd, -(decimals + 1)));
}

TEST(ExactRounding, SeededValuesRoundAsTheirTextAtEverySetting)
{
    SeededRandom random(20240521);
    RoundingOracle oracle;
    for (int i = 0; i < 40000; ++i) {
        // Any bit pattern: NaNs, infinities, subnormals, the whole exponent range. Half of
        // them are whole numbers with long texts, so fewer of these.
        if (i % 8 == 0)
            oracle.check(std::bit_cast<double>(randomBits(random)));
        // Every binade where a fraction is left, with full random mantissas.
        const double mantissa = 1 + random.unit();
        oracle.check(
            std::ldexp(random.chance(0.5) ? mantissa : -mantissa, static_cast<int>(random.whole(-80, 52))));
        // Decimal halves, as keyed in or read from a file, and one or two ulps off them.
        const int decimals = static_cast<int>(random.whole(0, kDecimalsSettings - 1));
        const double half = decimalHalf(random, static_cast<int>(random.whole(0, 15)), decimals);
        oracle.check(stepped(random.chance(0.5) ? half : -half, static_cast<int>(random.whole(-2, 2))));
        // Amounts with cents times a rate, with the FIX display's nudge, as amortization rounds them.
        const double cents = std::round(random.spread(-2, 15) * 100) / 100;
        oracle.check(std::fabs(cents * random.between(0, 0.2)) + NumberText::kFixNudge);
        // Values whose scaled magnitude lies about 2^53, and subnormals.
        oracle.check(std::ldexp(random.between(0.5, 2), 53) / std::pow(10.0, static_cast<double>(decimals)));
        oracle.check(std::ldexp(random.unit(), -1022));
    }
}
