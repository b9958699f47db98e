// The press and release frame, the prefix states and the rows that act the same in
// both modes: ON, f, g, STO, RCL, GTO, the key-up actions and the brightness keys.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core_fixture.h"
#include "decoder/decoder.h"
#include "decoder/key_codes.h"
#include "decoder/prefix_keys.h"
#include "engine/display_line.h"
#include "engine/program_text.h"
#include "key_helper.h"

using KeyHelper::keyIndex;
using KeyHelper::press;
using KeyHelper::release;

namespace {

// Presses keys through the decoder and checks both the calculator's static state and the calls
// recorded by the fake face, sound, speech, dialogs and app. A test sets that state, enters the
// keys that lead up to the case, then uses keys() for whole strokes or press() and release() apart
// when it matters which half does the work. Most checks read LastFn for the pending prefix, lblSeq
// for its text and PrgLst for recorded steps. The state outlives a single key sequence, so table
// tests call fresh() before each row and set the mode after it.
class DecoderFrame : public CoreTest {
protected:
    // Sets the flag directly instead of keying f P/R, so prgLine stays as it was; a test that
    // depends on the line must set it too.
    static void programMode(bool on = true) { Calculator::bPrgMode = on; }
    // A new calculator and empty fakes, for each case of a table.
    void fresh()
    {
        // Replacing the fakes also drops callbacks such as app.whenOpening, which may refer to
        // locals of a loop pass that has ended.
        face = {};
        sound = {};
        speech = {};
        dialogs = {};
        app = {};
        // GoogleTest calls SetUp() once per test, not once per table row, so it is called again
        // here.
        SetUp();
    }
    void speaking()
    {
        // Clearing the list means a test sees only what is spoken from here on.
        Settings_Vars::bSpeak = true;
        speech.spoken.clear();
    }
};

TEST_F(DecoderFrame, KeyIndexTableGivesEveryKeyItsCode)
{
    // The samples sit where the codes jump: index 16 has code 16 but 17 has 20, and 36 has 45 but
    // 37 has 48. Each pair is checked in both directions.
    const std::vector<std::pair<int, int>> samples = {{0, 0},   {9, 9},   {10, 10}, {16, 16}, {17, 20},
                                                      {23, 26}, {24, 30}, {30, 36}, {31, 40}, {32, 41},
                                                      {36, 45}, {37, 48}, {38, 49}};
    for (auto [index, code] : samples) {
        EXPECT_EQ(Decoder::keyCode(index), code) << index;
        EXPECT_EQ(Decoder::keyIndexOf(code), index) << code;
    }
    // Valid indexes run from 0 to 38. Code 46 lies in the gap between 45 and 48, so it belongs to
    // no key; -1 is the answer for a bad index and for a bad code.
    EXPECT_EQ(Decoder::keyCode(-1), -1);
    EXPECT_EQ(Decoder::keyCode(39), -1);
    EXPECT_EQ(Decoder::keyIndexOf(46), -1);
}

TEST_F(DecoderFrame, IndexOutsideTheKeysIsIgnoredByPressAndRelease)
{
    // Values that a real stroke would change: a press clears lblSeq, and a release clears
    // buUpEvent and reports bError in a dialog. Finding them untouched shows that both calls
    // return before doing any work.
    Calculator::lblSeq = "STO_";
    Calculator::LastFn = "44";
    Global_Variables::buUpEvent = true;
    Global_Variables::bError = true;
    // The 64-bit extremes catch a range check made after narrowing: cut to 32 bits, INT64_MIN
    // becomes 0, which is a valid key.
    for (std::int64_t index :
         {std::int64_t{-1}, std::int64_t{39}, std::int64_t{1000}, INT64_MIN, INT64_MAX}) {
        Decoder::kbdDown(index);
        Decoder::kbdUp(index);
    }
    EXPECT_TRUE(sound.played.empty());
    EXPECT_TRUE(face.keys.empty());
    EXPECT_EQ(face.updates, 0);
    EXPECT_EQ(face.keyboardRedraws, 0);
    EXPECT_TRUE(dialogs.errors.empty());
    EXPECT_EQ(Calculator::lblSeq, "STO_");
    EXPECT_EQ(Calculator::LastFn, "44");
    EXPECT_TRUE(Global_Variables::buUpEvent);
}

TEST_F(DecoderFrame, PressDuringARunOnlyStopsTheRun)
{
    // The running flag is tested before the click, the key drawing and the clearing of lblSeq, so
    // the GTO text must survive the press.
    Calculator::bPrgRun = true;
    Calculator::lblSeq = "GTO___";
    press("5");
    EXPECT_FALSE(Calculator::bPrgRun);
    EXPECT_TRUE(sound.played.empty());
    EXPECT_TRUE(face.keys.empty());
    EXPECT_EQ(Calculator::lblSeq, "GTO___");
    EXPECT_FALSE(Calculator::bEdit);
    EXPECT_EQ(X(), 0.0);

    release("5");  // the release runs in full
    // The release does not know that its press was used up by the stop, so the key is drawn up
    // although it was never drawn down.
    EXPECT_EQ(face.updates, 1);
    EXPECT_EQ(face.keys, (std::vector<std::pair<int, bool>>{{5, false}}));
}

TEST_F(DecoderFrame, PressClicksDrawsTheKeyAndReleaseRenewsTheFace)
{
    Calculator::lblSeq = "STO_";
    press("x<>y");
    EXPECT_EQ(sound.played.size(), 1u);
    // Sound 0 is the press click; a release that has a key-up action plays sound 1 instead, as the
    // SST test shows.
    EXPECT_EQ(sound.played[0].first, 0);
    EXPECT_EQ(Calculator::lblSeq, "");
    EXPECT_EQ(face.keys, (std::vector<std::pair<int, bool>>{{keyIndex("x<>y"), true}}));
    EXPECT_EQ(face.updates, 0);

    release("x<>y");
    EXPECT_EQ(sound.played.size(), 1u) << "no release sound without a key-up action";
    EXPECT_EQ(face.keys.back(), std::make_pair(keyIndex("x<>y"), false));
    EXPECT_EQ(face.updates, 1);

    // The count stays at the one click from before, so this second stroke was silent.
    Settings_Vars::bClickSnd = false;
    keys("x<>y");
    EXPECT_EQ(sound.played.size(), 1u);
}

// Which presses repaint the keyboard picture before the release.
TEST_F(DecoderFrame, PressEndsAtOnceOrWithTheRepaint)
{
    struct Case {
        const char* before;
        const char* key;
        bool program;
        bool repaint;
    };
    // The same key can differ by mode and by prefix: 5 alone repaints in run mode but not in
    // program mode, and 5 that completes STO does not repaint even in run mode.
    const std::vector<Case> cases = {
        {"", "5", false, true},     {"", "5", true, false},        {"", "CLx", false, true},
        {"", "CLx", true, false},   {"", ".", true, true},         {"", "+", true, true},
        {"", "SST", false, true},   {"", "f", false, true},        {"", "g", true, true},
        {"", "STO", false, true},   {"", "RCL", true, true},       {"", "ON", false, true},
        {"STO", "5", false, false}, {"f", "n", true, false},       {"g", "RDN", false, false},
        {"STO", "/", false, false}, {"g RDN", "1", false, false},  {"f", "ON", false, true},
        {"f", "-", false, false},   {"RCL g", "R/S", true, false},
    };
    for (const Case& c : cases) {
        fresh();
        programMode(c.program);
        keys(c.before);
        // The prefix keys may have repainted already; from here only the press under test counts.
        face.keyboardRedraws = 0;
        press(c.key);
        EXPECT_EQ(face.keyboardRedraws, c.repaint ? 1 : 0)
            << c.before << " " << c.key << " program " << c.program;
        release(c.key);
    }
}

TEST_F(DecoderFrame, FAndGOperationsChangeOnlyLastFn)
{
    // Each row holds LastFn before, after f and after g. Repeating a prefix cancels it, and
    // otherwise f replaces whatever was pending. g is added to a pending RCL, so 45 becomes 45|43,
    // but a second g drops the RCL and leaves 43.
    const std::vector<std::tuple<const char*, const char*, const char*>> cases = {
        {"", "42", "43"},   {"42", "", "43"},      {"43", "42", ""},    {"45", "42", "45|43"},
        {"44", "42", "43"}, {"45|43", "42", "43"}, {"TVM", "42", "43"}, {"43|33", "42", "43"},
    };
    for (auto [before, afterF, afterG] : cases) {
        Calculator::LastFn = before;
        Calculator::Key42();
        EXPECT_EQ(Calculator::LastFn, afterF) << before;
        // Key42 has just changed LastFn, so the starting value is put back for Key43.
        Calculator::LastFn = before;
        Calculator::Key43();
        EXPECT_EQ(Calculator::LastFn, afterG) << before;
    }
}

// Prefix keys, operators after STO and RCL, and the GTO digits: nothing is
// recorded, and both modes end in the same prefix and annunciator.
TEST_F(DecoderFrame, PrefixSequencesInBothModes)
{
    // One row: the keys, then the expected LastFn and lblSeq. In "RCL g -", RCL gives 45, g makes
    // it 45|43, and the minus replaces the 43, leaving 45|30. GTO digits appear only in the text:
    // after "g RDN 0 1" LastFn is still 43|33.
    struct Case {
        const char* keys;
        const char* pending;
        const char* annunciator;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"f", "42", "FIX _"},          {"f f", "", ""},               {"g", "43", ""},
        {"g g", "", ""},               {"f g", "43", ""},             {"g f", "42", "FIX _"},
        {"STO f", "42", "FIX _"},      {"STO", "44", "STO_"},         {"RCL", "45", "RCL_"},
        {"STO RCL", "45", "RCL_"},     {"RCL g", "45|43", "RCL G _"}, {"RCL g g", "43", ""},
        {"STO /", "44|10", "STO÷_"},   {"RCL /", "45|10", "RCL÷_"},   {"STO / *", "44|20", "STOx_"},
        {"RCL *", "45|20", "RCLx_"},   {"STO y^x", "44|21", "STO^_"}, {"RCL y^x", "45|21", "RCL^_"},
        {"STO -", "44|30", "STO-_"},   {"RCL g -", "45|30", "RCL-_"}, {"STO +", "44|40", "STO+_"},
        {"RCL g +", "45|40", "RCL+_"}, {"STO / -", "44|30", "STO-_"}, {"STO .", "44|48", "STO 1_"},
        {"RCL .", "45|48", "RCL 1_"},  {"STO . /", "44|10", "STO÷_"}, {"RCL g /", "45|10", "RCL÷_"},
        {"f STO", "44", "STO_"},       {"g RDN", "43|33", "GTO___"},  {"g RDN .", "43|33|48", "GTO.___"},
        {"g RDN 0", "43|33", "GTO 0__"}, {"g RDN 0 1", "43|33", "GTO 01_"},
        {"g RDN . 0", "43|33|48", "GTO .0__"}, {"g RDN . 0 1", "43|33|48", "GTO .01_"},
        {"g RDN 0 .", "43|33|48", "GTO.___"},
    };
    // clang-format on
    for (bool program : {false, true}) {
        for (const Case& c : cases) {
            fresh();
            programMode(program);
            keys(c.keys);
            EXPECT_EQ(Calculator::LastFn, c.pending) << c.keys << " program " << program;
            EXPECT_EQ(Calculator::lblSeq, c.annunciator) << c.keys << " program " << program;
            EXPECT_EQ(Calculator::PrgLst[1], "") << c.keys;
        }
    }
}

// The pending operation is in LastFn and its text in lblSeq, and they live differently: each press
// clears the text, and the prefix keys write it anew.
TEST_F(DecoderFrame, AnnunciatorTextLastsUntilTheNextPress)
{
    keys("STO");
    EXPECT_EQ(Calculator::lblSeq, "STO_");
    press("ON");  // off: the prefix stays, its text does not
    EXPECT_EQ(Calculator::lblSeq, "");
    EXPECT_EQ(Calculator::LastFn, "44");
}

TEST_F(DecoderFrame, AbandonedGtoLeavesNoDigitsForTheNextOne)
{
    keys("g GTO 1 f f g GTO 2 3");
    EXPECT_EQ(Calculator::LastFn, "43|33");
    EXPECT_EQ(Calculator::lblSeq, "GTO 23_");
    keys("4");
    EXPECT_EQ(Calculator::prgLine, 234);
    EXPECT_EQ(Calculator::LastFn, "");
    EXPECT_EQ(Calculator::parVal, "");

    programMode();
    Calculator::prgLine = 0;
    keys("g GTO 9 RDN g GTO 0 1 2");
    EXPECT_EQ(Calculator::PrgLst[1], "33") << "R↓ abandons the GTO and rolls";
    EXPECT_EQ(Calculator::PrgLst[2], "43|33|012");
}

TEST_F(DecoderFrame, GtoRunsInRunModeAndIsRecordedInProgramMode)
{
    keys("g GTO 0 1 2");
    EXPECT_EQ(Calculator::prgLine, 12);
    keys("g GTO . 0 3 4");
    EXPECT_EQ(Calculator::prgLine, 34);

    programMode();
    Calculator::prgLine = 5;
    keys("g GTO 0 0 7");
    EXPECT_EQ(Calculator::PrgLst[6], "43|33|007");
    EXPECT_EQ(Calculator::prgLine, 6);
    keys("g GTO . 0 2 0");  // moves the pointer, records nothing
    EXPECT_EQ(Calculator::prgLine, 20);
    EXPECT_EQ(Calculator::PrgLst[7], "");
    EXPECT_EQ(Calculator::PrgLst[21], "");
}

TEST_F(DecoderFrame, OnSwitchesOffAndOnAndKeepsThePendingPrefix)
{
    speaking();
    keys("12 STO ON");
    EXPECT_TRUE(Global_Variables::bOFF);
    EXPECT_EQ(app.menuBar, std::vector<bool>{false});
    EXPECT_EQ(speech.spoken.back(), "OFF");

    sound.played.clear();
    face.keys.clear();
    // Each of the three presses clicks but draws nothing, and none may replace the pending STO or
    // change X.
    keys("7 + f");  // ignored while off: only the click
    EXPECT_EQ(sound.played.size(), 3u);
    EXPECT_TRUE(face.keys.size() == 3u && !face.keys[0].second) << "only the releases draw";
    EXPECT_EQ(Calculator::LastFn, "44");
    EXPECT_EQ(X(), 12.0);

    keys("ON");
    EXPECT_FALSE(Global_Variables::bOFF);
    EXPECT_EQ(app.menuBar, (std::vector<bool>{false, true}));
    EXPECT_EQ(speech.spoken.back(), "ON");
    EXPECT_EQ(Calculator::LastFn, "44");
    // The digit completes the STO keyed before switching off, which proves that the prefix still
    // works and is not merely still stored.
    keys("3");
    EXPECT_EQ(Calculator::StoReg[3], 12.0);
}

TEST_F(DecoderFrame, OnQuitsWithTheQuitSetting)
{
    Settings_Vars::bOnKeyQuit = true;
    speaking();
    programMode();
    keys("RCL ON");
    EXPECT_EQ(app.quits, 1);
    EXPECT_FALSE(Global_Variables::bOFF);
    EXPECT_EQ(Calculator::LastFn, "45");
    EXPECT_EQ(speech.spoken.back(), "Exit");
    // The fake app only counts the quit, so the test can go on. f replaces the pending RCL, and ON
    // then belongs to f instead of quitting.
    keys("f ON");
    EXPECT_EQ(app.quits, 1) << "f ON never quits";
    EXPECT_FALSE(Global_Variables::bOFF);
}

TEST_F(DecoderFrame, FOnAndGOnEndTheSequenceThenOpenTheirWindow)
{
    for (bool program : {false, true}) {
        fresh();
        speaking();
        programMode(program);
        Calculator::prgLine = 0;
        keys("12 f");
        const int on = keyIndex("ON");
        // The digits and f have drawn already; an empty face leaves only what ON does.
        face = {};
        // A modal window takes the release: the lit keyboard must be gone before it.
        int redrawsAtOpen = -1;
        // Samples the repaint count at the moment the window opens; a value still at -1 would mean
        // that it never opened.
        app.whenOpening = [&] { redrawsAtOpen = face.keyboardRedraws; };
        press("ON");
        EXPECT_EQ(redrawsAtOpen, 1);
        EXPECT_EQ(app.urls, std::vector<std::string>{Global_Variables::appWebPage});
        // The key is drawn down and up within the press, since the release may never arrive once
        // the window is open.
        EXPECT_EQ(face.keys, (std::vector<std::pair<int, bool>>{{on, true}, {on, false}}));
        EXPECT_EQ(face.updates, 1) << "the face is renewed at the press";
        EXPECT_EQ(speech.spoken.back(), "Show Help view");
        EXPECT_FALSE(Calculator::bEdit);
        EXPECT_EQ(Calculator::LastFn, "");
        release("ON");

        face.keyboardRedraws = 0;
        redrawsAtOpen = -1;
        keys("g");
        // g repaints on its own press, so the count is zeroed again to leave ON alone.
        face.keyboardRedraws = 0;
        keys("ON");
        EXPECT_EQ(app.settingsOpened, 1);
        EXPECT_EQ(redrawsAtOpen, 1);
        EXPECT_EQ(speech.spoken.back(), "Show The Calculator's settings");
        EXPECT_FALSE(Global_Variables::bOFF);
        EXPECT_EQ(Calculator::PrgLst[program ? 3 : 1], "") << "program " << program;
    }
}

TEST_F(DecoderFrame, BrightnessKeysStepAndColourTheDisplay)
{
    struct Case {
        std::int64_t from;
        const char* key;
        std::int64_t to;
        std::tuple<int, int, int> color;
    };
    // Levels stay within 0 to 9: minus at 0 and plus at 9 leave the level alone but still repaint.
    // From 4, minus gives 3 and the colour 140, 153, 120.
    const std::vector<Case> cases = {
        {0, "-", 0, {105, 115, 90}},  {9, "+", 9, {210, 230, 180}}, {4, "-", 3, {140, 153, 120}},
        {5, "+", 6, {174, 191, 150}}, {1, "-", 0, {105, 115, 90}},  {8, "+", 9, {210, 230, 180}},
    };
    for (bool program : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.from << " " << c.key << " program " << program);
            fresh();
            programMode(program);
            Settings_Vars::iDspBrth = c.from;
            keys("f");
            press(c.key);
            EXPECT_EQ(face.displayColors, (std::vector<std::tuple<int, int, int>>{c.color}))
                << "repainted once, while the key is down";
            EXPECT_EQ(Settings_Vars::iDspBrth, c.to);
            EXPECT_EQ(Calculator::LastFn, "");
            release(c.key);
            EXPECT_EQ(Calculator::PrgLst[1], "");
        }
    }
    const Decoder::Rgb color = Decoder::displayColor(3);
    EXPECT_EQ(color, (Decoder::Rgb{140, 153, 120}));
}

TEST_F(DecoderFrame, SingleStepInProgramModeShowsTheLineThenAdvances)
{
    Calculator::PrgLst[1] = "5";
    Calculator::PrgLst[2] = "36";
    programMode();
    Calculator::prgLine = 1;
    Calculator::DisplayPrg();
    // Kept as the reference for what SST must draw: the current line is shown on the press, and
    // the pointer moves only on the release.
    const std::string line1 = Calculator::dspLine;

    keys("STO");
    press("SST");
    EXPECT_EQ(face.drawn, std::vector<std::string>{line1});
    // The press leaves "SST" in LastFn and sets buUpEvent; the release acts on them and then
    // clears both.
    EXPECT_EQ(Calculator::LastFn, "SST") << "SST drops the STO";
    EXPECT_TRUE(Global_Variables::buUpEvent);
    sound.played.clear();
    release("SST");
    EXPECT_EQ(sound.played, (std::vector<std::pair<int, int>>{{1, 100}}));
    EXPECT_FALSE(Global_Variables::buUpEvent);
    EXPECT_EQ(Calculator::prgLine, 2);
    EXPECT_EQ(Calculator::LastFn, "");
    Calculator::DisplayPrg();
    const std::string line2 = Calculator::dspLine;
    keys("SST");  // line 2 -> 3, an empty line
    keys("SST");  // from the empty line back to 0, then 1
    EXPECT_EQ(Calculator::prgLine, 1);
    EXPECT_EQ(Calculator::PrgLst[3], "") << "SST records nothing";
    // If both lines gave the same text, the check on the drawn line could not tell which one was
    // shown.
    EXPECT_NE(line1, line2);
}

TEST_F(DecoderFrame, SingleStepInRunModeExecutesOnRelease)
{
    Calculator::PrgLst[1] = "7";
    Calculator::PrgLst[2] = "36";
    Calculator::prgLine = 1;
    press("SST");
    ASSERT_EQ(face.drawn.size(), 1u);
    EXPECT_NE(face.drawn[0].find('7'), std::string::npos) << face.drawn[0];
    EXPECT_EQ(X(), 0.0) << "nothing executes while the key is held";
    release("SST");
    EXPECT_EQ(X(), 7.0);
    EXPECT_EQ(Calculator::prgLine, 2);
    const std::string shown = Calculator::dspLine;
    // Renders X afresh into dspLine; a match with the saved text means the release had already put
    // X there.
    Calculator::DisplayX();
    EXPECT_EQ(shown, Calculator::dspLine) << "X is shown after the step";
    keys("SST");
    EXPECT_EQ(Y(), 7.0);
    EXPECT_EQ(Calculator::prgLine, 3);
}

TEST_F(DecoderFrame, BackStepShowsThePreviousLine)
{
    Calculator::PrgLst[1] = "1";
    Calculator::PrgLst[2] = "2";
    Calculator::prgLine = 2;
    stack(4.5);
    keys("g");
    press("BST");
    ASSERT_EQ(face.drawn.size(), 1u);
    // Unlike SST, BST moves the pointer on the press, so the line drawn while the key is held is
    // already the previous one.
    EXPECT_EQ(Calculator::prgLine, 1);
    release("BST");
    const std::string shown = Calculator::dspLine;
    Calculator::DisplayX();
    EXPECT_EQ(shown, Calculator::dspLine) << "run mode shows X again";

    programMode();
    keys("g BST");
    EXPECT_EQ(Calculator::prgLine, 0);
    Calculator::prgLine = 0;
    Calculator::DisplayPrg();
    EXPECT_EQ(face.drawn.back(), Calculator::dspLine);
}

TEST_F(DecoderFrame, MemoryAndPrefixShowWhileHeld)
{
    stack(1.25);
    Calculator::EndOfEditing();
    const std::string x = Calculator::dspLine;
    keys("g");
    press("MEM");
    ASSERT_EQ(face.drawn.size(), 1u);
    EXPECT_EQ(face.drawn[0].substr(0, 3), " P-");
    release("MEM");
    EXPECT_EQ(Calculator::dspLine, x);

    keys("f");
    press("PREFIX");
    ASSERT_EQ(face.drawn.size(), 2u);
    // PREFIX shows the ten digits of the mantissa without a point, so 1.25 gives 1250000000.
    EXPECT_EQ(face.drawn[1], "1250000000");
    release("PREFIX");
    EXPECT_EQ(Calculator::dspLine, x);

    programMode();
    Calculator::prgLine = 0;
    keys("f PREFIX");
    EXPECT_EQ(face.drawn.size(), 2u) << "program mode only drops the f";
    EXPECT_EQ(Calculator::LastFn, "");
    EXPECT_EQ(Calculator::PrgLst[1], "");
    keys("g MEM");
    // Unlike PREFIX, MEM draws in program mode too, and its release must bring back the program
    // line instead of X.
    EXPECT_EQ(face.drawn.back().substr(0, 3), " P-");
    EXPECT_EQ(Calculator::PrgLst[1], "");
    const std::string shown = Calculator::dspLine;
    Calculator::DisplayPrg();
    EXPECT_EQ(shown, Calculator::dspLine) << "the release puts the program line back";
}

TEST_F(DecoderFrame, ErrorReportIsShownAtTheRelease)
{
    keys("1 ENTER 0");
    press("/");
    // bError carries the failure from the press to the release, which shows the dialog and clears
    // the flag.
    EXPECT_TRUE(Global_Variables::bError);
    EXPECT_TRUE(dialogs.errors.empty());
    release("/");
    EXPECT_FALSE(Global_Variables::bError);
    EXPECT_EQ(dialogs.errors, std::vector<std::string>{"ERROR: '÷' operation\nDivision by 0.0"});
}

TEST_F(DecoderFrame, FullProgramMemoryReportsOverflowAndDropsThePrefix)
{
    for (auto& line : Calculator::PrgLst)
        line = "36";
    Calculator::PrgLst[0].clear();
    programMode();
    Calculator::prgLine = 999;
    keys("f n");
    EXPECT_EQ(dialogs.errors,
              std::vector<std::string>{"ERROR: Program Memory Overflow\nProgram Memory Full"});
    EXPECT_EQ(Calculator::LastFn, "");
    EXPECT_EQ(Calculator::PrgLst[999], "36");
    EXPECT_EQ(Calculator::PrgLst[0], "");
}

TEST_F(DecoderFrame, ProgramModeSwitchSpeaksItsNewState)
{
    speaking();
    keys("f P/R");
    EXPECT_TRUE(Calculator::bPrgMode);
    // f speaks first, then P/R its name and the state it has just reached, so the mode must change
    // before "ON" is chosen.
    EXPECT_EQ(speech.spoken, (std::vector<std::string>{"F functions", "Program mode", "ON"}));
    keys("f P/R");
    EXPECT_FALSE(Calculator::bPrgMode);
    EXPECT_EQ(speech.spoken.back(), "OFF");
    EXPECT_EQ(Calculator::PrgLst[1], "");
}

TEST_F(DecoderFrame, NothingIsSpokenWithSpeechOff)
{
    // One run through register, operator, RCL g, GTO, off and on, and R/S keys, since each may
    // speak on its own path.
    keys("f 2 STO / 3 RCL g 5 g RDN 0 1 2 ON ON R/S");
    EXPECT_TRUE(speech.spoken.empty());
}

TEST_F(DecoderFrame, ClearProgramEmptiesTheProgramInProgramModeOnly)
{
    Calculator::PrgLst[1] = "5";
    Calculator::prgLine = 1;
    keys("f CLEAR-PRGM");
    EXPECT_EQ(Calculator::PrgLst[1], "5");
    EXPECT_EQ(Calculator::prgLine, 0);
    programMode();
    keys("f CLEAR-PRGM");
    EXPECT_EQ(Calculator::PrgLst[1], "");
    EXPECT_EQ(Calculator::LastFn, "");
}

}  // namespace
