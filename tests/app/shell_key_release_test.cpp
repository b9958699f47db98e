// Key releases as a real keyboard sends them: press, repeats and release carry the
// physical key's scan code, a shifted key may repeat and be released with Shift
// already let go, and a release can arrive whose press went to a menu shortcut or a
// message box.
#include "shell_fixture.h"

#include <QClipboard>
#include <QImage>
#include <QKeyEvent>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "face/calc_container.h"
#include "face/face_controls.h"

namespace {

struct Stroke {
    Qt::Key key;
    QString text;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// Scan codes of a US keyboard under X11.
constexpr quint32 kScan3 = 12;
constexpr quint32 kScanEqual = 21;
constexpr quint32 kScanReturn = 36;
constexpr quint32 kScanEscape = 9;

void send(QEvent::Type type, const Stroke& stroke, quint32 scanCode, bool autoRepeat = false)
{
    QKeyEvent event(type, stroke.key, stroke.modifiers, scanCode, 0, 0, stroke.text, autoRepeat);
    QApplication::sendEvent(QApplication::focusWidget(), &event);
}

const Stroke kPlus = {Qt::Key_Plus, "+", Qt::ShiftModifier};
const Stroke kEqual = {Qt::Key_Equal, "="};

std::vector<int> numbers(const RecordingSound& sound)
{
    std::vector<int> result;
    for (const auto& [n, volume] : sound.played)
        result.push_back(n);
    return result;
}

// The server's repeats of a held key: each a release and a press, both marked.
void repeat(const Stroke& stroke, quint32 scanCode, int times)
{
    for (int i = 0; i < times; ++i) {
        send(QEvent::KeyRelease, stroke, scanCode, true);
        send(QEvent::KeyPress, stroke, scanCode, true);
    }
}

std::vector<int> keysDown()
{
    std::vector<int> down;
    for (int i = 0; i < 39; ++i)
        if (CalcContainer::getInstance()->Key(i)->down)
            down.push_back(i);
    return down;
}

QImage shownDisplay() { return CalcContainer::getInstance()->Display()->grab().toImage(); }

class ShellKeyRelease : public ShellTest {
protected:
    // The key field has the focus, as on a real desktop, and receives what is sent.
    void startFocused()
    {
        start();
        window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
        ASSERT_EQ(QApplication::focusWidget(), keyField());
    }
};

struct ShiftedCase {
    const char* name;
    Stroke press;      // with Shift held
    Stroke unshifted;  // the same key once Shift is let go
    quint32 scanCode;
    int faceKey;
};

const ShiftedCase kShifted[] = {
    {"Plus", kPlus, kEqual, kScanEqual, 31},
    {"Times", {Qt::Key_Asterisk, "*", Qt::ShiftModifier}, {Qt::Key_8, "8"}, 17, 17},
    {"Percent", {Qt::Key_Percent, "%", Qt::ShiftModifier}, {Qt::Key_5, "5"}, 14, 22},
    {"RunStop", {Qt::Key_R, "R", Qt::ShiftModifier}, {Qt::Key_R, "r"}, 27, 25},
    {"SingleStep", {Qt::Key_S, "S", Qt::ShiftModifier}, {Qt::Key_S, "s"}, 39, 26},
    {"RollDown", {Qt::Key_D, "D", Qt::ShiftModifier}, {Qt::Key_D, "d"}, 40, 27},
};

struct ShiftedParam {
    ShiftedCase key;
    bool shiftFirst;  // Shift let go before the key
};

void PrintTo(const ShiftedParam& p, std::ostream* out)
{
    *out << p.key.name << (p.shiftFirst ? " shift first" : " key first");
}

class ShiftedKeyRelease : public ShellKeyRelease, public ::testing::WithParamInterface<ShiftedParam> {};

std::vector<ShiftedParam> shiftedParams()
{
    std::vector<ShiftedParam> params;
    for (const ShiftedCase& c : kShifted)
        for (bool shiftFirst : {false, true})
            params.push_back({c, shiftFirst});
    return params;
}

class HeldKeyRepeat : public ShiftedKeyRelease {};

// R/S is left out: its repeats stop the run its first press started, and sound nothing.
std::vector<ShiftedParam> repeatedParams()
{
    std::vector<ShiftedParam> params = shiftedParams();
    std::erase_if(params, [](const ShiftedParam& p) { return p.key.name == std::string("RunStop"); });
    return params;
}

std::string shiftedName(const ::testing::TestParamInfo<ShiftedParam>& info)
{
    return std::string(info.param.key.name) + (info.param.shiftFirst ? "ShiftFirst" : "KeyFirst");
}

}  // namespace

TEST_P(ShiftedKeyRelease, ReleasesTheFaceKeyItsPressWentTo)
{
    const ShiftedCase& c = GetParam().key;
    startFocused();
    send(QEvent::KeyPress, c.press, c.scanCode);
    EXPECT_EQ(keysDown(), std::vector<int>{c.faceKey});
    const Stroke release = GetParam().shiftFirst ? c.unshifted : c.press;
    send(QEvent::KeyRelease, release, c.scanCode);

    EXPECT_EQ(keysDown(), std::vector<int>{});
    const std::vector<int> played = numbers(sound);
    EXPECT_EQ(std::count(played.begin(), played.end(), -1), 0) << "no error sound";
}

// Each repeat presses the face key of the first press again, whatever text it
// carries once Shift is up ("=" for "+", "8" for "*"), and the release lets it go.
TEST_P(HeldKeyRepeat, PressesTheFaceKeyOfTheFirstPress)
{
    const ShiftedCase& c = GetParam().key;
    startFocused();
    send(QEvent::KeyPress, c.press, c.scanCode);
    const Stroke held = GetParam().shiftFirst ? c.unshifted : c.press;
    repeat(held, c.scanCode, 3);
    EXPECT_EQ(keysDown(), std::vector<int>{c.faceKey});
    send(QEvent::KeyRelease, held, c.scanCode);

    EXPECT_EQ(keysDown(), std::vector<int>{});
    const std::vector<int> played = numbers(sound);
    EXPECT_EQ(std::count(played.begin(), played.end(), 0), 4) << "one key press each";
    EXPECT_EQ(std::count(played.begin(), played.end(), -1), 0) << "no error sound";
}

INSTANTIATE_TEST_SUITE_P(Keys, ShiftedKeyRelease, ::testing::ValuesIn(shiftedParams()), shiftedName);
INSTANTIATE_TEST_SUITE_P(Keys, HeldKeyRepeat, ::testing::ValuesIn(repeatedParams()), shiftedName);

TEST_F(ShellKeyRelease, ShiftLetGoFirstRenewsTheDisplayAsPlainTypingDoes)
{
    startFocused();
    typeText("2");
    QTest::keyClick(keyField(), Qt::Key_Return);
    typeText("3+");
    const QImage typed = shownDisplay();

    for (const int repeats : {0, 3}) {
        SCOPED_TRACE(repeats);
        choose("mEditReset");  // each repeat adds Y again: 5 + 0
        typeText("2");
        QTest::keyClick(keyField(), Qt::Key_Return);
        typeText("3");
        send(QEvent::KeyPress, kPlus, kScanEqual);
        repeat(kEqual, kScanEqual, repeats);
        send(QEvent::KeyRelease, kEqual, kScanEqual);
        EXPECT_EQ(Calculator::Stk[1], 5);
        EXPECT_EQ(shownDisplay(), typed) << "the display shows 5.00, not the entry 3.";
        EXPECT_EQ(keysDown(), std::vector<int>{});
    }
}

TEST_F(ShellKeyRelease, OverlappingKeysEachReleaseTheirOwn)
{
    startFocused();
    typeText("2");
    QTest::keyClick(keyField(), Qt::Key_Return);
    send(QEvent::KeyPress, {Qt::Key_3, "3"}, kScan3);
    send(QEvent::KeyPress, kPlus, kScanEqual);
    EXPECT_EQ(keysDown(), (std::vector<int>{3, 31}));
    send(QEvent::KeyRelease, kEqual, kScanEqual);
    EXPECT_EQ(keysDown(), std::vector<int>{3});
    send(QEvent::KeyRelease, {Qt::Key_3, "3"}, kScan3);
    EXPECT_EQ(keysDown(), std::vector<int>{});
    EXPECT_EQ(Calculator::Stk[1], 5);
    const std::vector<int> played = numbers(sound);
    EXPECT_EQ(std::count(played.begin(), played.end(), -1), 0);
}

namespace {

struct StrayCase {
    const char* name;
    void (*before)();      // takes the press away from the key field
    bool (*pressTaken)();  // true once the press did its own work
    Stroke release;
    quint32 scanCode;
    Stroke held;  // what the key repeats as and is let go as, Ctrl let go first
};

void shortcut(Qt::Key key) { QTest::keyPress(QApplication::focusWidget(), key, Qt::ControlModifier); }

// clang-format off
const StrayCase kStray[] = {
    {"CtrlT", [] { shortcut(Qt::Key_T); }, [] { return Global_Variables::bWinTape; },
     {Qt::Key_T, "\x14", Qt::ControlModifier}, 28, {Qt::Key_T, "t"}},
    {"CtrlM", [] { shortcut(Qt::Key_M); }, [] { return Global_Variables::bWinMem; },
     {Qt::Key_M, "\r", Qt::ControlModifier}, 58, {Qt::Key_M, "m"}},
    {"CtrlV",
     [] {
         QGuiApplication::clipboard()->setText(QStringLiteral("42.5"));
         shortcut(Qt::Key_V);
     },
     [] { return Calculator::Stk[1] == 42.5; }, {Qt::Key_V, "\x16", Qt::ControlModifier}, 55,
     {Qt::Key_V, "v"}},
    // Copy's release carries the control character that counts as Return.
    {"CtrlC",
     [] {
         QGuiApplication::clipboard()->setText(QStringLiteral("unchanged"));
         shortcut(Qt::Key_C);
     },
     [] { return QGuiApplication::clipboard()->text() != QStringLiteral("unchanged"); },
     {Qt::Key_C, "\x03", Qt::ControlModifier}, 54, {Qt::Key_C, "c"}},
    // The press closed a message box or the settings window; the release finds the field.
    {"ReturnAfterABox", [] {}, [] { return true; }, {Qt::Key_Return, "\r"}, kScanReturn,
     {Qt::Key_Return, "\r"}},
    {"EscapeAfterTheSettingsWindow", [] {}, [] { return true; }, {Qt::Key_Escape, "\x1b"},
     kScanEscape, {Qt::Key_Escape, "\x1b"}},
};
// clang-format on

class StrayRelease : public ShellKeyRelease, public ::testing::WithParamInterface<StrayCase> {
protected:
    // The press taken elsewhere, then the rest of the key sent to the key field.
    void strayKey(const std::function<void(const StrayCase&)>& rest)
    {
        const StrayCase& c = GetParam();
        startFocused();
        typeText("7");
        QTest::keyClick(keyField(), Qt::Key_Return);
        c.before();
        ASSERT_TRUE(c.pressTaken());
        const auto stack = Calculator::Stk;
        const std::size_t sounds = sound.played.size();
        ASSERT_EQ(QApplication::focusWidget(), keyField());

        rest(c);

        EXPECT_EQ(sound.played.size(), sounds) << "no key sound, no error sound";
        EXPECT_EQ(Calculator::Stk, stack);
        EXPECT_EQ(keysDown(), std::vector<int>{});
        EXPECT_FALSE(Global_Variables::bError);
    }
};

void PrintTo(const StrayCase& c, std::ostream* out) { *out << c.name; }

}  // namespace

TEST_P(StrayRelease, AReleaseWithoutItsPressIsIgnored)
{
    strayKey([](const StrayCase& c) { send(QEvent::KeyRelease, c.release, c.scanCode); });
}

// Held on after its press went elsewhere, the key repeats with no press of its own.
TEST_P(StrayRelease, RepeatsWithoutTheirPressAreIgnored)
{
    strayKey([](const StrayCase& c) {
        repeat(c.held, c.scanCode, 2);
        send(QEvent::KeyRelease, c.held, c.scanCode);
    });
}

INSTANTIATE_TEST_SUITE_P(Releases, StrayRelease, ::testing::ValuesIn(kStray),
                         [](const auto& row) { return std::string(row.param.name); });
