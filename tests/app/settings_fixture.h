// The settings window's tests: the real window (with the real editor and the face made
// behind it), and the core's recording fakes writing one ordered log of every call the
// window makes of the face, the panels, the sounds, the speech and the application.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "face/calc_container.h"
#include "gui/global_variables_gui.h"
#include "gui_fixture.h"
#include "settings_dialog/settings_window.h"

using Log = std::vector<std::string>;

namespace Settings_Vars {
// Whole settings in a failure message.
inline void PrintTo(const Settings& s, std::ostream* out)
{
    *out << s.bClickSnd << s.bDecPer << s.bDelDigit << s.bEffSnd << s.bFast << s.bHilight << s.bOnKeyQuit
         << s.bPrgIns << s.bSpeak << s.bTrace << " " << s.decSep << " " << s.fDate << " " << s.fixMode << " "
         << s.thSep << " " << s.iClickVol << " " << s.iDspBrth << " " << s.iEffVol << " " << s.nDecs << " "
         << s.nDigits << " keys";
    for (const auto& [code, index] : s.keyAsciiEquiv)
        *out << " " << code << "=" << index;
}
}  // namespace Settings_Vars

// A test name from a case's name: every character but letters and digits becomes '_'.
struct CaseName {
    template <typename Info> std::string operator()(const Info& info) const
    {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    }
};

class LoggingFace : public RecordingFace {
public:
    explicit LoggingFace(Log& log) : log_(log) {}
    void DspNumber(const std::string& text) override
    {
        RecordingFace::DspNumber(text);
        log_.push_back("face DspNumber \"" + text + "\"");
    }
    void UpdateDisplay() override
    {
        RecordingFace::UpdateDisplay();
        log_.push_back("face UpdateDisplay");
    }
    void drawKey(int keyIndex, bool pressed) override
    {
        RecordingFace::drawKey(keyIndex, pressed);
        log_.push_back("face drawKey " + std::to_string(keyIndex) + (pressed ? " down" : " up"));
    }
    void redrawKeyboard() override
    {
        RecordingFace::redrawKeyboard();
        log_.push_back("face redrawKeyboard");
    }
    void setDisplayColor(int red, int green, int blue) override
    {
        RecordingFace::setDisplayColor(red, green, blue);
        log_.push_back("face setDisplayColor " + std::to_string(red) + " " + std::to_string(green) + " " +
                       std::to_string(blue));
    }
    void repaintFrame() override
    {
        RecordingFace::repaintFrame();
        log_.push_back("face repaintFrame");
    }
    void UpdHelpTagKeyEq() override
    {
        RecordingFace::UpdHelpTagKeyEq();
        log_.push_back("face UpdHelpTagKeyEq");
    }

private:
    Log& log_;
};

class LoggingTape : public RecordingTape {
public:
    explicit LoggingTape(Log& log) : log_(log) {}
    void PrintKey(const std::string& keys, const std::string& text) override
    {
        RecordingTape::PrintKey(keys, text);
        log_.push_back("tape PrintKey " + keys + " | " + text);
    }
    void repaintRows() override
    {
        RecordingTape::repaintRows();
        log_.push_back("tape repaintRows");
    }

private:
    Log& log_;
};

class LoggingMemoryView : public RecordingMemoryView {
public:
    explicit LoggingMemoryView(Log& log) : log_(log) {}
    void refresh() override
    {
        RecordingMemoryView::refresh();
        log_.push_back("mem refresh");
    }
    void repaintRows() override
    {
        RecordingMemoryView::repaintRows();
        log_.push_back("mem repaintRows");
    }

private:
    Log& log_;
};

class LoggingSound : public RecordingSound {
public:
    explicit LoggingSound(Log& log) : log_(log) {}
    void play(int soundNumber, int volume) override
    {
        RecordingSound::play(soundNumber, volume);
        log_.push_back("sound " + std::to_string(soundNumber) + " " + std::to_string(volume));
    }

private:
    Log& log_;
};

class LoggingSpeech : public RecordingSpeech {
public:
    explicit LoggingSpeech(Log& log) : log_(log) {}
    void speak(const std::string& text) override
    {
        RecordingSpeech::speak(text);
        log_.push_back("speak " + text);
    }

private:
    Log& log_;
};

// Opens the settings window as the application does for g ON: get it, show it.
class LoggingApp : public RecordingApp {
public:
    explicit LoggingApp(Log& log) : log_(log) {}
    void openSettings() override
    {
        RecordingApp::openSettings();
        log_.push_back("app openSettings");
        SettingsWindow::instance()->show();
    }
    void quit() override
    {
        RecordingApp::quit();
        log_.push_back("app quit");
    }

private:
    Log& log_;
};

class SettingsTest : public GuiTest {
protected:
    Log log;
    LoggingFace loggingFace{log};
    LoggingTape loggingTape{log};
    LoggingMemoryView loggingMem{log};
    LoggingSound loggingSound{log};
    LoggingSpeech loggingSpeech{log};
    LoggingApp loggingApp{log};

    void SetUp() override
    {
        GuiTest::SetUp();
        CalcContainer::getInstance();
        Global_Variables::objCalc = &loggingFace;
        Global_Variables::objTape = &loggingTape;
        Global_Variables::objMem = &loggingMem;
        Global_Variables::objSound = &loggingSound;
        Global_Variables::objSpeech = &loggingSpeech;
        Global_Variables::objApp = &loggingApp;
        Global_Variables::colorDsp = QColor(210, 230, 180);
    }

    void TearDown() override
    {
        // Collected first: a window takes its list pop-ups, top-level widgets too, with it.
        std::vector<SettingsWindow*> windows;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<SettingsWindow*>(widget))
                windows.push_back(window);
        for (SettingsWindow* window : windows)
            delete window;
        GuiTest::TearDown();
    }

    // As the File menu does: get the window, show it.
    static SettingsWindow* openWindow()
    {
        SettingsWindow* window = SettingsWindow::instance();
        window->show();
        return window;
    }

    // Deletes what a close left for later.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Picks as a user does: the list takes the focus, then the keys.
    static void pick(QComboBox* list, const std::vector<Qt::Key>& keys)
    {
        list->setFocus();
        for (Qt::Key key : keys)
            QTest::keyClick(list, key);
    }
};
