// The settings window.
#pragma once

#include <QDialog>

class SettingsWindow : public QDialog {
    Q_OBJECT
public:
    explicit SettingsWindow(QWidget* parent = nullptr);
    // The open window, or a new one made and opened (not yet shown).
    static SettingsWindow* instance();
};
