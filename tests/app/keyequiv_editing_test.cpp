// Typing PC keys into the editor's fields, "Clear Key", and loading stored tables.
#include <gtest/gtest.h>

#include <QApplication>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "keyequiv_fixture.h"

namespace {

using Table = std::map<std::int64_t, std::int64_t>;

// Key, text and modifiers are kept apart because the text can't be derived from the key: the same
// Qt::Key_A comes with "A" in one case and with the control character 1 in another.
struct Stroke {
    Qt::Key key;
    QString text;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// Expected results are written as differences from the default table and fields, so a case lists
// only what its stroke alters. An empty tableChanges also means that no tooltip may be renewed.
struct TypingCase {
    const char* name;
    int field;
    Stroke stroke;
    std::map<std::int64_t, std::int64_t> tableChanges = {};  // code -> key index, -1 removes the code
    std::map<int, QString> fieldChanges = {};                // key index -> text
    std::vector<std::string> messages = {};                  // simple boxes
    std::vector<std::string> errors = {};
    std::vector<TapeRow> tape = {};
};

const std::string spaceError =
    "The Space Key is not allowed.\nIt is used for spoken feedback, if it is enabled.";

// In the first row "A" typed into field 0 adds 65 -> 0 and drops 48, the code of "0". A code that
// already belongs to another key moves: "1" typed into field 0 leaves field 1 blank. Code 1 is
// stored as 13, so field 38 loses "z" (122) and field 30 loses its Return label.
const TypingCase typingCases[] = {
    {"Letter", 0, {Qt::Key_A, "A"}, {{65, 0}, {48, -1}}, {{0, "A"}}},
    {"CodeOfAnotherKeyMovesHere", 0, {Qt::Key_1, "1"}, {{49, 0}, {48, -1}}, {{0, "1"}, {1, ""}}},
    {"ControlCharacterFoldsToReturn",
     38,
     {Qt::Key_A, "\x01", Qt::ControlModifier},
     {{13, 38}, {122, -1}},
     {{38, "⮐"}, {30, ""}}},
    {"Backspace", 0, {Qt::Key_Backspace, "\b"}, {{8, 0}, {48, -1}}, {{0, "←"}, {29, ""}}},
    // The Tab and Escape keys belong to the dialog; their codes are still typed as
    // control characters.
    {"CtrlBracketTypesEscape",
     0,
     {Qt::Key_BracketLeft, "\x1b", Qt::ControlModifier},
     {{27, 0}, {48, -1}},
     {{0, "ESC"}}},
    {"DeleteWithoutText", 0, {Qt::Key_Delete, ""}, {{127, 0}, {48, -1}}, {{0, "DEL"}}},
    {"CtrlITypesTab", 0, {Qt::Key_I, "\t", Qt::ControlModifier}, {{9, 0}, {48, -1}}, {{0, "TAB"}, {28, ""}}},
    {"Return", 5, {Qt::Key_Return, "\r"}, {{13, 5}, {53, -1}}, {{5, "⮐"}, {30, ""}}},
    {"Enter", 5, {Qt::Key_Enter, "\r", Qt::KeypadModifier}, {{13, 5}, {53, -1}}, {{5, "⮐"}, {30, ""}}},
    {"Space", 0, {Qt::Key_Space, " "}, {}, {}, {}, {spaceError}, {{"*The Space Key is not allowed.*", ""}}},
    {"AccentedLetter", 0, {Qt::Key_Eacute, "é"}, {}, {}, {"Key not allowed "}},
    {"ControlCharacterWithoutLabel",
     0,
     {Qt::Key_N, "\x0e", Qt::ControlModifier},
     {},
     {},
     {"Key not allowed "}},
    {"ShiftAlone", 0, {Qt::Key_Shift, "", Qt::ShiftModifier}, {}, {}},
    {"Arrow", 0, {Qt::Key_Left, ""}, {}, {}},
    {"FunctionKey", 0, {Qt::Key_F5, ""}, {}, {}},
};

// GoogleTest finds this overload through the type's namespace and prints the case name in a
// failure, not the raw bytes of the struct.
void PrintTo(const TypingCase& c, std::ostream* out) { *out << c.name; }

class KeyEquivTyping : public KeyEquivTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(KeyEquivTyping, RenewsTableFieldsAndTooltipsOrRefuses)
{
    const TypingCase& c = GetParam();
    printing();
    showDialog();
    clickField(c.field);

    // The text is sent explicitly, so that control characters, empty texts and "é" reach the field
    // exactly as the case states them.
    QTest::sendKeyEvent(QTest::Click, field(c.field), c.stroke.key, c.stroke.text, c.stroke.modifiers);

    Table table = Settings_Vars::defaultKeyEquivalents();
    // The casts to void give both branches of the conditional one type, as erase returns a count
    // and the assignment a reference.
    for (const auto& [code, key] : c.tableChanges)
        key < 0 ? void(table.erase(code)) : void(table[code] = key);
    EXPECT_EQ(Settings_Vars::keyAsciiEquiv, table);
    QStringList fields = defaultFields();
    for (const auto& [key, text] : c.fieldChanges)
        fields[key] = text;
    EXPECT_EQ(fieldTexts(), fields);
    // An accepted key renews every face tooltip from the editor; a refused one none.
    EXPECT_EQ(tooltips(), c.tableChanges.empty() ? allUntouched() : fields);
    EXPECT_EQ(dialogs.messages, c.messages);
    EXPECT_EQ(dialogs.errors, c.errors);
    EXPECT_EQ(tape.rows, c.tape);
    // Close is the dialog's default button, so the Return and Enter cases also prove that the
    // field keeps the stroke: focus stays, the dialog remains open and Close is not pressed.
    EXPECT_EQ(QApplication::focusWidget(), field(c.field));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(Global_Variables::bError);
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Keys, KeyEquivTyping, ::testing::ValuesIn(typingCases),
                         [](const auto& row) { return std::string(row.param.name); });

using KeyEquivEditing = KeyEquivTest;

// The typed key goes to the focused field 7, while the selection, which only the click set, stays
// on 28 with its frame.
TEST_F(KeyEquivEditing, FieldFocusedWithoutAClickTakesTheKeyAndTheFrameStays)
{
    showDialog();
    clickField(28);
    const QRect frame = panel->keySelect->geometry();
    field(7)->setFocus();
    QTest::keyClick(field(7), 'A');
    EXPECT_EQ(Settings_Vars::keyAsciiEquiv.at(65), 7);
    EXPECT_EQ(field(7)->text(), "A");
    EXPECT_EQ(panel->selectedKey(), 28);
    EXPECT_EQ(panel->keySelect->geometry(), frame);
    EXPECT_TRUE(panel->keySelect->isVisible());
}

// Key 0 has codes 48 and 67 and shows the higher, "C". Typing "0" puts 48 back and drops 67, and
// with it 200, which has no label, and 66, whose key 45 lies beyond the last index, 38. That
// leaves exactly the defaults.
TEST_F(KeyEquivEditing, RetypingAKeysOwnCodeDropsWhatTheEditorDidNotShow)
{
    Settings_Vars::keyAsciiEquiv[200] = 5;
    Settings_Vars::keyAsciiEquiv[66] = 45;
    Settings_Vars::keyAsciiEquiv[67] = 0;  // shown over "0" on key 0
    panel->BuildCurrentEquiv();
    EXPECT_EQ(field(0)->text(), "C");
    QTest::keyClick(field(0), '0');
    Table expected = Settings_Vars::defaultKeyEquivalents();
    EXPECT_EQ(Settings_Vars::keyAsciiEquiv, expected);
    EXPECT_EQ(fieldTexts(), defaultFields());
    EXPECT_EQ(tooltips(), defaultFields());
}

// Code 48 now points to key 45, so field 0 has nothing to show. Loading only reads the table; the
// "A" typed into field 1 is what removes 48 and 200, along with 49, the code it replaces.
TEST_F(KeyEquivEditing, StoredEntriesTheEditorCannotShowStayUntilTheNextAcceptedKey)
{
    Settings_Vars::keyAsciiEquiv[200] = 5;  // no label
    Settings_Vars::keyAsciiEquiv[48] = 45;  // no such key
    const Table stored = Settings_Vars::keyAsciiEquiv;
    panel->BuildCurrentEquiv();
    QStringList fields = defaultFields();
    fields[0] = "";
    EXPECT_EQ(fieldTexts(), fields);
    EXPECT_EQ(Settings_Vars::keyAsciiEquiv, stored);
    EXPECT_EQ(tooltips(), allUntouched());

    QTest::keyClick(field(1), 'A');
    Table expected = Settings_Vars::defaultKeyEquivalents();
    expected.erase(48);
    expected.erase(49);
    expected[65] = 1;
    EXPECT_EQ(Settings_Vars::keyAsciiEquiv, expected);
}

// The key typed into field 7 also settles key 3: 51 goes, since only 66 was shown there, and the
// tooltip of key 3 becomes "B".
TEST_F(KeyEquivEditing, OfTwoStoredCodesOnOneKeyTheHigherShowsAndTheFirstAcceptedKeyDropsTheOther)
{
    Settings_Vars::keyAsciiEquiv[66] = 3;  // beside "3" (51)
    panel->BuildCurrentEquiv();
    EXPECT_EQ(field(3)->text(), "B");
    QTest::keyClick(field(7), 'Q');
    EXPECT_FALSE(Settings_Vars::keyAsciiEquiv.contains(51));
    EXPECT_EQ(Settings_Vars::keyAsciiEquiv.at(66), 3);
    EXPECT_EQ(faceKey(3)->toolTip(), "B");
}

TEST_F(KeyEquivEditing, StoredReturnCodesSpaceAndEscapeShowTheirLabels)
{
    // The Escape key closes the dialog, yet a stored code 27 still shows.
    Settings_Vars::keyAsciiEquiv = {{2, 1}, {11, 2}, {10, 3}, {12, 4}, {32, 5}, {34, 6}, {92, 7}, {27, 8}};
    panel->BuildCurrentEquiv();
    // No stored code points to key 0, hence the blank first entry. Space shows a label here
    // although typing it is refused.
    const QStringList shown = fieldTexts().mid(0, 9);
    EXPECT_EQ(shown, QStringList({"", "⮐", "⮐", "LF", "FF", "SPACE", "\"", "\\", "ESC"}));
}

TEST_F(KeyEquivEditing, ReloadShowsTheTableAndLeavesTooltipsAndSelection)
{
    showDialog();
    clickField(9);
    QTest::keyClick(field(0), 'A');
    // Taken after the accepted "A", so key 0 keeps the tooltip "A" even when the reload shows "0"
    // in its field again.
    const QStringList tips = tooltips();
    Settings_Vars::InitSettings();
    panel->BuildCurrentEquiv();
    EXPECT_EQ(fieldTexts(), defaultFields());
    EXPECT_EQ(tooltips(), tips);
    EXPECT_EQ(panel->selectedKey(), 9);
    EXPECT_TRUE(panel->keySelect->isVisible());
    EXPECT_EQ(panel->keySelect->geometry(), field(9)->geometry().adjusted(-2, -2, 2, 2));
}

struct ClearCase {
    const char* name;
    Table stored;  // beside the defaults
    std::vector<int> clicks;
    int presses;
    std::vector<std::int64_t> removed;  // codes gone from the table
    std::map<int, QString> fieldChanges;
};

// With 53 and 66 both on key 5, one press removes 66, the code shown, and blanks the field, while
// 53 stays in the table. A second press on a blank field removes nothing more.
const ClearCase clearCases[] = {
    {"BeforeAnyClick", {}, {}, 1, {}, {}},
    {"Once", {}, {5}, 1, {53}, {{5, ""}}},
    {"Twice", {}, {5}, 2, {53}, {{5, ""}}},
    {"OnlyTheShownOfTwoCodes", {{66, 5}}, {5}, 1, {66}, {{5, ""}}},
    {"TheLastClickedKey", {}, {5, 30}, 1, {13}, {{30, ""}}},
};

void PrintTo(const ClearCase& c, std::ostream* out) { *out << c.name; }

class KeyEquivClear : public KeyEquivTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(KeyEquivClear, RemovesOnlyTheShownCodeOfTheSelectedKey)
{
    const ClearCase& c = GetParam();
    // The extra codes must be stored before BuildCurrentEquiv, which fills the fields from the
    // table.
    for (const auto& [code, key] : c.stored)
        Settings_Vars::keyAsciiEquiv[code] = key;
    panel->BuildCurrentEquiv();
    showDialog();
    for (int key : c.clicks)
        clickField(key);
    for (int i = 0; i < c.presses; ++i)
        QTest::mouseClick(panel->ClrClear, Qt::LeftButton);

    Table expected = Settings_Vars::defaultKeyEquivalents();
    // insert keeps an existing code where the assignment above overwrites it, so a case must not
    // store a code that the defaults already use.
    expected.insert(c.stored.begin(), c.stored.end());
    for (std::int64_t code : c.removed)
        expected.erase(code);
    EXPECT_EQ(Settings_Vars::keyAsciiEquiv, expected);
    QStringList fields = defaultFields();
    // This expects the plain character, so a stored code needs to be one without a special label
    // and higher than the key's default code. fieldChanges are applied afterwards and win: field 5
    // goes from "B" to blank.
    for (const auto& [code, key] : c.stored)
        fields[key] = QString(QChar(static_cast<char16_t>(code)));
    for (const auto& [key, text] : c.fieldChanges)
        fields[key] = text;
    EXPECT_EQ(fieldTexts(), fields);
    // Unlike an accepted key, clearing leaves every face tooltip as it was.
    EXPECT_EQ(tooltips(), allUntouched());
    EXPECT_EQ(panel->keySelect->isVisible(), !c.clicks.empty());
    if (!c.clicks.empty()) {
        EXPECT_EQ(panel->keySelect->geometry(), field(c.clicks.back())->geometry().adjusted(-2, -2, 2, 2));
    }
}

INSTANTIATE_TEST_SUITE_P(Presses, KeyEquivClear, ::testing::ValuesIn(clearCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
