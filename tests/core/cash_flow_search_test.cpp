#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "engine/global_methods.h"
#include "engine/step_table.h"
#include "financial/cash_flow_keys.h"
#include "financial/cash_flows.h"
#include "financial/search_rounds.h"
#include "seeded_random.h"

using namespace Calculator;
using Global_Methods::RateOutcome;

namespace {

const std::string kNpvTitle = "ERROR: 'NPV' calculation";
const std::string kBestEstimate = "The best estimate is shown.\nPlease review the Cash Flow Data.";

struct Group {
    double amount;
    std::int64_t count;
};

// CF0 first; the index n becomes the last group's.
void load(const std::vector<Group>& groups)
{
    for (std::size_t j = 0; j < groups.size(); ++j) {
        StoReg[j] = groups[j].amount;
        Nj[j] = groups[j].count;
    }
    Fin->N = static_cast<double>(groups.size() - 1);
}

// The net present value summed one period at a time, a fresh power per period,
// with the checks and reports of the calculator's own evaluation.
double termByTermNpv(double rate)
{
    const double checked = Global_Methods::cfloNPV(rate);
    if (Global_Variables::bError)
        return checked;
    double sum = 0;
    double t = 0;
    for (int j = 0; j <= static_cast<int>(Fin->N); ++j)
        for (std::int64_t r = 0; r < std::max<std::int64_t>(1, Nj[j]); ++r)
            sum += StoReg[j] / std::pow(1 + rate / 100, t++);
    return sum;
}

std::int64_t periodsOf(const std::vector<Group>& groups)
{
    std::int64_t periods = 0;
    for (const Group& g : groups)
        periods += std::max<std::int64_t>(1, g.count);
    return periods;
}

std::uint64_t bits(double value) { return std::bit_cast<std::uint64_t>(value); }

// The value of the flows at a rate, summed period by period in long double with
// discount factors v^t, beside the most a root can leave there: one unit of the
// rate's 10th decimal moves the term of period t by t * 1e-12 / (1 + h) of itself,
// twice that with the curvature, for periods up to 9899; each group counts as
// many times its largest term as it has periods.
struct ValueAtRate {
    long double npv, rootBound;
    bool isRoot(long double slack = 1) const { return std::fabs(npv) <= slack * rootBound; }
};

ValueAtRate valueAt(const std::vector<Group>& flows, double rate)
{
    if (rate <= -100)
        return {std::numeric_limits<long double>::infinity(), 0};
    const long double v = 1 / (1 + static_cast<long double>(rate) / 100);
    long double npv = 0, size = 0, vt = 1;
    for (const Group& g : flows) {
        const std::int64_t m = std::max<std::int64_t>(1, g.count);
        long double largest = 0;
        for (std::int64_t r = 0; r < m; ++r, vt *= v) {
            npv += g.amount * vt;
            largest = std::max(largest, vt);
        }
        size += std::fabs(static_cast<long double>(g.amount)) * static_cast<long double>(m) * largest;
    }
    return {npv, 2e-12L * 9899 * std::max(1.0L, v) * size};
}

// A root lies between the 10-decimal rates on either side of one.
bool rootWithinOneUnit(const std::vector<Group>& flows, double rate)
{
    return valueAt(flows, rate - 1e-10).npv * valueAt(flows, rate + 1e-10).npv <= 0;
}

// Random timelines of every shape the keys accept: single flows and full groups,
// counts of 0, amounts from cents to millions, sign changes or none.
class TimelineSource {
public:
    explicit TimelineSource(std::uint64_t seed) : random_(seed) {}

    std::vector<Group> timeline(int mostGroups)
    {
        const int groups = pick(3) == 0 ? between(1, mostGroups) : between(1, std::min(mostGroups, 6));
        const double scale = std::pow(10.0, real(0, 6));
        std::vector<Group> out;
        out.push_back({-std::round(scale * real(0.5, 20) * 100) / 100, 1});
        for (int j = 1; j <= groups; ++j) {
            const double amount = std::round(scale * real(-1, 3) * 100) / 100;
            const std::int64_t counts[] = {0, 1, 1, between(2, 9), between(1, 99), 99};
            out.push_back({amount, counts[pick(6)]});
        }
        if (pick(4) == 0)
            out[0].count = between(2, 99);
        if (pick(5) == 0)
            out[0].amount = -out[0].amount;
        return out;
    }

    // Rates anywhere a user might discount at, and at the edges of the closed form.
    double rate()
    {
        switch (pick(5)) {
        case 0: return std::round(real(-50, 50) * 1e4) / 1e4;
        case 1: return (pick(2) ? 1 : -1) * std::pow(10.0, real(-12, -2));
        case 2: return -100 + std::pow(10.0, real(-9, 0));
        case 3: return real(50, 1000);
        default: return static_cast<double>(between(-10, 30));
        }
    }

    int pick(int choices) { return between(0, choices - 1); }
    int between(int low, int high) { return static_cast<int>(random_.whole(low, high)); }
    double real(double low, double high) { return random_.between(low, high); }

private:
    SeededRandom random_;
};

struct ShownIn {
    const char* format;
    std::int64_t decimals;
};
const ShownIn kShown[] = {{"FIX", 2}, {"FIX", 9}, {"SCI", 9}};

// The texts the display shows for a value in each of the compared formats.
std::vector<std::string> shown(double value)
{
    std::vector<std::string> texts;
    for (const ShownIn& s : kShown) {
        Settings_Vars::fixMode = s.format;
        Settings_Vars::nDecs = s.decimals;
        texts.push_back(Global_Methods::Display(value));
    }
    return texts;
}

}  // namespace

class CashFlowSearchTest : public CoreTest {
protected:
    void TearDown() override
    {
        Global_Variables::maxIteration = Global_Variables::defaultMaxIteration;
        CoreTest::TearDown();
    }
};

namespace {

// What a rate search leaves behind, the rate bit for bit.
struct SearchResult {
    std::uint64_t rate;
    RateOutcome outcome;
    bool error;
    std::string title, message;
    bool operator==(const SearchResult&) const = default;
};

SearchResult search(double guess, bool stopWhenSettled)
{
    Global_Variables::bError = false;
    Global_Variables::errTitle.clear();
    Global_Variables::errMsg.clear();
    RateOutcome outcome;
    const double rate = Global_Methods::cfloRateFor(0, guess, outcome, Global_Methods::cfloNPV,
                                                    SearchRounds::Options{stopWhenSettled});
    return {bits(rate), outcome, Global_Variables::bError, Global_Variables::errTitle,
            Global_Variables::errMsg};
}

void PrintTo(const SearchResult& r, std::ostream* out)
{
    *out << "{rate " << std::hexfloat << std::bit_cast<double>(r.rate) << std::defaultfloat << ", outcome "
         << static_cast<int>(r.outcome) << ", report " << r.error << " \"" << r.title << "\" \"" << r.message
         << "\"}";
}

// Searches that cycle: from the first rounds on, and only after 171 rounds.
const std::vector<Group> kCyclingEarly = [] {
    std::vector<Group> flows{{-50000, 1}};
    flows.resize(100, {100, 99});
    return flows;
}();
const std::vector<Group> kCyclingLate = [] {
    std::vector<Group> flows{{51082, 1}};
    for (int j = 1; j <= 20; ++j)
        flows.push_back({j % 2 == 1 ? 10.0 : -100.0, 99});
    return flows;
}();

}  // namespace

TEST_F(CashFlowSearchTest, EndingASettledSearchEarlyLeavesWhatTheFullCountLeaves)
{
    struct Named {
        const char* what;
        const std::vector<Group>& flows;
    };
    // Each place in the cycles above is where some count of rounds ends.
    for (const Named& named :
         {Named{"cycling from the start", kCyclingEarly}, Named{"cycling late", kCyclingLate}})
        for (const std::int64_t rounds : {2000, 2001, 2002, 2003, 2004, 3, 173, 180}) {
            SCOPED_TRACE(std::string(named.what) + ", rounds " + std::to_string(rounds));
            resetState();
            load(named.flows);
            Global_Variables::maxIteration = rounds;
            EXPECT_EQ(search(0, true), search(0, false));
        }

    TimelineSource source(1710);
    for (int c = 0; c < 4000 && !HasFailure(); ++c) {
        SCOPED_TRACE("random case " + std::to_string(c));
        resetState();
        load(source.timeline(source.pick(4) == 0 ? 99 : 20));
        const double guess = source.pick(4) == 0 ? source.rate() : 0;
        EXPECT_EQ(search(guess, true), search(guess, false));
    }
}

TEST_F(CashFlowSearchTest, GroupSumsShowAsThePeriodByPeriodSum)
{
    TimelineSource source(18104);
    for (int c = 0; c < 6000 && !HasFailure(); ++c) {
        resetState();
        load(source.timeline(99));
        const double rate = source.rate();
        const double grouped = Global_Methods::cfloNPV(rate);
        const double reference = termByTermNpv(rate);
        SCOPED_TRACE("case " + std::to_string(c) + " at " + std::to_string(rate) + " %");
        EXPECT_FALSE(Global_Variables::bError);
        EXPECT_EQ(std::isfinite(grouped), std::isfinite(reference));
        if (std::isfinite(reference)) {
            EXPECT_EQ(shown(grouped), shown(reference));
        }
    }
}

TEST_F(CashFlowSearchTest, RatesSolvedOverGroupSumsShowAsOverPeriodSums)
{
    TimelineSource source(3104);
    for (int c = 0; c < 3000 && !HasFailure(); ++c) {
        resetState();
        const std::vector<Group> flows = source.timeline(source.pick(3) == 0 ? 99 : 30);
        load(flows);
        const double guess = source.pick(2) ? 0 : source.rate();
        SCOPED_TRACE("case " + std::to_string(c) + " from " + std::to_string(guess) + " %");
        RateOutcome grouped, reference;
        const double rate = Global_Methods::cfloRateFor(0, guess, grouped);
        const std::string report = Global_Variables::errMsg;
        Global_Variables::bError = false;
        Global_Variables::errMsg.clear();
        const double expected = Global_Methods::cfloRateFor(0, guess, reference, termByTermNpv);
        EXPECT_EQ(grouped, reference);
        EXPECT_EQ(report, Global_Variables::errMsg);
        // A best estimate is not a root; its digits may differ beyond the report.
        if (reference == RateOutcome::Solved) {
            EXPECT_EQ(shown(rate), shown(expected));
        }
        // NPV at a root shows the rounding residue; short timelines keep its digits.
        if (grouped == RateOutcome::Solved && periodsOf(flows) <= 100) {
            EXPECT_EQ(shown(Global_Methods::cfloNPV(rate)), shown(termByTermNpv(rate)));
        }
    }
}

TEST_F(CashFlowSearchTest, OnlyARootIsShownAsSolved)
{
    struct Case {
        const char* what;
        std::vector<Group> flows;
        KeyHandler key;
        double guess;
        bool solved;
        const char* shows;  // X at FIX 2, or null where the digits are the search's own
    };
    std::vector<Group> hundredGroups(100, {100, 99});
    hundredGroups[0] = {-50000, 99};
    std::vector<Group> overflowing(96, {0, 1});
    overflowing[2] = {-2.9775669381351184e306, 1};
    // clang-format off
    const Case cases[] = {
        {"a trial meeting an end far from any root",
         {{-27626, 1}, {10.57, 33}, {-6.19, 7}, {8.43, 50}, {-8.2, 7}, {11.93, 70}, {-1.26667, 95}},
         Key4215, 0, false, " 1.00"},
        // The value changes by 0.035 a unit of the last decimal here: no rate kept
        // to 10 decimals comes nearer 0 than the 0.009 of the rate beside it.
        {"a root whose value is 0.026", hundredGroups, Key454331, -1, true, nullptr},
        {"a root whose value is 4.8e-6", {{-250000, 1}, {2000, 99}}, Key4215, 0, true, "-0.45"},
        {"a value below 1e-10 only because the rate is huge", {{0, 1}, {3, 1}}, Key4215, 0, false, nullptr},
        {"a value of 0 only because every power overflowed", overflowing, Key4215, 0, false, nullptr},
        {"a root", {{-1000, 1}, {300, 4}}, Key4215, 0, true, " 7.71"},
        {"a root from a seed", {{-2500, 1}, {100, 99}, {100, 99}}, Key454331, 5, true, nullptr},
        {"all flows 0", {{0, 1}, {0, 1}, {0, 1}}, Key4215, 0, true, " 100.00"},
        {"the trial reaches -100 %", {{-1000, 1}, {100, 1}}, Key4215, 0, false, "-100.00"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetState();
        load(c.flows);
        stack(c.guess, 7);
        c.key();
        EXPECT_EQ(Fin->xI, X());
        if (c.shows != nullptr) {
            EXPECT_EQ(Global_Methods::Display(X()), c.shows);
        }
        const ValueAtRate value = valueAt(c.flows, X());
        if (c.solved) {
            EXPECT_FALSE(Global_Variables::bError) << Global_Variables::errMsg;
            EXPECT_TRUE(value.isRoot()) << value.npv << " against " << value.rootBound;
            EXPECT_TRUE(rootWithinOneUnit(c.flows, X()));
        } else {
            EXPECT_EQ(Global_Variables::errTitle, kNpvTitle);
            EXPECT_EQ(Global_Variables::errMsg, kBestEstimate);
            EXPECT_FALSE(value.isRoot()) << value.npv << " against " << value.rootBound;
        }
    }
}

namespace {

// The rates a search evaluated, in order.
std::vector<double> evaluated;

double recordedNpv(double rate)
{
    evaluated.push_back(rate);
    return Global_Methods::cfloNPV(rate);
}

// Two evaluations start a search and each round takes one more. Fewer than the
// full count's rounds and two: the search stopped on its own or ended on a repeat
// of its rounds. Run again through every round but one round fewer than it took,
// the first stops the same, the second runs out of rounds and evaluates again.
bool stoppedOnItsOwn(double guess)
{
    const auto evaluations = static_cast<std::int64_t>(evaluated.size());
    if (evaluations >= Global_Variables::maxIteration + 2)
        return false;
    const std::int64_t fullCount = Global_Variables::maxIteration;
    Global_Variables::maxIteration = evaluations - 1;
    Global_Variables::bError = false;
    evaluated.clear();
    RateOutcome outcome;
    Global_Methods::cfloRateFor(0, guess, outcome, recordedNpv, SearchRounds::Options{false});
    Global_Variables::maxIteration = fullCount;
    return static_cast<std::int64_t>(evaluated.size()) == evaluations;
}

}  // namespace

TEST_F(CashFlowSearchTest, RatesShownAsSolvedAreTheRootsTheSearchEndsOn)
{
    TimelineSource source(22104);
    int solved = 0, rootsAbove1e6 = 0, nonRootsBelow1e6 = 0;
    for (int c = 0; c < 3000 && !HasFailure(); ++c) {
        // The flows and a clear report are all a search reads.
        Global_Variables::bError = false;
        std::vector<Group> flows = source.timeline(source.pick(4) == 0 ? 99 : 20);
        // No outlay, and amounts down to a millionth of a cent: values that come
        // near 0 without a root, as the rate grows or at the search's 10 decimals.
        if (source.pick(8) == 0)
            flows[0].amount = 0;
        if (source.pick(8) == 0)
            for (Group& g : flows)
                g.amount *= 1e-8;
        load(flows);
        const double guess = source.pick(4) == 0 ? source.rate() : 0;
        SCOPED_TRACE("case " + std::to_string(c) + " from " + std::to_string(guess) + " %");
        evaluated.clear();
        RateOutcome outcome;
        const double rate = Global_Methods::cfloRateFor(0, guess, outcome, recordedNpv);
        if (outcome == RateOutcome::Failed)
            continue;
        const ValueAtRate value = valueAt(flows, rate);
        // The search's sum in doubles and this one differ by their rounding, far
        // below 1 % of the bound: a value that near it is not decided here.
        if (outcome == RateOutcome::Solved) {
            ++solved;
            rootsAbove1e6 += std::fabs(value.npv) > 1e-6;
            EXPECT_TRUE(value.isRoot(1.01))
                << rate << " % leaves " << value.npv << " against " << value.rootBound;
        } else {
            nonRootsBelow1e6 += std::fabs(value.npv) <= 1e-6;
            if (value.isRoot(0.99)) {
                EXPECT_FALSE(stoppedOnItsOwn(guess))
                    << rate << " % leaves " << value.npv << " against " << value.rootBound;
            }
        }
    }
    // The table reaches both sides of the measure where the absolute one erred.
    EXPECT_GT(solved, 1000);
    EXPECT_GT(rootsAbove1e6, 100);
    EXPECT_GT(nonRootsBelow1e6, 100);
}
