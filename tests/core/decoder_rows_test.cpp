// The rows of every key: spoken name, recorded step, prefix and annunciator. A key
// sequence in run mode must do what its recorded step does when a program executes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core_fixture.h"
#include "decoder/key_rows.h"
#include "engine/entry_keys.h"
#include "engine/global_methods.h"
#include "engine/mode_keys.h"
#include "engine/number_text.h"
#include "engine/program_exec.h"
#include "engine/step_table.h"
#include "financial/bond_keys.h"
#include "financial/cash_flow_keys.h"
#include "financial/date_keys.h"
#include "financial/depreciation_keys.h"
#include "financial/tvm_keys.h"
#include "key_helper.h"
#include "operations/arithmetic_keys.h"
#include "operations/math_keys.h"
#include "operations/register_arithmetic.h"
#include "operations/register_keys.h"
#include "operations/statistics_keys.h"

namespace {

// A row either records a step or sets a prefix, never both. With step set, checkRows expects
// LastFn and lblSeq to be empty afterwards and ignores pending and annunciator; with step null, it
// expects those two and an empty program line. For example, "STO /" leaves 44|10 pending and shows
// STO÷_, and "STO / 5" then records the single step 44|10|5.
struct RowCase {
    const char* keys;
    const char* spoken;        // by the last key; "" for none
    const char* step;          // recorded in program mode; null: sets a prefix instead
    const char* pending = "";  // prefix afterwards, for the rows that set one
    const char* annunciator = "";
    const char* runAs = nullptr;  // the step run mode matches, where it is not the recorded one
    // Null means that the key speaks the same in both modes. R/S is the row that needs it:
    // "Program Stop" while recording, "Program Run" otherwise.
    const char* spokenInProgram = nullptr;
};

// Brings the calculator to a known state, lets a key sequence act on it, and compares the outcome
// with the same work done another way: by the recorded step in checkRows, by a direct handler call
// in checkHandlers. Both comparisons go through the text of snapshot.
class DecoderRows : public CoreTest {
protected:
    // Starts a new case inside one test: the fakes and the application object are replaced before
    // SetUp runs again, and the seed values go in last. Without it, tape rows, errors and pending
    // prefixes of one row would leak into the next.
    void fresh()
    {
        face = {};
        tape = {};
        sound = {};
        speech = {};
        dialogs = {};
        app = {};
        SetUp();
        seedState();
    }

    // Values every handler can work on: two statistics points (1,2) and (3,5), cash
    // flows, a loan in the TVM registers.
    static void seedState()
    {
        // X is 2, Y 8, Z 4 and T 1. The four differ, so a handler that takes the wrong level or
        // forgets to drop the stack shows up in the snapshot.
        stack(2, 8, 4, 1);
        LastX() = 0.5;
        // R1 to R6 hold the statistics of the two points: n = 2, Σx = 1 + 3 = 4, Σx² = 1 + 9 = 10,
        // Σy = 2 + 5 = 7, Σy² = 4 + 25 = 29 and Σxy = 2 + 15 = 17. Change them together, or the
        // mean and estimation keys work on sums that belong to no data.
        const double regs[] = {100, 2, 4, 10, 7, 29, 17, 70, 80, 90};
        for (int r = 0; r < 10; ++r)
            Calculator::StoReg[static_cast<std::size_t>(r)] = regs[r];
        // R10 to R19 get 15, 16.5 and so on up to 28.5, so the registers reached through the point
        // differ from R0 to R9: "RCL . 5" must bring 22.5, while "RCL 5" brings 29.
        for (int r = 10; r < 20; ++r)
            Calculator::StoReg[static_cast<std::size_t>(r)] = r * 1.5;
        Calculator::Fin->N = 12;
        Calculator::Fin->xI = 1;
        Calculator::Fin->PV = -1000;
        Calculator::Fin->PMT = 50;
        Calculator::Fin->FV = 0;
        // Number entry is closed so that the first key of a case does not continue an old number.
        // The tape is switched on because snapshot compares its rows too.
        Calculator::EndOfEditing();
        printing();
    }

    static std::string num(double value) { return NumberText::shortest(value); }

    // Writes the state as lines of text, so a failed comparison shows which part differs. The
    // pending prefix, the program lines and the current line number are not in it: checkRows
    // writes PrgLst[1] itself on the step route, and these would differ there even when the key
    // and the step agree. A new piece of state that a key can change has to be added here, or the
    // comparisons will not notice it.
    std::string snapshot() const
    {
        using namespace Calculator;
        std::string s = "stack";
        for (double v : Stk)
            s += " " + num(v);
        s += "\nregs";
        // Only registers that differ from the idle pair, value 0 and repetition 1, are listed. A
        // register that goes back to both values simply drops out of the text, which still counts
        // as a difference from a run that kept it.
        for (std::size_t r = 0; r < StoReg.size(); ++r)
            if (StoReg[r] != 0 || Nj[r] != 1)
                s += " R" + std::to_string(r) + "=" + num(StoReg[r]) + "/" + std::to_string(Nj[r]);
        s += "\nfin " + num(Fin->N) + " " + num(Fin->xI) + " " + num(Fin->PV) + " " + num(Fin->PMT) + " " +
             num(Fin->FV) + (Fin->Begin ? " BEGIN" : "") + (Fin->Odd ? " C" : "");
        s += "\nmode " + Settings_Vars::fixMode + " " + std::to_string(Settings_Vars::nDecs) + " " +
             Settings_Vars::fDate + (bPrgRun ? " running" : "");
        s += "\nentry " + std::string(bEdit ? "editing " : "") + editNum + (bLift ? " lift" : "");
        s += "\ndisplay [" + dspLine + "]";
        for (const TapeRow& row : tape.rows)
            s += "\ntape " + row.keys + " | " + row.text;
        for (const std::string& error : dialogs.errors)
            s += "\nerror " + error;
        return s;
    }

    // Presses the sequence and returns what the press of its last key spoke.
    std::vector<std::string> pressSpeakingLast(std::string_view sequence)
    {
        // The last space separates the key under test from those that lead up to it: "STO / 5"
        // presses "STO /" first and then examines "5". Without a space the whole sequence is the
        // one key.
        const auto space = sequence.find_last_of(' ');
        if (space != std::string_view::npos)
            keys(sequence.substr(0, space));
        const std::string_view last = space == std::string_view::npos ? sequence : sequence.substr(space + 1);
        Settings_Vars::bSpeak = true;
        // Whatever the leading keys may have spoken is dropped, so the result belongs to the last
        // key alone.
        speech.spoken.clear();
        KeyHelper::press(last);
        // The copy is taken between press and release, so speech caused by the release is not part
        // of the result.
        const std::vector<std::string> spoken = speech.spoken;
        KeyHelper::release(last);
        return spoken;
    }

    // An empty name stands for no speech at all, so it becomes an empty list and not a list with
    // one empty string. The row of "g ENTER" relies on this.
    static std::vector<std::string> spokenList(const char* name)
    {
        return *name ? std::vector<std::string>{name} : std::vector<std::string>{};
    }

    // Runs each row up to three times, every time from a fresh state: recorded in program mode,
    // pressed in run mode, and finally executed as a program step. The last two must end in the
    // same snapshot.
    void checkRows(const std::vector<RowCase>& cases)
    {
        for (const RowCase& c : cases) {
            SCOPED_TRACE(c.keys);
            // Program mode.
            fresh();
            Calculator::bPrgMode = true;
            Calculator::prgLine = 0;
            EXPECT_EQ(pressSpeakingLast(c.keys),
                      spokenList(c.spokenInProgram ? c.spokenInProgram : c.spoken));
            EXPECT_EQ(Calculator::PrgLst[1], c.step ? c.step : "");
            EXPECT_EQ(Calculator::PrgLst[2], "");
            // A recorded step uses up its prefix and clears the annunciator, while a prefix row
            // must leave both waiting for the next key.
            EXPECT_EQ(Calculator::LastFn, c.step ? "" : c.pending);
            EXPECT_EQ(Calculator::lblSeq, c.step ? "" : c.annunciator);

            // Run mode.
            fresh();
            EXPECT_EQ(pressSpeakingLast(c.keys), spokenList(c.spoken));
            if (!c.step) {
                EXPECT_EQ(Calculator::LastFn, c.pending);
                EXPECT_EQ(Calculator::lblSeq, c.annunciator);
                // A row that only sets a prefix has no step to execute, so the comparison below
                // does not apply.
                continue;
            }
            const std::string byKeys = snapshot();

            fresh();
            // "RCL g 5" is the case for runAs: it records 45|43|5, but in run mode it has to match
            // 45|5.
            Calculator::PrgLst[1] = c.runAs ? c.runAs : c.step;
            Calculator::prgLine = 1;
            Calculator::ExecuteCommand();
            // ExecuteCommand can leave an error waiting in bError. It is shown here so that the
            // step route gets its error line in the snapshot as the key route does.
            if (Global_Variables::bError)
                Global_Methods::ShowErrorMessage();
            EXPECT_EQ(byKeys, snapshot()) << "keys against the step " << Calculator::PrgLst[1];
        }
    }

    // In run mode the keys must do what their handler does when called directly with
    // the prefix still pending and a register digit in parVal: the step table cannot
    // stand in for the handler here, since program execution reads it too.
    void checkHandlers(const std::vector<std::pair<std::string, Calculator::KeyHandler>>& cases)
    {
        // Each case runs twice from the same seed: once with all its keys, once with all but the
        // last key followed by the handler itself. For "STO / 5" the second run presses "STO /",
        // puts "5" in parVal and calls Key4410.
        for (const auto& [sequence, handler] : cases) {
            SCOPED_TRACE(sequence);
            fresh();
            keys(sequence);
            const std::string byKeys = snapshot();

            fresh();
            const auto space = sequence.find_last_of(' ');
            if (space != std::string::npos) {
                keys(sequence.substr(0, space));
                const std::string last = sequence.substr(space + 1);
                // Only a single digit counts as a register or decimals parameter. After "STO / n"
                // parVal is left alone, since the register is fixed by the handler, here
                // Key441011.
                if (last.size() == 1 && last[0] >= '0' && last[0] <= '9')
                    Calculator::parVal = last;
            }
            handler();
            if (Global_Variables::bError)
                Global_Methods::ShowErrorMessage();
            EXPECT_EQ(byKeys, snapshot());
        }
    }
};

TEST_F(DecoderRows, DigitPrefixOnAndPointKeys)
{
    // The rows cover finished and unfinished sequences. GTO needs three digits, so after "g GTO 0"
    // the prefix stays 43|33 and only the annunciator moves on to GTO 0__. "STO / ." shows a
    // prefix the point cannot use: the point is recorded as plain 48.
    checkRows({
        {"5", "5", "5"},
        {"f 4", "Set Fix format to 4 decimals", "42|4"},
        {"f 0", "Set Fix format to 0 decimals", "42|0"},
        {"g 0", "Statistic mean", "43|0"},
        {"g 1", "X Estimation", "43|1"},
        {"g 2", "Y Estimation", "43|2"},
        {"g 3", "Factorial", "43|3"},
        {"g 4", "Date format, Day point Month year", "43|4"},
        {"g 5", "Date format, Month point Day year", "43|5"},
        {"g 6", "Weigthed mean", "43|6"},
        {"g 7", "Set Begin mode", "43|7"},
        {"g 8", "Set End mode", "43|8"},
        {"STO 5", "5", "44|5"},
        {"STO / 5", "5", "44|10|5"},
        {"STO * 5", "5", "44|20|5"},
        {"STO y^x 2", "2", "44|21|2"},
        {"STO - 5", "5", "44|30|5"},
        {"STO + 5", "5", "44|40|5"},
        {"STO . 5", "5", "44|48|5"},
        {"RCL 5", "5", "45|5"},
        {"RCL / 5", "5", "45|10|5"},
        {"RCL * 5", "5", "45|20|5"},
        {"RCL y^x 2", "2", "45|21|2"},
        {"RCL - 5", "5", "45|30|5"},
        {"RCL + 5", "5", "45|40|5"},
        {"RCL . 5", "5", "45|48|5"},
        {"RCL g 5", "5", "45|43|5", "", "", "45|5"},
        {"g GTO 0 1 2", "2", "43|33|012"},
        {"g .", "Standard deviation", "43|48"},
        {".", "point", "48"},
        {"STO / .", "point", "48"},
        {"f", "F functions", nullptr, "42", "FIX _"},
        {"g", "G functions", nullptr, "43", ""},
        {"RCL g", "G functions", nullptr, "45|43", "RCL G _"},
        {"STO", "Store", nullptr, "44", "STO_"},
        {"RCL", "Recall", nullptr, "45", "RCL_"},
        {"g GTO .", "point", nullptr, "43|33|48", "GTO.___"},
        {"STO .", "point", nullptr, "44|48", "STO 1_"},
        {"RCL .", "point", nullptr, "45|48", "RCL 1_"},
        {"g GTO 0", "0", nullptr, "43|33", "GTO 0__"},
        {"g GTO . 0 1", "1", nullptr, "43|33|48", "GTO .01_"},
    });
}

TEST_F(DecoderRows, TopRowKeys)
{
    // Besides the plain meanings, these rows fix what happens to a prefix the key has no use for.
    // "STO CHS" records plain 16, and "STO . n" drops the point and records 44|11. An operator key
    // replaces the last part of a STO or RCL prefix instead: "STO / *" goes from 44|10 to 44|20,
    // and "RCL g /" loses its g and becomes 45|10.
    checkRows({
        {"/", "Divide", "10"},
        {"f /", "Divide", "10"},
        {"STO /", "Divide", nullptr, "44|10", "STO÷_"},
        {"RCL g /", "Divide", nullptr, "45|10", "RCL÷_"},
        {"f n", "Amort", "42|11"},
        {"g n", "12 times", "43|11"},
        {"STO n", "Number of periods", "44|11"},
        {"STO / n", "Number of periods", "44|10|11"},
        {"STO * n", "Number of periods", "44|20|11"},
        {"STO y^x n", "Number of periods", "44|21|11"},
        {"STO - n", "Number of periods", "44|30|11"},
        {"STO + n", "Number of periods", "44|40|11"},
        {"STO . n", "Number of periods", "44|11"},
        {"RCL n", "Number of periods", "45|11"},
        {"RCL / n", "Number of periods", "45|10|11"},
        {"RCL g n", "Number of periods", "45|43|11"},
        {"RCL . n", "Number of periods", "45|11"},
        {"g GTO n", "Number of periods", "11"},
        {"n", "Number of periods", "11"},
        {"f i", "Simple interest", "42|12"},
        {"g i", "12 divide", "43|12"},
        {"STO i", "Interest rate", "44|12"},
        {"RCL * i", "Interest rate", "45|20|12"},
        {"RCL g i", "Interest rate", "45|43|12"},
        {"i", "Interest rate", "12"},
        {"f PV", "Net Present Value", "42|13"},
        {"g PV", "Initial Cash Flow", "43|13"},
        {"STO y^x PV", "Present Value", "44|21|13"},
        {"RCL - PV", "Present Value", "45|30|13"},
        {"RCL g PV", "Present Value", "45|43|13"},
        {"STO . PV", "Present Value", "44|13"},
        {"PV", "Present Value", "13"},
        {"f PMT", "Round", "42|14"},
        {"g PMT", "Cash Flow", "43|14"},
        {"STO - PMT", "Payment", "44|30|14"},
        {"RCL + PMT", "Payment", "45|40|14"},
        {"RCL g PMT", "Payment", "45|43|14"},
        {"PMT", "Payment", "14"},
        {"f FV", "Internal Rate of Return", "42|15"},
        {"g FV", "Cash Flow Repetition", "43|15"},
        {"STO + FV", "Future Value", "44|40|15"},
        {"RCL FV", "Future Value", "45|15"},
        {"RCL g FV", "Future Value", "45|43|15"},
        {"RCL . FV", "Future Value", "45|15"},
        {"FV", "Future Value", "15"},
        {"g CHS", "Date", "43|16"},
        {"f CHS", "Change sign", "16"},
        {"STO CHS", "Change sign", "16"},
        {"CHS", "Change sign", "16"},
        {"g *", "Times", "20"},
        {"STO / *", "Times", nullptr, "44|20", "STOx_"},
        {"RCL *", "Times", nullptr, "45|20", "RCLx_"},
        {"*", "Times", "20"},
        {"f y^x", "Bond Price", "42|21"},
        {"g y^x", "Square root", "43|21"},
        {"STO . y^x", "Power", nullptr, "44|21", "STO^_"},
        {"RCL y^x", "Power", nullptr, "45|21", "RCL^_"},
        {"y^x", "Power", "21"},
        {"f 1/x", "Bond Yield to Maturity", "42|22"},
        {"g 1/x", "Exponential", "43|22"},
        {"RCL 1/x", "Reciprocal", "22"},
        {"1/x", "Reciprocal", "22"},
        {"f %T", "Straight Line Depreciation", "42|23"},
        {"g %T", "Natural Logarithm", "43|23"},
        {"%T", "Percent of Total", "23"},
        {"f D%", "Sum of the years digits Depreciation", "42|24"},
        {"g D%", "Fractional part", "43|24"},
        {"D%", "Percent Change", "24"},
        {"f %", "Declining balance Depreciation", "42|25"},
        {"g %", "Integer part", "43|25"},
        {"%", "Percent", "25"},
        {"g EEX", "Number of Days", "43|26"},
        {"STO EEX", "Odd Periods toggle", "44|26"},
        {"STO / EEX", "Exponent", "26"},
        {"RCL EEX", "Exponent", "26"},
        {"EEX", "Exponent", "26"},
    });
}

TEST_F(DecoderRows, BottomRowKeys)
{
    // Near neighbours here behave differently, so take care when changing a row: "RCL S+" records
    // 45|49, but "RCL g S+" falls back to plain 49, and "RCL g R/S" has the step 45|43|31 of its
    // own.
    checkRows({
        {"-", "Minus", "30"},
        {"g -", "Minus", "30"},
        {"g GTO -", "Minus", "30"},
        {"STO -", "Minus", nullptr, "44|30", "STO-_"},
        {"RCL g -", "Minus", nullptr, "45|30", "RCL-_"},
        {"g R/S", "Pause", "43|31"},
        {"RCL g R/S", "Internal rate of return seed", "45|43|31"},
        {"R/S", "Program Run", "31", "", "", nullptr, "Program Stop"},
        {"f SST", "Clear Statistics", "42|32"},
        {"g GTO", "Go to", nullptr, "43|33", "GTO___"},
        {"RDN", "Roll down", "33"},
        {"g GTO RDN", "Roll down", "33"},
        {"f x<>y", "clear Financial registers", "42|34"},
        {"g x<>y", "X less than Y?", "43|34"},
        {"x<>y", "Swap X by Y", "34"},
        {"f CLx", "clear Registers", "42|35"},
        {"g CLx", "X equal 0?", "43|35"},
        {"CLx", "Clear display", "35"},
        {"g ENTER", "", "43|36"},
        {"ENTER", "Enter", "36"},
        {"STO +", "Plus", nullptr, "44|40", "STO+_"},
        {"RCL +", "Plus", nullptr, "45|40", "RCL+_"},
        {"+", "Plus", "40"},
        {"g S+", "Sum minus", "43|49"},
        {"RCL S+", "Sum", "45|49"},
        {"RCL g S+", "Sum", "49"},
        {"STO S+", "Sum", "49"},
        {"f S+", "Sum", "49"},
        {"S+", "Sum", "49"},
    });
}

TEST_F(DecoderRows, RunModeCallsTheHandlerOfEachRow)
{
    using namespace Calculator;
    // clang-format off
    checkHandlers({
        {"5", [] { Key0_9(5); }}, {"f 4", Key4209}, {"g 0", Key430}, {"g 1", Key431}, {"g 2", Key432},
        {"g 3", Key433}, {"g 4", Key434}, {"g 5", Key435}, {"g 6", Key436}, {"g 7", Key437}, {"g 8", Key438},
        {"STO 5", Key44}, {"STO / 5", Key4410}, {"STO * 5", Key4420}, {"STO y^x 2", Key4421},
        {"STO - 5", Key4430}, {"STO + 5", Key4440}, {"STO . 5", Key4448}, {"RCL 5", Key45},
        {"RCL / 5", Key4510}, {"RCL * 5", Key4520}, {"RCL y^x 2", Key4521}, {"RCL - 5", Key4530},
        {"RCL + 5", Key4540}, {"RCL . 5", Key4548}, {"RCL g 5", Key45}, {"f .", Key4248}, {"g .", Key4348},
        {".", Key48},

        {"/", Key10}, {"f /", Key10}, {"f n", Key4211}, {"g n", Key4311}, {"n", Key11}, {"g GTO n", Key11},
        {"f i", Key4212}, {"g i", Key4312}, {"i", Key12}, {"f PV", Key4213}, {"g PV", Key4313}, {"PV", Key13},
        {"f PMT", Key4214}, {"g PMT", Key4314}, {"PMT", Key14}, {"f FV", Key4215}, {"g FV", Key4315},
        {"FV", Key15}, {"g CHS", Key4316}, {"f CHS", Key16}, {"STO CHS", Key16}, {"CHS", Key16},
        {"*", Key20}, {"g *", Key20}, {"f y^x", Key4221}, {"g y^x", Key4321}, {"y^x", Key21},
        {"f 1/x", Key4222}, {"g 1/x", Key4322}, {"RCL 1/x", Key22}, {"1/x", Key22}, {"f %T", Key4223},
        {"g %T", Key4323}, {"%T", Key23}, {"f D%", Key4224}, {"g D%", Key4324}, {"D%", Key24},
        {"f %", Key4225}, {"g %", Key4325}, {"%", Key25}, {"g EEX", Key4326}, {"STO EEX", Key4426},
        {"STO / EEX", Key26}, {"EEX", Key26},

        {"-", Key30}, {"g -", Key30}, {"g R/S", Key4331}, {"RCL g R/S", Key454331}, {"R/S", Key31},
        {"f SST", Key4232}, {"RDN", Key33}, {"g GTO RDN", Key33}, {"f x<>y", Key4234}, {"g x<>y", Key4334},
        {"x<>y", Key34}, {"f CLx", Key4235}, {"g CLx", Key4335}, {"CLx", Key35}, {"g ENTER", Key4336},
        {"ENTER", Key36}, {"+", Key40}, {"g S+", Key4349}, {"RCL S+", Key4549}, {"RCL g S+", Key49},
        {"S+", Key49},
    });
    // clang-format on

    // STO and RCL of the financial registers: plain, after the point, with each operator, RCL g.
    const char* const registers[] = {"n", "i", "PV", "PMT", "FV"};
    // The handlers in these three lists stand in the order of registers: n, i, PV, PMT, FV. One
    // index serves all of them, so a change of order has to be made in every list.
    const KeyHandler sto[] = {Key4411, Key4412, Key4413, Key4414, Key4415};
    const KeyHandler rcl[] = {Key4511, Key4512, Key4513, Key4514, Key4515};
    const KeyHandler rclG[] = {Key454311, Key454312, Key454313, Key454314, Key454315};
    const char* const operators[] = {"/", "*", "y^x", "-", "+"};
    // The first index follows operators and the second registers, so stoArithmetic[2][3] is
    // Key442114, the handler of "STO y^x PMT". The RCL table below has the same layout.
    const KeyHandler stoArithmetic[5][5] = {
        {Key441011, Key441012, Key441013, Key441014, Key441015},
        {Key442011, Key442012, Key442013, Key442014, Key442015},
        {Key442111, Key442112, Key442113, Key442114, Key442115},
        {Key443011, Key443012, Key443013, Key443014, Key443015},
        {Key444011, Key444012, Key444013, Key444014, Key444015},
    };
    const KeyHandler rclArithmetic[5][5] = {
        {Key451011, Key451012, Key451013, Key451014, Key451015},
        {Key452011, Key452012, Key452013, Key452014, Key452015},
        {Key452111, Key452112, Key452113, Key452114, Key452115},
        {Key453011, Key453012, Key453013, Key453014, Key453015},
        {Key454011, Key454012, Key454013, Key454014, Key454015},
    };
    std::vector<std::pair<std::string, KeyHandler>> financial;
    // Each register gives five plain sequences and two for each of the five operators, 15 in all,
    // which makes 75 cases for the five registers.
    for (int r = 0; r < 5; ++r) {
        const std::string reg = registers[r];
        // The point makes no difference for a financial register, so both spellings expect the
        // same handler. RCL g has separate handlers and must not be folded into plain RCL.
        financial.insert(financial.end(), {{"STO " + reg, sto[r]},
                                           {"STO . " + reg, sto[r]},
                                           {"RCL " + reg, rcl[r]},
                                           {"RCL . " + reg, rcl[r]},
                                           {"RCL g " + reg, rclG[r]}});
        for (int op = 0; op < 5; ++op) {
            financial.push_back({"STO " + std::string(operators[op]) + " " + reg, stoArithmetic[op][r]});
            financial.push_back({"RCL " + std::string(operators[op]) + " " + reg, rclArithmetic[op][r]});
        }
    }
    checkHandlers(financial);
}

TEST_F(DecoderRows, FPointSetsSciInRunMode)
{
    // The prefix must be gone after the key has acted; otherwise the next digit would be taken as
    // the decimals of a Fix format.
    fresh();
    keys("f .");
    EXPECT_EQ(Settings_Vars::fixMode, "SCI");
    EXPECT_EQ(Calculator::LastFn, "");
}

TEST_F(DecoderRows, ClxDeletesADigitInRunModeOnly)
{
    fresh();
    Settings_Vars::bDelDigit = true;
    Settings_Vars::bSpeak = true;
    // CLx takes the 3 off 123 and leaves 12 with entry still open. STO is still waiting, so the 4
    // that follows stores 12 in R4 instead of joining the number.
    keys("123 STO CLx");
    EXPECT_EQ(X(), 12.0);
    EXPECT_TRUE(Calculator::bEdit);
    EXPECT_EQ(speech.spoken.back(), "Delete digit");
    EXPECT_EQ(Calculator::LastFn, "44") << "the digit delete leaves the prefix pending";
    keys("4");
    EXPECT_EQ(Calculator::StoReg[4], 12.0);

    fresh();
    Settings_Vars::bDelDigit = true;
    Settings_Vars::bSpeak = true;
    // With the same setting on, program mode records CLx as the ordinary step 35 behind the digit
    // in PrgLst[1], and speaks "Clear display".
    Calculator::bPrgMode = true;
    Calculator::prgLine = 0;
    keys("1 CLx");
    EXPECT_EQ(Calculator::PrgLst[2], "35");
    EXPECT_EQ(speech.spoken.back(), "Clear display");
}

// A prefix that a key does not use stays pending when the handler leaves it.
TEST_F(DecoderRows, UnusedPrefixSurvivesAHandlerThatKeepsIt)
{
    fresh();
    stack(0);
    // CHS has no f meaning and works as plain CHS. The annunciator is blank afterwards although 42
    // is still in LastFn, so the display alone does not tell whether a prefix is pending.
    keys("f CHS");
    EXPECT_EQ(Calculator::LastFn, "42");
    EXPECT_EQ(Calculator::lblSeq, "");
    keys("4");
    EXPECT_EQ(Settings_Vars::nDecs, 4) << "the f still applies";

    fresh();
    // EEX adds an exponent to the open number 12 and does not touch the f.
    keys("12 f EEX");
    EXPECT_EQ(Calculator::editNum.find('E') != std::string::npos, true) << Calculator::editNum;
    EXPECT_EQ(Calculator::LastFn, "42");

    fresh();
    // The reciprocal of 0 fails with one error and STO survives it. The 5 therefore completes STO
    // 5 and replaces the 7 with the 0 from X, which proves that the prefix was still alive.
    Calculator::StoReg[5] = 7;
    stack(0);
    keys("STO 1/x");
    EXPECT_EQ(dialogs.errors.size(), 1u);
    EXPECT_EQ(Calculator::LastFn, "44");
    keys("5");
    EXPECT_EQ(Calculator::StoReg[5], 0.0);

    // The point joins a number being keyed in and leaves STO ÷ waiting for its digit.
    fresh();
    keys("12 STO / . 5");
    // The 29 is the value seedState puts in R5, divided by the 12 in X.
    EXPECT_EQ(Calculator::StoReg[5], 29.0 / 12.0);
    fresh();
    keys("STO / . 5");
    EXPECT_EQ(Calculator::StoReg[5], 29.0) << "outside entry the point starts a number instead";
    EXPECT_EQ(X(), 0.5);

    fresh();
    Calculator::bPrgMode = true;
    Calculator::prgLine = 0;
    stack(0);
    keys("f CHS");
    // Program mode differs from the first case of this test: recording the step clears the f even
    // though CHS did not use it.
    EXPECT_EQ(Calculator::PrgLst[1], "16");
    EXPECT_EQ(Calculator::LastFn, "");
}

// LastFn also carries markers that are not prefixes, for keys that react to a second press. Some
// look like steps, such as 42|34, so a decoder that took anything in LastFn for a prefix would
// record wrong steps.
TEST_F(DecoderRows, TwoPressMarkersAreNoPrefix)
{
    for (const char* marker : {"TVM", "35", "36", "48", "49", "42|32", "42|34", "42|35", "SST"}) {
        fresh();
        Calculator::bPrgMode = true;
        Calculator::prgLine = 0;
        for (const char* key : {"/", "n", "5", "EEX", "R/S"}) {
            // The marker is set again before every key because recording a step empties LastFn.
            // Set once, it would only be tested against the first key.
            Calculator::LastFn = marker;
            keys(key);
        }
        EXPECT_EQ(Calculator::PrgLst[1], "10") << marker;
        EXPECT_EQ(Calculator::PrgLst[2], "11") << marker;
        EXPECT_EQ(Calculator::PrgLst[3], "5") << marker;
        EXPECT_EQ(Calculator::PrgLst[4], "26") << marker;
        EXPECT_EQ(Calculator::PrgLst[5], "31") << marker;
    }
}

// How the decoder split a step before it shared the runner with program execution:
// every field read as a whole number, the last of two or three put in parVal.
struct DecoderSplit {
    Calculator::KeyHandler handler = nullptr;
    // Empty for a step with one field, which is different from a parameter that is an empty
    // string.
    std::optional<std::string> parameter;
};

// For 44|10|5 the fields are 44, 10 and 5 and the parameter is "5". For 42|4 the third field stays
// kNoField and the parameter is "4". The single field of 10 gives no parameter.
DecoderSplit splitAsTheDecoderDid(std::string_view step)
{
    int fields[3] = {Calculator::kNoField, Calculator::kNoField, Calculator::kNoField};
    std::string_view last;
    int count = 0;
    // Stops at the third field or at the last bar, whichever comes first, so fields is never
    // written past its end.
    while (count < 3) {
        const auto bar = step.find('|');
        last = step.substr(0, bar);
        fields[count++] = static_cast<int>(NumberText::parseInteger(last));
        if (bar == std::string_view::npos)
            break;
        step.remove_prefix(bar + 1);
    }
    DecoderSplit split;
    // Any second or third field becomes the parameter, even one that is a key code: 42|11 yields
    // "11". The text is kept as written, so leading zeros survive, as in 012.
    if (count >= 2)
        split.parameter = std::string(last);
    split.handler = Calculator::findStepHandler(fields[0], fields[1], fields[2]);
    return split;
}

// Every step the decoder runs in run mode: the recorded step of each row without an
// action of its own, after every prefix code a key can leave pending, with each
// setting a row depends on off and on.
std::set<std::string> stepsTheDecoderRuns()
{
    using namespace Decoder::detail;
    std::set<std::string> steps;
    // Both settings are switched together, and the set drops the steps that come out the same each
    // time.
    for (bool setting : {false, true}) {
        Settings_Vars::bDelDigit = setting;
        Settings_Vars::bOnKeyQuit = setting;
        // f, g, RCL g and GTO set these themselves; the prefix rows give the rest.
        std::vector<std::string> pending = {"", "42", "43", "45|43", "43|33"};
        // The list grows while it is walked: no prefix leads to 44, and 44 leads on to 44|48 and
        // 44|10. An index stays valid when push_back moves the storage, which an iterator or a
        // range loop would not.
        for (std::size_t i = 0; i < pending.size(); ++i) {
            // This has to be a copy. A reference into pending could dangle after the push_back
            // below, while the inner loop still uses the prefix.
            const std::string lastFn = pending[i];
            for (int code = 0; code < 50; ++code) {
                const Row* row = findRow(code, lastFn);
                if (row == nullptr)
                    continue;
                // A prefix is added only if it is not listed yet. This lets the outer loop end,
                // since prefixes such as 44|10 and 44|20 lead to each other.
                if (row->kind == Kind::Prefix && std::ranges::find(pending, row->prefix) == pending.end())
                    pending.push_back(row->prefix);
                if (row->kind == Kind::Record && row->action == nullptr) {
                    // LastFn is given the prefix of this round first, so the step is built in the
                    // state the key press would find.
                    Calculator::LastFn = lastFn;
                    steps.insert(recordedStep(*row, Press{0, code, std::to_string(code)}));
                }
            }
        }
    }
    // RCL g digit runs the step of RCL digit.
    for (int digit = 0; digit <= 9; ++digit)
        steps.insert("45|" + std::to_string(digit));
    return steps;
}

TEST_F(DecoderRows, StepsTheDecoderRunsFindWhatItsOwnSplitFound)
{
    const std::set<std::string> steps = stepsTheDecoderRuns();
    // One sample of each shape, from a plain key to three fields, shows that the collection
    // worked. With an empty set the loop below would pass without checking anything.
    for (const char* step : {"10", "35", "42|4", "43|48", "44|11", "44|48|5", "44|10|15", "45|43|31", "45|7"})
        EXPECT_TRUE(steps.contains(step)) << step << " is missing from the decoder's steps";

    for (const std::string& step : steps) {
        SCOPED_TRACE(step);
        const DecoderSplit before = splitAsTheDecoderDid(step);
        const Calculator::FoundStep found = Calculator::findStep(step);
        EXPECT_EQ(found.handler, before.handler);
        // The found parameter is turned into an owned string, or into nullopt, so the comparison
        // covers the text as well as whether there is a parameter at all.
        const std::optional<std::string> parameter =
            found.parameter ? std::optional<std::string>(*found.parameter) : std::nullopt;
        EXPECT_EQ(parameter, before.parameter);
    }
}

}  // namespace
