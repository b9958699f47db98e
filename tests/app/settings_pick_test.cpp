// Rows picked in the settings window as a user picks them: the list has the focus and
// takes arrow keys or a typed item; the setting changes and the change is seen or heard.
#include "settings_fixture.h"

namespace {

struct PickCase {
    const char* name;
    QComboBox* SettingsWindow::*list;
    void (*stored)();   // settings and state before the window opens
    const char* typed;  // typed item text, or "" for the keys
    std::vector<Qt::Key> keys;
    void (*written)();  // what the pick writes
    Log expected;
};

void none() {}
void speaking()
{
    Settings_Vars::bSpeak = true;
}
void speakingWithX()
{
    Settings_Vars::bSpeak = true;
    Calculator::Stk[1] = 1.5;
    Global_Variables::bWinMem = true;
}

const PickCase kPicks[] = {
    {"row already selected", &SettingsWindow::ppClkSound, none, "", {Qt::Key_Home, Qt::Key_Up}, none, {}},
    {"click sounds off",
     &SettingsWindow::ppClkSound,
     none,
     "",
     {Qt::Key_Down},
     [] { Settings_Vars::bClickSnd = false; },
     {}},
    {"click sounds on",
     &SettingsWindow::ppClkSound,
     [] { Settings_Vars::bClickSnd = false; },
     "",
     {Qt::Key_Up},
     [] { Settings_Vars::bClickSnd = true; },
     {"sound 1 100"}},
    {"click volume 0",
     &SettingsWindow::ppClkVol,
     none,
     "",
     {Qt::Key_Home},
     [] { Settings_Vars::iClickVol = 0; },
     {"sound 1 0"}},
    {"sound effects off",
     &SettingsWindow::ppEffSound,
     none,
     "",
     {Qt::Key_Down},
     [] { Settings_Vars::bEffSnd = false; },
     {}},
    {"sound effects on",
     &SettingsWindow::ppEffSound,
     [] { Settings_Vars::bEffSnd = false; },
     "",
     {Qt::Key_Up},
     [] { Settings_Vars::bEffSnd = true; },
     {"sound 4 50"}},
    {"effects volume 6",
     &SettingsWindow::ppEffVol,
     none,
     "",
     {Qt::Key_Down},
     [] { Settings_Vars::iEffVol = 60; },
     {"sound 4 60"}},
    {"spoken feedback on",
     &SettingsWindow::ppSpoken,
     none,
     "",
     {Qt::Key_Up},
     [] { Settings_Vars::bSpeak = true; },
     {"speak Spoken Feedback Enabled"}},
    {"spoken feedback off",
     &SettingsWindow::ppSpoken,
     speaking,
     "",
     {Qt::Key_Down},
     [] { Settings_Vars::bSpeak = false; },
     {}},
    {"fast",
     &SettingsWindow::ppExecPrgm,
     speaking,
     "",
     {Qt::Key_Down},
     [] { Settings_Vars::bFast = true; },
     {"speak Program execution speed set to fast"}},
    {"normal",
     &SettingsWindow::ppExecPrgm,
     [] { speaking(), Settings_Vars::bFast = true; },
     "",
     {Qt::Key_Up},
     [] { Settings_Vars::bFast = false; },
     {"speak Program execution speed set to normal"}},
    {"insert program line",
     &SettingsWindow::ppInsPrgm,
     speaking,
     "",
     {Qt::Key_Up},
     [] { Settings_Vars::bPrgIns = true; },
     {"speak Program Insert line mode"}},
    {"decimals 4",
     &SettingsWindow::ppNdecs,
     speakingWithX,
     "4",
     {},
     [] { Settings_Vars::nDecs = 4; },
     {"speak Number of decimals set to 4", "face DspNumber \" 1.5000    \"", "mem refresh"}},
    {"digits 16",
     &SettingsWindow::ppNdigits,
     speakingWithX,
     "",
     {Qt::Key_End},
     [] { Settings_Vars::nDigits = 16; },
     {"speak Number of digits set to 16", "face repaintFrame", "face DspNumber \" 1.50            \"",
      "mem refresh"}},
    {"comma",
     &SettingsWindow::ppDecSep,
     speakingWithX,
     "",
     {Qt::Key_Down},
     [] {
         Settings_Vars::decSep = ",";
         Settings_Vars::thSep = ".";
     },
     {"face DspNumber \" 1,50      \"", "mem refresh"}},
    // In program mode the display shows X in the new format, not the program line.
    {"number format in program mode",
     &SettingsWindow::ppNumFormat,
     [] {
         speakingWithX();
         Calculator::bPrgMode = true;
     },
     "SCI",
     {},
     [] { Settings_Vars::fixMode = "SCI"; },
     {"speak Display format set to SCI", "face DspNumber \" 1.500000+00\"", "mem refresh"}},
    {"dates format",
     &SettingsWindow::ppDates,
     speaking,
     "",
     {Qt::Key_Down},
     [] { Settings_Vars::fDate = "D.MY"; },
     {"speak Dates format set to D.MY", "face UpdateDisplay"}},
    {"delete digit",
     &SettingsWindow::ppClx,
     none,
     "",
     {Qt::Key_Up},
     [] { Settings_Vars::bDelDigit = true; },
     {"face UpdateDisplay", "face redrawKeyboard"}},
    {"highlight off",
     &SettingsWindow::ppHighLight,
     none,
     "",
     {Qt::Key_Down},
     [] { Settings_Vars::bHilight = false; },
     {}},
    {"ON key quits",
     &SettingsWindow::ppOnKey,
     none,
     "",
     {Qt::Key_Down},
     [] { Settings_Vars::bOnKeyQuit = true; },
     {}},
};

class SettingsPick : public SettingsTest, public ::testing::WithParamInterface<PickCase> {};

}  // namespace

TEST_P(SettingsPick, WritesTheSettingAndShowsIt)
{
    const PickCase& c = GetParam();
    c.stored();
    SettingsWindow* window = openWindow();
    const std::string opened = settingsText();
    c.written();
    const std::string expectedSettings = settingsText();
    c.stored();
    log.clear();

    QComboBox* list = window->*c.list;
    pick(list, c.keys);
    if (*c.typed)
        QTest::keyClicks(list, c.typed);

    EXPECT_EQ(log, c.expected);
    EXPECT_EQ(settingsText(), expectedSettings) << "opened with " << opened;
}

INSTANTIATE_TEST_SUITE_P(Settings, SettingsPick, ::testing::ValuesIn(kPicks), CaseName());

TEST_F(SettingsTest, BrightnessRowsColourTheDisplayAndTheShownPanels)
{
    // The display colours of brightness 1 to 9.
    const int colours[9][3] = {{116, 127, 100}, {128, 140, 110}, {140, 153, 120},
                               {151, 166, 130}, {163, 178, 140}, {174, 191, 150},
                               {186, 204, 160}, {198, 217, 170}, {210, 230, 180}};
    Global_Variables::bWinMem = true;
    SettingsWindow* window = openWindow();
    for (int row = 0; row < 9; ++row) {
        log.clear();
        pick(window->ppDspBrght, {row == 0 ? Qt::Key_Home : Qt::Key_Down});
        const auto [red, green, blue] = colours[row];
        const Log expected = {"face setDisplayColor " + std::to_string(red) + " " + std::to_string(green) +
                                  " " + std::to_string(blue),
                              "mem repaintRows"};
        EXPECT_EQ(log, expected) << "row " << row;
        EXPECT_EQ(Settings_Vars::iDspBrth, row + 1);
        EXPECT_EQ(Global_Variables::colorDsp, QColor(red, green, blue));
    }
}

TEST_F(SettingsTest, ADisabledListIsOnlyEnabledAgain)
{
    SettingsWindow* window = openWindow();
    log.clear();
    const std::string before = settingsText();
    window->ppNdigits->setEnabled(false);
    window->ppNdigits->setCurrentIndex(6);
    EXPECT_TRUE(window->ppNdigits->isEnabled());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(settingsText(), before);
}
