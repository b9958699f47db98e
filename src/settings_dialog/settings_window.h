// The settings window: sixteen lists that write the user settings the moment a row
// is picked, the embedded keyboard-equivalents editor, "Defaults" and "Close".
#pragma once

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class KeyEquivContainer;

class SettingsWindow : public QDialog {
    Q_OBJECT
public:
    explicit SettingsWindow(QWidget* parent = nullptr);
    // The open window, or a new one made and opened (not yet shown).
    static SettingsWindow* instance();

    // The open step of a new window: the lists follow the settings.
    void Event_Open();
    // Selects in every list the row of its setting (a moved row runs its handler),
    // then reloads the editor.
    void UpdItems();
    void buDefault_Action();
    void buOk_Action();

    QGroupBox* gKeyboard = nullptr;
    KeyEquivContainer* kbdEquiv = nullptr;
    QGroupBox* gNumbers = nullptr;
    QComboBox* ppNumFormat = nullptr;
    QLabel* lblNumFormat = nullptr;
    QComboBox* ppNdecs = nullptr;
    QLabel* lblNdecs = nullptr;
    QLabel* lblDecSep = nullptr;
    QComboBox* ppDecSep = nullptr;
    QLabel* lblNdigits = nullptr;
    QComboBox* ppNdigits = nullptr;
    QLabel* lblDates = nullptr;
    QComboBox* ppDates = nullptr;
    QGroupBox* gSounds = nullptr;
    QComboBox* ppClkSound = nullptr;
    QLabel* lblClkSound = nullptr;
    QComboBox* ppClkVol = nullptr;
    QLabel* lblClkVol = nullptr;
    QLabel* lblEffSound = nullptr;
    QComboBox* ppEffSound = nullptr;
    QLabel* lblEffVol = nullptr;
    QComboBox* ppEffVol = nullptr;
    QLabel* lblSpoken = nullptr;
    QComboBox* ppSpoken = nullptr;
    QGroupBox* gBehavior = nullptr;
    QLabel* lblClx = nullptr;
    QComboBox* ppClx = nullptr;
    QLabel* lblInsPrgm = nullptr;
    QComboBox* ppInsPrgm = nullptr;
    QLabel* lblPrgmExec = nullptr;
    QComboBox* ppExecPrgm = nullptr;
    QLabel* lblOPT = nullptr;
    QComboBox* ppOnKey = nullptr;
    QPushButton* buOk = nullptr;
    QPushButton* buDefault = nullptr;
    QGroupBox* gInterface = nullptr;
    QComboBox* ppDspBrght = nullptr;
    QLabel* lblDspBrght = nullptr;
    QComboBox* ppHighLight = nullptr;
    QLabel* lblHighLight = nullptr;

protected:
    // Closing marks the window as gone at once: its deletion comes later.
    void done(int result) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void setTabChain();

    bool closed_ = false;
};
