// Rows picked in the settings window as a user picks them: the list has the focus and
// takes arrow keys or a typed item; the setting changes and the change is seen or heard.
#include "gui/speech.h"
#include "settings_fixture.h"

namespace {

// A case is stated through globals: captureless lambdas and plain functions fit the two function
// pointers, so neither step can carry data of its own. The log says what must be seen or heard,
// and written says what must be stored.
struct PickCase {
    const char* name;
    QComboBox* SettingsWindow::*list;
    void (*stored)();  // settings and state before the window opens
    std::vector<Qt::Key> keys;
    void (*written)();  // what the pick writes
    Log expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in its reports instead of
// the raw bytes of the struct.
void PrintTo(const PickCase& c, std::ostream* out) { *out << c.name; }

// Serves both columns: nothing to prepare before opening, or no setting expected to change.
void none() {}
void speaking() { Settings_Vars::bSpeak = true; }
// X is 1.5 because its digits tell the formats apart: "1.5000" with 4 decimals, "1,50" with a
// comma, "1.500000+00" in SCI. With bWinMem on, a renewed display also brings a "mem refresh" into
// the log.
void speakingWithX()
{
    Settings_Vars::bSpeak = true;
    Calculator::Stk[1] = 1.5;
    Global_Variables::bWinMem = true;
}
void clicksOff() { Settings_Vars::bClickSnd = false; }
void effectsOff() { Settings_Vars::bEffSnd = false; }
// Going back to normal speed needs bFast on first; otherwise the list already stands on its first
// row and Key_Up changes nothing.
void fastSpeaking()
{
    Settings_Vars::bSpeak = true;
    Settings_Vars::bFast = true;
}
// Keeps X at 1.5 as well, so the expected text proves that the number is shown although bPrgMode
// is on.
void inProgramMode()
{
    speakingWithX();
    Calculator::bPrgMode = true;
}

// The vector and the log are taken by value and moved on, so a table entry can be written with
// braces alone.
PickCase on(const char* name, QComboBox* SettingsWindow::*list, void (*stored)(), std::vector<Qt::Key> keys,
            void (*written)(), Log expected)
{
    return {name, list, stored, std::move(keys), written, std::move(expected)};
}

using W = SettingsWindow;

// Keys are relative to the row the list has after opening. Effects volume 50 stands on row 5, so
// one Key_Down gives row 6 and the value 60; click volume stands on row 10, so Key_Home gives 0.
// Key_Up and Key_Home on row 0 change no row and must log nothing. The display text grows with the
// digits: 11 characters for 10 digits, 17 for 16, the first being the place of the sign.
const PickCase kPicks[] = {
    on("row already selected", &W::ppClkSound, none, {Qt::Key_Home, Qt::Key_Up}, none, {}),
    on("click sounds off", &W::ppClkSound, none, {Qt::Key_Down}, [] { Settings_Vars::bClickSnd = false; },
       {}),
    on("click sounds on", &W::ppClkSound, clicksOff, {Qt::Key_Up}, [] { Settings_Vars::bClickSnd = true; },
       {"sound 1 100"}),
    on("click volume 0", &W::ppClkVol, none, {Qt::Key_Home}, [] { Settings_Vars::iClickVol = 0; },
       {"sound 1 0"}),
    on("sound effects off", &W::ppEffSound, none, {Qt::Key_Down}, [] { Settings_Vars::bEffSnd = false; }, {}),
    on("sound effects on", &W::ppEffSound, effectsOff, {Qt::Key_Up}, [] { Settings_Vars::bEffSnd = true; },
       {"sound 4 50"}),
    on("effects volume 6", &W::ppEffVol, none, {Qt::Key_Down}, [] { Settings_Vars::iEffVol = 60; },
       {"sound 4 60"}),
    on("spoken feedback on", &W::ppSpoken, none, {Qt::Key_Up}, [] { Settings_Vars::bSpeak = true; },
       {"speak Spoken Feedback Enabled"}),
    on("spoken feedback off", &W::ppSpoken, speaking, {Qt::Key_Down}, [] { Settings_Vars::bSpeak = false; },
       {}),
    on("fast", &W::ppExecPrgm, speaking, {Qt::Key_Down}, [] { Settings_Vars::bFast = true; },
       {"speak Program execution speed set to fast"}),
    on("normal", &W::ppExecPrgm, fastSpeaking, {Qt::Key_Up}, [] { Settings_Vars::bFast = false; },
       {"speak Program execution speed set to normal"}),
    on("insert program line", &W::ppInsPrgm, speaking, {Qt::Key_Up}, [] { Settings_Vars::bPrgIns = true; },
       {"speak Program Insert line mode"}),
    // Typed: the list selects the item that starts with the character.
    on("decimals 4", &W::ppNdecs, speakingWithX, {Qt::Key_4}, [] { Settings_Vars::nDecs = 4; },
       {"speak Number of decimals set to 4", "face DspNumber \" 1.5000    \"", "mem refresh"}),
    on("digits 16", &W::ppNdigits, speakingWithX, {Qt::Key_End}, [] { Settings_Vars::nDigits = 16; },
       {"speak Number of digits set to 16", "face repaintFrame", "face DspNumber \" 1.50            \"",
        "mem refresh"}),
    on("comma", &W::ppDecSep, speakingWithX, {Qt::Key_Down},
       [] {
           // The two separators change as a pair: a comma for decimals takes the point for
           // thousands, so they never coincide. Unlike the number formats above and below, this
           // change is not spoken although bSpeak is on.
           Settings_Vars::decSep = ",";
           Settings_Vars::thSep = ".";
       },
       {"face DspNumber \" 1,50      \"", "mem refresh"}),
    // In program mode the display shows X in the new format, not the program line.
    on("number format in program mode", &W::ppNumFormat, inProgramMode, {Qt::Key_Down},
       [] { Settings_Vars::fixMode = "SCI"; },
       {"speak Display format set to SCI", "face DspNumber \" 1.500000+00\"", "mem refresh"}),
    on("dates format", &W::ppDates, speaking, {Qt::Key_Down}, [] { Settings_Vars::fDate = "D.MY"; },
       {"speak Dates format set to D.MY", "face UpdateDisplay"}),
    on("delete digit", &W::ppClx, none, {Qt::Key_Up}, [] { Settings_Vars::bDelDigit = true; },
       {"face UpdateDisplay", "face redrawKeyboard"}),
    on("highlight off", &W::ppHighLight, none, {Qt::Key_Down}, [] { Settings_Vars::bHilight = false; }, {}),
    on("ON key quits", &W::ppOnKey, none, {Qt::Key_Down}, [] { Settings_Vars::bOnKeyQuit = true; }, {}),
};

class SettingsPick : public SettingsTest, public ::testing::WithParamInterface<PickCase> {};

}  // namespace

// The expected settings are made by running written on the live globals and copying the result, so
// the order of the steps below matters.
TEST_P(SettingsPick, WritesTheSettingAndShowsIt)
{
    const PickCase& c = GetParam();
    c.stored();
    // Opening runs handlers of its own and may write settings, so it comes before the snapshot and
    // before the log is cleared.
    SettingsWindow* window = openWindow();
    c.written();
    // A copy of the whole struct, so a pick that also wrote some other setting to a different
    // value would fail the comparison.
    const Settings_Vars::Settings expectedSettings = Settings_Vars::settings;
    // Assigns the fields named by the case again: after "click sounds on" has set bClickSnd to
    // true for the snapshot, clicksOff makes it false before the keys arrive.
    c.stored();
    log.clear();

    QComboBox* list = window->*c.list;
    pick(list, c.keys);

    // Compares the whole sequence, so an extra call or a swapped order fails as much as a missing
    // one.
    EXPECT_EQ(log, c.expected);
    EXPECT_EQ(Settings_Vars::settings, expectedSettings);
}

INSTANTIATE_TEST_SUITE_P(Settings, SettingsPick, ::testing::ValuesIn(kPicks), CaseName());

TEST_F(SettingsTest, BrightnessRowsColourTheDisplayAndTheShownPanels)
{
    // The display colours of brightness 1 to 9.
    const int colours[9][3] = {{116, 127, 100}, {128, 140, 110}, {140, 153, 120},
                               {151, 166, 130}, {163, 178, 140}, {174, 191, 150},
                               {186, 204, 160}, {198, 217, 170}, {210, 230, 180}};
    // Only the memory panel is marked as shown, which is why no "tape repaintRows" is expected
    // below.
    Global_Variables::bWinMem = true;
    SettingsWindow* window = openWindow();
    for (int row = 0; row < 9; ++row) {
        log.clear();
        // The list opens on row 8, so Key_Home is a real change to row 0; after that each Key_Down
        // moves one row, and every round sets off the handler once.
        pick(window->ppDspBrght, {row == 0 ? Qt::Key_Home : Qt::Key_Down});
        const auto [red, green, blue] = colours[row];
        const Log expected = {"face setDisplayColor " + std::to_string(red) + " " + std::to_string(green) +
                                  " " + std::to_string(blue),
                              "mem repaintRows"};
        EXPECT_EQ(log, expected) << "row " << row;
        // Rows count from 0 and brightness from 1: row 0 stores 1 and row 8 stores 9.
        EXPECT_EQ(Settings_Vars::iDspBrth, row + 1);
    }
}

TEST_F(SettingsTest, ADisabledListIsOnlyEnabledAgain)
{
    SettingsWindow* window = openWindow();
    log.clear();
    const Settings_Vars::Settings before = Settings_Vars::settings;
    // Row 6 differs from the factory row 0, so the index does change. While the list is disabled
    // the handler takes that change as the signal to enable it, and writes and announces nothing.
    window->ppNdigits->setEnabled(false);
    window->ppNdigits->setCurrentIndex(6);
    EXPECT_TRUE(window->ppNdigits->isEnabled());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Settings_Vars::settings, before);
}

TEST_F(SettingsTest, BrightnessSixColoursTheRealFace)
{
    SettingsWindow* window = openWindow();
    // Swapped in after the opening, so the pick below reaches the real container and its colour
    // lands in colorDsp rather than in the log.
    Global_Variables::objCalc = CalcContainer::getInstance();
    pick(window->ppDspBrght, {Qt::Key_6});
    EXPECT_EQ(Settings_Vars::iDspBrth, 6);
    EXPECT_EQ(Global_Variables::colorDsp, QColor(174, 191, 150));
}

namespace {

// A speech engine that speaks until told it is done, and notes a text handed over mid-speech.
class SteppedEngine : public SpeechEngine {
public:
    std::vector<QString> said;
    // Stays true once set, so a single check at the end covers every text handed over.
    bool cut = false;
    State state() const override { return state_; }
    void say(const QString& text) override
    {
        // Must look at the state before change() below makes it Speaking, or each text would count
        // as cutting itself off.
        cut = cut || state_ != State::Ready;
        said.push_back(text);
        change(State::Speaking);
    }
    void finish() { change(State::Ready); }

private:
    void change(State state)
    {
        // The state is stored before the listener is told. From inside that call the queue may
        // hand over its next text, and say() must then already find Ready; otherwise it would
        // report a cut.
        state_ = state;
        if (stateChanged)
            stateChanged(state);
    }
    State state_ = State::Ready;
};

}  // namespace

TEST_F(SettingsTest, ConfirmationsInARowAreSpokenInOrderNoneCut)
{
    // Filled in when the queue runs the factory below. The queue owns the engine; this pointer
    // only watches it and is valid while the queue keeps it.
    SteppedEngine* engine = nullptr;
    QueuedSpeech queued([&engine] {
        auto made = std::make_unique<SteppedEngine>();
        engine = made.get();
        return made;
    });
    Global_Variables::objSpeech = &queued;
    Settings_Vars::bSpeak = true;
    SettingsWindow* window = openWindow();  // speaks "Program Insert line mode"
    // The text spoken during opening must have had an engine made for it; the calls below would
    // otherwise go through a null pointer.
    ASSERT_NE(engine, nullptr);
    // Ends the opening text, so the first pick finds the engine ready and is spoken at once.
    engine->finish();

    pick(window->ppNdecs, {Qt::Key_4});
    pick(window->ppNdigits, {Qt::Key_End});
    pick(window->ppExecPrgm, {Qt::Key_Down});
    EXPECT_EQ(engine->said.size(), 2u);  // the other two wait their turn
    // The first two calls each let one waiting text through, and the third ends the last. No
    // events are processed in between, so the queue has to go on from within finish().
    for (int i = 0; i < 3; ++i)
        engine->finish();

    const std::vector<QString> expected = {"Program Insert line mode", "Number of decimals set to 4",
                                           "Number of digits set to 16",
                                           "Program execution speed set to fast"};
    EXPECT_EQ(engine->said, expected);
    EXPECT_FALSE(engine->cut);
}
