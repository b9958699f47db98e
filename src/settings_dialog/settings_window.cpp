/*
 * Builds the settings dialog from two tables and keeps its lists in step with the stored settings.
 * kDesign says where each control stands and what it shows; kSettings ties each list to one
 * setting. A changed row goes through listChanged, which writes the setting at once and then
 * redraws, plays or speaks, so closing has nothing left to save. UpdItems works the other way,
 * from settings to rows, and the rows it changes run the same handlers. instance() builds the
 * window, opens the key editor and then calls UpdItems; closed_ stops it from handing out a window
 * that is on its way to deletion.
 */
#include "settings_dialog/settings_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "decoder/decoder.h"
#include "engine/calculator.h"
#include "engine/display_line.h"
#include "engine/global_methods.h"
#include "engine/global_variables.h"
#include "engine/settings_vars.h"
#include "gui/guarded.h"
#include "keyequiv/key_equiv_container.h"

namespace {

using W = SettingsWindow;
using Slot = std::variant<QGroupBox * W::*, KeyEquivContainer * W::*, QComboBox * W::*, QLabel * W::*,
                          QPushButton * W::*>;

// One control as designed. Rectangles are in window coordinates, also inside a group box.
struct Design {
    // Points to the window's member for this control. The alternative held also fixes the
    // control's type: buildControls creates whatever class the member points to.
    Slot slot;
    const char* name;
    QGroupBox* W::*group;  // the parent; null: the window
    QRect rect;
    const char* text = "";  // caption, label text, or a list's items one per line
    int row = 0;            // a list's design row
    const char* tip = "";
    void (W::*press)() = nullptr;
    bool isDefault = false;
};

// A group box always has the window as its parent. buildControls relies on this when it takes the
// box's position as an offset in window coordinates.
Design box(QGroupBox* W::*slot, const char* name, QRect rect, const char* caption)
{
    return {slot, name, nullptr, rect, caption};
}
// The row given here is only the list's starting row; UpdItems replaces it with the stored
// setting's row when the window opens.
Design list(QComboBox* W::*slot, const char* name, QGroupBox* W::*group, QRect rect, const char* items,
            int row, const char* tip)
{
    return {slot, name, group, rect, items, row, tip};
}
Design label(QLabel* W::*slot, const char* name, QGroupBox* W::*group, QRect rect, const char* text,
             const char* tip = "")
{
    return {slot, name, group, rect, text, 0, tip};
}
Design button(QPushButton* W::*slot, const char* name, QRect rect, const char* caption, const char* tip,
              void (W::*press)(), bool isDefault)
{
    return {slot, name, nullptr, rect, caption, 0, tip, press, isDefault};
}

// In the order of making: a group box before what it holds, so they lie above its frame.
const Design kDesign[] = {
    box(&W::gKeyboard, "gKeyboard", {10, 310, 620, 330}, "Keyboard Shortcuts"),
    {&W::kbdEquiv, "kbdEquiv", &W::gKeyboard, {20, 340, 600, 280}},
    box(&W::gNumbers, "gNumbers", {20, 5, 290, 155}, "Numbers"),
    list(&W::ppNumFormat, "ppNumFormat", &W::gNumbers, {190, 30, 80, 20}, "FIX\nSCI\nENG\nALL", 0,
         "Select the display number format"),
    label(&W::lblNumFormat, "lblNumFormat", &W::gNumbers, {30, 30, 150, 20}, "Number Format"),
    list(&W::ppNdecs, "ppNdecs", &W::gNumbers, {190, 55, 80, 20}, "0\n1\n2\n3\n4\n5\n6\n7\n8\n9", 2,
         "Select the number of decimals to show"),
    label(&W::lblNdecs, "lblNdecs", &W::gNumbers, {30, 55, 150, 20}, "Number of Decimals"),
    label(&W::lblDecSep, "lblDecSep", &W::gNumbers, {30, 80, 150, 20}, "Decimal Separator"),
    list(&W::ppDecSep, "ppDecSep", &W::gNumbers, {190, 80, 80, 20}, "Dot\nComma", 0,
         "Select comma or period for decimal separation"),
    label(&W::lblNdigits, "lblNdigits", &W::gNumbers, {30, 105, 150, 20}, "Number of Digits"),
    list(&W::ppNdigits, "ppNdigits", &W::gNumbers, {190, 105, 80, 20}, "10\n11\n12\n13\n14\n15\n16", 0,
         "Select the number of digits to show in the display"),
    label(&W::lblDates, "lblDates", &W::gNumbers, {30, 130, 110, 20}, "Dates Format"),
    list(&W::ppDates, "ppDates", &W::gNumbers, {190, 130, 80, 20}, "M.DY\nD.MY\nY.MD", 0,
         "Select the date format"),
    box(&W::gSounds, "gSounds", {330, 5, 290, 155}, "Sounds"),
    list(&W::ppClkSound, "ppClkSound", &W::gSounds, {500, 30, 80, 20}, "ON\nOFF", 0,
         "Enable Key click feedback sound"),
    label(&W::lblClkSound, "lblClkSound", &W::gSounds, {340, 30, 150, 20}, "Click Sound",
          "Key click feedback sound ON or OFF"),
    list(&W::ppClkVol, "ppClkVol", &W::gSounds, {500, 55, 80, 20}, "0\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10", 10,
         "Set the Key click volume"),
    label(&W::lblClkVol, "lblClkVol", &W::gSounds, {340, 55, 150, 20}, "Click Volume"),
    label(&W::lblEffSound, "lblEffSound", &W::gSounds, {340, 80, 150, 20}, "Sound Effects"),
    list(&W::ppEffSound, "ppEffSound", &W::gSounds, {500, 80, 80, 20}, "ON\nOFF", 0,
         "Enable other feedback sound"),
    label(&W::lblEffVol, "lblEffVol", &W::gSounds, {340, 105, 150, 20}, "Effects Volume"),
    list(&W::ppEffVol, "ppEffVol", &W::gSounds, {500, 105, 80, 20}, "0\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10", 10,
         "Set other sound effects volume"),
    label(&W::lblSpoken, "lblSpoken", &W::gSounds, {340, 130, 150, 20}, "Spoken Feedback"),
    list(&W::ppSpoken, "ppSpoken", &W::gSounds, {500, 130, 80, 20}, "ON\nOFF", 0,
         "Enable key function spoken feedback"),
    box(&W::gBehavior, "gBehavior", {20, 225, 600, 80}, "Behavior"),
    label(&W::lblClx, "lblClx", &W::gBehavior, {310, 250, 130, 20}, "CLX Key Function "),
    list(&W::ppClx, "ppClx", &W::gBehavior, {440, 250, 140, 20}, "Delete Digit\nClear Display", 0,
         "Select CLX key behavior"),
    label(&W::lblInsPrgm, "lblInsPrgm", &W::gBehavior, {30, 250, 130, 20}, "Insert Program Line"),
    list(&W::ppInsPrgm, "ppInsPrgm", &W::gBehavior, {160, 250, 110, 20}, "Insert\nReplace", 0,
         "Behavior for entering new key codes In PRGM mode."),
    label(&W::lblPrgmExec, "lblPrgmExec", &W::gBehavior, {30, 275, 130, 20}, "Program Execution"),
    list(&W::ppExecPrgm, "ppExecPrgm", &W::gBehavior, {160, 275, 110, 20}, "Normal\nFast", 0,
         "Select Program execution speed."),
    label(&W::lblOPT, "lblOPT", &W::gBehavior, {310, 275, 130, 20}, "ON Key Function "),
    list(&W::ppOnKey, "ppOnKey", &W::gBehavior, {440, 275, 140, 20}, "Calculator OFF\nQuit Application", 0,
         "Select ON key behavior"),
    button(&W::buOk, "buOk", {470, 650, 80, 20}, "Close", "Close the settings window", &W::buOk_Action, true),
    button(&W::buDefault, "buDefault", {90, 650, 80, 20}, "Defaults", "Set default factory settings",
           &W::buDefault_Action, false),
    box(&W::gInterface, "gInterface", {20, 165, 600, 55}, "Interface"),
    list(&W::ppDspBrght, "ppDspBrght", &W::gInterface, {190, 190, 80, 20}, "1\n2\n3\n4\n5\n6\n7\n8\n9", 8,
         "Set the display brightness"),
    label(&W::lblDspBrght, "lblDspBrght", &W::gInterface, {30, 190, 150, 20}, "Display Brightness"),
    list(&W::ppHighLight, "ppHighLight", &W::gInterface, {500, 190, 80, 20}, "ON\nOFF", 0,
         "Enable \"f\" and \"g\" functions highlight"),
    label(&W::lblHighLight, "lblHighLight", &W::gInterface, {340, 190, 150, 20}, "Highlight 'f' and 'g'"),
};

// --- what the handlers do after writing their setting ---

void say(const std::string& text)
{
    // Speech is tested at the moment of the call, so a handler that has just changed bSpeak is
    // already judged by the new value.
    if (Settings_Vars::bSpeak)
        Global_Variables::objSpeech->speak(text);
}

void renewDisplayText()
{
    // Needed after a change to the number format, decimals, separators or digits, since the text
    // on show was made with the old values. The memory panel is refreshed only while its flag says
    // it is shown.
    Calculator::DisplayX();
    Global_Variables::objCalc->DspNumber(Calculator::dspLine);
    if (Global_Variables::bWinMem)
        Global_Variables::objMem->refresh();
}

void showBrightness()
{
    // The face keeps the colour for everything painted on it and repaints frame and display.
    Decoder::applyBrightness(*Global_Variables::objCalc);
    if (Global_Variables::bWinMem)
        Global_Variables::objMem->repaintRows();
    if (Global_Variables::bWinTape)
        Global_Variables::objTape->repaintRows();
}

// A stored value as a list row; one no int can hold selects no row rather than a wrapped one.
int rowOf(std::int64_t value) { return value >= 0 && value <= INT_MAX ? static_cast<int>(value) : -1; }

// For the two-item lists whose first item means true: ON, Insert and Delete Digit. ppExecPrgm and
// ppOnKey have the true choice second, so they map their rows themselves.
int onOffRow(bool on) { return on ? 0 : 1; }

// The row whose text a text setting holds; any other text is first made the list's first item.
int textRow(const QComboBox& list, std::string& setting)
{
    // The match is exact and case-sensitive: "SCI" gives row 1 of the number formats, while "sci"
    // is not found and becomes "FIX", row 0.
    const int row = list.findText(QString::fromStdString(setting));
    if (row >= 0)
        return row;
    // The setting is corrected here because selecting row 0 may change nothing: a list already on
    // row 0 sends no signal, and the handler would never write the valid text.
    setting = list.itemText(0).toStdString();
    return 0;
}

// The captions of ppNumFormat and ppDates are themselves the stored values. Rewording one in
// kDesign changes what is stored and which stored texts textRow still finds.
std::string itemText(const QComboBox& list, int k) { return list.itemText(k).toStdString(); }

// One list's setting: the row UpdItems selects, what its handler writes for row k,
// and what it then renews, plays or speaks.
struct Setting {
    // Also the key by which settingOf finds the entry, so a list may appear only once in the
    // table.
    QComboBox* W::*list;
    // Must undo what write does, or opening the window would select a different choice from the
    // one stored. A click volume of 70 gives row 7 and row 7 writes 70; 12 digits give row 2 and
    // row 2 writes 12.
    int (*row)(const QComboBox&);
    void (*write)(const QComboBox&, int k);
    // Called after write, so it can read the new setting instead of working it out from k.
    void (*followUp)(int k);
    bool actsOnNoRow = false;  // row -1 is written too
};

// In the order of UpdItems: a handler there reads the settings written by the rows above it.
const Setting kSettings[] = {
    {&W::ppClkSound, [](const QComboBox&) { return onOffRow(Settings_Vars::bClickSnd); },
     [](const QComboBox&, int k) { Settings_Vars::bClickSnd = k == 0; },
     [](int) { Global_Methods::PlaySound(1); }},
    {&W::ppClkVol, [](const QComboBox&) { return rowOf(Settings_Vars::iClickVol / 10); },
     [](const QComboBox&, int k) { Settings_Vars::iClickVol = 10 * k; },
     [](int) { Global_Methods::PlaySound(1); }},
    {&W::ppEffSound, [](const QComboBox&) { return onOffRow(Settings_Vars::bEffSnd); },
     [](const QComboBox&, int k) { Settings_Vars::bEffSnd = k == 0; },
     [](int) { Global_Methods::PlaySound(4); }},
    {&W::ppEffVol, [](const QComboBox&) { return rowOf(Settings_Vars::iEffVol / 10); },
     [](const QComboBox&, int k) { Settings_Vars::iEffVol = 10 * k; },
     [](int) { Global_Methods::PlaySound(4); }},
    {&W::ppSpoken, [](const QComboBox&) { return onOffRow(Settings_Vars::bSpeak); },
     [](const QComboBox&, int k) { Settings_Vars::bSpeak = k == 0; },
     [](int k) {
         // write has already set bSpeak to true for row 0, so say() lets this sentence through.
         // Switching speech off stays silent.
         if (k == 0)
             say("Spoken Feedback Enabled");
     }},
    {&W::ppNumFormat, [](const QComboBox& list) { return textRow(list, Settings_Vars::fixMode); },
     [](const QComboBox& list, int k) { Settings_Vars::fixMode = itemText(list, k); },
     [](int) {
         say("Display format set to " + Settings_Vars::fixMode);
         renewDisplayText();
     }},
    {&W::ppNdecs, [](const QComboBox&) { return rowOf(Settings_Vars::nDecs); },
     [](const QComboBox&, int k) { Settings_Vars::nDecs = k; },
     [](int) {
         say("Number of decimals set to " + std::to_string(Settings_Vars::nDecs));
         renewDisplayText();
     }},
    {&W::ppDecSep, [](const QComboBox&) { return Settings_Vars::decSep == "." ? 0 : 1; },
     [](const QComboBox&, int k) {
         // Both separators are written together so that they always differ: row 0 gives "." for
         // decimals and "," for thousands, row 1 the reverse.
         Settings_Vars::decSep = k == 0 ? "." : ",";
         Settings_Vars::thSep = k == 0 ? "," : ".";
     },
     [](int) { renewDisplayText(); }},
    {&W::ppNdigits, [](const QComboBox&) { return rowOf(Settings_Vars::nDigits - 10); },
     [](const QComboBox&, int k) { Settings_Vars::nDigits = k + 10; },
     [](int) {
         // The list starts at 10 digits, so row 6 means 16. A stored 9 gives 9 - 10 = -1, which
         // selects no row and leaves the setting alone.
         say("Number of digits set to " + std::to_string(Settings_Vars::nDigits));
         Global_Variables::objCalc->repaintFrame();
         renewDisplayText();
     }},
    {&W::ppDates, [](const QComboBox& list) { return textRow(list, Settings_Vars::fDate); },
     [](const QComboBox& list, int k) { Settings_Vars::fDate = itemText(list, k); },
     [](int) {
         say("Dates format set to " + Settings_Vars::fDate);
         Global_Variables::objCalc->UpdateDisplay();
     }},
    // A brightness of 0 (the f - key reaches it) has no row: -1 writes 0 and colours the display so.
    {&W::ppDspBrght, [](const QComboBox&) { return rowOf(Settings_Vars::iDspBrth - 1); },
     [](const QComboBox&, int k) { Settings_Vars::iDspBrth = k + 1; }, [](int) { showBrightness(); }, true},
    {&W::ppHighLight, [](const QComboBox&) { return onOffRow(Settings_Vars::bHilight); },
     [](const QComboBox&, int k) { Settings_Vars::bHilight = k == 0; }, [](int) {}},
    {&W::ppInsPrgm, [](const QComboBox&) { return onOffRow(Settings_Vars::bPrgIns); },
     [](const QComboBox&, int k) { Settings_Vars::bPrgIns = k == 0; },
     [](int) { say("Program Insert line mode"); }},
    {&W::ppExecPrgm, [](const QComboBox&) { return Settings_Vars::bFast ? 1 : 0; },
     [](const QComboBox&, int k) { Settings_Vars::bFast = k == 1; },
     [](int k) {
         say(k == 1 ? "Program execution speed set to fast" : "Program execution speed set to normal");
     }},
    {&W::ppClx, [](const QComboBox&) { return onOffRow(Settings_Vars::bDelDigit); },
     [](const QComboBox&, int k) { Settings_Vars::bDelDigit = k == 0; },
     [](int) {
         Global_Variables::objCalc->UpdateDisplay();
         Global_Variables::objCalc->redrawKeyboard();
     }},
    {&W::ppOnKey, [](const QComboBox&) { return Settings_Vars::bOnKeyQuit ? 1 : 0; },
     [](const QComboBox&, int k) { Settings_Vars::bOnKeyQuit = k == 1; }, [](int) {}},
};

// The frame every list's handler shares.
void listChanged(const Setting& setting, QComboBox& list, int k)
{
    // A change that reaches a disabled list only enables the list again: nothing is written and no
    // follow-up runs. The next change is handled normally.
    if (!list.isEnabled()) {
        list.setEnabled(true);
        return;
    }
    // No row selected (a stored value outside the list): the setting keeps its value.
    if (k < 0 && !setting.actsOnNoRow)
        return;
    // The order matters: the follow-ups build their sentences and redraw from the setting just
    // written.
    setting.write(list, k);
    setting.followUp(k);
}

const Setting& settingOf(QComboBox* W::*list)
{
    // The result is used without a check for the table's end, so each list in kDesign must have
    // its entry in kSettings. The reference stays valid for the handlers because the table lives
    // as long as the program.
    return *std::find_if(std::begin(kSettings), std::end(kSettings),
                         [list](const Setting& setting) { return setting.list == list; });
}

// One setUp overload exists for each control type in Slot, and buildControls picks it by the type
// it has just created. A new type in Slot needs its own overload, or the visit does not compile.
void setUp(W&, QGroupBox& box, const Design& design) { box.setTitle(design.text); }

void setUp(W&, KeyEquivContainer& panel, const Design&)
{
    // Working on a copy of the panel's palette changes the background role and keeps the other
    // colours.
    QPalette palette = panel.palette();
    palette.setColor(QPalette::Window, QColor(70, 70, 70));
    panel.setPalette(palette);
    // A plain child widget does not fill itself with its palette's window colour unless this is
    // set.
    panel.setAutoFillBackground(true);
    // Keeps the panel itself from taking the focus; the fields inside it keep their own focus
    // policies and are linked in by setTabChain.
    panel.setFocusPolicy(Qt::NoFocus);
}

void setUp(W&, QLabel& label, const Design& design)
{
    label.setText(design.text);
    QPalette palette = label.palette();
    // Black is set explicitly, so the labels do not follow the system's text colour.
    palette.setColor(QPalette::WindowText, QColor(0, 0, 0));
    label.setPalette(palette);
}

void setUp(W& window, QComboBox& list, const Design& design)
{
    // The rows are the pieces between line breaks: "Dot\nComma" gives Dot as row 0 and Comma as
    // row 1. An empty piece would become an empty row.
    list.addItems(QString(design.text).split('\n'));
    list.setCurrentIndex(design.row);
    // Only now: filling the list and its design row must run no handler.
    const Setting& setting = settingOf(std::get<QComboBox * W::*>(design.slot));
    // The window is the connection's context and the list is its descendant, so the handler cannot
    // run after either is gone.
    QObject::connect(&list, &QComboBox::currentIndexChanged, &window,
                     [&setting, &list](int k) { guarded([&] { listChanged(setting, list, k); }); });
}

void setUp(W& window, QPushButton& button, const Design& design)
{
    button.setText(design.text);
    // Return presses "Close" wherever the focus is, "Defaults" never.
    button.setAutoDefault(false);
    // Set from the design; only buOk asks for it, and a dialog can have just one default button.
    button.setDefault(design.isDefault);
    QObject::connect(&button, &QPushButton::clicked, &window,
                     [&window, press = design.press] { guarded([&] { (window.*press)(); }); });
}

}  // namespace

SettingsWindow::SettingsWindow(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Calculator Settings");
    // CustomizeWindowHint switches off the platform's usual title bar set, so only the title and
    // the close box named here are asked for.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    // Closing frees the window, so callers of instance() must not delete it or keep the pointer
    // beyond the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(640, 690);
    // The available area leaves out task bars and docks. The size must be fixed before this, since
    // rect() supplies the half width and height to subtract; without a screen the position is left
    // to the system.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // The tab chain reads the control pointers that buildControls fills in, so this call comes
    // first.
    buildControls();
    setTabChain();
}

void SettingsWindow::buildControls()
{
    for (const Design& design : kDesign) {
        // Reads the group's pointer from the window, which is set only once the box has been made;
        // a control listed before its box in kDesign would get an unset parent.
        QWidget* parent = design.group ? static_cast<QWidget*>(this->*design.group) : this;
        // Child geometry counts from the parent's corner. ppNumFormat is designed at (190, 30) and
        // gNumbers stands at (20, 5), so the list is placed at (170, 25) inside the box.
        const QPoint origin = design.group ? parent->pos() : QPoint();
        std::visit(
            [&](auto slot) {
                using Control = std::remove_pointer_t<std::remove_reference_t<decltype(this->*slot)>>;
                // The parent owns the control, so the window's pointers need no deletion of their
                // own.
                auto* control = new Control(parent);
                this->*slot = control;
                control->setObjectName(design.name);
                control->setGeometry(design.rect.translated(-origin));
                control->setToolTip(design.tip);
                // Runs last because it connects the handlers: by then the control is stored in its
                // member, named and placed.
                setUp(*this, *control, design);
            },
            design.slot);
    }
}

void SettingsWindow::setTabChain()
{
    // The Tab order is given by hand because kDesign is sorted by parent and mixes labels with
    // lists. A new control that should be reached by Tab in a set place must be added here too.
    std::vector<QWidget*> chain = {ppNumFormat, ppNdecs,    ppDecSep, ppNdigits, ppDates, ppClkSound,
                                   ppClkVol,    ppEffSound, ppEffVol, ppSpoken,  ppClx,   ppInsPrgm,
                                   ppExecPrgm,  ppOnKey,    buOk,     buDefault};
    // The editor's fields in its own order, where the editor stands.
    for (QWidget* widget = kbdEquiv->nextInFocusChain(); kbdEquiv->isAncestorOf(widget);
         widget = widget->nextInFocusChain())
        if (widget->focusPolicy() & Qt::TabFocus)
            chain.push_back(widget);
    // These two come after the key editor's fields. Fields that the editor creates after this call
    // are not part of the chain.
    chain.push_back(ppDspBrght);
    chain.push_back(ppHighLight);
    // Links each widget behind the one before it, from front to back. This changes the focus chain
    // that the loop above walks, so the editor's fields must be collected first.
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

SettingsWindow* SettingsWindow::instance()
{
    // QPointer turns null by itself when the window is deleted, so no dangling pointer is tested
    // or returned.
    static QPointer<SettingsWindow> window;
    // A window closed but not yet deleted is gone too: showing it again would show a
    // window about to be deleted.
    if (!window || window->closed_) {
        // Made without a parent and not shown here; showing it is up to the caller. While the
        // window stays open, further calls return it as it is, without reading the settings again.
        window = new SettingsWindow;
        // The editor gets its open event before the window's own, because the latter ends in
        // kbdEquiv->BuildCurrentEquiv().
        window->kbdEquiv->Event_Open();
        window->Event_Open();
    }
    return window;
}

void SettingsWindow::Event_Open() { UpdItems(); }

void SettingsWindow::UpdItems()
{
    for (const Setting& setting : kSettings) {
        QComboBox& list = *(this->*setting.list);
        // A handler runs only if the row really changes. With 2 decimals stored, ppNdecs already
        // stands on its design row 2 and stays quiet; with the click sound off, ppClkSound moves
        // from row 0 to 1, writes the same value back and calls PlaySound.
        list.setCurrentIndex(setting.row(list));
    }
    // Done after the lists and on both paths, opening and Defaults, so the editor is rebuilt even
    // when no list changed its row.
    kbdEquiv->BuildCurrentEquiv();
}

void SettingsWindow::buDefault_Action()
{
    // The factory settings mark both panels hidden; the panels stay on screen, so their
    // flags must stay true to what is shown.
    const bool tapeShown = Global_Variables::bWinTape;
    const bool memoryShown = Global_Variables::bWinMem;
    // Changes the stored settings only; the lists still show the old rows until UpdItems runs.
    Settings_Vars::InitSettings();
    // Both flags must be back before UpdItems, since its follow-ups test them: with bWinMem false,
    // a shown memory panel would keep its old number format and brightness.
    Global_Variables::bWinTape = tapeShown;
    Global_Variables::bWinMem = memoryShown;
    UpdItems();
}

void SettingsWindow::buOk_Action() { close(); }

// A shown window closes through done() (Escape by reject(), "Close" and the close box by
// the close event); one never shown closes by its close event alone.
void SettingsWindow::done(int result)
{
    // Set before the base class hides the window and sends its signals, so that code run by them
    // and calling instance() gets a new window.
    closed_ = true;
    QDialog::done(result);
}

void SettingsWindow::closeEvent(QCloseEvent* event)
{
    // The base class decides first whether the close is accepted. An ignored event leaves the
    // window open, and instance() must go on returning it.
    QDialog::closeEvent(event);
    if (event->isAccepted())
        closed_ = true;
}
