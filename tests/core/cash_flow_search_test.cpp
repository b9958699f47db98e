#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "engine/global_methods.h"
#include "engine/step_table.h"
#include "financial/cash_flow_keys.h"
#include "financial/cash_flows.h"
#include "financial/search_rounds.h"

using namespace Calculator;

namespace {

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

std::uint64_t bits(double value)
{
    return std::bit_cast<std::uint64_t>(value);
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
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    double real(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }

private:
    std::mt19937_64 random_;
};

}  // namespace

class CashFlowSearchTest : public CoreTest {
protected:
    void TearDown() override
    {
        SearchRounds::stopWhenSettled = true;
        Global_Variables::maxIteration = Global_Variables::defaultMaxIteration;
        CoreTest::TearDown();
    }
};


namespace {

// What a press of a computing key leaves behind, numbers bit for bit.
struct KeyResult {
    std::vector<std::uint64_t> numbers;  // LastX, X, Y, Z, T, n, i, PV
    Memory memory;
    bool error;
    std::string title, message, prefix;
    bool operator==(const KeyResult&) const = default;
};

KeyResult press(KeyHandler key, const Memory& start, bool stopWhenSettled)
{
    memory = start;
    Global_Variables::bError = false;
    Global_Variables::errTitle.clear();
    Global_Variables::errMsg.clear();
    LastFn = key == Key454331 ? "45|43" : "42";
    SearchRounds::stopWhenSettled = stopWhenSettled;
    key();
    std::vector<std::uint64_t> numbers;
    for (const double value : Stk)
        numbers.push_back(bits(value));
    for (const double value : {Fin->N, Fin->xI, Fin->PV})
        numbers.push_back(bits(value));
    return {numbers, memory, Global_Variables::bError, Global_Variables::errTitle, Global_Variables::errMsg, LastFn};
}

void PrintTo(const KeyResult& r, std::ostream* out)
{
    *out << "{X " << std::hexfloat << r.memory.Stk[1] << ", i " << r.memory.fin.xI << std::defaultfloat << ", report "
         << r.error << " \"" << r.title << "\" \"" << r.message << "\", prefix \"" << r.prefix << "\"}";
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
    for (const Named& named : {Named{"cycling from the start", kCyclingEarly}, Named{"cycling late", kCyclingLate}})
        for (const std::int64_t rounds : {2000, 2001, 2002, 2003, 2004, 3, 173, 180}) {
            SCOPED_TRACE(std::string(named.what) + ", rounds " + std::to_string(rounds));
            resetState();
            load(named.flows);
            Global_Variables::maxIteration = rounds;
            const Memory start = memory;
            EXPECT_EQ(press(Key4215, start, true), press(Key4215, start, false));
        }

    TimelineSource source(1710);
    for (int c = 0; c < 4000 && !HasFailure(); ++c) {
        SCOPED_TRACE("random case " + std::to_string(c));
        resetState();
        load(source.timeline(source.pick(4) == 0 ? 99 : 20));
        const KeyHandler key = source.pick(2) ? Key4215 : Key454331;
        Stk = {0, source.pick(2) ? 0 : source.rate(), 1, 2, 3};
        bLift = source.pick(3) != 0;
        const Memory start = memory;
        EXPECT_EQ(press(key, start, true), press(key, start, false));
    }
}
