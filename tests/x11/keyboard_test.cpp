// Keys as a keyboard sends them: Shift and Ctrl are keys of their own, and a
// release carries the state of the moment it happens, not that of its press.
#include <X11/keysym.h>

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <algorithm>
#include <functional>
#include <sstream>
#include <tuple>
#include <vector>

#include "core/key_helper.h"
#include "desktop_fixture.h"
#include "engine/global_variables.h"
#include "shell/key_input.h"

namespace {

struct ShiftedKey {
    const char* name;
    unsigned long keysym;
    const char* label;  // the face key it presses by default
};

const ShiftedKey kShiftedKeys[] = {
    {"Plus", XK_plus, "+"},   {"Times", XK_asterisk, "*"}, {"Percent", XK_percent, "%"},
    {"RunStop", XK_R, "R/S"}, {"Step", XK_S, "SST"},       {"RollDown", XK_D, "RDN"},
};

void PrintTo(const ShiftedKey& key, std::ostream* out) { *out << key.name; }

std::vector<int> keysDrawnPressed()
{
    std::vector<int> pressed;
    for (int i = 0; i < 39; ++i)
        if (CalcContainer::getInstance()->Key(i)->down)
            pressed.push_back(i);
    return pressed;
}

std::string soundsText(const RecordingSound& sound)
{
    std::ostringstream out;
    for (const auto& [number, volume] : sound.played)
        out << number << ' ';
    return out.str();
}

bool errorSounded(const RecordingSound& sound)
{
    for (const auto& played : sound.played)
        if (played.first == -1)
            return true;
    return false;
}

std::string orderName(bool modifierFirst)
{
    return modifierFirst ? "ModifierLetGoFirst" : "ModifierLetGoLast";
}

}  // namespace

class ShiftedKeyTest : public DesktopTest,
                       public ::testing::WithParamInterface<std::tuple<ShiftedKey, bool>> {
protected:
    // "2 ENTER 3", then the key's own press and release; the face afterwards.
    QImage afterTwoEnterThree(const std::function<void()>& key)
    {
        type("2\n3");
        key();
        EXPECT_TRUE(waitForIdle());
        pump();
        return grabFace();
    }
};

// The face must look exactly as after a click on the face key: the display renewed
// and no key left drawn pressed, whichever of Shift and the key goes up first.
TEST_P(ShiftedKeyTest, ShowsWhatAClickOnItsFaceKeyShows)
{
    const auto& [key, shiftFirst] = GetParam();
    startApp({1024, 768});
    type("2\n3");
    const QImage entry = grabFace();
    choose("mEditReset");

    const QImage typed = afterTwoEnterThree([&] { typeShifted(key.keysym, shiftFirst); });
    const std::vector<int> typedPressed = keysDrawnPressed();
    EXPECT_FALSE(errorSounded(sound)) << "sounds: " << soundsText(sound);
    EXPECT_TRUE(dialogs.errors.empty()) << dialogs.errors.front();
    if (key.label == std::string("+"))
        saveScreen(QStringLiteral("plus-%1").arg(shiftFirst ? "shift-first" : "shift-last"));

    choose("mEditReset");
    const QImage clicked =
        afterTwoEnterThree([&, label = key.label] { clickFaceKey(KeyHelper::keyIndex(label)); });

    EXPECT_TRUE(clicked != entry) << "the key must change what the display shows";
    EXPECT_TRUE(typedPressed.empty()) << "key index " << typedPressed.front() << " left drawn pressed";
    EXPECT_TRUE(typed == clicked) << "typed and clicked faces differ";
    if (typed != clicked) {
        const QString stem = QCoreApplication::applicationDirPath() + "/../x11-shifted-" + key.name + "-" +
                             QString::fromStdString(orderName(shiftFirst));
        typed.save(stem + "-typed.png");
        clicked.save(stem + "-clicked.png");
    }
}

INSTANTIATE_TEST_SUITE_P(DefaultKeys, ShiftedKeyTest,
                         ::testing::Combine(::testing::ValuesIn(kShiftedKeys), ::testing::Bool()),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).name) +
                                    orderName(std::get<1>(row.param));
                         });

namespace {

struct Shortcut {
    const char* name;
    unsigned long keysym;
    bool (*done)();  // the menu command ran
};

const Shortcut kShortcuts[] = {
    {"Paste", XK_v, [] { return Calculator::Stk[1] == 12.5; }},
    {"PaperTape", XK_t, [] { return Global_Variables::bWinTape; }},
    {"MemoryPanel", XK_m, [] { return Global_Variables::bWinMem; }},
};

void PrintTo(const Shortcut& shortcut, std::ostream* out)
{
    *out << "Ctrl+" << static_cast<char>(shortcut.keysym);
}

}  // namespace

class ShortcutReleaseTest : public DesktopTest,
                            public ::testing::WithParamInterface<std::tuple<Shortcut, bool>> {};

// The menu takes the press; the release then has no press of its own on the key
// road and must neither sound nor release a face key.
TEST_P(ShortcutReleaseTest, SoundsNothing)
{
    const auto& [shortcut, controlFirst] = GetParam();
    startApp({1024, 768});
    QGuiApplication::clipboard()->setText(QStringLiteral("12.5"));
    pump();

    typeControl(shortcut.keysym, controlFirst);
    pump();

    EXPECT_TRUE(shortcut.done()) << "the menu command did not run";
    EXPECT_TRUE(sound.played.empty()) << "sounds: " << soundsText(sound);
    EXPECT_TRUE(keysDrawnPressed().empty());
}

INSTANTIATE_TEST_SUITE_P(Menus, ShortcutReleaseTest,
                         ::testing::Combine(::testing::ValuesIn(kShortcuts), ::testing::Bool()),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).name) +
                                    orderName(std::get<1>(row.param));
                         });

namespace {

// Counts the repeated presses of a held key that reach a widget.
class RepeatCounter final : public QObject {
public:
    int repeats = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<const QKeyEvent*>(event)->isAutoRepeat())
            ++repeats;
        return false;
    }
};

long countOf(const RecordingSound& sound, int number)
{
    return std::count_if(sound.played.begin(), sound.played.end(),
                         [number](const auto& played) { return played.first == number; });
}

}  // namespace

class HeldKeyTest : public DesktopTest, public ::testing::WithParamInterface<int> {};

// Shift and "=" go down together and Shift comes up 50 ms later: the server repeats
// the key as "=", and every repeat and the release belong to the "+" key all the same.
TEST_P(HeldKeyTest, ShiftLetGoFirstRepeatsAndReleasesThePlusKey)
{
    const int holdMs = GetParam();
    startApp({1024, 768});
    ASSERT_TRUE(x.setAutoRepeat(500, 40));
    type("2\n3");
    typeShifted(XK_plus, false);
    pump();
    const QImage sum = grabFace();
    choose("mEditReset");

    type("2\n3");
    RepeatCounter counter;
    window()->efKeyInput()->installEventFilter(&counter);
    sound.played.clear();
    QElapsedTimer held;
    sendKey(XK_Shift_L, true);
    sendKey(XK_plus, true);
    held.start();
    pump(static_cast<int>(std::max<qint64>(0, 50 - held.elapsed())));
    sendKey(XK_Shift_L, false);
    pump(static_cast<int>(std::max<qint64>(0, holdMs - held.elapsed())));
    sendKey(XK_plus, false);
    const int plus = KeyHelper::keyIndex("+");
    EXPECT_TRUE(QTest::qWaitFor([plus] { return !face()->Key(plus)->down; }, 2000))
        << "the + key stays drawn pressed";
    pump();
    window()->efKeyInput()->removeEventFilter(&counter);

    EXPECT_GE(counter.repeats, 2) << "the server did not repeat the held key";
    EXPECT_EQ(countOf(sound, 0), 1 + counter.repeats) << "one key press per repeat";
    EXPECT_EQ(countOf(sound, -1), 0) << "sounds: " << soundsText(sound);
    EXPECT_EQ(Calculator::Stk[1], 5);
    EXPECT_TRUE(keysDrawnPressed().empty()) << "key index " << keysDrawnPressed().front();
    EXPECT_TRUE(grabFace() == sum) << "the display must show the sum";
}

INSTANTIATE_TEST_SUITE_P(Holds, HeldKeyTest, ::testing::Values(1500, 2500),
                         [](const auto& row) { return std::to_string(row.param) + "ms"; });
