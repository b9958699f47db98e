#pragma once

#include <QMainWindow>

// The main window; it hosts the face and the two panels.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
};
