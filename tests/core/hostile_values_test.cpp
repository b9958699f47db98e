// Values that files may set to anything a 64-bit integer or a double holds, driven
// through the keys. Under the sanitizer build any overflow fails the test.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "core_fixture.h"
#include "decoder/decoder.h"
#include "key_helper.h"

namespace {

// One step beyond either end does not fit in 64 bits, and signed overflow is undefined in C++. A
// line number or brightness must be brought into range before a key adds or subtracts 1.
constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kHighest = std::numeric_limits<std::int64_t>::max();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The stack with LastX and the five financial registers.
std::vector<double> watched()
{
    std::vector<double> values(Calculator::Stk.begin(), Calculator::Stk.end());
    const TvmBrain& fin = *Calculator::Fin;
    values.insert(values.end(), {fin.N, fin.xI, fin.PV, fin.PMT, fin.FV});
    return values;
}

// Equal, a NaN matching a NaN.
bool sameValues(const std::vector<double>& a, const std::vector<double>& b)
{
    // Plain vector equality would fail even for untouched values, since the depreciation test
    // stores NaN in registers and NaN is unequal to itself.
    for (std::size_t k = 0; k < a.size(); ++k)
        if (!(a[k] == b[k] || (std::isnan(a[k]) && std::isnan(b[k]))))
            return false;
    return a.size() == b.size();
}

}  // namespace

class HostileValuesTest : public CoreTest {
protected:
    // The memory that `sequence` leaves from program line `line`, in program mode or not.
    Calculator::Memory afterKeys(std::int64_t line, bool programMode, const std::string& sequence)
    {
        resetState();
        dialogs.errors.clear();
        Calculator::PrgLst[1] = "36";
        Calculator::PrgLst[998] = "40";
        Calculator::PrgLst[999] = "20";
        Calculator::bPrgMode = programMode;
        Calculator::prgLine = line;
        keys(sequence);
        // Returned by value, because the next call resets the live memory while the caller still
        // compares with this result.
        return Calculator::memory;
    }
};

// Each hostile line gives what the nearest line the system itself leaves gives.
TEST_F(HostileValuesTest, ProgramLineAtTheEndsOfTheIntegerRange)
{
    const struct {
        const char* what;
        bool programMode;
        const char* keys;
        std::int64_t hostile, nearest;
    } cases[] = {
        {"BST from below the top wraps to the last step", false, "g BST", kLowest, 0},
        {"BST from beyond the end steps back to line 999", false, "g BST", kHighest, 1000},
        {"SST in program mode", true, "SST", kHighest, 999},
        {"SST in program mode", true, "SST", kLowest, 0},
        {"recording beyond the end: memory full", true, "1", kHighest, 999},
        {"recording from below the top", true, "1", kLowest, 0},
        {"SST in run mode", false, "SST", kHighest, 999},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Calculator::Memory expected = afterKeys(c.nearest, c.programMode, c.keys);
        // Copied now, because the second run clears dialogs.errors.
        const std::vector<std::string> expectedReports = dialogs.errors;
        EXPECT_EQ(afterKeys(c.hostile, c.programMode, c.keys), expected);
        EXPECT_EQ(dialogs.errors, expectedReports);
    }
    // The two wraps land on the last line, as BST and recording wrap.
    EXPECT_EQ(afterKeys(kLowest, false, "g BST").prgLine, 999);
    // afterKeys empties the report list on entry, so the check below sees this run alone and
    // expects exactly one report.
    EXPECT_EQ(afterKeys(kHighest, true, "1").prgLine, 999);
    EXPECT_EQ(dialogs.errors,
              std::vector<std::string>{"ERROR: Program Memory Overflow\nProgram Memory Full"});
}

TEST_F(HostileValuesTest, BrightnessAtTheEndsOfTheIntegerRange)
{
    // The start is pulled into 0 to 9 and then stepped, and the ends hold: kLowest counts as 0 and
    // goes up to 1, kHighest counts as 9 and goes down to 8.
    const struct {
        std::int64_t start;
        const char* keys;
        std::int64_t after;
    } cases[] = {
        {kLowest, "f +", 1},
        {kLowest, "f -", 0},
        {kHighest, "f -", 8},
        {kHighest, "f +", 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " " << c.keys);
        Settings_Vars::iDspBrth = c.start;
        face.displayColors.clear();
        keys(c.keys);
        EXPECT_EQ(Settings_Vars::iDspBrth, c.after);
        const Decoder::Rgb color = Decoder::displayColor(c.after);
        EXPECT_EQ(face.displayColors,
                  (std::vector<std::tuple<int, int, int>>{{color.red, color.green, color.blue}}));
    }
    // displayColor clamps as well, so an out-of-range level gets a colour even before a key has
    // corrected it.
    EXPECT_EQ(Decoder::displayColor(kLowest), Decoder::displayColor(0));
    EXPECT_EQ(Decoder::displayColor(kHighest), Decoder::displayColor(9));
}

// A life, basis, salvage or year that is not a finite number is refused before any
// integer is made of it; the stack and the registers stay as they were.
TEST_F(HostileValuesTest, DepreciationOfNonFiniteInputsIsRefused)
{
    struct Inputs {
        double life, basis, salvage, year;
    };
    // Each row spoils one input and keeps the others valid, so the text tells which check caught
    // it. NaN makes every ordered comparison false: a guard like life <= 0 would let it pass,
    // while one that demands life > 0 stops it. An infinite basis exceeds both zero and the
    // salvage, so it is refused as a result out of range instead.
    const struct {
        Inputs in;
        const char* detail;
    } cases[] = {
        {{kNaN, 1000, 100, 1}, "Useful 'Life' should > 0"},
        {{kInf, 1000, 100, 1}, "Useful 'Life' Overflow. 'n' > allowed size (999)"},
        {{-kInf, 1000, 100, 1}, "Useful 'Life' should > 0"},
        {{5, kNaN, 100, 1}, "'Basis' should be > 0.0"},
        {{5, kInf, 100, 1}, "Result out of range"},
        {{5, 1000, kNaN, 1}, "'Salv' should be ≥ 0.0"},
        {{5, 1000, kInf, 1}, "'Basis' should be > 'Salv'"},
        {{5, 1000, 100, kNaN}, "'Yr#' should be an Integer > 0"},
        {{5, 1000, 100, kInf}, "'Yr#' should be an Integer > 0"},
    };
    const struct {
        const char* keys;
        const char* title;
    } methods[] = {
        {"f SL", "ERROR: 'SL' Depreciation calculation"},
        {"f SOYD", "ERROR: 'SOYD' Depreciation calculation"},
        {"f DB", "ERROR: 'DB' Depreciation calculation"},
    };
    for (const auto& c : cases) {
        for (const auto& method : methods) {
            SCOPED_TRACE(testing::Message() << method.keys << " life " << c.in.life << " basis " << c.in.basis
                                            << " salvage " << c.in.salvage << " year " << c.in.year);
            resetState();
            dialogs.errors.clear();
            // Life is taken from N, basis from PV, salvage from FV and the year from the stack.
            Calculator::Fin->N = c.in.life;
            Calculator::Fin->PV = c.in.basis;
            Calculator::Fin->FV = c.in.salvage;
            Calculator::Fin->xI = 150;
            stack(c.in.year, 2, 3, 4);
            // Taken once the inputs are in place, so it includes the bad value and proves that a
            // refusal does not clear or repair it.
            const std::vector<double> before = watched();
            keys(method.keys);
            EXPECT_TRUE(sameValues(watched(), before));
            EXPECT_EQ(dialogs.errors, std::vector<std::string>{std::string(method.title) + "\n" + c.detail});
        }
    }
}

TEST_F(HostileValuesTest, NotANumberLifeFromTheKeysIsRefused)
{
    // e^1000 is too large for a double and becomes infinity. ENTER duplicates it, infinity minus
    // infinity is NaN, and n stores that as the life. The 1 then serves as the year and the 1000
    // in PV as the basis.
    keys("1000 PV 1000 g e^x ENTER - n 1 f SL");
    EXPECT_TRUE(std::isnan(Calculator::Fin->N));
    EXPECT_EQ(dialogs.errors,
              std::vector<std::string>{"ERROR: 'SL' Depreciation calculation\nUseful 'Life' should > 0"});
}
