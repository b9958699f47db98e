// Opening the settings window, "Defaults" and "Close": what each sets off, in order.
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "decoder/decoder.h"
#include "keyequiv/key_equiv_container.h"
#include "settings_fixture.h"

namespace {

constexpr int kG = 34;   // key index of g
constexpr int kOn = 32;  // key index of ON

using List = QComboBox* SettingsWindow::*;

struct OpenCase {
    const char* name;
    void (*stored)();      // the settings before the window opens
    void (*normalised)();  // what opening writes back
    bool byGOn;            // opened with g ON instead of File "Settings..."
    Log expected;          // the window's calls
    List list;             // a list whose row the case decides
    int row;
};

void PrintTo(const OpenCase& c, std::ostream* out) { *out << c.name; }

void factory() {}
void nothing() {}

// Four lists move away from their design rows with the factory settings: the stapler
// sample at volume 50, spoken feedback off (silent), Replace (silent), Clear Display.
const Log kFactoryOpening = {"sound 4 50", "face UpdateDisplay", "face redrawKeyboard"};
const Log kSpokenOpening = {"sound 4 50", "speak Program Insert line mode", "face UpdateDisplay",
                            "face redrawKeyboard"};

const OpenCase kOpenCases[] = {
    {"factory settings", factory, nothing, false, kFactoryOpening, &SettingsWindow::ppEffVol, 5},
    // "Spoken Feedback Enabled" is not spoken: that row does not move.
    {"spoken feedback on", [] { Settings_Vars::bSpeak = true; }, nothing, false, kSpokenOpening,
     &SettingsWindow::ppSpoken, 0},
    // The decoder speaks first and renews the face; then the window opens.
    {"g ON with spoken feedback",
     [] { Settings_Vars::bSpeak = true; },
     nothing,
     true,
     {"sound 0 100", "face drawKey 32 down", "speak Show The Calculator's settings", "face drawKey 32 up",
      "face UpdateDisplay", "face redrawKeyboard", "app openSettings", "sound 4 50",
      "speak Program Insert line mode", "face UpdateDisplay", "face redrawKeyboard"},
     &SettingsWindow::ppInsPrgm,
     1},
    // No row shows brightness 0; the handler keeps 0 and colours the display by it.
    {"brightness 0 with both panels shown",
     [] {
         Settings_Vars::iDspBrth = 0;
         Global_Variables::bWinMem = true;
         Global_Variables::bWinTape = true;
     },
     nothing,
     false,
     {"sound 4 50", "face setDisplayColor 105 115 90", "mem repaintRows", "tape repaintRows",
      "face UpdateDisplay", "face redrawKeyboard"},
     &SettingsWindow::ppDspBrght,
     -1},
    {"click volume 55",
     [] { Settings_Vars::iClickVol = 55; },
     [] { Settings_Vars::iClickVol = 50; },
     false,
     {"sound 1 50", "sound 4 50", "face UpdateDisplay", "face redrawKeyboard"},
     &SettingsWindow::ppClkVol,
     5},
    // Row 0 was already selected: the formats are written straight, nothing renewed or spoken.
    {"unknown number and date formats",
     [] {
         Settings_Vars::bSpeak = true;
         Settings_Vars::fixMode = "XYZ";
         Settings_Vars::fDate = "Q.QQ";
     },
     [] {
         Settings_Vars::fixMode = "FIX";
         Settings_Vars::fDate = "M.DY";
     },
     false, kSpokenOpening, &SettingsWindow::ppNumFormat, 0},
};

class SettingsOpening : public SettingsTest, public ::testing::WithParamInterface<OpenCase> {};

}  // namespace

TEST_P(SettingsOpening, SetsOffItsHandlersInOrder)
{
    const OpenCase& c = GetParam();
    c.stored();
    c.normalised();
    const Settings_Vars::Settings expectedSettings = Settings_Vars::settings;
    c.stored();

    SettingsWindow* window = nullptr;
    if (c.byGOn) {
        Decoder::kbdDown(kG);
        Decoder::kbdUp(kG);
        log.clear();
        Decoder::kbdDown(kOn);
        window = SettingsWindow::instance();
    } else {
        window = openWindow();
    }

    EXPECT_EQ(log, c.expected);
    EXPECT_EQ(Settings_Vars::settings, expectedSettings);
    EXPECT_EQ((window->*c.list)->currentIndex(), c.row);
    EXPECT_TRUE(window->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Settings, SettingsOpening, ::testing::ValuesIn(kOpenCases), CaseName());

TEST_F(SettingsTest, FactorySettingsMoveExactlyFourListsFromTheirDesignRows)
{
    SettingsWindow* window = openWindow();
    const std::vector<std::pair<QComboBox*, int>> rows = {
        {window->ppNumFormat, 0}, {window->ppNdecs, 2},    {window->ppDecSep, 0},   {window->ppNdigits, 0},
        {window->ppDates, 0},     {window->ppClkSound, 0}, {window->ppClkVol, 10},  {window->ppEffSound, 0},
        {window->ppEffVol, 5},    {window->ppSpoken, 1},   {window->ppDspBrght, 8}, {window->ppHighLight, 0},
        {window->ppInsPrgm, 1},   {window->ppExecPrgm, 0}, {window->ppClx, 1},      {window->ppOnKey, 0},
    };
    for (const auto& [list, row] : rows)
        EXPECT_EQ(list->currentIndex(), row) << list->objectName().toStdString();
}

TEST_F(SettingsTest, BuildingAppliesTheDesignRowsAndRunsNoHandler)
{
    Settings_Vars::bSpeak = true;
    Settings_Vars::nDigits = 16;
    const Settings_Vars::Settings before = Settings_Vars::settings;
    SettingsWindow window;
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Settings_Vars::settings, before);
    EXPECT_EQ(window.ppNdigits->currentIndex(), 0);
    EXPECT_EQ(window.ppClkVol->currentIndex(), 10);
    EXPECT_EQ(window.ppDspBrght->currentIndex(), 8);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(SettingsTest, DefaultsKeepsThePanelsShownAndSpeaksNothing)
{
    const Settings_Vars::Settings factorySettings = Settings_Vars::settings;
    Settings_Vars::bSpeak = true;
    Settings_Vars::bClickSnd = false;
    Settings_Vars::fixMode = "SCI";
    Settings_Vars::nDigits = 16;
    Settings_Vars::iDspBrth = 5;
    Settings_Vars::bFast = true;
    Settings_Vars::keyAsciiEquiv[65] = 3;
    Global_Variables::bWinMem = true;
    Global_Variables::bWinTape = true;
    SettingsWindow* window = openWindow();
    ASSERT_EQ(window->kbdEquiv->efT(3)->text(), "A");  // the editor shows the highest code of a key
    log.clear();
    // The face's tooltips wait for the next key accepted in the editor.
    for (int i = 0; i < 39; ++i)
        CalcContainer::getInstance()->Key(i)->setToolTip("untouched");

    QTest::mouseClick(window->buDefault, Qt::LeftButton);

    // Click sound back on plays its sample; the display, frame and colour are renewed and,
    // both panels being on screen, the memory panel rewritten and both panels repainted.
    const Log expected = {"sound 1 100",
                          "face DspNumber \" 0.00      \"",
                          "mem refresh",
                          "face repaintFrame",
                          "face DspNumber \" 0.00      \"",
                          "mem refresh",
                          "face setDisplayColor 210 230 180",
                          "mem repaintRows",
                          "tape repaintRows"};
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(Global_Variables::bWinMem);
    EXPECT_TRUE(Global_Variables::bWinTape);
    EXPECT_EQ(Settings_Vars::settings, factorySettings);
    EXPECT_EQ(window->kbdEquiv->efT(3)->text(), "3");
    for (int i = 0; i < 39; ++i)
        EXPECT_EQ(CalcContainer::getInstance()->Key(i)->toolTip(), "untouched") << "key " << i;

    // The panels stay in step with the colour afterwards too.
    log.clear();
    pick(window->ppDspBrght, {Qt::Key_Up});
    EXPECT_EQ(log, (Log{"face setDisplayColor 198 217 170", "mem repaintRows", "tape repaintRows"}));
}

TEST_F(SettingsTest, AskingAgainReturnsTheOpenWindowUntouched)
{
    SettingsWindow* first = openWindow();
    first->ppDecSep->setCurrentIndex(1);
    log.clear();
    EXPECT_EQ(SettingsWindow::instance(), first);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(first->ppDecSep->currentIndex(), 1);
}

TEST_F(SettingsTest, CloseEndsTheWindowAndTheNextRequestBuildsANewOne)
{
    QPointer<SettingsWindow> first = openWindow();
    const Settings_Vars::Settings settings = Settings_Vars::settings;
    log.clear();
    QTest::mouseClick(first->buOk, Qt::LeftButton);
    settle();
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Settings_Vars::settings, settings);

    // A new window starts from the design rows again, so the same lists move again.
    SettingsWindow* second = openWindow();
    EXPECT_EQ(log, kFactoryOpening);
    EXPECT_EQ(second->ppEffVol->currentIndex(), 5);
}

namespace {

struct CloseWayCase {
    const char* name;
    bool shown;
    void (*close)(SettingsWindow&);
};

void PrintTo(const CloseWayCase& c, std::ostream* out) { *out << c.name; }

const CloseWayCase kCloseWays[] = {
    {"Close pressed", true, [](SettingsWindow& w) { QTest::mouseClick(w.buOk, Qt::LeftButton); }},
    {"Escape", true, [](SettingsWindow& w) { QTest::keyClick(w.ppNdecs, Qt::Key_Escape); }},
    {"close box", true, [](SettingsWindow& w) { w.close(); }},
    {"closed before shown", false, [](SettingsWindow& w) { w.close(); }},
};

class SettingsClosing : public SettingsTest, public ::testing::WithParamInterface<CloseWayCase> {};

}  // namespace

// A closed window waits for its deletion; a request in between must not hand it out.
TEST_P(SettingsClosing, AClosedWindowIsGoneBeforeItsDeletion)
{
    QPointer<SettingsWindow> first = SettingsWindow::instance();
    if (GetParam().shown) {
        first->show();
        QApplication::setActiveWindow(first);
    }
    GetParam().close(*first);
    ASSERT_FALSE(first.isNull());  // deletion still pending
    log.clear();

    QPointer<SettingsWindow> second = SettingsWindow::instance();
    EXPECT_NE(second, first);
    EXPECT_EQ(log, kFactoryOpening);
    second->show();
    settle();
    EXPECT_TRUE(first.isNull());
    ASSERT_FALSE(second.isNull());
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(SettingsWindow::instance(), second);
}

INSTANTIATE_TEST_SUITE_P(Settings, SettingsClosing, ::testing::ValuesIn(kCloseWays), CaseName());
