// The roles the core needs of the GUI. The core declares them and calls them;
// the Qt layer implements them, tests install recording fakes.
#pragma once

#include <string>

// The calculator face: display drawing, the run and pause timers, key pictures.
class ICalcFace {
public:
    virtual ~ICalcFace() = default;
    // Draws a display text at once, one glyph cell per character.
    virtual void DspNumber(const std::string& text) = 0;
    // Renews annunciators and display from the state; refreshes the memory panel.
    virtual void UpdateDisplay() = 0;
    // The 100 ms run timer: repeating, restarted from a full period.
    virtual void startRunTimer() = 0;
    virtual void stopRunTimer() = 0;
    // The 2000 ms single-shot pause timer.
    virtual void startPauseTimer() = 0;
    virtual void stopPauseTimer() = 0;
    virtual void setDisplayVisible(bool visible) = 0;
    virtual bool isDisplayVisible() const = 0;
    virtual void drawKey(int keyIndex, bool pressed) = 0;
    virtual void redrawKeyboard() = 0;
    // Keeps the display colour (Global_Variables' GUI part) and repaints the
    // display frame at once, while the brightness key is still down.
    virtual void setDisplayColor(int red, int green, int blue) = 0;
    // Repaints the display frame at once (its width follows the digit count).
    virtual void repaintFrame() = 0;
    // Renews every key's tooltip from the keyboard equivalents.
    virtual void UpdHelpTagKeyEq() = 0;
};

// The paper tape: one row per call.
class ITape {
public:
    virtual ~ITape() = default;
    virtual void PrintKey(const std::string& keys, const std::string& text) = 0;
    // Repaints the visible rows at once (the display colour changed).
    virtual void repaintRows() = 0;
};

// The memory panel.
class IMemoryView {
public:
    virtual ~IMemoryView() = default;
    virtual void refresh() = 0;
    // Repaints the visible rows at once (the display colour changed).
    virtual void repaintRows() = 0;
};

// Sound playback: the sound number is already decided (0 to 6, or -1 for the error
// sound) and the volume is 0 to 100.
class ISound {
public:
    virtual ~ISound() = default;
    virtual void play(int soundNumber, int volume) = 0;
};

class ISpeech {
public:
    virtual ~ISpeech() = default;
    virtual void speak(const std::string& text) = 0;
};

// Modal message boxes.
class IDialogs {
public:
    virtual ~IDialogs() = default;
    // Stop icon, empty window title, the message, one "Ok" button; returns when closed.
    virtual void showError(const std::string& message) = 0;
    // The simple box: one text, one button; returns when closed.
    virtual void showMessage(const std::string& text) = 0;
};

// Requests the core makes of the application.
class IAppRequests {
public:
    virtual ~IAppRequests() = default;
    virtual void openUrl(const std::string& url) = 0;
    virtual void quit() = 0;
    virtual void setMenuBarVisible(bool visible) = 0;
    virtual void openSettings() = 0;
};

// Stand-ins that do nothing, installed until the application installs the real ones.
class NullCalcFace final : public ICalcFace {
public:
    void DspNumber(const std::string&) override {}
    void UpdateDisplay() override {}
    void startRunTimer() override {}
    void stopRunTimer() override {}
    void startPauseTimer() override {}
    void stopPauseTimer() override {}
    void setDisplayVisible(bool visible) override { visible_ = visible; }
    bool isDisplayVisible() const override { return visible_; }
    void drawKey(int, bool) override {}
    void redrawKeyboard() override {}
    void setDisplayColor(int, int, int) override {}
    void repaintFrame() override {}
    void UpdHelpTagKeyEq() override {}

private:
    bool visible_ = true;
};

class NullTape final : public ITape {
public:
    void PrintKey(const std::string&, const std::string&) override {}
    void repaintRows() override {}
};

class NullMemoryView final : public IMemoryView {
public:
    void refresh() override {}
    void repaintRows() override {}
};

class NullSound final : public ISound {
public:
    void play(int, int) override {}
};

class NullSpeech final : public ISpeech {
public:
    void speak(const std::string&) override {}
};

class NullDialogs final : public IDialogs {
public:
    void showError(const std::string&) override {}
    void showMessage(const std::string&) override {}
};

class NullAppRequests final : public IAppRequests {
public:
    void openUrl(const std::string&) override {}
    void quit() override {}
    void setMenuBarVisible(bool) override {}
    void openSettings() override {}
};
