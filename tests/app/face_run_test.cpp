// Program runs on the face's real timers.
#include <QTimer>
#include <stdexcept>

#include "face_fixture.h"

namespace {

std::vector<std::string> trimmedTexts(const std::vector<std::string>& texts)
{
    std::vector<std::string> out;
    for (const std::string& text : texts)
        out.push_back(QString::fromStdString(text).trimmed().toStdString());
    return out;
}

class JammedTape : public ITape {
public:
    void PrintKey(const std::string&, const std::string&) override
    {
        throw std::runtime_error("tape jammed");
    }
    void repaintRows() override {}
};

}  // namespace

class FaceRun : public FaceTest {
protected:
    void SetUp() override
    {
        FaceTest::SetUp();
        resetCalculator();
    }

    // Keys in a program, from line 1, and leaves program mode at line 0.
    void record(std::string_view keys)
    {
        clickKeys("f R/S");
        clickKeys(keys);
        clickKeys("f R/S");
        Calculator::prgLine = 0;
        calc->drawn.clear();
        sound.played.clear();
    }

    int glassSounds() const
    {
        return static_cast<int>(std::count_if(sound.played.begin(), sound.played.end(),
                                              [](const auto& s) { return s.first == 2; }));
    }

    bool idle() const { return !Calculator::bPrgRun && !calc->RSTimer()->isActive(); }
};

TEST_F(FaceRun, APauseShowsXForTwoSecondsThenTheRunGoesOn)
{
    record("1 g R/S 2");
    EXPECT_FALSE(calc->RSTimer()->isActive());
    EXPECT_FALSE(calc->PSETimer()->isActive());
    clickKeys("R/S");
    EXPECT_TRUE(calc->RSTimer()->isActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Calculator::bPause; }, 2000));
    EXPECT_EQ(glassSounds(), 1);
    EXPECT_TRUE(calc->PSETimer()->isActive());
    EXPECT_TRUE(calc->isDisplayVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return idle(); }, 5000));
    EXPECT_EQ(trimmedTexts(calc->drawn), (std::vector<std::string>{"RUNNIN9", "1.00", "RUNNIN9", "2.00"}));
    EXPECT_EQ(glassSounds(), 2);
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(Y(), 1);
    EXPECT_TRUE(calc->isDisplayVisible());
    EXPECT_FALSE(calc->PSETimer()->isActive());
}

TEST_F(FaceRun, AKeyDuringThePauseStopsTheRunAfterIt)
{
    record("1 g R/S 2");
    clickKeys("R/S");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Calculator::bPause; }, 2000));
    clickKeys("5");
    EXPECT_FALSE(Calculator::bPrgRun);
    EXPECT_TRUE(Calculator::bPause);  // the pause still runs out
    ASSERT_TRUE(QTest::qWaitFor([&] { return idle(); }, 5000));
    const auto texts = trimmedTexts(calc->drawn);
    ASSERT_GE(texts.size(), 2U);
    EXPECT_EQ(texts[texts.size() - 2], "RUNNIN9");
    EXPECT_EQ(texts.back(), "1.00");
    EXPECT_EQ(X(), 1);  // the step after the pause never ran
    EXPECT_EQ(Calculator::prgLine, 3);
    EXPECT_EQ(glassSounds(), 2);
}

TEST_F(FaceRun, AStepThatThrowsStopsTheRunOnThatStep)
{
    record("1 ENTER 2");
    clickKeys("R/S");
    JammedTape jammed;
    Global_Variables::objTape = &jammed;
    printing();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.messages.empty(); }, 2000));
    printing(false);
    EXPECT_EQ(dialogs.messages.size(), 1U);
    EXPECT_NE(dialogs.messages[0].find("tape jammed"), std::string::npos);
    EXPECT_FALSE(Calculator::bPrgRun);
    EXPECT_FALSE(Calculator::bPause);
    EXPECT_FALSE(calc->RSTimer()->isActive());
    EXPECT_FALSE(calc->PSETimer()->isActive());
    EXPECT_TRUE(calc->isDisplayVisible());
    EXPECT_EQ(Calculator::prgLine, 2);  // still on ENTER
    EXPECT_EQ(glassSounds(), 0);
    EXPECT_EQ(calc->drawn.back(), Calculator::dspLine);
    // No further box: the timer is off.
    QTest::qWait(300);
    EXPECT_EQ(dialogs.messages.size(), 1U);
}
