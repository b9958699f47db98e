// The calculator face: display frame, display, annunciators, keyboard picture and
// the 39 keys, with the two timers that run keystroke programs.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <array>

#include "engine/gui_interfaces.h"
#include "face/display_glyphs.h"
#include "face/face_controls.h"
#include "face/paint_cache.h"

class QMouseEvent;
class QPainter;
class QTimer;

class CalcContainer : public QWidget, public ICalcFace {
    Q_OBJECT
public:
    explicit CalcContainer(QWidget* parent = nullptr);
    ~CalcContainer() override;

    qint64 oW = 2400;
    qint64 oH = 1400;

    // The face of the application, made on the first call.
    static CalcContainer* getInstance();

    // The controls, by name.
    Canvas* backFrame() const { return backFrame_; }
    custLBL* lblSequence() const { return lblSequence_; }
    custLBL* lblPrgm() const { return lblPrgm_; }
    custLBL* lblOdd() const { return lblOdd_; }
    custLBL* lblMDY() const { return lblMDY_; }
    custLBL* lblG() const { return lblG_; }
    custLBL* lblF() const { return lblF_; }
    custLBL* lblBeg() const { return lblBeg_; }
    imgCanvas* Display() const { return Display_; }
    imgCanvas* kbdNormal() const { return kbdNormal_; }
    // The key control of a key index; null outside 0 to 38.
    KbdKeyMaster* Key(int keyIndex) const;
    QTimer* PSETimer() const { return PSETimer_; }
    QTimer* RSTimer() const { return RSTimer_; }

    // The open event: draws the frame, the display text and the keyboard; runs once.
    void Event_Open();
    // Places every control at its design geometry times the face scale.
    void UpdateLayout();
    // A key pressed and released, by key index.
    void kbdDown(int keyIndex);
    void kbdUp(int keyIndex);

    // The current rendering of the display text (null before the first DspNumber).
    const QPixmap& displayPicture() const { return dspPic_; }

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
    void CreateControls();
    custLBL* makeLabel(int x, int w, const char* text);
    void backFrame_Paint(QPainter& painter);
    void Display_Paint(QPainter& painter);
    void Display_MouseDown(QMouseEvent& event);
    void kbdNormal_Paint(QPainter& painter);
    void RSTimer_Action();
    void FastSlice_Action();
    void postFastSlice();
    void PSETimer_Action();
    void runStep(void (*action)());
    void stopFailedRun();
    void applyDisplayWidth();
    // What the keyboard's and the frame's whole repaints depend on.
    PaintCache::Inputs keyboardInputs() const;
    PaintCache::Inputs frameInputs() const;

    Canvas* backFrame_ = nullptr;
    custLBL* lblSequence_ = nullptr;
    custLBL* lblPrgm_ = nullptr;
    custLBL* lblOdd_ = nullptr;
    custLBL* lblMDY_ = nullptr;
    custLBL* lblG_ = nullptr;
    custLBL* lblF_ = nullptr;
    custLBL* lblBeg_ = nullptr;
    imgCanvas* Display_ = nullptr;
    imgCanvas* kbdNormal_ = nullptr;
    std::array<KbdKeyMaster*, 39> keys_{};
    QTimer* PSETimer_ = nullptr;
    QTimer* RSTimer_ = nullptr;
    // A zero-interval single shot: the next slice of a fast run.
    QTimer* fastSliceTimer_ = nullptr;

    bool opened_ = false;
    // A picture decoded ahead that the settings read later do not need.
    QString unusedPrefetch_;
    QPixmap dspPic_;
    PaintCache::Frame frame_;
    double layoutScale_ = 0;
    PaintCache::WholeRepaint keyboardPainted_;
    PaintCache::WholeRepaint framePainted_;
    // Where each glyph of the display picture lies, for the display's paint.
    std::vector<DisplayGlyphs::Placement> dspGlyphs_;

    static CalcContainer* CalcObj;
};
