// The fixture of every core test: a fresh calculator, default settings, no pending
// report, and recording fakes in place of the GUI.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/calculator.h"
#include "engine/global_variables.h"
#include "engine/gui_interfaces.h"
#include "engine/settings_vars.h"

// One printed line of the tape. It stays an aggregate so that tests can write expected rows as
// plain brace lists.
struct TapeRow {
    std::string keys;
    std::string text;
    // Compares both columns exactly, which also lets whole vectors of rows be compared in one
    // check.
    bool operator==(const TapeRow&) const = default;
};

// GoogleTest uses this operator to print rows when a comparison fails. It stands in the same
// namespace as TapeRow so that argument-dependent lookup finds it.
inline std::ostream& operator<<(std::ostream& out, const TapeRow& row)
{
    return out << "{\"" << row.keys << "\", \"" << row.text << "\"}";
}

namespace Calculator {
// What a failed comparison of two memories shows.
inline void PrintTo(const Memory& m, std::ostream* out)
{
    *out << "{line " << m.prgLine << ", X " << m.Stk[1] << ", Y " << m.Stk[2] << ", display \"" << m.dspLine
         << "\", entry \"" << m.editNum << "\", undo records " << m.UndoStack.size() << ", PV " << m.fin.PV
         << "}";
}
}  // namespace Calculator

// Stands in for the calculator window by noting calls. Its timers never fire: starting one only
// sets a flag and raises a counter, so a test has to make the timed step happen itself.
class RecordingFace : public ICalcFace {
public:
    std::vector<std::string> drawn;  // every DspNumber text
    int updates = 0;
    // The flag gives the present state and the counter the history: start, stop, start leaves true
    // and 2.
    bool runTimerOn = false;
    int runTimerStarts = 0;
    bool pauseTimerOn = false;
    int pauseTimerStarts = 0;
    // The one value that the engine can read back from this fake, through isDisplayVisible, so the
    // setter has to store it.
    bool displayVisible = true;
    std::vector<std::pair<int, bool>> keys;  // drawKey calls
    int keyboardRedraws = 0;
    std::vector<std::tuple<int, int, int>> displayColors;  // setDisplayColor calls
    int frameRepaints = 0;
    int tooltipUpdates = 0;

    void DspNumber(const std::string& text) override { drawn.push_back(text); }
    void UpdateDisplay() override { ++updates; }
    void startRunTimer() override
    {
        runTimerOn = true;
        ++runTimerStarts;
    }
    void stopRunTimer() override { runTimerOn = false; }
    void startPauseTimer() override
    {
        pauseTimerOn = true;
        ++pauseTimerStarts;
    }
    void stopPauseTimer() override { pauseTimerOn = false; }
    void setDisplayVisible(bool visible) override { displayVisible = visible; }
    bool isDisplayVisible() const override { return displayVisible; }
    void drawKey(int keyIndex, bool pressed) override { keys.emplace_back(keyIndex, pressed); }
    void redrawKeyboard() override { ++keyboardRedraws; }
    void setDisplayColor(int red, int green, int blue) override
    {
        displayColors.emplace_back(red, green, blue);
    }
    void repaintFrame() override { ++frameRepaints; }
    void UpdHelpTagKeyEq() override { ++tooltipUpdates; }
};

class RecordingTape : public ITape {
public:
    // Rows stay in the order of printing, so rows.back() is the latest. Nothing empties them
    // between keys, and a test that loops over cases clears them itself.
    std::vector<TapeRow> rows;
    int rowRepaints = 0;
    void PrintKey(const std::string& keys, const std::string& text) override { rows.push_back({keys, text}); }
    void repaintRows() override { ++rowRepaints; }
};

class RecordingMemoryView : public IMemoryView {
public:
    int refreshes = 0;
    int rowRepaints = 0;
    void refresh() override { ++refreshes; }
    void repaintRows() override { ++rowRepaints; }
};

// Notes the requested sound and volume without playing anything.
class RecordingSound : public ISound {
public:
    std::vector<std::pair<int, int>> played;  // sound number, volume
    void play(int soundNumber, int volume) override { played.emplace_back(soundNumber, volume); }
};

class RecordingSpeech : public ISpeech {
public:
    std::vector<std::string> spoken;
    void speak(const std::string& text) override { spoken.push_back(text); }
};

// Both calls return at once, so a key sequence runs on without anybody closing a box. Errors and
// plain messages go to separate lists.
class RecordingDialogs : public IDialogs {
public:
    std::vector<std::string> errors;
    std::vector<std::string> messages;  // simple boxes
    void showError(const std::string& message) override { errors.push_back(message); }
    void showMessage(const std::string& text) override { messages.push_back(text); }
};

class RecordingApp : public IAppRequests {
public:
    std::vector<std::string> urls;
    // Quitting is only counted, so the test process and the code after the request carry on.
    int quits = 0;
    std::vector<bool> menuBar;
    int settingsOpened = 0;
    std::function<void()> whenOpening;  // runs where a real window would take over
    void openUrl(const std::string& url) override
    {
        // The request is recorded before the callback runs, so the callback can already see it.
        // Calling an empty std::function would throw, hence the check.
        urls.push_back(url);
        if (whenOpening)
            whenOpening();
    }
    void quit() override { ++quits; }
    void setMenuBarVisible(bool visible) override { menuBar.push_back(visible); }
    void openSettings() override
    {
        ++settingsOpened;
        if (whenOpening)
            whenOpening();
    }
};

// GoogleTest creates a new fixture object for each test, so the records start empty. The
// calculator itself lives in globals that outlast the object, which is why SetUp has to reset it.
class CoreTest : public ::testing::Test {
protected:
    RecordingFace face;
    RecordingTape tape;
    RecordingMemoryView memoryView;
    RecordingSound sound;
    RecordingSpeech speech;
    RecordingDialogs dialogs;
    RecordingApp app;

    void SetUp() override
    {
        // The globals hold plain pointers to members of this fixture. They are set before the
        // reset, so anything the engine calls from then on reaches the fakes of this test.
        Global_Variables::objCalc = &face;
        Global_Variables::objTape = &tape;
        Global_Variables::objMem = &memoryView;
        Global_Variables::objSound = &sound;
        Global_Variables::objSpeech = &speech;
        Global_Variables::objDialogs = &dialogs;
        Global_Variables::objApp = &app;

        resetState();
    }

    // The fakes are destroyed with the fixture right after this, so the global pointers must let
    // go of them first.
    void TearDown() override { Global_Variables::installNullInterfaces(); }

    // A fresh calculator with default settings, as after the application's open event.
    static void resetState()
    {
        Global_Variables::resetProcessState();
        // New values are assigned over the existing objects, so settings and memory keep their
        // addresses.
        Settings_Vars::settings = Settings_Vars::Settings{};
        Calculator::memory = Calculator::Memory{};
    }

    // The keys column of the tape, for checks that leave the values to other tests.
    std::vector<std::string> tapeKeys() const
    {
        std::vector<std::string> keys;
        for (const TapeRow& row : tape.rows)
            keys.push_back(row.keys);
        return keys;
    }

    // Tape printing on, as with the tape panel shown and trace on.
    static void printing(bool on = true) { Global_Variables::bPrint = on; }

    // These return references, so a test can assign through them as well as read. Last X is at
    // index 0, below X to T at 1 to 4.
    static double& X() { return Calculator::Stk[1]; }
    static double& Y() { return Calculator::Stk[2]; }
    static double& Z() { return Calculator::Stk[3]; }
    static double& T() { return Calculator::Stk[4]; }
    static double& LastX() { return Calculator::Stk[0]; }

    // Sets X, Y, Z, T with entry ended, as after ENTERs.
    static void stack(double x, double y = 0, double z = 0, double t = 0)
    {
        // Arguments left out write 0, so stack(5) also clears Y, Z and T. Last X, bEdit and bLift
        // are not touched, and tests that depend on them set them separately.
        Calculator::Stk[1] = x;
        Calculator::Stk[2] = y;
        Calculator::Stk[3] = z;
        Calculator::Stk[4] = t;
    }
};
