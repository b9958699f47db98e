// The application's one top-level window: the face, the paper tape to its right,
// the memory panel below, and the hidden key field that takes every keystroke.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <functional>

class KeyInputField;
class MainMenuBar;

class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    // Takes the menu bar; the three panels must exist already (they are embedded).
    explicit MainWindow(MainMenuBar* menuBar, QWidget* parent = nullptr);
    ~MainWindow() override;

    KeyInputField* efKeyInput() const { return keyInput_; }
    MainMenuBar* mainMenuBar() const { return menuBar_; }

    // The available area of the main screen (the first one), whichever screen the
    // window stands on.
    static QRect mainScreenArea();

    // Lays out face and panels for the face scale and pane flags, and sizes the window.
    void UpdateLayout();

    enum class Placement { Centred, KeptCorner };
    // Takes the scale, or the largest whose whole window (frame, menu bar, face and
    // panels) fits the available area, lays out, and keeps the window inside the area:
    // centred on the main screen, or moved from where it is only as far as it must.
    void placeAtScale(double scale, Placement placement);
    // The largest scale whose whole window fits the area.
    double fittingScale(const QRect& area) const;
    // The window system's frame around the window; none until it is shown.
    QMargins frameMargins() const;

    // The size of the content area (below the menu bar) and its top-left on screen.
    QSize contentSize() const;
    void resizeContent(QSize size);

    // Run when the window closes: the application's quit steps, once.
    std::function<void()> onClose;
    // Run on each menu's aboutToShow and before each shortcut.
    std::function<void()> onMenuStates;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Event_Open();
    void Event_Resized();
    void layPanes(double scale);
    void focusMoved(QWidget* now);
    void keepFocusOnKeyField(QWidget* now);
    // A closed menu gives the keyboard back to the key field; Alt pressed alone
    // still lets the bar keep it, as desktops do, until Escape or a click elsewhere.
    void menuClosing();
    void giveKeysBack();
    void keepInside(const QRect& area);
    void followFrame();

    MainMenuBar* menuBar_;
    QWidget* content_;
    KeyInputField* keyInput_;
    QTimer resizedTimer_;
    QSize lastSetSize_;  // a resize to it is the program's own, not the user's
    bool closed_ = false;
    bool keysBackPending_ = false;  // a menu has closed; the bar may not keep the keys
    // Where the program last placed the window, and the frame it counted.
    QRect placedArea_;
    QMargins placedMargins_;
};
