// The Qt services behind the core's interfaces: queued speech, sounds, boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <stdexcept>

#include "gui/dialogs.h"
#include "gui/guarded.h"
#include "gui/sound.h"
#include "gui/speech.h"

namespace {
// An engine that speaks until told it is done, as the real one does.
class FakeEngine : public SpeechEngine {
public:
    std::vector<QString>* said;
    State current = State::Ready;
    explicit FakeEngine(std::vector<QString>* log) : said(log) {}
    State state() const override { return current; }
    void say(const QString& text) override
    {
        EXPECT_EQ(current, State::Ready) << "a new say() while speaking would cut the text";
        said->push_back(text);
        to(State::Speaking);
    }
    void to(State state)
    {
        current = state;
        if (stateChanged)
            stateChanged(state);
    }
};

struct Rig {
    std::vector<QString> said;
    FakeEngine* engine = nullptr;
    QueuedSpeech speech{[this] {
        auto made = std::make_unique<FakeEngine>(&said);
        engine = made.get();
        return made;
    }};
};
}  // namespace

TEST(ShellSpeech, TextsInARowAreAllSpokenInOrder)
{
    Rig rig;
    rig.speech.speak("one");
    rig.speech.speak("two");
    rig.speech.speak("three");
    EXPECT_EQ(rig.said, (std::vector<QString>{"one"}));
    rig.engine->to(SpeechEngine::State::Ready);
    EXPECT_EQ(rig.said, (std::vector<QString>{"one", "two"}));
    rig.engine->to(SpeechEngine::State::Ready);
    rig.engine->to(SpeechEngine::State::Ready);
    EXPECT_EQ(rig.said, (std::vector<QString>{"one", "two", "three"}));
    EXPECT_EQ(rig.speech.waiting(), 0u);
}

TEST(ShellSpeech, AnErrorDropsTheQueueAndTheNextTextSpeaksAgain)
{
    Rig rig;
    rig.speech.speak("one");
    rig.speech.speak("two");
    rig.engine->to(SpeechEngine::State::Error);
    EXPECT_EQ(rig.speech.waiting(), 0u);
    rig.engine->to(SpeechEngine::State::Ready);
    rig.speech.speak("three");
    EXPECT_EQ(rig.said, (std::vector<QString>{"one", "three"}));
}

TEST(ShellSpeech, WithoutAnEngineItIsSilent)
{
    int made = 0;
    QueuedSpeech speech([&made] {
        ++made;
        return std::unique_ptr<SpeechEngine>();
    });
    speech.speak("one");
    speech.speak("two");
    EXPECT_EQ(made, 1) << "made at the first text only";
    EXPECT_EQ(speech.waiting(), 0u);
}

TEST(ShellSound, SoundNumbersNameTheirFiles)
{
    const std::pair<int, const char*> cases[] = {
        {0, "Click.wav"},      {1, "ClickUp.wav"},     {2, "Glass.wav"},
        {3, "RunStop.wav"},    {4, "StaplerDown.wav"}, {5, "Swift.wav"},
        {6, "TypeReturn.wav"}, {-1, "Error.wav"},      {7, "Error.wav"}};
    for (const auto& [n, file] : cases)
        EXPECT_EQ(QtSound::fileName(n), QString::fromLatin1(file)) << n;
    QtSound sound;
    for (int n = -1; n < 8; ++n)
        sound.play(n, 100);  // no files or no device: silent, never a crash
}

TEST(ShellDialogs, ReportTextsAndBoxLines)
{
    std::string text;
    try {
        throw std::runtime_error("M");
    } catch (const std::exception& error) {
        text = Guarded::reportText(error);
    }
    EXPECT_EQ(text, "std::runtime_error\r\rM");
    EXPECT_EQ(QtDialogs::boxText("A\r\rB\nC\r\nD"), QStringLiteral("A\n\nB\nC\nD"));
}
