// The main window's hidden key field: every PC keystroke for the calculator comes
// here and becomes a press and release of a face key.
#pragma once

#include <QHash>
#include <QWidget>
#include <functional>

class CalcContainer;
class QKeyEvent;

class KeyInputField final : public QWidget {
    Q_OBJECT
public:
    explicit KeyInputField(QWidget* parent = nullptr);

    // Runs before a shortcut is looked up, so menu states are current for it.
    std::function<void()> beforeShortcut;

    // The key index a PC code presses: the codes 0 to 7 and 10 to 12 count as
    // Return; unmapped codes and indexes outside 0 to 38 give -1.
    static int keyIndexFor(int code);

protected:
    bool event(QEvent* event) override;

private:
    void efKeyInput_KeyDown(int code);
    void efKeyInput_KeyUp(int code);
    void faceKey(int code, void (CalcContainer::*action)(int));
    void keyPressed(const QKeyEvent& event);
    void keyReleased(const QKeyEvent& event);
    // The key on the keyboard, whatever character Shift gives it at release.
    static quint64 physicalKey(const QKeyEvent& event);

    // Physical key -> code of its first press, which its repeats and its release take.
    // A repeat or release with no entry had its press taken elsewhere (a menu shortcut,
    // a message box) and is ignored.
    QHash<quint64, int> pressCodes_;
};
