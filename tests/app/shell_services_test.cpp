// The Qt services behind the core's interfaces: queued speech, sounds, boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <stdexcept>

#include "engine/global_variables.h"
#include "engine/report_text.h"
#include "gui/dialogs.h"
#include "gui/guarded.h"
#include "gui/sound.h"
#include "gui/speech.h"
#include "gui_fixture.h"

namespace {
// An engine that speaks until told it is done, as the real one does.
class FakeEngine : public SpeechEngine {
public:
    // Borrowed from the Rig, which declares its log ahead of the speech that owns this engine, so
    // the log is destroyed after the engine.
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
    // Plays the engine's own progress. The state is stored before the callback runs, because
    // QueuedSpeech may answer a Ready by calling say() from inside it, and say() expects Ready at
    // that moment. That say() then re-enters here with Speaking, so calls nest two deep when a
    // waiting text is released.
    void to(State state)
    {
        current = state;
        if (stateChanged)
            stateChanged(state);
    }
};

// The speech and a handle on the engine it owns. Member order matters: the factory writes to said
// and engine, so both are declared before speech and outlive it. The lambda holds this, so a Rig
// must stay where it was built; a copy would still write into the old one.
struct Rig {
    std::vector<QString> said;
    FakeEngine* engine = nullptr;
    QueuedSpeech speech{[this] {
        auto made = std::make_unique<FakeEngine>(&said);
        // Taken before the ownership is returned. It stays null until the factory runs at the
        // first speak(), so a test must speak once before using it.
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
    // Only the first text has reached the engine; the other two wait until it reports Ready.
    EXPECT_EQ(rig.said, (std::vector<QString>{"one"}));
    rig.engine->to(SpeechEngine::State::Ready);
    EXPECT_EQ(rig.said, (std::vector<QString>{"one", "two"}));
    rig.engine->to(SpeechEngine::State::Ready);
    // The third Ready comes with nothing left to say and must not repeat a text.
    rig.engine->to(SpeechEngine::State::Ready);
    EXPECT_EQ(rig.said, (std::vector<QString>{"one", "two", "three"}));
    EXPECT_EQ(rig.speech.waiting(), 0u);
}

TEST(ShellSpeech, AnErrorDropsTheQueueAndTheNextTextSpeaksAgain)
{
    Rig rig;
    rig.speech.speak("one");
    rig.speech.speak("two");
    // "two" is still waiting when the error arrives, so the count falls from 1 to 0.
    rig.engine->to(SpeechEngine::State::Error);
    EXPECT_EQ(rig.speech.waiting(), 0u);
    // Back to Ready with an empty queue: "two" must not come out late, and "three" then goes
    // straight to the engine.
    rig.engine->to(SpeechEngine::State::Ready);
    rig.speech.speak("three");
    EXPECT_EQ(rig.said, (std::vector<QString>{"one", "three"}));
}

TEST(ShellSpeech, WithoutAnEngineItIsSilent)
{
    int made = 0;
    // A factory may return null. That answer is remembered: the second text neither asks again nor
    // piles up in the queue.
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
    // Numbers 0 to 6 have files of their own; -1 and 7 are the first values outside on either
    // side, and both fall back to the error sound.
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
        // Really thrown and caught by its base class, so the name in the text has to come from the
        // object's dynamic type, not from std::exception.
        throw std::runtime_error("M");
    } catch (const std::exception& error) {
        text = Guarded::reportText(error);
    }
    EXPECT_EQ(text, "std::runtime_error\r\rM");
    // A lone \r becomes one line break and so does the pair \r\n: "A\r\rB" keeps its blank line
    // while "C\r\nD" gets a single break.
    EXPECT_EQ(QtDialogs::boxText("A\r\rB\nC\r\nD"), QStringLiteral("A\n\nB\nC\nD"));
}

// A report quoting a long step with no space in it: the box shows all of it, up to
// the "…" and the closing quote, inside its edges.
TEST(ShellDialogs, AnUnbrokenTextWrapsInsideTheBox)
{
    const std::string step = ReportText::cut(std::string(300, 'A'));
    const std::string message = "ERROR: Program step\nInvalid step '" + step + "' on line 5";
    QString shown;
    int labelWidth = 0, widestPiece = 0;
    // Queued before the box is opened, since showError() blocks until the box closes. The timer
    // fires inside the box's own event loop, when the label has been laid out and can be measured.
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        // The object name QMessageBox gives its text label.
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        shown = label->text();
        labelWidth = label->contentsRect().width();
        widestPiece = label->minimumSizeHint().width();  // a wrapped label's widest unbreakable piece
        box->grab().save(QCoreApplication::applicationDirPath() + "/../error_box_long_step.png");
        // Ends the box's event loop, so showError() returns and the checks below run on the copied
        // values.
        static_cast<QDialog*>(box)->reject();
    });
    QtDialogs().showError(message);
    EXPECT_LE(widestPiece, labelWidth);
    // With the zero-width spaces taken out the text must equal the message, so adding places to
    // break is the only change made to it.
    EXPECT_EQ(shown.remove(QChar(0x200B)), QString::fromStdString(message));
}

// Only a run of more than 30 characters gets its places to break, none before a blank.
TEST(ShellDialogs, OnlyLongRunsBreakAnywhere)
{
    const QString zw(QChar(0x200B));
    const QString path = QStringLiteral("/home/someone/.local/share/OmbrixSoftware");  // 41 characters
    EXPECT_EQ(QtDialogs::boxText("Can't read the 'Memory.q7x' file"),
              QStringLiteral("Can't read the 'Memory.q7x' file"));
    // The first 31 characters stay together, then a zero-width space stands before each of the
    // remaining 10. The blank ends the run, so neither it nor the "x" after it gets one.
    QString broken = path.left(31);
    for (qsizetype i = 31; i < path.size(); ++i)
        broken += zw + path.at(i);
    EXPECT_EQ(QtDialogs::boxText(path.toStdString() + " x"), broken + " x");
    // 31 is over the limit of 30 but still shows no break, because the first place is before the
    // 32nd character; 32 gets exactly one.
    EXPECT_EQ(QtDialogs::boxText(std::string(31, 'B')), QString(31, u'B'));
    EXPECT_EQ(QtDialogs::boxText(std::string(32, 'B')), QString(31, u'B') + zw + u'B');
    // An accent stays on its letter.
    const QString accented = QString(31, u'B') + QStringLiteral("e\u0301");
    EXPECT_EQ(QtDialogs::boxText(accented.toStdString()), QString(31, u'B') + zw + QStringLiteral("e\u0301"));
}

class ShellUrls : public GuiTest {};

// HELP and the About window's links: an address nothing on the desktop takes is
// said in a box, one that opens says nothing.
TEST_F(ShellUrls, AnAddressThatCannotBeOpenedIsSaid)
{
    QtAppRequests requests;
    std::vector<QUrl> handed;
    bool opens = false;
    // Takes the place of the desktop: it records each address, and its result decides whether
    // openUrl() treats the address as opened.
    requests.openExternal = [&](const QUrl& url) {
        handed.push_back(url);
        return opens;
    };
    requests.openUrl(Global_Variables::appWebPage);
    requests.openUrl("mailto:support@q7x-kestro.example.org");
    opens = true;
    requests.openUrl(Global_Variables::appWebPage);
    EXPECT_EQ(handed, (std::vector<QUrl>{QUrl("https://q7x-kestro.example.org/help"),
                                         QUrl("mailto:support@q7x-kestro.example.org"),
                                         QUrl("https://q7x-kestro.example.org/help")}));
    // Three addresses were handed over but only two boxes appear, as the last one opened. For mail
    // the box has its own wording and leaves out the "mailto:" scheme.
    EXPECT_EQ(dialogs.messages,
              (std::vector<std::string>{"The page could not be opened:\nhttps://q7x-kestro.example.org/help",
                                        "The mail could not be started:\nsupport@q7x-kestro.example.org"}));
}
