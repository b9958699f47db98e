// The application object: start-up, quit, the menu commands, and the backstop for
// exceptions that nothing else caught.
#pragma once

#include <QApplication>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/user_folder.h"
#include "panels/panel_host.h"
#include "shell/main_menu_bar.h"
#include "shell/main_window.h"

class QtAppRequests;
class QtDialogs;
class QtSound;
class QueuedSpeech;

// The Qt application: its version, and notify() as the last catcher of exceptions.
class App final : public QApplication {
    Q_OBJECT
public:
    App(int& argc, char** argv);
    ~App() override;
    bool notify(QObject* receiver, QEvent* event) override;
    // The start-up steps (Qt has no open event): makes the shell and opens it.
    void start();

private:
    std::unique_ptr<class AppShell> shell_;
};

// What the application does, on whatever QApplication runs (App in the program,
// the test runner's in the tests).
class AppShell final : public QObject, public IPanelHost {
    Q_OBJECT
public:
    AppShell();
    ~AppShell() override;
    static AppShell* instance();

    // The start-up steps; each step's failure is reported and the later ones run.
    void Event_Open();
    // The quit steps: both per-user files, the tape's close, then quit.
    void Event_CancelClose();

    MainMenuBar* mainMenuBar() const { return menuBar_; }
    MainWindow* mainWindow() const { return window_; }

    // The enabled states and check marks, as current as the state they follow.
    void Event_EnableMenuItems();

    bool _mViewSmall_Action();
    bool _mViewMedium_Action();
    bool _mViewLarge_Action();
    bool _mViewFull_Action();
    bool _mViewMinus5_Action();
    bool _mViewPlus5_Action();
    bool _mEditPaste_Action();
    bool _mViewTape_Action();
    bool _mEditCopy_Action();
    bool _mEditReset_Action();
    bool _mFileSettings_Action();
    bool _mViewMem_Action();
    bool _mFileAbout_Action();
    bool _mFileSave_Action();
    bool _mFileLoad_Action();

    // IPanelHost
    void focusKeyInput() override;
    void memoryLoad() override;
    void showExport(const MemoryGroups& groups) override;

private:
    void _ApplicationAddMenuHandlers();
    void installServices();
    void checkUserFolder();
    void readUserFiles();
    void setSize(double scale);
    void endEditingAndRenew();
    void togglePane(bool& shown, const char* itemName);

    QPointer<MainMenuBar> menuBar_;  // the main window owns it once made
    QPointer<MainWindow> window_;
    std::unique_ptr<QtSound> sound_;
    std::unique_ptr<QueuedSpeech> speech_;
    std::unique_ptr<QtDialogs> dialogs_;
    std::unique_ptr<QtAppRequests> requests_;
    std::vector<std::string> startMessages_;  // per-user folder and bad files, told once the window shows
    UserFolder::Access folderAccess_ = UserFolder::Access::Usable;
    bool writeSettings_ = true;  // false for an unusable folder, or a bad file that could not be moved aside
    bool writeMemory_ = true;
};
