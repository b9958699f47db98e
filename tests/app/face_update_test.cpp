// The face brought into line with the state: colour, annunciators, off state, and
// the one face of the application.
#include "face_fixture.h"

// Sets the static calculator, settings and global variables by hand, calls UpdateDisplay or
// Event_Open, then reads back label visibility, label texts, the display colour and the recorded
// draws. That state outlives a test, so SetUp resets the calculator before each fixture test. The
// last test runs without the fixture and ends by deleting the application's face.
class FaceUpdate : public FaceTest {
protected:
    void SetUp() override
    {
        FaceTest::SetUp();
        resetCalculator();
    }
};

TEST_F(FaceUpdate, AnnunciatorsFollowTheState)
{
    struct Case {
        const char* lastFn;
        // "45|43" ends in 43 and "42|32" starts with 42, so a suffix or a prefix match would each
        // light a wrong annunciator.
        bool f, g;
    };
    // Whole-text comparison: a code that only begins with 42 or 43 lights neither.
    for (const Case& c : {Case{"42", true, false}, Case{"43", false, true}, Case{"45|43", false, false},
                          Case{"42|32", false, false}, Case{"TVM", false, false}, Case{"", false, false}}) {
        Calculator::LastFn = c.lastFn;
        calc->UpdateDisplay();
        EXPECT_EQ(calc->lblF()->isVisible(), c.f) << c.lastFn;
        EXPECT_EQ(calc->lblG()->isVisible(), c.g) << c.lastFn;
    }
    Calculator::Fin->Odd = true;
    Calculator::bPrgMode = true;
    Settings_Vars::fDate = "Y.MD";
    // An empty sequence leaves its label visible with no text, so visibility alone doesn't tell
    // whether a sequence is being keyed.
    Calculator::lblSeq.clear();
    calc->UpdateDisplay();
    EXPECT_TRUE(calc->lblOdd()->isVisible());
    EXPECT_TRUE(calc->lblPrgm()->isVisible());
    EXPECT_EQ(calc->lblMDY()->text(), "Y.MD");
    EXPECT_TRUE(calc->lblSequence()->isVisible());
    EXPECT_EQ(calc->lblSequence()->text(), "");
    EXPECT_EQ(calc->lblBeg()->text(), "END");
}

TEST_F(FaceUpdate, ColourFromBrightnessAndOff)
{
    // Brightness 0 halves each channel of brightness 9: 210, 230, 180 become 105, 115, 90.
    for (const auto& [brightness, colour] :
         {std::pair{9, QColor(210, 230, 180)}, std::pair{6, QColor(174, 191, 150)},
          std::pair{0, QColor(105, 115, 90)}}) {
        Settings_Vars::iDspBrth = brightness;
        calc->UpdateDisplay();
        EXPECT_EQ(Global_Variables::colorDsp, colour) << brightness;
        // The frame's window shows it at once.
        EXPECT_EQ(calc->backFrame()->grab().toImage().pixelColor(100, 100), colour) << brightness;
    }
    // At full brightness the dark colour below can come only from bOFF. With bWinMem set, the
    // missing refresh is likewise due to the off state, not to a closed panel.
    Settings_Vars::iDspBrth = 9;
    Global_Variables::bWinMem = true;
    Global_Variables::bOFF = true;
    memoryView.refreshes = 0;
    calc->UpdateDisplay();
    EXPECT_EQ(Global_Variables::colorDsp, QColor(105, 115, 90));
    EXPECT_FALSE(calc->isDisplayVisible());
    for (custLBL* label : {calc->lblF(), calc->lblG(), calc->lblBeg(), calc->lblMDY(), calc->lblSequence(),
                           calc->lblOdd(), calc->lblPrgm()})
        EXPECT_FALSE(label->isVisible());
    EXPECT_EQ(memoryView.refreshes, 0);
    // The stored brightness must survive being off, since switching on again derives the full
    // colour from it.
    EXPECT_EQ(Settings_Vars::iDspBrth, 9);

    Global_Variables::bOFF = false;
    calc->UpdateDisplay();
    EXPECT_EQ(Global_Variables::colorDsp, QColor(210, 230, 180));
    EXPECT_TRUE(calc->isDisplayVisible());
    EXPECT_EQ(memoryView.refreshes, 1);
}

TEST_F(FaceUpdate, ARunKeepsTheRunningTextOnTheDisplay)
{
    calc->DspNumber("  RUNNIN9  ");
    Calculator::bPrgRun = true;
    // Drops the draw made by DspNumber, so only draws by UpdateDisplay count.
    calc->drawn.clear();
    calc->UpdateDisplay();
    EXPECT_TRUE(calc->drawn.empty());
    Calculator::bPrgRun = false;
    calc->UpdateDisplay();
    EXPECT_EQ(calc->drawn, std::vector<std::string>{Calculator::dspLine});
}

TEST_F(FaceUpdate, TheOpenEventDrawsTheCurrentTextOnce)
{
    auto made = std::make_unique<RecordingCalc>();
    Calculator::dspLine = " 42.00";
    made->Event_Open();
    made->Event_Open();
    EXPECT_EQ(made->drawn, std::vector<std::string>{" 42.00"});
    // Before the first update every annunciator shows its designed text.
    EXPECT_EQ(made->lblSequence()->text(), "STO+_");
    EXPECT_EQ(made->lblBeg()->text(), "BEGIN");
    // isHidden reports an explicit hide only, so this holds even if the parent was never shown;
    // isVisible would not.
    EXPECT_FALSE(made->lblF()->isHidden());
    EXPECT_FALSE(made->RSTimer()->isActive());
    EXPECT_FALSE(made->PSETimer()->isActive());
    EXPECT_EQ(made->RSTimer()->interval(), 100);
    // One pause spans 20 run-timer intervals of 100 ms.
    EXPECT_EQ(made->PSETimer()->interval(), 2000);
    EXPECT_TRUE(made->PSETimer()->isSingleShot());
}

TEST(FaceInstance, OneFaceAndTheNullFaceAfterIt)
{
    CalcContainer* face = CalcContainer::getInstance();
    EXPECT_EQ(CalcContainer::getInstance(), face);
    // The global must point at the face before the delete, or the check couldn't show that the
    // destructor replaces a pointer about to dangle.
    Global_Variables::objCalc = face;
    delete face;
    EXPECT_EQ(Global_Variables::objCalc, &Global_Variables::detail::nullFace);
}
