// PC keys typed into the main window drive the calculator through the key field.
#include "shell_fixture.h"

#include <QClipboard>
#include <QKeyEvent>

#include "engine/global_methods.h"
#include "face/calc_container.h"
#include "face/face_controls.h"

namespace {
// Keeps the order of play and drops the volumes, so a test can compare the exact sequence of sound
// numbers.
std::vector<int> numbers(const RecordingSound& sound)
{
    std::vector<int> result;
    for (const auto& [n, volume] : sound.played)
        result.push_back(n);
    return result;
}

// Sends one half of a keystroke with freely chosen text and repeat flag, where keyClick would send
// press and release together. sendEvent returns only after delivery, so a test can check the
// effects on its next line.
void send(QWidget* target, QEvent::Type type, Qt::Key key, const QString& text, bool autoRepeat)
{
    QKeyEvent event(type, key, Qt::NoModifier, text, autoRepeat);
    QApplication::sendEvent(target, &event);
}

// Counts the key events that reach a widget other than the key field.
class KeyCounter : public QObject {
public:
    int keys = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The comparison adds 1 for a key event and 0 for any other; returning false then lets the
        // event travel on as if nobody watched.
        keys += event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        return false;
    }
};
}  // namespace

class ShellKeys : public ShellTest {};

TEST_F(ShellKeys, TypedKeysComputeAndStayInTheField)
{
    start();
    KeyCounter counter;
    // Qt hands a key event that a widget ignores to its parent, so a key the field did not accept
    // would be counted here.
    window()->centralWidget()->installEventFilter(&counter);
    window()->installEventFilter(&counter);
    typeText("12");
    QTest::keyClick(keyField(), Qt::Key_Return);
    typeText("3+");
    EXPECT_EQ(Calculator::Stk[1], 15);
    EXPECT_EQ(counter.keys, 0) << "no key goes on to another widget";
}

TEST_F(ShellKeys, CodesMapThroughTheTableOfEquivalents)
{
    start();
    struct Case {
        int code;
        int index;
    };
    // Return 13 presses ENTER; 0..7 and 10..12 count as Return; Backspace CLx,
    // Tab x<>y; "R" is R/S and "r" RCL; "a" and space have no key.
    const Case cases[] = {{'7', 7}, {13, 30},  {0, 30},   {7, 30},   {10, 30},  {12, 30}, {8, 29},
                          {9, 28},  {'R', 25}, {'r', 36}, {'a', -1}, {' ', -1}, {11, 30}};
    for (const Case& c : cases)
        EXPECT_EQ(KeyInputField::keyIndexFor(c.code), c.index) << c.code;
    // An index that names no key must give the same -1 as a code without an entry.
    Settings_Vars::keyAsciiEquiv[65] = 99;  // no key has that index
    EXPECT_EQ(KeyInputField::keyIndexFor(65), -1);

    // Stk[1] is x and Stk[2] is y: 3 and 4 become 4 and 3 with Tab, then Backspace turns the 4
    // into 0.
    Calculator::Stk[1] = 3;
    Calculator::Stk[2] = 4;
    QTest::keyClick(keyField(), Qt::Key_Tab);
    EXPECT_EQ(Calculator::Stk[1], 4) << "Tab swaps x and y";
    QTest::keyClick(keyField(), Qt::Key_Backspace);
    EXPECT_EQ(Calculator::Stk[1], 0) << "Backspace clears x";
    // Ctrl+F (control character 6, not a shortcut) counts as Return.
    typeText("8");
    // The event is built by hand to fix its text at character 6, which lies in the 0..7 range that
    // counts as Return.
    QKeyEvent ctrlF(QEvent::KeyPress, Qt::Key_F, Qt::ControlModifier, QStringLiteral("\x06"));
    QApplication::sendEvent(keyField(), &ctrlF);
    EXPECT_EQ(Calculator::Stk[2], 8) << "ENTER lifted the 8";
}

TEST_F(ShellKeys, UnmappedKeySoundsTheErrorAtPressAndRelease)
{
    start();
    const auto before = Calculator::Stk;
    send(keyField(), QEvent::KeyPress, Qt::Key_A, "a", false);
    EXPECT_EQ(numbers(sound), (std::vector<int>{-1}));
    send(keyField(), QEvent::KeyRelease, Qt::Key_A, "a", false);
    // The release adds its usual sound 1 and then a second error, -1.
    EXPECT_EQ(numbers(sound), (std::vector<int>{-1, 1, -1}));
    EXPECT_EQ(Calculator::Stk, before);
}

TEST_F(ShellKeys, SpaceSpeaksXEvenWithSpeechOff)
{
    start();
    Settings_Vars::bSpeak = false;
    Calculator::Stk[1] = 2.5;
    send(keyField(), QEvent::KeyPress, Qt::Key_Space, " ", false);
    EXPECT_EQ(speech.spoken, (std::vector<std::string>{Global_Methods::Display(2.5)}));
    // Space has no key index either, yet its press gives no error sound, and its release gives
    // just the 1.
    EXPECT_TRUE(sound.played.empty());
    send(keyField(), QEvent::KeyRelease, Qt::Key_Space, " ", false);
    EXPECT_EQ(numbers(sound), (std::vector<int>{1}));
    EXPECT_EQ(Calculator::Stk[1], 2.5);
}

TEST_F(ShellKeys, AHeldKeyPressesOnEachRepeatAndReleasesOnce)
{
    start();
    send(keyField(), QEvent::KeyPress, Qt::Key_4, "4", false);
    for (int i = 0; i < 2; ++i) {
        // Qt can report a held key as pairs of release and press, both flagged as repeats. These
        // releases must stay silent, or the count of 1 below would be 3.
        send(keyField(), QEvent::KeyRelease, Qt::Key_4, "4", true);
        send(keyField(), QEvent::KeyPress, Qt::Key_4, "4", true);
    }
    // The last release carries no text; it takes the code of its press.
    send(keyField(), QEvent::KeyRelease, Qt::Key_4, QString(), false);
    // Taken before Return is clicked, so that key's own sounds stay out of the counts.
    const std::vector<int> played = numbers(sound);
    EXPECT_EQ(std::count(played.begin(), played.end(), 0), 3) << "three presses click";
    EXPECT_EQ(std::count(played.begin(), played.end(), 1), 1) << "one release";
    QTest::keyClick(keyField(), Qt::Key_Return);
    EXPECT_EQ(Calculator::Stk[1], 444);
}

TEST_F(ShellKeys, AReleaseGoesToTheKeyItsPressWent)
{
    start();
    // Index 25 is what the code of "R" maps to; the pointer lets the test watch the same key
    // through press and release.
    const KbdKeyMaster* runStop = CalcContainer::getInstance()->Key(25);
    // Shift let go before the key: "R" (R/S) is pressed, "r" (RCL) released.
    send(keyField(), QEvent::KeyPress, Qt::Key_R, "R", false);
    EXPECT_TRUE(runStop->down);
    // Looked up by its own text, this release would go to index 36 and leave key 25 down.
    send(keyField(), QEvent::KeyRelease, Qt::Key_R, "r", false);
    EXPECT_FALSE(runStop->down) << "R/S is released";
}

TEST_F(ShellKeys, KeysWithoutACodeAreIgnoredSilently)
{
    start();
    for (Qt::Key key : {Qt::Key_Shift, Qt::Key_Left, Qt::Key_F5})
        QTest::keyClick(keyField(), key);
    // These keys bring no character, unlike "a", which has a code but no key and so sounds the
    // error.
    EXPECT_TRUE(sound.played.empty());
}

TEST_F(ShellKeys, CtrlVPastesThroughTheMenu)
{
    start();
    QGuiApplication::clipboard()->setText(QStringLiteral("42.5"));
    QTest::keyClick(keyField(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Calculator::Stk[1], 42.5);
}

TEST_F(ShellKeys, AStoredEscapeEquivalentStillPressesItsKey)
{
    // Must be written before start(), so the opening finds it. Each pair is code=index: 27,
    // Escape, presses key 5, and 13 presses key 30, ENTER.
    writeUserFile("Settings.txt", R"({"KEQU":"27=5//13=30"})");
    start();
    QTest::keyClick(keyField(), Qt::Key_Escape);
    QTest::keyClick(keyField(), Qt::Key_Return);
    // Escape enters the 5 and Return lifts it into y.
    EXPECT_EQ(Calculator::Stk[2], 5);
    EXPECT_TRUE(
        std::none_of(sound.played.begin(), sound.played.end(), [](const auto& p) { return p.first == -1; }));
}
