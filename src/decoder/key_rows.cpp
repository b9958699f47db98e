/*
 * Describes the keyboard as a table of rows and finds the row for a key press. Each row pairs a
 * key code with a prefix code that may be pending in LastFn; findRow takes the first that fits,
 * and recordedStep turns row and press into the text of a program step. A sequence of several keys
 * lives between presses in LastFn, lblSeq and parVal, while buUpEvent carries work over to the
 * release.
 */
#include "decoder/key_rows.h"

#include <algorithm>
#include <array>
#include <vector>

#include "decoder/decoder.h"
#include "decoder/prefix_keys.h"
#include "engine/calculator.h"
#include "engine/entry_keys.h"
#include "engine/global_variables.h"
#include "engine/last_fn_codes.h"
#include "engine/mode_keys.h"
#include "engine/program_exec.h"
#include "engine/program_memory.h"
#include "engine/settings_vars.h"

namespace Decoder::detail {

namespace {

using namespace Calculator;
using Global_Variables::objCalc;

// Pending prefix codes as the rows compare them.
constexpr Pending kAny{false, ""};
// True asks for an equal LastFn, false for one that begins with the code, so kSto below still fits
// "44|40", the code left by STO and plus.
constexpr Pending kF{true, LastFnCode::F};
constexpr Pending kG{true, LastFnCode::G};
constexpr Pending kSto{false, LastFnCode::Sto};  // STO, STO with an operator, STO point
constexpr Pending kRcl{false, LastFnCode::Rcl};  // RCL, RCL with an operator, RCL point, RCL g
// STO with nothing after it. The point and EEX rows need this, or a key after STO plus would take
// them as well.
constexpr Pending kStoOnly{true, LastFnCode::Sto};
constexpr Pending kRclOnly{true, LastFnCode::Rcl};
// This code also begins with RCL, so a kRclG row must stand before the kRcl row of the same key,
// as it does for the digits.
constexpr Pending kRclG{false, LastFnCode::RclG};
constexpr Pending kGto{true, LastFnCode::Gto};
constexpr Pending kGtoPoint{true, LastFnCode::GtoPoint};

// In program mode the decoder records such a row even when it has a runAction. In run mode the
// runAction replaces the step text, which is what runs when none is given.
constexpr Row rec(int code, Pending pending, const char* spoken, Action runAction = nullptr)
{
    return {code, pending, spoken, Kind::Record, runAction};
}

// The decoder calls the action in both modes without testing it for null, and leaves any recording
// or clearing of LastFn to it.
constexpr Row act(int code, Pending pending, const char* spoken, Action action)
{
    return {code, pending, spoken, Kind::Act, action};
}

constexpr Row pfx(int code, Pending pending, const char* spoken, const char* prefix, const char* annunciator)
{
    return {code, pending, spoken, Kind::Prefix, nullptr, prefix, annunciator};
}

// Shows the text a handler left in dspLine while the key is held; the release puts
// the program line or X back.
void showWhileHeld()
{
    objCalc->DspNumber(dspLine);
    // kbdUp runs keyUpAction only when this is set; without it, SST would neither advance nor
    // execute on the release.
    Global_Variables::buUpEvent = true;
}

// The digits 0, 4, 2 show GTO 0__, then GTO 04_, and the third completes parVal as 042. LastFn is
// left alone until then, so each digit finds its way back here.
void collectLine(const Press& press, bool point)
{
    parVal += press.codeText;
    if (parVal.size() < 3) {
        lblSeq = (point ? "GTO ." : "GTO ") + parVal + (parVal.size() == 1 ? "__" : "_");
        return;
    }
    // The point is tested before the mode: GTO point calls Key433348 in either mode, while plain
    // GTO becomes a step such as "43|33|042" in program mode.
    if (point)
        Key433348();
    else if (bPrgMode)
        PrgCodeEntry("43|33|" + parVal);
    else
        Key4333();
}

// f ON and g ON: the sequence ends and the face is renewed before the window opens;
// a modal box takes the key's release, so nothing after this renews the keyboard.
void leaveForWindow(const Press& press)
{
    EndOfEditing();
    objCalc->drawKey(static_cast<int>(press.index), false);
    objCalc->UpdateDisplay();
    objCalc->redrawKeyboard();
}

void changeBrightness(int step)
{
    Settings_Vars::iDspBrth = std::clamp(Settings_Vars::brightness() + step, 0, 9);
    applyBrightness(*objCalc);
    // The f that led here is used up; left in LastFn, it would turn the next key into an f
    // function.
    LastFn.clear();
}

// Both conditions are asked at each lookup, so a changed setting counts from the next key press
// without rebuilding the table.
bool onKeyQuits() { return Settings_Vars::bOnKeyQuit; }
bool deletesDigit() { return Settings_Vars::bDelDigit; }

constexpr Action collectGto = [](const Press& press) { collectLine(press, false); };
constexpr Action collectGtoPoint = [](const Press& press) { collectLine(press, true); };
constexpr Action enterDigit = [](const Press& press) { Key0_9(press.code); };
// RCL g digit recalls the register as RCL digit does.
constexpr Action recallDigit = [](const Press& press) { runStepText("45|" + press.codeText); };
constexpr Action showMemory = [](const Press&) {
    Key439();
    showWhileHeld();
};
constexpr Action showHelp = [](const Press& press) {
    leaveForWindow(press);
    Global_Variables::objApp->openUrl(Global_Variables::appWebPage);
};
constexpr Action showSettings = [](const Press& press) {
    leaveForWindow(press);
    Global_Variables::objApp->openSettings();
};
constexpr Action quitApp = [](const Press&) { Global_Variables::objApp->quit(); };
constexpr Action switchOnOff = [](const Press&) {
    // Flipped first, so that the speech and the menu bar follow the new state. While bOFF is set,
    // kbdDown turns away all codes but 41.
    Global_Variables::bOFF = !Global_Variables::bOFF;
    speak(Global_Variables::bOFF ? "OFF" : "ON");
    Global_Variables::objApp->setMenuBarVisible(!Global_Variables::bOFF);
};
constexpr Action pressF = [](const Press&) {
    Key42();
    lblSeq = LastFn == LastFnCode::F ? "FIX _" : "";
};
constexpr Action pressG = [](const Press&) {
    // After RCL, g can leave RclG instead of a plain g; the digit and R/S rows under kRclG then
    // take the next key.
    Key43();
    lblSeq = LastFn == LastFnCode::RclG ? "RCL G _" : "";
};
constexpr Action setSci = [](const Press&) { Key4248(); };
constexpr Action dimmer = [](const Press&) { changeBrightness(-1); };
constexpr Action brighter = [](const Press&) { changeBrightness(+1); };
constexpr Action switchProgramMode = [](const Press&) {
    Key4231();
    speak(bPrgMode ? "ON" : "OFF");
};
constexpr Action backStep = [](const Press&) {
    Key4332();
    showWhileHeld();
};
constexpr Action singleStep = [](const Press&) {
    // Line 0 holds no step: in run mode a step, as a run, starts on line 1 at the least.
    if (!bPrgMode && prgLine < 1)
        prgLine = 1;
    // The press just shows the step. The Sst mark set below tells keyUpAction to go one line on in
    // program mode, or to execute the step in run mode.
    Key32();
    showWhileHeld();
    LastFn = LastFnCode::Sst;
};
constexpr Action clearProgram = [](const Press&) { Key4233(); };
// Digits of an abandoned GTO must not count toward this one.
constexpr Action startGto = [](const Press&) {
    LastFn = LastFnCode::Gto;
    lblSeq = "GTO___";
    parVal.clear();
};
constexpr Action deleteDigit = [](const Press&) { DelDigit(); };
constexpr Action showPrefix = [](const Press&) {
    // In program mode this just drops the pending f: nothing is shown and no step is recorded.
    if (bPrgMode) {
        LastFn.clear();
        return;
    }
    Key4236();
    showWhileHeld();
};

// Per key, the rows in the order they are tried; the last row takes every other
// prefix code. A recorded step is the key code text on a last row, else the pending
// prefix code, "|" and the key code text.
constexpr Row kRows[] = {
    // Digits.
    act(kDigit, kGtoPoint, "#", collectGtoPoint),
    act(kDigit, kGto, "#", collectGto),
    rec(kDigit, kF, "Set Fix format to # decimals"),
    rec(0, kG, "Statistic mean"),
    rec(1, kG, "X Estimation"),
    rec(2, kG, "Y Estimation"),
    rec(3, kG, "Factorial"),
    rec(4, kG, "Date format, Day point Month year"),
    rec(5, kG, "Date format, Month point Day year"),
    rec(6, kG, "Weigthed mean"),
    rec(7, kG, "Set Begin mode"),
    rec(8, kG, "Set End mode"),
    act(9, kG, "Memory.", showMemory),
    rec(kDigit, kRclG, "#", recallDigit),
    rec(kDigit, kSto, "#"),
    rec(kDigit, kRcl, "#"),
    rec(kDigit, kAny, "#", enterDigit),

    // ON, f, g, STO, RCL and the point.
    act(41, kF, "Show Help view", showHelp),
    act(41, kG, "Show The Calculator's settings", showSettings),
    act(41, kAny, "Exit", quitApp).only(onKeyQuits),
    act(41, kAny, "", switchOnOff),
    act(42, kAny, "F functions", pressF),
    act(43, kAny, "G functions", pressG),
    pfx(44, kAny, "Store", LastFnCode::Sto, "STO_"),
    pfx(45, kAny, "Recall", LastFnCode::Rcl, "RCL_"),
    rec(48, kF, "Set Scientific format", setSci),
    rec(48, kG, "Standard deviation"),
    pfx(48, kGto, "point", LastFnCode::GtoPoint, "GTO.___"),
    pfx(48, kStoOnly, "point", LastFnCode::StoPoint, "STO 1_"),
    pfx(48, kRclOnly, "point", LastFnCode::RclPoint, "RCL 1_"),
    rec(48, kAny, "point"),

    // Top row.
    pfx(10, kSto, "Divide", "44|10", "STO÷_"),
    pfx(10, kRcl, "Divide", "45|10", "RCL÷_"),
    rec(10, kAny, "Divide"),
    rec(11, kF, "Amort"),
    rec(11, kG, "12 times"),
    rec(11, kSto, "Number of periods"),
    rec(11, kRcl, "Number of periods"),
    rec(11, kAny, "Number of periods"),
    rec(12, kF, "Simple interest"),
    rec(12, kG, "12 divide"),
    rec(12, kSto, "Interest rate"),
    rec(12, kRcl, "Interest rate"),
    rec(12, kAny, "Interest rate"),
    rec(13, kF, "Net Present Value"),
    rec(13, kG, "Initial Cash Flow"),
    rec(13, kSto, "Present Value"),
    rec(13, kRcl, "Present Value"),
    rec(13, kAny, "Present Value"),
    rec(14, kF, "Round"),
    rec(14, kG, "Cash Flow"),
    rec(14, kSto, "Payment"),
    rec(14, kRcl, "Payment"),
    rec(14, kAny, "Payment"),
    rec(15, kF, "Internal Rate of Return"),
    rec(15, kG, "Cash Flow Repetition"),
    rec(15, kSto, "Future Value"),
    rec(15, kRcl, "Future Value"),
    rec(15, kAny, "Future Value"),
    rec(16, kG, "Date"),
    rec(16, kAny, "Change sign"),

    // Second row.
    pfx(20, kSto, "Times", "44|20", "STOx_"),
    pfx(20, kRcl, "Times", "45|20", "RCLx_"),
    rec(20, kAny, "Times"),
    rec(21, kF, "Bond Price"),
    rec(21, kG, "Square root"),
    pfx(21, kSto, "Power", "44|21", "STO^_"),
    pfx(21, kRcl, "Power", "45|21", "RCL^_"),
    rec(21, kAny, "Power"),
    rec(22, kF, "Bond Yield to Maturity"),
    rec(22, kG, "Exponential"),
    rec(22, kAny, "Reciprocal"),
    rec(23, kF, "Straight Line Depreciation"),
    rec(23, kG, "Natural Logarithm"),
    rec(23, kAny, "Percent of Total"),
    rec(24, kF, "Sum of the years digits Depreciation"),
    rec(24, kG, "Fractional part"),
    rec(24, kAny, "Percent Change"),
    rec(25, kF, "Declining balance Depreciation"),
    rec(25, kG, "Integer part"),
    rec(25, kAny, "Percent"),
    rec(26, kG, "Number of Days"),
    rec(26, kStoOnly, "Odd Periods toggle"),
    rec(26, kAny, "Exponent"),

    // Bottom row.
    act(30, kF, "Decrease display brightness", dimmer),
    pfx(30, kSto, "Minus", "44|30", "STO-_"),
    pfx(30, kRcl, "Minus", "45|30", "RCL-_"),
    rec(30, kAny, "Minus"),
    act(31, kF, "Program mode", switchProgramMode),
    rec(31, kG, "Pause"),
    rec(31, kRclG, "Internal rate of return seed"),
    rec(31, kAny, "Program Run").inProgram("Program Stop"),
    rec(32, kF, "Clear Statistics"),
    act(32, kG, "Program step Back", backStep),
    act(32, kAny, "Program step Advance", singleStep),
    act(33, kF, "clear Program", clearProgram),
    act(33, kG, "Go to", startGto),
    rec(33, kAny, "Roll down"),
    rec(34, kF, "clear Financial registers"),
    rec(34, kG, "X less than Y?"),
    rec(34, kAny, "Swap X by Y"),
    rec(35, kF, "clear Registers"),
    rec(35, kG, "X equal 0?"),
    rec(35, kAny, "Delete digit", deleteDigit).inProgram("Clear display").only(deletesDigit),
    rec(35, kAny, "Clear display"),
    act(36, kF, "PREFIX", showPrefix),
    rec(36, kG, ""),
    rec(36, kAny, "Enter"),
    act(40, kF, "Increase display brightness", brighter),
    pfx(40, kSto, "Plus", "44|40", "STO+_"),
    pfx(40, kRcl, "Plus", "45|40", "RCL+_"),
    rec(40, kAny, "Plus"),
    rec(49, kG, "Sum minus"),
    rec(49, kRclOnly, "Sum"),
    rec(49, kAny, "Sum"),
};

// One more than the highest code in the table, 49. rowsByCode indexes by row.code without a check,
// so a row with a higher code needs a higher limit.
constexpr int kCodeLimit = 50;

bool matches(const Pending& pending, const std::string& lastFn)
{
    return pending.whole ? lastFn == pending.text : lastFn.starts_with(pending.text);
}

const std::array<std::vector<const Row*>, kCodeLimit>& rowsByCode()
{
    // Built once, on the first call. The pointers stay good because kRows has static storage, and
    // each list keeps the order of kRows, on which the first match depends.
    static const auto table = [] {
        std::array<std::vector<const Row*>, kCodeLimit> rows;
        for (const Row& row : kRows) {
            // A kDigit row is filed under all ten digits, among the rows of single digits: 4 meets
            // the f row, then its own g row, then the RCL g row.
            if (row.code == kDigit)
                for (int digit = 0; digit <= 9; ++digit)
                    rows[static_cast<std::size_t>(digit)].push_back(&row);
            else
                rows[static_cast<std::size_t>(row.code)].push_back(&row);
        }
        return rows;
    }();
    return table;
}

}  // namespace

void speak(const std::string& text)
{
    // The setting is tested here because switchOnOff and switchProgramMode call without looking at
    // it.
    if (Settings_Vars::bSpeak && !text.empty())
        Global_Variables::objSpeech->speak(text);
}

std::string recordedStep(const Row& row, const Press& press)
{
    // The pending prefix is dropped: f then CHS has no row of its own, falls to the last one and
    // is recorded as "16".
    if (row.isLastRow())
        return press.codeText;
    std::string prefix = Calculator::LastFn;
    // R.0 to R.9 are the only registers after the point: STO . n and RCL . n are
    // recorded as the plain STO n and RCL n that run mode executes.
    if (press.code >= 11 && press.code <= 15 && (prefix == "44|48" || prefix == "45|48"))
        prefix.resize(2);
    // With "44|48" pending, code 13 gives "44|13" and code 4 gives "44|48|4".
    return prefix + "|" + press.codeText;
}

const Row* findRow(int code, const std::string& lastFn)
{
    if (code < 0 || code >= kCodeLimit)
        return nullptr;
    // A row whose condition fails is passed over and the search goes on: with bOnKeyQuit off, a
    // plain press of key 41 skips Exit and reaches switchOnOff.
    for (const Row* row : rowsByCode()[static_cast<std::size_t>(code)])
        if (matches(row->pending, lastFn) && (row->when == nullptr || row->when()))
            return row;
    return nullptr;
}

}  // namespace Decoder::detail
