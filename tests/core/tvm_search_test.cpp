#include <string>
#include <vector>

#include "financial/search_rounds.h"
#include "seeded_random.h"
#include "tvm_helpers.h"

namespace {

struct Registers {
    double n, i, pv, pmt, fv;
    bool begin, odd, decimalPeriods;
};

// What a rate solve leaves behind: the registers and the error report.
struct Outcome {
    TvmBrain fin;
    bool error;
    std::string title, detail;
};

bool sameOutcome(const Outcome& a, const Outcome& b)
{
    const TvmBrain &x = a.fin, &y = b.fin;
    return sameBits(x.N, y.N) && sameBits(x.xI, y.xI) && sameBits(x.PV, y.PV) && sameBits(x.PMT, y.PMT) &&
           sameBits(x.FV, y.FV) && x.Begin == y.Begin && x.Odd == y.Odd && x.Group == y.Group &&
           a.error == b.error && a.title == b.title && a.detail == b.detail;
}

// Loans, savings and nonsense alike: every sign, zeros, odd periods and both modes.
Registers randomRegisters(SeededRandom& random)
{
    const auto money = [&random] { return random.chance(0.15) ? 0.0 : random.spread(-2, 6); };
    Registers r{};
    const double kind = random.unit();
    r.n = kind < 0.6    ? static_cast<double>(random.whole(1, 480))
          : kind < 0.85 ? random.between(0.05, 500)
          : kind < 0.97 ? random.spread(3, 6)
                        : 0.0;
    r.i = random.chance(0.4) ? 0.0 : random.between(-150, 1500);
    r.pv = money();
    r.pmt = money();
    r.fv = money();
    r.begin = random.chance(0.3);
    r.odd = random.chance(0.3);
    r.decimalPeriods = random.chance(0.3);
    return r;
}

}  // namespace

class TvmSearchTest : public TvmTest {
protected:
    static Outcome solveRate(const Registers& r, bool stopWhenSettled)
    {
        resetState();
        Settings_Vars::bDecPer = r.decimalPeriods;
        registers(r.n, r.i, r.pv, r.pmt, r.fv);
        fin().Begin = r.begin;
        fin().Odd = r.odd;
        fin().CalcI(SearchRounds::Options{stopWhenSettled});
        return {fin(), Global_Variables::bError, Global_Variables::errTitle, Global_Variables::errMsg};
    }
};

TEST_F(TvmSearchTest, EndingASettledSearchGivesTheFullCountsOutcome)
{
    std::vector<Registers> cases = {
        {10, 0, -1000, 0, 2000, false, false, false},   // one root for every seed
        {2, 15, -100, 230, -362, false, false, false},  // two roots: the seed picks one
        {2, 50, -100, 230, -362, false, false, false},  // found by the scan
        {1, 1500, -1, 0, 15, false, false, false},      // above the range, from the seed
        {1, 0, -1, 0, 15, false, false, false},         // no solution in the range
        {360, 0, 100000, -599.55, 0, false, false, false},
        {360.5, 0, 100000, -599.55, 0, true, true, false},
        {0, 0, 0, 0, 0, false, false, false},
    };
    SeededRandom random(18101);
    for (int k = 0; k < 4000; ++k)
        cases.push_back(randomRegisters(random));

    int solved = 0, unsolvable = 0, refused = 0;
    // Thousands of cases: the first that differs says enough.
    for (const Registers& r : cases) {
        if (HasFailure())
            break;
        const Outcome full = solveRate(r, false);
        const Outcome settled = solveRate(r, true);
        EXPECT_TRUE(sameOutcome(full, settled))
            << "n " << r.n << " i " << r.i << " PV " << r.pv << " PMT " << r.pmt << " FV " << r.fv
            << " begin " << r.begin << " odd " << r.odd << " decimal periods " << r.decimalPeriods
            << ": rate " << full.fin.xI << " against " << settled.fin.xI << ", report \"" << full.detail
            << "\" against \"" << settled.detail << "\"";
        if (!full.error)
            ++solved;
        else if (full.detail.starts_with("No Solution"))
            ++unsolvable;
        else
            ++refused;
    }
    // The table reaches every way a solve can end.
    EXPECT_GT(solved, 1000);
    EXPECT_GT(unsolvable, 10);
    EXPECT_GT(refused, 10);
}
