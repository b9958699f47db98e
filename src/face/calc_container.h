// The calculator face: display, annunciators, keyboard picture and the 39 keys.
#pragma once

#include <QWidget>

#include "engine/gui_interfaces.h"

// One key of the face; keeps its design geometry (face units, scale 1.0).
class KbdKeyMaster : public QWidget {
    Q_OBJECT
public:
    explicit KbdKeyMaster(QWidget* parent = nullptr) : QWidget(parent) {}
    int oX = 0;
    int oY = 0;
    int oW = 0;
    int oH = 0;
};

class CalcContainer : public QWidget, public ICalcFace {
    Q_OBJECT
public:
    explicit CalcContainer(QWidget* parent = nullptr);
    ~CalcContainer() override;

    // The face of the application, made on the first call.
    static CalcContainer* getInstance();

    // The open event: runs once.
    void Event_Open();
    // Places every control at its design geometry times the face scale.
    void UpdateLayout();
    // A key pressed and released, by key index.
    void kbdDown(int keyIndex);
    void kbdUp(int keyIndex);
    // The key control of a key index; null outside 0 to 38.
    KbdKeyMaster* Key(int keyIndex) const;

    void DspNumber(const std::string& text) override;
    void UpdateDisplay() override;
    void startRunTimer() override;
    void stopRunTimer() override;
    void startPauseTimer() override;
    void stopPauseTimer() override;
    void setDisplayVisible(bool visible) override;
    bool isDisplayVisible() const override;
    void drawKey(int keyIndex, bool pressed) override;
    void redrawKeyboard() override;
    void setDisplayColor(int red, int green, int blue) override;
    void repaintFrame() override;
    void UpdHelpTagKeyEq() override;

private:
    bool displayVisible_ = true;
};
