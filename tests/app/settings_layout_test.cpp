// The settings window as built: its kind, where its controls lie, their texts, the
// keyboard focus order, and which keys close it.
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include "keyequiv/key_equiv_container.h"
#include "settings_fixture.h"

namespace {

// Window coordinates of a control, whatever its parent.
QRect inWindow(const QWidget* widget)
{
    // A control's own position counts from its parent: ppNumFormat sits at (170, 25) inside
    // gNumbers, which starts at (20, 5), and so at (190, 30) here.
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

std::string nameOf(const QWidget* widget) { return widget->objectName().toStdString(); }

}  // namespace

TEST_F(SettingsTest, IsAFixedSizeMovableModalDialogWithOnlyACloseBox)
{
    SettingsWindow* window = openWindow();
    EXPECT_EQ(window->windowTitle(), "Calculator Settings");
    EXPECT_EQ(window->size(), QSize(640, 690));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(window->minimumSize(), QSize(640, 690));
    EXPECT_EQ(window->maximumSize(), QSize(640, 690));
    const Qt::WindowFlags flags = window->windowFlags();
    // The flags hold the window type and the hint bits together, so the type has to be masked out
    // before it is compared.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowFullscreenButtonHint));
    EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
    // A closed window deletes itself, so a pointer to it must not be used once the deferred delete
    // has run.
    EXPECT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose));
    // Placed by its position, which the platform takes as the frame's.
    EXPECT_EQ(QRect(window->pos(), window->size()).center(),
              QGuiApplication::primaryScreen()->availableGeometry().center());
}

TEST_F(SettingsTest, ControlsLieWhereTheDesignPutsThemInWindowCoordinates)
{
    SettingsWindow* window = openWindow();
    const std::vector<std::pair<QWidget*, QRect>> placed = {
        {window->gNumbers, {20, 5, 290, 155}},     {window->ppNumFormat, {190, 30, 80, 20}},
        {window->lblDates, {30, 130, 110, 20}},    {window->ppClkVol, {500, 55, 80, 20}},
        {window->ppInsPrgm, {160, 250, 110, 20}},  {window->lblOPT, {310, 275, 130, 20}},
        {window->ppHighLight, {500, 190, 80, 20}}, {window->kbdEquiv, {20, 340, 600, 280}},
        {window->buDefault, {90, 650, 80, 20}},    {window->buOk, {470, 650, 80, 20}},
    };
    for (const auto& [widget, rect] : placed)
        EXPECT_EQ(inWindow(widget), rect) << nameOf(widget);
    // The table above holds window coordinates, which look the same whatever the parent is, so the
    // nesting is checked apart.
    EXPECT_EQ(window->ppNumFormat->parentWidget(), window->gNumbers);
    EXPECT_EQ(window->kbdEquiv->parentWidget(), window->gKeyboard);

    // Everything inside the content area, the buttons' bottom edge at 670.
    const QRect area(0, 0, 640, 690);
    // The list pop-ups are windows of their own with their own coordinates, and hidden widgets
    // need no place, so both are passed over.
    for (const QWidget* widget : window->findChildren<QWidget*>())
        if (!widget->isWindow() && widget->isVisibleTo(window)) {
            EXPECT_TRUE(area.contains(inWindow(widget)))
                << nameOf(widget) << " " << widget->metaObject()->className();
        }
    // 650 + 20 = 670, which leaves 20 below the buttons in a window 690 high.
    EXPECT_EQ(inWindow(window->buOk).y() + window->buOk->height(), 670);
    EXPECT_EQ(inWindow(window->buDefault).y() + window->buDefault->height(), 670);
}

TEST_F(SettingsTest, TextsTooltipsAndItemsAreThoseOfTheDesign)
{
    SettingsWindow* window = openWindow();
    EXPECT_EQ(window->lblClx->text(), "CLX Key Function ");
    EXPECT_EQ(window->lblOPT->text(), "ON Key Function ");
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        // The labels inside the key editor belong to it and do not follow the rules checked here.
        if (window->kbdEquiv->isAncestorOf(label))
            continue;
        // These two end in a blank on purpose, as the exact comparisons above require; every other
        // label must have none at either end.
        if (label != window->lblClx && label != window->lblOPT) {
            EXPECT_EQ(label->text(), label->text().trimmed()) << nameOf(label);
        }
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 0)) << nameOf(label);
        // Both sides are true or false, so this says that lblClkSound has a tooltip and no other
        // label does.
        EXPECT_EQ(label->toolTip().isEmpty(), label != window->lblClkSound) << nameOf(label);
    }
    EXPECT_EQ(window->lblClkSound->toolTip(), "Key click feedback sound ON or OFF");
    EXPECT_EQ(window->ppHighLight->toolTip(), "Enable \"f\" and \"g\" functions highlight");
    EXPECT_EQ(window->gInterface->title(), "Interface");
    EXPECT_EQ(window->buDefault->toolTip(), "Set default factory settings");

    // A row is not the number its item shows.
    EXPECT_EQ(window->ppNdigits->itemText(0), "10");
    // Row 0 shows "10", so code that reads or sets this list has to convert between row and
    // number.
    EXPECT_EQ(window->ppNdigits->count(), 7);
    EXPECT_EQ(window->ppDspBrght->itemText(0), "1");
    EXPECT_EQ(window->ppDspBrght->count(), 9);
    EXPECT_EQ(window->ppClkVol->count(), 11);
    EXPECT_EQ(window->ppOnKey->itemText(1), "Quit Application");
}

TEST_F(SettingsTest, TheEditorSitsOnDarkGreyAndTakesNoFocusItself)
{
    SettingsWindow* window = openWindow();
    EXPECT_EQ(window->kbdEquiv->focusPolicy(), Qt::NoFocus);
    const QImage picture = window->grab().toImage();
    // Written beside the test program for a person to look at; nothing compares it.
    picture.save(QCoreApplication::applicationDirPath() + "/settings_window.png");
    // One pixel in from the editor's lower left corner: the editor covers y from 340 to 619, so
    // the point is (21, 618).
    const QPoint corner = inWindow(window->kbdEquiv).bottomLeft() + QPoint(1, -1);
    EXPECT_EQ(picture.pixelColor(corner), QColor(70, 70, 70));
}

TEST_F(SettingsTest, TabWalksTheListsTheButtonsThenTheEditorThenTheInterfaceLists)
{
    SettingsWindow* window = openWindow();
    std::vector<std::string> chain;
    std::vector<QWidget*> editorChain;
    QWidget* widget = window->ppNumFormat;
    // Qt's focus chain is a ring, so the walk ends when it comes back to the list it started from.
    do {
        // The chain also holds widgets that Tab does not stop at, such as labels; they are left
        // out.
        if (widget->focusPolicy() & Qt::TabFocus) {
            if (window->kbdEquiv->isAncestorOf(widget)) {
                // The editor's fields stand together, in the editor's own order.
                if (editorChain.empty())
                    chain.push_back("kbdEquiv");
                editorChain.push_back(widget);
            } else {
                chain.push_back(nameOf(widget));
            }
        }
        widget = widget->nextInFocusChain();
    } while (widget != window->ppNumFormat);

    const std::vector<std::string> expected = {
        "ppNumFormat", "ppNdecs",   "ppDecSep", "ppNdigits",  "ppDates",    "ppClkSound", "ppClkVol",
        "ppEffSound",  "ppEffVol",  "ppSpoken", "ppClx",      "ppInsPrgm",  "ppExecPrgm", "ppOnKey",
        "buOk",        "buDefault", "kbdEquiv", "ppDspBrght", "ppHighLight"};
    EXPECT_EQ(chain, expected);
    // "Clear Key", then the ENTER key's field, then the others: all 39 fields.
    ASSERT_EQ(editorChain.size(), 40u);
    // The place in the chain is not the key's index: the field of key 30 comes second and that of
    // key 28 third.
    EXPECT_EQ(editorChain[0], static_cast<QWidget*>(window->kbdEquiv->ClrClear));
    EXPECT_EQ(editorChain[1], static_cast<QWidget*>(window->kbdEquiv->efT(30)));
    EXPECT_EQ(editorChain[2], static_cast<QWidget*>(window->kbdEquiv->efT(28)));
}

namespace {

// The focused widget is given as a function because no window exists yet when the table is built.
struct CloseKeyCase {
    const char* name;
    QWidget* (*focused)(SettingsWindow&);
    Qt::Key key;
};

// GoogleTest finds this by argument type and prints the name in place of the struct's raw bytes.
void PrintTo(const CloseKeyCase& c, std::ostream* out) { *out << c.name; }

QWidget* defaults(SettingsWindow& window) { return window.buDefault; }
QWidget* aList(SettingsWindow& window) { return window.ppNdecs; }
QWidget* aKeyField(SettingsWindow& window) { return window.kbdEquiv->efT(5); }

// CaseName turns each name into part of a test name, which must be unique, so two names may not
// differ in blanks or punctuation alone.
const CloseKeyCase kCloseKeys[] = {
    {"Return with Defaults focused", defaults, Qt::Key_Return},
    {"Escape with Defaults focused", defaults, Qt::Key_Escape},
    {"Return with a list focused", aList, Qt::Key_Return},
    {"Escape with a list focused", aList, Qt::Key_Escape},
    {"Escape with a key field focused", aKeyField, Qt::Key_Escape},
};

class SettingsCloseKey : public SettingsTest, public ::testing::WithParamInterface<CloseKeyCase> {};

}  // namespace

// Return presses "Close" and Escape closes, wherever the focus is; neither presses
// "Defaults" or is assigned to a key.
TEST_P(SettingsCloseKey, ClosesTheWindowAndNeverPressesDefaults)
{
    Settings_Vars::bFast = true;  // "Defaults" would put it back
    // The QPointer turns null when the window is deleted, which is how the test learns that it has
    // gone.
    QPointer<SettingsWindow> window = openWindow();
    // A widget can only have the focus in the active window; without this the check of hasFocus()
    // could fail.
    QApplication::setActiveWindow(window);
    QWidget* focused = GetParam().focused(*window);
    focused->setFocus();
    ASSERT_TRUE(focused->hasFocus());
    // Opening the window may already have logged calls; from here on only the key press counts.
    log.clear();

    QTest::keyClick(focused, GetParam().key);
    // Closing only posts the delete, so the window still exists until the deferred event is
    // delivered.
    settle();

    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(Settings_Vars::bFast);
    // With a key field focused, Escape must not be stored as that key's equivalent.
    EXPECT_EQ(Settings_Vars::keyAsciiEquiv, Settings_Vars::defaultKeyEquivalents());
    // The close makes no call to the face, panels, sounds, speech or application.
    EXPECT_TRUE(log.empty());
}

INSTANTIATE_TEST_SUITE_P(Settings, SettingsCloseKey, ::testing::ValuesIn(kCloseKeys), CaseName());
