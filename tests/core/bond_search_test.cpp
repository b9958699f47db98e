#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "engine/global_methods.h"
#include "financial/bond_brain.h"
#include "financial/search_rounds.h"
#include "seeded_random.h"

using namespace std::chrono;

namespace {

struct Bond {
    double settlement, maturity;  // date numbers
    double coupon;                // the PMT register
    double i, pv;                 // the yield (or the search's guess) and the price
};

double dateNumber(sys_days day)
{
    DateBrain date;
    date.dateObj = year_month_day(day);
    return date.DateValue();
}

// The coupon of 1 EEX 99 CHS ENTER ENTER * * 1 EEX 25 CHS *: below every normal double.
double denormalCoupon()
{
    const double tiny = 1e-99;
    return tiny * tiny * tiny * 1e-25;
}

const Bond kWorkedExample{4.282004, 6.042018, 6.75, 4.75, 120.37956};
const Bond kLongest{1.010001, 12.319999, 6.75, 4.75, 97};
const Bond kLongestDenormal{1.010001, 12.319999, denormalCoupon(), 0, 999};

// Coupons summed one by one, each discounted by its own power.
double termByTerm(const BondBrain& bond, double x)
{
    const double c = bond.bSemi ? 2 : 1;
    const double e = bond.xA + bond.xDSC;
    double sum = 0;
    for (double k = 1; k <= bond.xN; k += 1)
        sum += (bond.xCpn / c) / std::pow(1 + x, k - 1 + bond.xDSC / e);
    return bond.xCall / std::pow(1 + x, bond.xN - 1 + bond.xDSC / e) + sum;
}

// Bonds of a day to fifty years, a few of them many centuries long; coupons of every
// size, a zero coupon and the denormal one; yields of every sign, some very near 0.
class BondCases {
public:
    explicit BondCases(std::uint64_t seed) : random_(seed) {}

    Bond next()
    {
        const bool centuries = random_.chance(0.01);
        const sys_days settlement{
            days(centuries ? random_.whole(-719162, -100000) : random_.whole(-7300, 29200))};
        const std::int64_t term =
            centuries ? random_.whole(1, 2932896 + 719162 - 1) : random_.whole(1, 18262);
        const sys_days maturity = min(settlement + days(term), sys_days(9999y / December / 31));
        const double kind = random_.unit();
        const double coupon = kind < 0.1    ? 0.0
                              : kind < 0.12 ? denormalCoupon()
                              : kind < 0.14 ? random_.spread(-8, 5)
                                            : random_.between(0, 15);
        return {dateNumber(settlement), dateNumber(maturity), coupon, yield(), 0};
    }

    // In percent a year, from a loss of almost all to many times the money.
    double yield()
    {
        const double kind = random_.unit();
        if (kind < 0.05)
            return 0;
        if (kind < 0.25)
            return random_.spread(-14, -1);
        return random_.between(-150, 300);
    }

    SeededRandom& random() { return random_; }

private:
    SeededRandom random_;
};

BondBrain brainOf(const Bond& b)
{
    return BondBrain(b.i, b.pv, b.settlement, b.maturity, b.coupon, 100, true, false);
}

constexpr SearchRounds::Options kFullCount{.stopWhenSettled = false, .stopWhenOutOfReach = false};
constexpr SearchRounds::Options kSettledOnly{.stopWhenSettled = true, .stopWhenOutOfReach = false};

std::int64_t pricings = 0;

double countedAnnuity(const BondBrain& bond, double ratePerPeriod)
{
    ++pricings;
    return BondBrain::discountedAnnuity(bond, ratePerPeriod);
}

// What a yield search ends on: f YTM stores the yield returned when there is no report,
// so equal outcomes leave equal registers. Prices are counted for bonds of two coupons
// or more, whose prices go through the annuity.
struct Outcome {
    std::string report;
    double yield, kept;
    std::int64_t prices;

    bool operator==(const Outcome& other) const
    {
        return report == other.report && sameBits(yield, other.yield) && sameBits(kept, other.kept);
    }
};

std::ostream& operator<<(std::ostream& out, const Outcome& o)
{
    return out << "{yield " << o.yield << ", kept " << o.kept << ", \"" << o.report << "\", " << o.prices
               << " prices}";
}

std::ostream& operator<<(std::ostream& out, const Bond& b)
{
    return out << std::hexfloat << "{settlement " << b.settlement << ", maturity " << b.maturity
               << ", coupon " << b.coupon << ", guess " << b.i << ", price " << b.pv << "}"
               << std::defaultfloat;
}

Outcome searched(const Bond& b, const SearchRounds::Options& options)
{
    Global_Variables::bError = false;
    Global_Variables::errMsg.clear();
    BondBrain bond = brainOf(b);
    pricings = 0;
    const double yield = bond.Yield(countedAnnuity, options);
    return {Global_Variables::bError ? Global_Variables::errMsg : "", yield, bond.xYtm, pricings};
}

// The bond's price at a rate a period, summed coupon by coupon in long double with
// every discount exponent moved by shift; with the magnitudes of its terms.
struct LongPrice {
    long double price, magnitudes;
};

LongPrice longDoublePrice(const BondBrain& bond, long double x, long double shift = 0)
{
    const long double e = bond.xA + bond.xDSC;
    const long double ahead = bond.xDSC / e;
    const long double coupon = bond.xCpn / 2.0L;
    const long double accrued = bond.xA * coupon / e;
    if (bond.xN <= 1) {
        const long double part = 1 + x * ahead;
        return {(coupon + bond.xCall) / part - accrued,
                (std::fabs(coupon) + std::fabs(bond.xCall)) / part + std::fabs(accrued)};
    }
    const long double logBase = std::log1p(x);
    long double sum = 0, magnitudes = std::fabs(accrued);
    for (long double k = 1; k <= bond.xN; k += 1) {
        const long double term = coupon * std::exp(-(k - 1 + ahead + shift) * logBase);
        sum += term;
        magnitudes += std::fabs(term);
    }
    const long double redemption = bond.xCall * std::exp(-(bond.xN - 1 + ahead + shift) * logBase);
    return {sum + redemption - accrued, magnitudes + std::fabs(redemption)};
}

// Whether the yield prices at the target as nearly as the doubles it is computed through
// allow: within 16 times what the long double price moves when the yield, 1 + the rate
// or the discount exponents move by one unit in the last place, and 16 eps of its terms.
struct RootCheck {
    bool root;
    long double miss;  // as a share of the terms and the target
};

RootCheck rootCheck(const BondBrain& bond, double yield)
{
    const double eps = std::numeric_limits<double>::epsilon();
    const long double x = static_cast<long double>(yield) / 200;
    const LongPrice at = longDoublePrice(bond, x);
    const double base = 1 + yield / 200;
    const long double moves[] = {
        longDoublePrice(bond, static_cast<long double>(std::nextafter(yield, INFINITY)) / 200).price,
        longDoublePrice(bond, x + (std::nextafter(base, INFINITY) - base)).price,
        longDoublePrice(bond, x, eps * bond.xN).price};
    long double allowed = 16 * eps * (at.magnitudes + std::fabs(bond.xPrice));
    for (const long double moved : moves)
        allowed += 16 * std::fabs(moved - at.price);
    const long double miss = std::fabs(at.price - bond.xPrice);
    return {miss <= allowed && at.magnitudes + std::fabs(bond.xPrice) > 0x1p-1022L,
            miss / (at.magnitudes + std::fabs(bond.xPrice))};
}

}  // namespace

class BondSearchTest : public CoreTest {
protected:
    // The three ways a result is shown that the comparison covers.
    static std::array<std::string, 3> shown(double value)
    {
        std::array<std::string, 3> texts;
        const std::pair<const char*, int> formats[] = {{"FIX", 2}, {"FIX", 9}, {"SCI", 9}};
        for (std::size_t k = 0; k < texts.size(); ++k) {
            Settings_Vars::fixMode = formats[k].first;
            Settings_Vars::nDecs = formats[k].second;
            texts[k] = std::isfinite(value) ? Global_Methods::Display(value) : "not finite";
        }
        Settings_Vars::fixMode = "FIX";
        Settings_Vars::nDecs = 2;
        return texts;
    }
};

TEST_F(BondSearchTest, CouponScheduleMatchesSteppingBackOneCouponAtATime)
{
    struct Schedule {
        double coupons, accruedDays, daysToCoupon;
        year_month_day lastCoupon;
        bool operator==(const Schedule&) const = default;
    };
    // Back from maturity one coupon at a time until the count reaches settlement.
    const auto stepped = [](const DateBrain& settlement, const DateBrain& maturity, bool semi,
                            bool basis360) {
        const std::string basis = basis360 ? "360" : "ACT";
        const double o = settlement.DaysTotal(basis);
        DateBrain date = maturity;
        double t = date.DaysTotal(basis), v = 0, n = 0;
        while (t > o) {
            date = maturity;
            date.AddMonths(-(semi ? 6 : 12) * (n + 1));
            n = n + 1;
            v = t;
            t = date.DaysTotal(basis);
        }
        return Schedule{n, o - t, v - o, *date.dateObj};
    };
    SeededRandom random(31050);
    // Thousands of cases: the first that differs says enough.
    for (int k = 0; k < 3000 && !HasFailure(); ++k) {
        // Month ends and leap days come often, so the clamped days are well covered.
        const auto day = [&random](std::int64_t y) {
            const year_month ym{year{int(y)}, month{unsigned(random.whole(1, 12))}};
            const unsigned last = unsigned(year_month_day_last(ym.year(), month_day_last(ym.month())).day());
            return ym / std::chrono::day{random.chance(0.4) ? last : unsigned(random.whole(1, last))};
        };
        const std::int64_t from = random.whole(1, 9999);
        const std::int64_t to = random.chance(0.9) ? std::min<std::int64_t>(9999, from + random.whole(0, 40))
                                                   : random.whole(from, 9999);
        const year_month_day first = day(from), second = day(to);
        if (sys_days(second) <= sys_days(first))
            continue;
        const bool semi = random.chance(0.7), basis360 = random.chance(0.3);
        DateBrain settlement, maturity;
        settlement.dateObj = first;
        maturity.dateObj = second;
        const BondBrain bond(0, 0, settlement.DateValue(), maturity.DateValue(), 5, 100, semi, basis360);
        EXPECT_FALSE(Global_Variables::bError);
        EXPECT_EQ((Schedule{bond.xN, bond.xA, bond.xDSC, *bond.dMatu.dateObj}),
                  stepped(settlement, maturity, semi, basis360))
            << settlement.DateValue() << " to " << maturity.DateValue() << (semi ? " semiannual" : " annual")
            << (basis360 ? " 30/360" : "");
    }
}

TEST_F(BondSearchTest, EndingASettledYieldSearchGivesTheFullCountsOutcome)
{
    std::vector<Bond> cases = {kWorkedExample, kLongestDenormal, {6.042004, 6.042018, 6.75, 0, 100}};
    for (const double guess : {-199.0, -150.0, 0.0, 1000.0})
        cases.push_back({kWorkedExample.settlement, kWorkedExample.maturity, 6.75, guess, 120.37956});
    BondCases random(18106);
    for (int k = 0; k < 3000; ++k) {
        Bond b = random.next();
        // Mostly a price that some yield gives; else any price, which may have none.
        BondBrain priced = brainOf(b);
        b.pv = random.random().chance(0.8) ? priced.Price(random.yield()) : random.random().between(-50, 400);
        b.i = random.random().chance(0.5) ? 0 : random.yield();
        Global_Variables::bError = false;
        cases.push_back(b);
    }

    int solved = 0, unsolved = 0;
    for (const Bond& b : cases) {
        if (HasFailure())
            break;
        const Outcome full = searched(b, kFullCount);
        EXPECT_EQ(searched(b, {}), full) << b;
        (full.report.empty() ? solved : unsolved)++;
    }
    EXPECT_GT(solved, 1000);
    EXPECT_GT(unsolved, 100);
}

// Negative coupons against prices of every size and sign: many of these searches keep
// pulling trials back from below -100 % a period and never settle.
TEST_F(BondSearchTest, SearchesThatNeverSettleEndAsTheFullCountEnds)
{
    std::vector<Bond> cases = {{11.082020, 7.222021, -1, 0, -100},
                               {11.080024, 7.220025, -2.51914427e-7, -150.545473, -4138.62848}};
    SeededRandom random(6106);
    const std::int64_t firstDay = (sys_days(1y / January / 1) - sys_days{}).count();
    const std::int64_t lastDay = (sys_days(9999y / December / 31) - sys_days{}).count();
    while (cases.size() < 1500) {
        // Two coupons or more, so that every price is counted.
        const std::int64_t settlement = random.whole(firstDay, lastDay - 200);
        const std::int64_t term = random.chance(0.6)   ? random.whole(200, 800)
                                  : random.chance(0.7) ? random.whole(200, 40000)
                                                       : random.whole(200, lastDay - settlement);
        const double coupon = -std::fabs(random.spread(-12, 3));
        const double guess = random.chance(0.3)   ? 0
                             : random.chance(0.5) ? random.between(-199.999, 50)
                                                  : random.spread(-6, 8);
        cases.push_back({dateNumber(sys_days(days(settlement))),
                         dateNumber(sys_days(days(std::min(lastDay, settlement + term)))), coupon,
                         std::max(guess, -150.0), random.spread(-12, 12)});
    }

    int everyRound = 0, atOnce = 0;
    for (std::size_t k = 0; k < cases.size() && !HasFailure(); ++k) {
        const Bond& b = cases[k];
        const Outcome full = searched(b, kFullCount);
        const Outcome settled = searched(b, kSettledOnly);
        const Outcome fast = searched(b, {});
        EXPECT_EQ(settled, full) << b;
        EXPECT_EQ(fast, full) << b;
        const bool unsettled = settled.prices > Global_Variables::maxIteration;
        const bool decided = fast.prices == 1 && !fast.report.empty();
        if (k < 2) {
            EXPECT_TRUE(unsettled && decided) << b << ": " << settled << " then " << fast;
            EXPECT_EQ(full.report, "No Solution. Review the values.");
        }
        everyRound += unsettled;
        atOnce += decided;
    }
    EXPECT_GT(everyRound, 100);
    EXPECT_GT(atOnce, 300);
}

TEST_F(BondSearchTest, YieldsShownAsSolvedAreRootsOfALongDoublePrice)
{
    // A price of 6.5e9 per 100: the root's price matches to 5e-15 of it, 3e-5 in all.
    const Bond large{11.011953, 11.011956, 3.882, 0, 6530762103.22};
    const Outcome outcome = searched(large, {});
    EXPECT_EQ(outcome.report, "");
    EXPECT_NEAR(outcome.yield, -190, 1e-9);
    const RootCheck check = rootCheck(brainOf(large), outcome.yield);
    EXPECT_TRUE(check.root);
    EXPECT_LT(check.miss, 1e-14);
    // No yield prices a zero coupon at 0; the search gets there only where the price
    // falls below the smallest double, here at a yield of some 240,000.
    EXPECT_EQ(searched({1.012000, 1.012050, 0, 0, 0}, {}).report, "No Solution. Review the values.");

    // Zero coupons over 8,000 years, at prices below 1e-60. From a guess of 0 the search
    // stops on the yield 1, whose price is 2e-33; a guess less than a unit below the root
    // gives a first interval that holds it (far below 1e-150 the product of the two ends'
    // values is lost, and the search sees no interval).
    std::vector<Bond> cases;
    const BondBrain zeroCoupon(0, 0, 1.012000, 1.019999, 0, 100, true, false);
    const double periods = zeroCoupon.xN - 1 + zeroCoupon.periodAhead();
    for (const double price : {1e-61, 3e-70, 1e-99, 2e-150}) {
        const double root = 200 * std::expm1(std::log(100 / price) / periods);
        for (const double guess : {root - 0.5, root - 0.9, 0.0, 1.0, -150.0, 1000.0})
            cases.push_back({1.012000, 1.019999, 0, guess, price});
    }
    EXPECT_EQ(searched(cases[2], {}).report, "No Solution. Review the values.");
    BondCases random(2106);
    for (int k = 0; k < 2000; ++k) {
        Bond b = random.next();
        BondBrain priced = brainOf(b);
        b.pv = random.random().chance(0.7) ? priced.Price(random.yield()) : random.random().spread(-70, 12);
        Global_Variables::bError = false;
        b.i = random.random().chance(0.5) ? 0 : random.yield();
        cases.push_back(b);
    }

    int solved = 0, unsolved = 0;
    for (std::size_t k = 0; k < cases.size() && !HasFailure(); ++k) {
        const Bond& b = cases[k];
        const Outcome found = searched(b, {});
        const bool guessBelowRoot = k < 24 && k % 6 < 2;
        EXPECT_TRUE(found.report.empty() || !guessBelowRoot) << b << ": " << found;
        if (!found.report.empty()) {
            ++unsolved;
            continue;
        }
        ++solved;
        const RootCheck root = rootCheck(brainOf(b), found.yield);
        EXPECT_TRUE(root.root) << b << ": yield " << found.yield << " misses by " << double(root.miss);
    }
    EXPECT_GT(solved, 1000);
    EXPECT_GT(unsolved, 100);
}

TEST_F(BondSearchTest, AnnuityPriceShowsWhatTheCouponByCouponSumShows)
{
    std::vector<std::pair<Bond, double>> cases;  // the bond and the yield it is priced at
    for (const double y :
         {4.75, 0.0, 1e-13, -1e-13, 1e-7, -3e-9, 0.004, -0.004, 30.0, -60.0, -199.0, 1000.0}) {
        cases.push_back({kWorkedExample, y});
        cases.push_back({kLongest, y});
        cases.push_back({kLongestDenormal, y});
    }
    BondCases random(31060);
    for (int k = 0; k < 3000; ++k)
        cases.push_back({random.next(), random.yield()});

    for (const auto& [b, y] : cases) {
        if (HasFailure())
            break;
        BondBrain bond = brainOf(b);
        const auto annuity = shown(bond.Price(y));
        const auto termwise = shown(bond.Price(y, termByTerm));
        EXPECT_EQ(annuity, termwise) << "settlement " << b.settlement << " maturity " << b.maturity
                                     << " coupon " << b.coupon << " yield " << y;
    }
}

TEST_F(BondSearchTest, AnnuityYieldShowsWhatTheCouponByCouponSumShows)
{
    // Both sums see a rate only through the double 1 + rate per period: within one
    // step of it either search may end anywhere, and for yields near 0 that shows.
    const double rateStep = 200 * 0x1p-52;
    const auto keyed = [](double price) { return std::round(price * 1e4) / 1e4; };
    std::vector<Bond> cases = {kWorkedExample, kLongestDenormal};
    for (const double y : {0.0, 1e-12, -2e-10, 3e-6, 4.75, -40.0})
        cases.push_back(
            {kLongest.settlement, kLongest.maturity, 6.75, 0, keyed(termByTerm(brainOf(kLongest), y / 200))});
    BondCases random(61031);
    while (cases.size() < 3000) {
        // Prices keyed to four decimals, of bonds that some yield prices within 1e8 per 100.
        Bond b = random.next();
        const double price = brainOf(b).Price(random.yield(), termByTerm);
        if (Global_Variables::bError || !(std::fabs(price) < 1e8)) {
            Global_Variables::bError = false;
            continue;
        }
        b.pv = keyed(price);
        b.i = random.random().chance(0.5) ? 0 : random.yield();
        cases.push_back(b);
    }

    for (const Bond& b : cases) {
        if (HasFailure())
            break;
        const auto search = [&b](BondBrain::Discounting discount) {
            Global_Variables::bError = false;
            Global_Variables::errMsg.clear();
            BondBrain bond = brainOf(b);
            const double y = bond.Yield(discount);
            return std::pair(Global_Variables::bError ? Global_Variables::errMsg : "", y);
        };
        const auto [annuityReport, annuity] = search(&BondBrain::discountedAnnuity);
        const auto [termwiseReport, termwise] = search(termByTerm);
        SCOPED_TRACE(::testing::Message() << "settlement " << b.settlement << " maturity " << b.maturity
                                          << " coupon " << b.coupon << " guess " << b.i << " price " << b.pv);
        EXPECT_EQ(annuityReport, termwiseReport);
        if (std::fabs(termwise) < 1e-5)
            EXPECT_LE(std::fabs(annuity - termwise), rateStep) << annuity << " against " << termwise;
        else
            EXPECT_EQ(shown(annuity), shown(termwise));
    }
}
