/*
 * Runs the application from start-up to quit and carries out the menu commands. App::start makes
 * the shell, whose constructor binds the menu items; its Event_Open then checks the per-user
 * folder, installs the services, sets defaults, reads the saved files over them and shows the main
 * window. The window calls back through onClose and onMenuStates, so quitting and refreshing the
 * menu are done here too. Commands change the shared state in Calculator and Global_Variables,
 * then renew the display or place the window again. What start-up learns about the folder and
 * files decides, through writeSettings_ and writeMemory_, what quitting may write.
 */
#include "shell/app.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMimeData>
#include <QStandardPaths>
#include <QTimer>

#include "decoder/decoder.h"
#include "engine/calculator.h"
#include "engine/display_line.h"
#include "engine/global_methods.h"
#include "engine/global_variables.h"
#include "engine/settings_vars.h"
#include "face/calc_container.h"
#include "gui/clipboard_number.h"
#include "gui/dialogs.h"
#include "gui/global_variables_gui.h"
#include "gui/guarded.h"
#include "gui/sound.h"
#include "gui/speech.h"
#include "gui/user_folder.h"
#include "memfiles/file_actions.h"
#include "memfiles/wfile_data.h"
#include "panels/memory_container.h"
#include "panels/tape_container.h"
#include "settings_dialog/settings_window.h"
#include "shell/about_window.h"
#include "shell/key_input.h"
#include "shell/main_menu_bar.h"
#include "shell/main_window.h"
#include "shell/memory_state_file.h"
#include "shell/settings_file.h"
#include "shell/window_geometry.h"

namespace {
// Not an owner: App holds the shell. Null before a shell is made and after it is destroyed.
AppShell* theShell = nullptr;
}  // namespace

App::App(int& argc, char** argv) : QApplication(argc, argv) {}

// Members go before the base class, so the shell deletes its window while the QApplication still
// exists.
App::~App() = default;

void App::start()
{
    shell_ = std::make_unique<AppShell>();
    shell_->Event_Open();
}

bool App::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // Qt does not support exceptions passing through its event code, so they end here. The
        // false tells the sender that the event was not handled.
        Guarded::reportCurrentException();
        return false;
    }
}

AppShell::AppShell()
{
    theShell = this;
    QCoreApplication::setApplicationName(QString::fromStdString(Global_Variables::appName));
    QCoreApplication::setApplicationVersion(QString::fromStdString(Global_Variables::appVersion));
    QCoreApplication::setOrganizationName(QStringLiteral("OmbrixSoftware"));
    menuBar_ = new MainMenuBar;
    _ApplicationAddMenuHandlers();
}

AppShell::~AppShell()
{
    // Cleared only if still pointing here, so destroying an older shell does not unhook a newer
    // one.
    if (PanelHost::obj == this)
        PanelHost::obj = &PanelHost::nullHost;
    if (theShell == this)
        theShell = nullptr;
    // The window goes before the services, which are members destroyed after this body. If it has
    // already been deleted, the QPointer is null and this does nothing.
    delete window_;
}

AppShell* AppShell::instance() { return theShell; }

void AppShell::_ApplicationAddMenuHandlers()
{
    using Handler = bool (AppShell::*)();
    const std::pair<const char*, Handler> bindings[] = {
        {"mViewSmall", &AppShell::_mViewSmall_Action},       {"mViewMedium", &AppShell::_mViewMedium_Action},
        {"mViewLarge", &AppShell::_mViewLarge_Action},       {"mViewFull", &AppShell::_mViewFull_Action},
        {"mViewMinus5", &AppShell::_mViewMinus5_Action},     {"mViewPlus5", &AppShell::_mViewPlus5_Action},
        {"mEditPaste", &AppShell::_mEditPaste_Action},       {"mViewTape", &AppShell::_mViewTape_Action},
        {"mEditCopy", &AppShell::_mEditCopy_Action},         {"mEditReset", &AppShell::_mEditReset_Action},
        {"mFileSettings", &AppShell::_mFileSettings_Action}, {"mViewMem", &AppShell::_mViewMem_Action},
        {"mFileAbout", &AppShell::_mFileAbout_Action},       {"mFileSave", &AppShell::_mFileSave_Action},
        {"mFileLoad", &AppShell::_mFileLoad_Action},
    };
    // The inner capture copies the member pointer: the table is local and gone by the time an item
    // is triggered. The handlers' bool result is not used.
    for (const auto& [name, handler] : bindings)
        connect(menuBar_->item(QString::fromLatin1(name)), &QAction::triggered, this,
                [this, handler = handler] { guarded([this, handler] { (this->*handler)(); }); });
    // Exit closes the main window, whose close runs the quit steps.
    connect(menuBar_->item(QStringLiteral("mFileQuit")), &QAction::triggered, this, [this] {
        if (window_)
            window_->close();
    });
}

void AppShell::installServices()
{
    // The globals set here are plain pointers. The shell keeps ownership of sound, speech, dialogs
    // and requests, so Event_CancelClose puts the null interfaces back before those objects go.
    Global_Variables::objCalc = CalcContainer::getInstance();
    Global_Variables::objTape = TapeContainer::getInstance();
    Global_Variables::objMem = MemoryContainer::getInstance();
    sound_ = std::make_unique<QtSound>();
    speech_ = std::make_unique<QueuedSpeech>();
    dialogs_ = std::make_unique<QtDialogs>();
    requests_ = std::make_unique<QtAppRequests>();
    // Asked for from inside a key press: the window closes after it has ended.
    requests_->onQuit = [this] {
        // Naming this as the context drops the pending call if the shell is destroyed first.
        QTimer::singleShot(0, this, [this] {
            if (window_)
                window_->close();
        });
    };
    requests_->onMenuBarVisible = [this](bool visible) { menuBar_->setMenusVisible(visible); };
    requests_->onOpenSettings = [] { SettingsWindow::instance()->show(); };
    Global_Variables::objSound = sound_.get();
    Global_Variables::objSpeech = speech_.get();
    Global_Variables::objDialogs = dialogs_.get();
    Global_Variables::objApp = requests_.get();
    PanelHost::obj = this;
}

void AppShell::checkUserFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString folder = data + QStringLiteral("/OmbrixSoftware/") +
                           QString::fromStdString(Global_Variables::appName) + QLatin1Char('/');
    // The path ends with a slash, which the message below chops off: ".../Name/" is shown as
    // ".../Name". It is stored before the access check, so it is set even for an unusable folder.
    Global_Variables::AppFolder = folder;
    QDir().mkpath(folder);  // a failure shows in the access below
    folderAccess_ = UserFolder::access(folder);
    // Only an unreadable folder also stops readUserFiles; from one that merely cannot be written,
    // the saved files are still read.
    if (folderAccess_ == UserFolder::Access::Usable)
        return;
    // Files kept where the program cannot reach them are the user's: none is
    // overwritten at quit, and the quit says nothing more.
    writeSettings_ = false;
    writeMemory_ = false;
    const QString shown = QDir::toNativeSeparators(folder.chopped(1));
    startMessages_.push_back(
        (folderAccess_ == UserFolder::Access::Unreadable
             ? QStringLiteral("Error Reading the per-user folder\n\n%1 cannot be made or read; the defaults "
                              "are used and nothing is saved at quit.")
             : QStringLiteral("Error Saving to the per-user folder\n\n%1 cannot be written; nothing is saved "
                              "at quit."))
            .arg(shown)
            .toStdString());
}

void AppShell::readUserFiles()
{
    if (folderAccess_ == UserFolder::Access::Unreadable)
        return;
    const QString folder = Global_Variables::AppFolder;
    const auto settings = SettingsFile::readIntoState(folder);
    if (settings.status == UserFile::ReadResult::Status::Bad) {
        // Only a bad file changes the flag. Once it has been renamed, quitting may write a new
        // one; otherwise writing would destroy the user's only copy.
        writeSettings_ = settings.renamed;
        startMessages_.push_back(UserFile::badFileMessage(QStringLiteral("Settings"), settings,
                                                          QStringLiteral("the default settings are used")));
    }
    const auto memory = MemoryStateFile::readIntoState(folder);
    if (memory.status == UserFile::ReadResult::Status::Bad) {
        writeMemory_ = memory.renamed;
        startMessages_.push_back(UserFile::badFileMessage(
            QStringLiteral("Memory"), memory, QStringLiteral("the calculator memory starts cleared")));
    }
}

// The order matters: the services come before the steps that use objCalc, the defaults before the
// files that override them, and the files before the steps that show the loaded state. Each step
// has its own guarded block, so one that throws does not skip the rest.
void AppShell::Event_Open()
{
    guarded([] { QGuiApplication::setQuitOnLastWindowClosed(true); });
    guarded([this] { checkUserFolder(); });
    guarded([this] { installServices(); });
    guarded([] {
        Settings_Vars::InitSettings();
        Calculator::InitMemory();
    });
    guarded([this] { readUserFiles(); });
    guarded([] { Global_Variables::objCalc->UpdHelpTagKeyEq(); });
    guarded([] {
        // The face keeps the display colour in colorDsp.
        Decoder::applyBrightness(*Global_Variables::objCalc);
        // Only these two colours are taken from a fresh GuiValues; the other GUI values keep what
        // the earlier steps gave them.
        const Global_Variables::GuiValues defaults;
        Global_Variables::colorBkgnd = defaults.colorBkgnd;
        Global_Variables::colorFrm = defaults.colorFrm;
    });
    // Done before the window is made, so that it first appears with the number already on the
    // display.
    guarded([] {
        Calculator::DisplayX();
        Global_Variables::objCalc->DspNumber(Calculator::dspLine);
        Global_Variables::objCalc->UpdateDisplay();
    });
    guarded([this] {
        // A repeated call keeps the standing window and its callbacks.
        if (!window_) {
            window_ = new MainWindow(menuBar_);
            window_->onClose = [this] { Event_CancelClose(); };
            window_->onMenuStates = [this] { Event_EnableMenuItems(); };
        }
    });
    // Null here if making the window threw.
    if (window_)
        window_->show();
    // Needs both flags: with bTrace true and the tape hidden, bPrint is false. It comes after the
    // files are read, so that it follows their values.
    Global_Variables::bPrint = Settings_Vars::bTrace && Global_Variables::bWinTape;
    // Told once the window is on screen.
    QTimer::singleShot(0, this, [this] {
        // The exchange empties the list before the first message, so nothing is told twice if
        // events run while a message is open.
        for (const std::string& message : std::exchange(startMessages_, {}))
            guarded([&message] { Global_Variables::objDialogs->showMessage(message); });
    });
}

// Both files are written while the dialogs are still installed, since a failed write has to be
// reported. Settings and memory are guarded apart, so an exception in one does not lose the other.
void AppShell::Event_CancelClose()
{
    const QString folder = Global_Variables::AppFolder;
    guarded([&] {
        if (writeSettings_ && !SettingsFile::write(folder, SettingsFile::current()))
            Global_Variables::objDialogs->showMessage("Error Saving 'Settings'");
    });
    guarded([&] {
        if (writeMemory_ && !MemoryStateFile::write(folder, Calculator::memory))
            Global_Variables::objDialogs->showMessage("Error Saving 'Memory'");
    });
    guarded([] { TapeContainer::getInstance()->Event_Close(); });
    Global_Variables::installNullInterfaces();
    PanelHost::obj = &PanelHost::nullHost;
    QCoreApplication::quit();
}

void AppShell::Event_EnableMenuItems()
{
    MainMenuBar& bar = *menuBar_;
    const auto set = [&bar](const char* name, bool enabled) {
        bar.item(QString::fromLatin1(name))->setEnabled(enabled);
    };
    const auto mark = [&bar](const char* name, bool checked) {
        bar.item(QString::fromLatin1(name))->setChecked(checked);
    };
    // Switched off, the calculator still allows About, Exit, Reset and the View items; the rest
    // are disabled.
    const bool on = !Global_Variables::bOFF;
    set("mFileAbout", true);
    set("mFileSettings", on);
    set("mFileSave", on);
    set("mFileLoad", on);
    set("mFileQuit", true);
    set("mEditUndo", on && Calculator::bUndo);
    set("mEditCopy", on);
    // The clipboard is not asked while the calculator is off, and its data may be null, so both
    // are tested before hasText.
    const QMimeData* clip = on ? QGuiApplication::clipboard()->mimeData() : nullptr;
    set("mEditPaste", on && clip && clip->hasText());
    set("mEditReset", true);
    for (const char* name : {"mViewTape", "mViewMem", "mViewSmall", "mViewMedium", "mViewLarge", "mViewFull",
                             "mViewPlus5", "mViewMinus5"})
        set(name, true);
    mark("mViewTape", Global_Variables::bWinTape);
    mark("mViewMem", Global_Variables::bWinMem);
    // Exact comparison works because the size commands pass these same literals. Another scale,
    // such as 0.45, leaves all three unmarked.
    const double s = Global_Variables::scrScale;
    mark("mViewSmall", s == 0.25);
    mark("mViewMedium", s == 0.4);
    mark("mViewLarge", s == 0.5);
}

// A chosen size centres the window, while the plus and minus steps keep its corner. Needs the
// window that Event_Open makes.
void AppShell::setSize(double scale) { window_->placeAtScale(scale, MainWindow::Placement::Centred); }

// Shared by the commands that may change or interrupt a number being typed: the entry is ended
// first, then the face is redrawn.
void AppShell::endEditingAndRenew()
{
    Calculator::EndOfEditing();
    Global_Variables::objCalc->UpdateDisplay();
}

bool AppShell::_mViewSmall_Action()
{
    setSize(0.25);
    return true;
}

bool AppShell::_mViewMedium_Action()
{
    setSize(0.4);
    return true;
}

bool AppShell::_mViewLarge_Action()
{
    setSize(0.5);
    return true;
}

bool AppShell::_mViewFull_Action()
{
    // The scale is worked out from the main screen's area at each call, so it is not a fixed value
    // like the other sizes.
    setSize(window_->fittingScale(MainWindow::mainScreenArea()));
    return true;
}

bool AppShell::_mViewMinus5_Action()
{
    window_->placeAtScale(WindowGeometry::decreasedScale(Global_Variables::scrScale),
                          MainWindow::Placement::KeptCorner);
    return true;
}

bool AppShell::_mViewPlus5_Action()
{
    window_->placeAtScale(WindowGeometry::increasedScale(Global_Variables::scrScale),
                          MainWindow::Placement::KeptCorner);
    return true;
}

bool AppShell::_mEditPaste_Action()
{
    Calculator::pasteIntoX(ClipboardNumber::pasted());
    endEditingAndRenew();
    return true;
}

void AppShell::togglePane(bool& shown, const char* itemName)
{
    // Flipped through the reference before the window is placed, so that the unchanged scale is
    // applied with the new set of panes.
    shown = !shown;
    // A pane grows the window to the right or downward: it stays on the screen, at a
    // smaller scale where the scale would not fit.
    window_->placeAtScale(Global_Variables::scrScale, MainWindow::Placement::KeptCorner);
    // Set from the flag and not toggled, so the mark agrees with the pane even if the click has
    // already changed it.
    menuBar_->item(QString::fromLatin1(itemName))->setChecked(shown);
}

bool AppShell::_mViewTape_Action()
{
    togglePane(Global_Variables::bWinTape, "mViewTape");
    return true;
}

bool AppShell::_mEditCopy_Action()
{
    ClipboardNumber::copy(Calculator::Stk[1]);
    return true;
}

bool AppShell::_mEditReset_Action()
{
    // The same reset as at start-up, but without InitSettings, so the user's settings are kept.
    Calculator::InitMemory();
    endEditingAndRenew();
    return true;
}

bool AppShell::_mFileSettings_Action()
{
    // Ends a number still being typed before the settings can change how it is shown.
    endEditingAndRenew();
    SettingsWindow::instance()->show();
    return true;
}

bool AppShell::_mViewMem_Action()
{
    togglePane(Global_Variables::bWinMem, "mViewMem");
    return true;
}

bool AppShell::_mFileAbout_Action()
{
    WAbout::instance(window_)->show();
    return true;
}

bool AppShell::_mFileSave_Action()
{
    // The menu asks for all five groups; showExport below passes on the choice its caller made.
    WFileData::openFor({true, true, true, true, true});
    return true;
}

bool AppShell::_mFileLoad_Action()
{
    // The menu command also ends the entry and redraws; memoryLoad, called through the panel host,
    // only loads.
    File_Actions::MemoryLoad();
    endEditingAndRenew();
    return true;
}

void AppShell::focusKeyInput()
{
    // A panel may ask before the window is made or after it is gone; the request is then dropped.
    if (window_)
        window_->efKeyInput()->setFocus(Qt::OtherFocusReason);
}

void AppShell::memoryLoad() { File_Actions::MemoryLoad(); }

void AppShell::showExport(const MemoryGroups& groups) { WFileData::openFor(groups); }
