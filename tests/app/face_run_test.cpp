// Program runs on the face's real timers.
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTimer>
#include <stdexcept>
#include <utility>
#include <vector>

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

// R1 just before and just after each tick of a timer.
class TickWitness : public QObject {
public:
    explicit TickWitness(QTimer* timer) : timer_(timer)
    {
        timer->installEventFilter(this);
        connect(timer, &QTimer::timeout, this, [this] { ticks.back().second = Calculator::StoReg[1]; });
    }
    std::vector<std::pair<double, double>> ticks;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == timer_ && event->type() == QEvent::Timer)
            ticks.emplace_back(Calculator::StoReg[1], Calculator::StoReg[1]);
        return false;
    }

private:
    QTimer* timer_;
};

// A press and a release queued as the window system queues them.
void postClick(QWidget* key)
{
    const QPointF at(key->width() / 2.0, key->height() / 2.0);
    const QPointF global = key->mapToGlobal(at);
    QCoreApplication::postEvent(
        key, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, {}));
    QCoreApplication::postEvent(
        key, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, {}));
}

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

    // A run whose PSE showed a text, then keyed in 2 and ended.
    void expectEndAfterThePause(const std::string& shownInThePause, double y)
    {
        EXPECT_EQ(trimmedTexts(calc->drawn),
                  (std::vector<std::string>{"RUNNIN9", shownInThePause, "RUNNIN9", "2.00"}));
        EXPECT_EQ(glassSounds(), 2);
        EXPECT_EQ(X(), 2);
        EXPECT_EQ(Y(), y);
        EXPECT_TRUE(calc->isDisplayVisible());
        EXPECT_FALSE(calc->PSETimer()->isActive());
    }

    // 1 STO + 1 GTO 001, started: R1 counts the rounds.
    void startEndlessLoop(bool fast)
    {
        record("1 STO + 1 g GTO 0 0 1");
        Settings_Vars::bFast = fast;
        clickKeys("R/S");
    }
};

// A fast run goes on between the ticks, which only blink; a normal run executes one
// step a tick and nothing between.
TEST_F(FaceRun, AFastRunGoesOnBetweenTicksANormalOneDoesNot)
{
    for (const bool fast : {true, false}) {
        SCOPED_TRACE(fast ? "fast" : "normal");
        resetCalculator();
        TickWitness witness(calc->RSTimer());
        startEndlessLoop(fast);
        ASSERT_TRUE(QTest::qWaitFor([&] { return witness.ticks.size() >= 7; }, 5000));
        clickKeys("ON");
        ASSERT_TRUE(QTest::qWaitFor([&] { return idle(); }, 1000));
        for (std::size_t k = 1; k < 6; ++k) {
            const auto [before, after] = witness.ticks[k];
            const double afterPrevious = witness.ticks[k - 1].second;
            if (fast) {
                EXPECT_GT(before, afterPrevious) << "between ticks " << k - 1 << " and " << k;
            } else {
                EXPECT_EQ(before, afterPrevious) << "between ticks " << k - 1 << " and " << k;
                // One round is three steps: each tick adds a third of one, or none.
                EXPECT_LE(after - before, 1.0) << "tick " << k;
            }
        }
        if (!fast) {
            EXPECT_EQ(witness.ticks[6].second, 2.0) << "seven ticks, seven steps: two rounds and a digit";
        }
    }
}

// The press reaches the face while the program runs and only stops it; the tick after
// it carries out the stop.
TEST_F(FaceRun, AKeyStopsAFastLoopAtTheNextTick)
{
    startEndlessLoop(true);
    ASSERT_TRUE(QTest::qWaitFor([] { return Calculator::StoReg[1] > 1000; }, 5000));
    postClick(calc->Key(KeyHelper::keyIndex("9")));
    ASSERT_TRUE(QTest::qWaitFor([] { return !Calculator::bPrgRun; }, 1000));
    const double rounds = Calculator::StoReg[1];
    const double x = X();
    QSignalSpy ticks(calc->RSTimer(), &QTimer::timeout);
    ASSERT_TRUE(QTest::qWaitFor([&] { return idle(); }, 1000));
    EXPECT_EQ(ticks.count(), 1);
    EXPECT_EQ(Calculator::StoReg[1], rounds) << "no step after the press";
    EXPECT_EQ(X(), x) << "the stopping key does not act";
    EXPECT_EQ(glassSounds(), 1);
    EXPECT_TRUE(calc->isDisplayVisible());
    EXPECT_EQ(calc->drawn.back(), Calculator::dspLine);
    QTest::qWait(150);
    EXPECT_EQ(Calculator::StoReg[1], rounds);
    EXPECT_FALSE(calc->RSTimer()->isActive());
}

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
    expectEndAfterThePause("1.00", 1);
}

// Counted down from 20000 (seven steps a round) the PSE falls in a slice between
// ticks; the pause and its end go as in a normal run.
TEST_F(FaceRun, AFastRunPausesBetweenTicksAndGoesOnAfterThePause)
{
    const char* steps[] = {"45|1", "1", "30", "44|1", "43|35", "43|33|008", "43|33|001", "43|31", "2"};
    for (std::size_t line = 0; line < std::size(steps); ++line)
        Calculator::PrgLst[line + 1] = steps[line];
    Calculator::StoReg[1] = 20000;
    Settings_Vars::bFast = true;
    QSignalSpy ticks(calc->RSTimer(), &QTimer::timeout);
    clickKeys("R/S");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Calculator::bPause; }, 5000));
    EXPECT_EQ(Calculator::StoReg[1], 0);
    EXPECT_EQ(Calculator::prgLine, 9);
    EXPECT_EQ(glassSounds(), 1);
    EXPECT_TRUE(calc->PSETimer()->isActive());
    EXPECT_TRUE(calc->isDisplayVisible());
    const int ticksBefore = static_cast<int>(ticks.count());
    ASSERT_TRUE(QTest::qWaitFor([&] { return idle(); }, 5000));
    EXPECT_GE(ticks.count() - ticksBefore, 20) << "the pause lasts 2 s";
    expectEndAfterThePause("0.00", 0);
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
