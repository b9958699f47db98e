/*
 * Checks the calculator's global state and the small engine services around it: number reading,
 * step lookup, sounds and error reports. The memory and the settings are each one value that can
 * be copied, compared and assigned whole, while the separate global names read and write the same
 * data. Modes, the pending prefix and the error report lie outside those two values and need their
 * own resetting. Most tests put the state out of its defaults, make one call and compare
 * everything that call may or may not touch. Output goes to recorders for tape, sound and speech,
 * which have to be emptied between rounds.
 */
#include "core_fixture.h"
#include "key_helper.h"

#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/global_methods.h"
#include "engine/number_text.h"
#include "engine/step_table.h"

using StateTest = CoreTest;

TEST_F(StateTest, InitMemoryGivesAFreshCalculator)
{
    // Part of the memory and some state outside it are moved off their defaults, so that the
    // checks show both what InitMemory() resets and what it leaves.
    Calculator::Stk = {1, 2, 3, 4, 5};
    Calculator::StoReg[42] = 7;
    Calculator::Nj[3] = 9;
    Calculator::PrgLst[5] = "36";
    Calculator::prgLine = 5;
    Calculator::bPrgMode = true;
    Calculator::LastFn = "42";
    Calculator::Fin->PV = 100;
    Calculator::Fin->Begin = true;
    Global_Variables::bError = true;

    Calculator::InitMemory();

    // Comparing the whole value covers members not named here. The checks after it pin the
    // defaults themselves, which a comparison with Memory{} alone would not do.
    EXPECT_EQ(Calculator::memory, Calculator::Memory{});
    EXPECT_EQ(Calculator::Stk, (std::array<double, 5>{0, 0, 0, 0, 0}));
    EXPECT_EQ(Calculator::StoReg[42], 0);
    // A fresh count is 1, not 0.
    EXPECT_EQ(Calculator::Nj[3], 1);
    EXPECT_EQ(Calculator::PrgLst[5], "");
    EXPECT_EQ(Calculator::prgLine, 0);
    EXPECT_EQ(Calculator::dspLine, "+0.00");
    EXPECT_TRUE(Calculator::bLift);
    EXPECT_EQ(Calculator::Fin->PV, 0);
    EXPECT_FALSE(Calculator::Fin->Begin);
    EXPECT_FALSE(Global_Variables::bError);
    // Modes and the pending prefix are not memory.
    EXPECT_TRUE(Calculator::bPrgMode);
    EXPECT_EQ(Calculator::LastFn, "42");
}

// Shows that a new memory can be prepared aside and put in place by one assignment, with no name
// left reading the old data.
TEST_F(StateTest, AStagedMemoryAppliedInOneAssignmentIsWhatEveryNameReads)
{
    Calculator::Memory staged = Calculator::memory;
    staged.Stk = {9, 1, 2, 3, 4};
    staged.StoReg[99] = 7;
    staged.Nj[5] = 12;
    staged.PrgLst[999] = "43|33|001";
    staged.prgLine = 999;
    staged.UndoStack = {"STK|1|5"};
    staged.editNum = "+5";
    staged.dspLine = "shown";
    staged.fin.PV = -100;
    staged.fin.Begin = true;
    staged.fin.Group = 3;
    staged.parVal = "4";
    staged.bEdit = true;
    staged.bLift = false;
    staged.bUndo = true;
    // Proves that the staged copy is independent of the live memory and that the comparison can
    // tell them apart; otherwise the equality below would mean little.
    EXPECT_NE(staged, Calculator::memory);

    Calculator::memory = staged;

    EXPECT_EQ(Calculator::memory, staged);
    EXPECT_EQ(Calculator::Stk, staged.Stk);
    EXPECT_EQ(Calculator::StoReg[99], 7);
    EXPECT_EQ(Calculator::Nj[5], 12);
    EXPECT_EQ(Calculator::PrgLst[999], "43|33|001");
    EXPECT_EQ(Calculator::prgLine, 999);
    EXPECT_EQ(Calculator::UndoStack, staged.UndoStack);
    EXPECT_EQ(Calculator::editNum, "+5");
    EXPECT_EQ(Calculator::dspLine, "shown");
    // The assignment copies into the existing object, so Fin must still point at the member inside
    // it and not at the staged copy.
    EXPECT_EQ(Calculator::Fin, &Calculator::memory.fin);
    EXPECT_EQ(Calculator::Fin->PV, -100);
    EXPECT_TRUE(Calculator::Fin->Begin);
    EXPECT_EQ(Calculator::Fin->Group, 3);
    EXPECT_EQ(Calculator::parVal, "4");
    EXPECT_TRUE(Calculator::bEdit);
    EXPECT_FALSE(Calculator::bLift);
    EXPECT_TRUE(Calculator::bUndo);
}

TEST_F(StateTest, AStagedSettingsValueAppliedInOneAssignmentIsWhatEveryNameReads)
{
    namespace S = Settings_Vars;
    // The same scheme as for the memory: change a copy, assign it once, then read every setting
    // back through its own name.
    S::Settings staged = S::settings;
    staged.bClickSnd = staged.bEffSnd = staged.bHilight = false;
    staged.bDecPer = staged.bDelDigit = staged.bFast = staged.bOnKeyQuit = true;
    staged.bPrgIns = staged.bSpeak = staged.bTrace = true;
    staged.decSep = ",";
    staged.thSep = ".";
    staged.fDate = "Y.MD";
    staged.fixMode = "ENG";
    staged.iClickVol = 10;
    staged.iDspBrth = 3;
    staged.iEffVol = 20;
    staged.nDecs = 5;
    staged.nDigits = 14;
    staged.keyAsciiEquiv = {{32, 5}};

    S::settings = staged;

    EXPECT_EQ(S::settings, staged);
    // Three flags were switched off and seven on, and the list follows that order, so a name tied
    // to a flag of the other group shows up as a mismatch.
    EXPECT_EQ((std::vector<bool>{S::bClickSnd, S::bEffSnd, S::bHilight, S::bDecPer, S::bDelDigit, S::bFast,
                                 S::bOnKeyQuit, S::bPrgIns, S::bSpeak, S::bTrace}),
              (std::vector<bool>{false, false, false, true, true, true, true, true, true, true}));
    // Joined, the four texts must read "," then "." then "Y.MD" then "ENG", so swapped separators
    // would show as well.
    EXPECT_EQ(S::decSep + S::thSep + S::fDate + S::fixMode, ",.Y.MDENG");
    EXPECT_EQ((std::vector<std::int64_t>{S::iClickVol, S::iDspBrth, S::iEffVol, S::nDecs, S::nDigits}),
              (std::vector<std::int64_t>{10, 3, 20, 5, 14}));
    EXPECT_EQ(S::keyAsciiEquiv, staged.keyAsciiEquiv);
}

TEST_F(StateTest, TheFixtureResetsThroughTheTwoValuesAndTheModes)
{
    // Leaves both numbers on the stack and program mode on, which gives resetState() something to
    // undo in the memory and in the modes.
    keys("1 ENTER 2 f P/R");
    Settings_Vars::nDecs = 4;
    Calculator::bPrgRun = Calculator::bPause = true;
    Calculator::lblSeq = "STO_";
    Global_Methods::setError("title", "detail");
    Global_Variables::bPrint = Global_Variables::bOFF = Global_Variables::buUpEvent = true;
    Global_Variables::bWinTape = Global_Variables::bWinMem = true;
    Global_Variables::maxIteration = 3;
    // Stops the test if the keys did not switch the mode on, since the check after the reset would
    // then prove nothing.
    ASSERT_TRUE(Calculator::bPrgMode);

    resetState();

    EXPECT_EQ(Calculator::memory, Calculator::Memory{});
    EXPECT_EQ(Settings_Vars::settings, Settings_Vars::Settings{});
    EXPECT_EQ((std::vector<bool>{Calculator::bPrgMode, Calculator::bPrgRun, Calculator::bPause,
                                 Global_Variables::bError, Global_Variables::bPrint, Global_Variables::bOFF,
                                 Global_Variables::buUpEvent, Global_Variables::bWinTape,
                                 Global_Variables::bWinMem}),
              std::vector<bool>(9, false));
    // The joined text is empty only if all four parts are.
    EXPECT_EQ(Calculator::LastFn + Calculator::lblSeq + Global_Variables::errTitle + Global_Variables::errMsg,
              "");
    // The iteration limit is neither a mode nor a setting, but a test that lowers it must not
    // affect the next one.
    EXPECT_EQ(Global_Variables::maxIteration, 2000);
}

// Both calls shift the levels regardless of bLift, so callers have to look at the flag themselves
// before they lift. LSTx stays out of the shift.
TEST_F(StateTest, LiftAndDropMoveTheStackWithoutLookingAtTheLiftFlag)
{
    stack(1, 2, 3, 4);
    LastX() = 9;
    Calculator::bLift = false;
    Calculator::DropStack();
    // The old X is lost and T is copied down, so 4 now stands in both Z and T.
    EXPECT_EQ(Calculator::Stk, (std::array<double, 5>{9, 2, 3, 4, 4}));

    stack(1, 2, 3, 4);
    Calculator::LiftStack();
    // Lifting copies X into Y and keeps it in X, ready to be overwritten by a new value. The old
    // T, 4, is lost.
    EXPECT_EQ(Calculator::Stk, (std::array<double, 5>{9, 1, 1, 2, 3}));
    EXPECT_FALSE(Calculator::bLift);
}

TEST_F(StateTest, PasteIntoXLiftsAsANewEntryAndPrintsOneLine)
{
    using Stack = std::array<double, 5>;  // LSTx, X, Y, Z, T
    // With lift on, 2.5 pushes 1 up to Y; with lift off it replaces the 1. A pending operation
    // also makes the value replace X, although lift is on. Without a number the stack stays as it
    // was, no line is printed and sound -1 plays, at the default effect volume of 50.
    const struct {
        bool lift;
        bool pending;
        std::optional<double> value;
        Stack after;
        std::vector<TapeRow> rows;
        std::vector<std::pair<int, int>> sounds;
    } cases[] = {
        {true, false, 2.5, {9, 2.5, 1, 2, 3}, {{"Paste", " 2.50"}}, {}},
        {false, false, 2.5, {9, 2.5, 2, 3, 4}, {{"Paste", " 2.50"}}, {}},
        {true, true, -7, {9, -7, 2, 3, 4}, {{"Paste", "-7.00"}}, {}},
        {true, false, std::nullopt, {9, 1, 2, 3, 4}, {}, {{-1, 50}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "lift " << c.lift << ", pending " << c.pending << ", "
                                        << (c.value ? std::to_string(*c.value) : "no number"));
        // Resets settings as well as memory, so the volume expected for the refused paste does not
        // depend on earlier cases. The flags under test are set after it because it would
        // overwrite them.
        resetState();
        stack(1, 2, 3, 4);
        LastX() = 9;
        Global_Variables::bPrint = true;
        Calculator::bLift = c.lift;
        Calculator::bPending = c.pending;
        tape.rows.clear();
        sound.played.clear();
        Calculator::pasteIntoX(c.value);
        EXPECT_EQ(Calculator::Stk, c.after);
        EXPECT_EQ(tape.rows, c.rows);
        EXPECT_EQ(sound.played, c.sounds);
    }
    // No line while printing is off.
    tape.rows.clear();
    Global_Variables::bPrint = false;
    Calculator::pasteIntoX(1);
    EXPECT_TRUE(tape.rows.empty());
}

// Ending an entry clears the edit and undo flags, the argument and the prefix, and turns lift on
// so that the next number pushes X up. The typed text and X itself stay.
TEST_F(StateTest, EndOfEditingClosesTheSequence)
{
    Calculator::bEdit = true;
    Calculator::bUndo = true;
    Calculator::bLift = false;
    Calculator::parVal = "5";
    Calculator::LastFn = "44";
    Calculator::editNum = "+12";
    X() = 12;
    Calculator::EndOfEditing();
    EXPECT_FALSE(Calculator::bEdit);
    EXPECT_FALSE(Calculator::bUndo);
    EXPECT_TRUE(Calculator::bLift);
    EXPECT_EQ(Calculator::parVal, "");
    EXPECT_EQ(Calculator::LastFn, "");
    EXPECT_EQ(Calculator::editNum, "+12");
    EXPECT_EQ(X(), 12);
    // Outside program mode the display shows X with two decimals, padded with blanks on the right.
    EXPECT_EQ(Calculator::dspLine, " 12.00     ");
}

TEST_F(StateTest, EndOfEditingInProgramModeShowsAndPrintsTheCurrentStep)
{
    Calculator::PrgLst[5] = "36";
    Calculator::prgLine = 5;
    Calculator::bPrgMode = true;
    Calculator::bPrgRun = true;  // program mode alone decides
    printing();
    Calculator::EndOfEditing();
    // In program mode the display shows the line number in three digits and then the code stored
    // there, not X. With printing on, the same call adds one tape row.
    EXPECT_EQ(Calculator::dspLine, "+005,     36");
    EXPECT_EQ(tape.rows.size(), 1u);
}

TEST_F(StateTest, UndoListKeepsTheNewestThousandRecords)
{
    // Records 0 to 1004 are added, five more than fit, so 0 to 4 fall off the front and 5 becomes
    // the oldest.
    for (int k = 0; k < 1005; ++k)
        Calculator::addUndoRecord("DEL|" + std::to_string(k));
    // An ASSERT, because front() and back() below must not be called on an empty list.
    ASSERT_EQ(Calculator::UndoStack.size(), 1000u);
    EXPECT_EQ(Calculator::UndoStack.front(), "DEL|5");
    EXPECT_EQ(Calculator::UndoStack.back(), "DEL|1004");
}

// The trace flag is the one setting that survives. The two window flags are reset too, although
// they are not part of the Settings value.
TEST_F(StateTest, InitSettingsRestoresDefaultsButTrace)
{
    Settings_Vars::bTrace = true;
    Settings_Vars::iEffVol = 9;
    Settings_Vars::keyAsciiEquiv = {{32, 5}};
    Global_Variables::bWinTape = Global_Variables::bWinMem = true;
    Settings_Vars::InitSettings();
    Settings_Vars::Settings defaults;
    defaults.bTrace = true;
    EXPECT_EQ(Settings_Vars::settings, defaults);
    EXPECT_TRUE(Settings_Vars::bTrace);
    EXPECT_EQ(Settings_Vars::iEffVol, 50);
    EXPECT_FALSE(Global_Variables::bWinTape);
    EXPECT_FALSE(Global_Variables::bWinMem);
    const auto& keys = Settings_Vars::keyAsciiEquiv;
    // The key map is replaced, not merged: the entry for 32 made above is gone and the 39 default
    // entries are back. Codes 82 and 114 lead to different keys.
    EXPECT_EQ(keys.size(), 39u);
    EXPECT_EQ(keys.at(82), 25);
    EXPECT_EQ(keys.at(114), 36);
    EXPECT_EQ(keys.at(13), 30);
    EXPECT_EQ(keys.count(32), 0u);
}

TEST_F(StateTest, SettingsOutOfRangeAreReadClamped)
{
    // Decimals are kept within 0 to 9 and digits within 10 to 16, so -3 reads as 0 and 40 as 16,
    // while 4 and 12 pass unchanged. The limits are applied by decimals() and digits(), so code
    // that reads nDecs or nDigits directly gets the raw value.
    const struct {
        std::int64_t decs, digits;
        int wantDecs, wantDigits;
    } cases[] = {{-3, 2, 0, 10}, {12, 40, 9, 16}, {4, 12, 4, 12}};
    for (const auto& c : cases) {
        Settings_Vars::nDecs = c.decs;
        Settings_Vars::nDigits = c.digits;
        EXPECT_EQ(Settings_Vars::decimals(), c.wantDecs);
        EXPECT_EQ(Settings_Vars::digits(), c.wantDigits);
    }
}

TEST(NumberText, IntegerReadingSaturatesAndTruncates)
{
    // Fractions are cut toward zero, so "-5.9" gives -5 and not -6. Values beyond 64 bits stop at
    // the nearest limit, and text that is no number, "nan" included, gives 0.
    const struct {
        const char* text;
        std::int64_t want;
        // clang-format off
    } cases[] = {
        {"", 0}, {"abc", 0}, {"005", 5}, {"5.9", 5}, {"-5.9", -5}, {"1e30", INT64_MAX},
        {"-1e30", INT64_MIN}, {"99999999999999999999999", INT64_MAX}, {"nan", 0}, {"+7", 7},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(NumberText::parseInteger(c.text), c.want) << c.text;
}

TEST(NumberText, NumberReadingTakesOnlyDigitsAndAPoint)
{
    const double inf = std::numeric_limits<double>::infinity();
    // An unfinished entry is valid input: a sign without digits is 0, and "+12.E+03" is 12000. The
    // words "inf" and "nan" are not read as numbers, yet "1e400" overflows to infinity. An
    // exponent too long for an integer still has to go the right way, to zero or to infinity, and
    // "1e-310" must survive as a subnormal value.
    const struct {
        const char* text;
        double want;
        // clang-format off
    } cases[] = {
        {"", 0}, {"+", 0}, {"-", 0}, {"+.", 0}, {"+E+00", 0}, {"+.E+00", 0}, {"+12.", 12},
        {"+12.E+03", 12000}, {"+3.25E-07", 3.25e-7}, {"-.5", -0.5}, {" 7", 7}, {"abc", 0},
        {"inf", 0}, {"-infinity", 0}, {"nan", 0}, {"1e400", inf}, {"-1e400", -inf},
        // Too small for a double is zero, not infinity.
        {"1e-400", 0}, {"-123456e-330", 0}, {"0.0000001e-320", 0}, {"1e-99999999999999999999", 0},
        {"1e99999999999999999999", inf}, {"1e-310", 1e-310},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(NumberText::parseNumber(c.text), c.want) << c.text;
    EXPECT_EQ(NumberText::parseInteger("1e-400"), 0);
}

TEST(NumberText, ShortestTextReadsBack)
{
    // The comparison is exact, so the text has to carry enough digits to give back the same
    // double, 0.1 included.
    for (double v : {0.1, -123.456, 1e-300, 6.02214076e23})
        EXPECT_EQ(NumberText::parseNumber(NumberText::shortest(v)), v);
}

TEST(StepTable, UnknownStepsHaveNoHandler)
{
    // kNoField marks a missing field. A known first code is not enough: 42|35 is a step but 42|99
    // is none. The last call passes 1048576, and a code that large must also give null.
    EXPECT_EQ(Calculator::findStepHandler(1, 2, Calculator::kNoField), nullptr);
    EXPECT_EQ(Calculator::findStepHandler(17, Calculator::kNoField, Calculator::kNoField), nullptr);
    EXPECT_EQ(Calculator::findStepHandler(42, 99, Calculator::kNoField), nullptr);
    EXPECT_EQ(Calculator::findStepHandler(1 << 20, 0, 0), nullptr);
}

TEST_F(StateTest, SoundsFollowTheirSettingsAndVolumes)
{
    // Numbers 0 and 1 follow the click setting and its volume; 2, 3 and 5 follow the effect
    // setting and the other volume. An unknown number such as 7 plays as the error sound, -1.
    const struct {
        std::int64_t number;
        bool click, effects;
        // Volumes are 64 bits wide and have to be limited before they are narrowed. 4294967346 is
        // 2^32 + 50 and would come out as 50 if it were cut to 32 bits first; it must give 100.
        // Its negative counterpart, -2^32 + 50, must give 0.
        std::int64_t clickVolume, effectVolume;
        std::vector<std::pair<int, int>> played;
    } cases[] = {
        {0, true, true, 70, 40, {{0, 70}}},
        {1, true, false, 70, 40, {{1, 70}}},
        {0, false, true, 70, 40, {}},
        {1, false, true, 0, 40, {}},
        {2, true, true, 70, 40, {{2, 40}}},
        {3, false, true, 70, 40, {{3, 40}}},
        {5, false, true, 70, 40, {{5, 40}}},
        {6, true, false, 70, 40, {}},
        {4, true, false, 70, 40, {}},
        // The error sound plays whatever the effect setting, at the effect volume.
        {-1, true, false, 70, 40, {{-1, 40}}},
        {7, false, false, 70, 40, {{-1, 40}}},
        // Volumes outside 0 to 100 never reach the player.
        {0, true, true, 250, 40, {{0, 100}}},
        {0, true, true, 4294967346, 40, {{0, 100}}},
        {-1, true, true, 70, -4294967246, {{-1, 0}}},
    };
    for (const auto& c : cases) {
        sound.played.clear();
        Settings_Vars::bClickSnd = c.click;
        Settings_Vars::bEffSnd = c.effects;
        Settings_Vars::iClickVol = c.clickVolume;
        Settings_Vars::iEffVol = c.effectVolume;
        Global_Methods::PlaySound(c.number);
        EXPECT_EQ(sound.played, c.played) << c.number << " click " << c.click << " effects " << c.effects;
    }
}

namespace {

// A dialog that notes what had happened by the time it was shown, and raises a new
// report while it is open, as a timer tick might.
struct WitnessDialogs : IDialogs {
    // Not owned, and must be set before showError() runs, which reads through it without a check.
    const RecordingSpeech* speech = nullptr;
    std::vector<std::string> shown;
    std::size_t spokenBefore = 0;
    // Starts as true, so the expectation of false also fails if the dialog was never shown.
    bool errorWhileShown = true;
    void showError(const std::string& message) override
    {
        shown.push_back(message);
        // The number of texts spoken by now tells whether speech came before the box or after it.
        spokenBefore = speech->spoken.size();
        errorWhileShown = Global_Variables::bError;
        // If the caller cleared the error flag only after the box had closed, this new report
        // would be lost.
        Global_Methods::setError("ERROR: raised meanwhile", "detail");
    }
    void showMessage(const std::string&) override {}
};

}  // namespace

TEST_F(StateTest, ErrorReportIsTakenThenPrintedSpokenAndShown)
{
    // The second round switches printing and speech off: the box must still appear, with nothing
    // on the tape and nothing spoken.
    for (const bool on : {true, false}) {
        tape.rows.clear();
        speech.spoken.clear();
        WitnessDialogs witness;
        witness.speech = &speech;
        Global_Variables::objDialogs = &witness;
        printing(on);
        Settings_Vars::bSpeak = on;
        Global_Methods::setError("ERROR: '÷' operation", "Division by 0.0");

        Global_Methods::ShowErrorMessage();

        // Title and detail are joined by a line break, and the box and the speech get the same
        // text.
        const std::string message = "ERROR: '÷' operation\nDivision by 0.0";
        EXPECT_EQ(witness.shown, (std::vector<std::string>{message}));
        EXPECT_FALSE(witness.errorWhileShown);
        // The report raised while the box was open is still pending.
        EXPECT_TRUE(Global_Variables::bError);
        EXPECT_EQ(Global_Variables::errTitle, "ERROR: raised meanwhile");
        // Showing a report plays no sound, in either round.
        EXPECT_TRUE(sound.played.empty());
        if (on) {
            // The tape gets only the title, set between asterisks, without the detail.
            EXPECT_EQ(tape.rows, (std::vector<TapeRow>{{"*ERROR: '÷' operation*", ""}}));
            EXPECT_EQ(speech.spoken, (std::vector<std::string>{message}));
            EXPECT_EQ(witness.spokenBefore, 1u);
        } else {
            EXPECT_TRUE(tape.rows.empty());
            EXPECT_TRUE(speech.spoken.empty());
        }
    }
}
