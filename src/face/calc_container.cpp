/*
 * Builds the calculator face from child widgets, paints it, and passes key presses to the decoder
 * and timer ticks to the program runner. Controls keep their design geometry in oX, oY, oW and oH,
 * and UpdateLayout multiplies it by the global scale. DspNumber turns the display text into a
 * picture and a glyph list, which Display_Paint then draws at the widget's size. UpdateDisplay
 * carries engine state and settings to the labels. The constructor creates every control first,
 * since the other methods use them without a null check.
 */
#include "face/calc_container.h"

#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <cmath>
#include <utility>

#include "decoder/decoder.h"
#include "decoder/tooltips.h"
#include "engine/calculator.h"
#include "engine/entry_keys.h"
#include "engine/global_methods.h"
#include "engine/global_variables.h"
#include "engine/last_fn_codes.h"
#include "engine/program_run.h"
#include "engine/settings_vars.h"
#include "face/assets.h"
#include "face/display_glyphs.h"
#include "face/face_design.h"
#include "face/key_painting.h"
#include "gui/assets.h"
#include "gui/clipboard_number.h"
#include "gui/global_variables_gui.h"
#include "gui/guarded.h"

CalcContainer* CalcContainer::CalcObj = nullptr;

namespace {

const QColor kOffColor(105, 115, 90);

// Truncates toward zero: 295 at a scale of 0.5 is 147.5 and gives 147.
int scaled(qint64 value, double scale)
{
    return static_cast<int>(std::trunc(static_cast<double>(value) * scale));
}

void place(QWidget* widget, qint64 x, qint64 y, qint64 w, qint64 h, double scale)
{
    widget->setGeometry(scaled(x, scale), scaled(y, scale), scaled(w, scale), scaled(h, scale));
}

// A template, so that each control type with these four fields can use it. The fields keep the
// unscaled rectangle from which UpdateLayout works; the geometry set here is the one for scale 1.
template <typename Control> void setDesign(Control* control, const FaceDesign::Rect& rect)
{
    control->oX = rect.oX;
    control->oY = rect.oY;
    control->oW = rect.oW;
    control->oH = rect.oH;
    control->setGeometry(rect.oX, rect.oY, rect.oW, rect.oH);
}

}  // namespace

CalcContainer::CalcContainer(QWidget* parent) : QWidget(parent)
{
    resize(static_cast<int>(oW), static_cast<int>(oH));
    setFocusPolicy(Qt::NoFocus);
    // The large pictures of the first paint decode while the program starts; the
    // keyboard is the one of the default settings, checked again at the open.
    Assets::prefetch({QStringLiteral("DspFrm.png"), QStringLiteral("KxCxN.png")});
    CreateControls();
}

CalcContainer::~CalcContainer()
{
    // The engine reaches the face through this pointer, so it must go back to the null face before
    // this object is gone. A pointer to some other face is left alone.
    if (Global_Variables::objCalc == this)
        Global_Variables::objCalc = &Global_Variables::detail::nullFace;
    if (CalcObj == this)
        CalcObj = nullptr;
}

CalcContainer* CalcContainer::getInstance()
{
    // The face is made without a parent. Because the destructor resets CalcObj, a call after its
    // deletion makes a new face instead of returning a dangling pointer.
    if (CalcObj == nullptr)
        CalcObj = new CalcContainer;
    return CalcObj;
}

custLBL* CalcContainer::makeLabel(int x, int w, const char* text)
{
    // The labels are children of the frame, so their positions count from the frame's corner. All
    // of them share one row, at y 295 and 50 high.
    auto* label = new custLBL(backFrame_);
    setDesign(label, {x, 295, w, 50});
    label->setText(QString::fromUtf8(text));
    label->setFontPixelSize(label->FontSize);
    return label;
}

void CalcContainer::CreateControls()
{
    backFrame_ = new Canvas(this);
    backFrame_->setGeometry(0, 0, FaceDesign::kFaceWidth, FaceDesign::kFrameHeight);
    backFrame_->onPaint = [this](QPainter& p) { backFrame_Paint(p); };

    lblSequence_ = makeLabel(840, 160, "STO+_");
    lblPrgm_ = makeLabel(1090, 160, "PRGM");
    lblOdd_ = makeLabel(1020, 70, "C");
    lblMDY_ = makeLabel(660, 160, "M.DY");
    lblG_ = makeLabel(350, 70, "G");
    lblF_ = makeLabel(250, 70, "F");
    lblBeg_ = makeLabel(460, 180, "BEGIN");

    // A child of the frame like the labels, so it moves with the frame and its design position is
    // relative to it.
    Display_ = new imgCanvas(backFrame_);
    setDesign(Display_, FaceDesign::kDisplay);
    Display_->setCursor(Qt::PointingHandCursor);
    // Every button opens the display's own menu; no context-menu event follows.
    Display_->setContextMenuPolicy(Qt::PreventContextMenu);
    Display_->onPaint = [this](QPainter& p) { Display_Paint(p); };
    Display_->onMouseDown = [this](QMouseEvent& e) { Display_MouseDown(e); };

    kbdNormal_ = new imgCanvas(this);
    setDesign(kbdNormal_, FaceDesign::kKeyboard);
    kbdNormal_->onPaint = [this](QPainter& p) { kbdNormal_Paint(p); };

    // Made after the keyboard canvas, so they lie above it and take the presses.
    for (const int index : FaceDesign::kKeyCreationOrder) {
        // The same index picks the design, the slot in keys_ and the number sent to the decoder;
        // the creation order decides only which key lies above which.
        const FaceDesign::KeyDesign& design = FaceDesign::kKeys[static_cast<size_t>(index)];
        auto* key = new KbdKeyMaster(this);
        key->index = index;
        key->Code = design.code;
        key->oX = design.oX;
        key->oY = design.oY;
        key->oW = design.oW;
        key->oH = design.oH;
        key->setGeometry(design.oX, design.oY, design.oW, design.oH);
        // The index is captured by value, as the loop variable no longer exists when a key is
        // pressed.
        key->onMouseDown = [this, index] { kbdDown(index); };
        key->onMouseUp = [this, index] { kbdUp(index); };
        keys_[static_cast<size_t>(index)] = key;
    }

    PSETimer_ = new QTimer(this);
    // A pause lasts two seconds and fires once; RSTimer_ below repeats every 100 ms until it is
    // stopped.
    PSETimer_->setInterval(2000);
    PSETimer_->setSingleShot(true);
    connect(PSETimer_, &QTimer::timeout, this, &CalcContainer::PSETimer_Action);
    RSTimer_ = new QTimer(this);
    RSTimer_->setInterval(100);
    connect(RSTimer_, &QTimer::timeout, this, &CalcContainer::RSTimer_Action);
    fastSliceTimer_ = new QTimer(this);
    fastSliceTimer_->setInterval(0);
    fastSliceTimer_->setSingleShot(true);
    connect(fastSliceTimer_, &QTimer::timeout, this, &CalcContainer::FastSlice_Action);
}

KbdKeyMaster* CalcContainer::Key(int keyIndex) const
{
    // Returns null for an unknown index, so callers such as drawKey and UpdHelpTagKeyEq skip it.
    if (keyIndex < 0 || keyIndex >= FaceDesign::kKeyCount)
        return nullptr;
    return keys_[static_cast<size_t>(keyIndex)];
}

void CalcContainer::Event_Open()
{
    if (opened_)
        return;
    // Set before any drawing, so that an open event arriving meanwhile does nothing.
    opened_ = true;
    // The settings are read by now: a keyboard other than the default one decodes
    // while the window is being made, and the default one goes after the first paint.
    if (Settings_Vars::bDelDigit) {
        Assets::prefetch({QStringLiteral("KxDxN.png")});
        // The constructor has already asked for this picture. Its name is kept until the first
        // keyboard paint, which releases it.
        unusedPrefetch_ = QStringLiteral("KxCxN.png");
    }
    repaintNow(backFrame_);
    DspNumber(Calculator::dspLine);
    repaintNow(kbdNormal_);
}

// ---- layout -------------------------------------------------------------------

void CalcContainer::UpdateLayout()
{
    // layoutScale_ starts at 0, so the first layout at a real scale counts as a change.
    const double s = Global_Variables::scrScale;
    if (s != layoutScale_) {
        // Scaled copies serve one size only.
        KeyPainting::clearScaledCopies();
        layoutScale_ = s;
    }
    place(backFrame_, 0, 0, FaceDesign::kFaceWidth, FaceDesign::kFrameHeight, s);
    backFrame_->update();
    place(Display_, Display_->oX, Display_->oY, Display_->oW, Display_->oH, s);
    // The line above gives the display its full design width; this narrows or widens it to the
    // digits setting, so it has to come second.
    applyDisplayWidth();
    Display_->update();
    for (custLBL* label : {lblF_, lblG_, lblBeg_, lblMDY_, lblOdd_, lblSequence_, lblPrgm_}) {
        place(label, label->oX, label->oY, label->oW, label->oH, s);
        // Computed from the unscaled FontSize each time, so repeated layouts do not compound the
        // scale.
        label->setFontPixelSize(static_cast<float>(static_cast<double>(label->FontSize) * s));
    }
    for (KbdKeyMaster* key : keys_)
        place(key, key->oX, key->oY, key->oW, key->oH, s);
    place(kbdNormal_, kbdNormal_->oX, kbdNormal_->oY, kbdNormal_->oW, kbdNormal_->oH, s);
    kbdNormal_->update();
}

void CalcContainer::applyDisplayWidth()
{
    // The width follows the digits setting, clamped to 10 to 16, while the height stays as
    // UpdateLayout set it.
    const int width =
        scaled(DisplayGlyphs::displayWidth(Settings_Vars::digits()), Global_Variables::scrScale);
    if (Display_->width() != width)
        Display_->resize(width, Display_->height());
}

// ---- keys ---------------------------------------------------------------------

void CalcContainer::kbdDown(int keyIndex) { Decoder::kbdDown(keyIndex); }
void CalcContainer::kbdUp(int keyIndex) { Decoder::kbdUp(keyIndex); }

void CalcContainer::drawKey(int keyIndex, bool pressed)
{
    if (KbdKeyMaster* key = Key(keyIndex)) {
        // The flag has to change before the repaint that shows it.
        key->down = pressed;
        repaintNow(key);
    }
}

PaintCache::Inputs CalcContainer::keyboardInputs() const
{
    // A pixmap's cache key changes when its contents do, so a different picture shows up here
    // without comparing pixels. The third value is unused for the keyboard; the frame puts its
    // digit count there.
    return {KeyPainting::keyboardPicture().cacheKey(), KeyPainting::keyPicture().cacheKey(), 0,
            kbdNormal_->size()};
}

PaintCache::Inputs CalcContainer::frameInputs() const
{
    // Whatever backFrame_Paint draws from must be listed here, or a change to it could go
    // unnoticed by repaintFrame.
    return {FaceAssets::DspFrm().cacheKey(), Global_Variables::colorDsp.rgba(), Settings_Vars::digits(),
            backFrame_->size()};
}

void CalcContainer::redrawKeyboard()
{
    keyboardPainted_.request(kbdNormal_, [this] { return keyboardInputs(); });
}

void CalcContainer::kbdNormal_Paint(QPainter& painter)
{
    // Noted on each paint, including those Qt starts by itself, so the record matches what is on
    // the screen.
    keyboardPainted_.notePaint(keyboardInputs());
    const QPixmap picture = KeyPainting::keyboardPicture();
    // An opaque picture covers the whole canvas, which makes clearing it first moot.
    if (picture.isNull() || picture.hasAlphaChannel()) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(kbdNormal_->rect(), Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    // The keys lie above the canvas inside the area being painted, so Qt paints each of
    // them over the new picture in this same pass; asking them again from here would
    // paint the keyboard under them anew, without end.
    KeyPainting::drawScaled(painter, picture, picture.rect(), kbdNormal_->size());
    // The exchange empties the name while handing it over, so the picture is dropped once and
    // later paints skip this.
    if (!unusedPrefetch_.isEmpty())
        Assets::forget(std::exchange(unusedPrefetch_, QString()));
}

void CalcContainer::UpdHelpTagKeyEq()
{
    for (const auto& [index, tip] : Decoder::keyTooltips(Settings_Vars::keyAsciiEquiv))
        if (KbdKeyMaster* key = Key(index))
            key->setToolTip(QString::fromStdString(tip));
}

// ---- display ------------------------------------------------------------------

void CalcContainer::DspNumber(const std::string& text)
{
    const int digits = Settings_Vars::digits();
    QPixmap picture(DisplayGlyphs::pictureWidth(digits), DisplayGlyphs::kPictureHeight);
    picture.fill(Qt::transparent);
    // The glyph list and the picture describe the same text, and Display_Paint reads both, so they
    // are replaced together before the repaint.
    dspGlyphs_ = DisplayGlyphs::layout(DisplayGlyphs::shownText(text, digits));
    {
        // The block ends the painter before the picture is assigned to dspPic_.
        QPainter painter(&picture);
        for (const DisplayGlyphs::Placement& glyph : dspGlyphs_)
            painter.drawPixmap(QRect(glyph.x, glyph.y, glyph.width, glyph.height), glyph.picture(),
                               QRect(0, 0, glyph.width, glyph.height));
    }
    dspPic_ = picture;
    repaintNow(Display_);
}

void CalcContainer::Display_Paint(QPainter& painter)
{
    if (dspPic_.isNull())
        return;
    // Source mode replaces the old pixels, alpha included, instead of blending over them; the
    // glyphs then need normal blending for their transparent parts.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(Display_->rect(), Global_Variables::colorDsp);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The picture stretched over the canvas, drawn glyph by glyph from copies scaled
    // once per size: as sharp as scaling the whole picture, without doing it per text.
    const double sx = static_cast<double>(Display_->width()) / dspPic_.width();
    const double sy = static_cast<double>(Display_->height()) / dspPic_.height();
    for (const DisplayGlyphs::Placement& glyph : dspGlyphs_) {
        // Both edges are rounded from picture coordinates, so neighbouring glyphs meet without a
        // gap or an overlap. At sx 0.33 a glyph from 80 to 160 covers pixels 26 to 52, and the
        // next begins at 53. The - 1 is there because QRect's second corner is inclusive.
        const QRect target(
            QPoint(qRound(glyph.x * sx), qRound(glyph.y * sy)),
            QPoint(qRound((glyph.x + glyph.width) * sx) - 1, qRound((glyph.y + glyph.height) * sy) - 1));
        KeyPainting::drawScaled(painter, glyph.picture(), QRect(0, 0, glyph.width, glyph.height), target);
    }
}

void CalcContainer::backFrame_Paint(QPainter& painter)
{
    framePainted_.notePaint(frameInputs());
    const qreal ratio = painter.device()->devicePixelRatioF();
    // Size in device pixels: a frame 1200 wide at a ratio of 1.5 needs a picture 1800 wide to stay
    // sharp.
    const QSize pixels = (QSizeF(backFrame_->size()) * ratio).toSize();
    painter.drawPixmap(0, 0,
                       frame_.shown(FaceAssets::DspFrm(), Settings_Vars::digits(), Global_Variables::colorDsp,
                                    pixels, ratio));
    // Catches a digits setting that changed without a call to repaintFrame. Once the width fits,
    // this does nothing, so painting does not keep causing resizes.
    applyDisplayWidth();
}

void CalcContainer::repaintFrame()
{
    applyDisplayWidth();
    framePainted_.request(backFrame_, [this] { return frameInputs(); });
}

void CalcContainer::setDisplayColor(int red, int green, int blue)
{
    // Every display update sets the colour again; only a new one repaints.
    const QColor color(red, green, blue);
    // The comparison is with the shared colour, which UpdateDisplay also sets when the calculator
    // is off; the first brightness colour after that therefore counts as new.
    if (color == Global_Variables::colorDsp)
        return;
    Global_Variables::colorDsp = color;
    repaintFrame();
    repaintNow(Display_);
}

void CalcContainer::UpdateDisplay()
{
    const std::array<QWidget*, 8> shown = {lblF_,        lblG_,   lblBeg_,  lblMDY_,
                                           lblSequence_, lblOdd_, lblPrgm_, Display_};
    if (Global_Variables::bOFF) {
        for (QWidget* widget : shown)
            widget->hide();
        // Set directly, not through setDisplayColor, because the display is hidden and only the
        // frame has to be repainted.
        Global_Variables::colorDsp = kOffColor;
        repaintFrame();
        return;
    }
    // Comes before the frame repaint, which reads the display colour.
    Decoder::applyBrightness(*this);
    repaintFrame();
    // Undoes the hiding done while off. The other four labels get their visibility from engine
    // state below.
    for (QWidget* widget : std::array<QWidget*, 4>{Display_, lblBeg_, lblMDY_, lblSequence_})
        widget->show();
    lblF_->setVisible(Calculator::LastFn == Calculator::LastFnCode::F);
    lblG_->setVisible(Calculator::LastFn == Calculator::LastFnCode::G);
    lblBeg_->setText(Calculator::Fin->Begin ? QStringLiteral("BEGIN") : QStringLiteral("END"));
    lblMDY_->setText(QString::fromStdString(Settings_Vars::fDate));
    lblSequence_->setText(QString::fromStdString(Calculator::lblSeq));
    lblOdd_->setVisible(Calculator::Fin->Odd);
    lblPrgm_->setVisible(Calculator::bPrgMode);
    // During a program run the display text is left as it is; only the labels are updated.
    if (!Calculator::bPrgRun)
        DspNumber(Calculator::dspLine);
    if (Global_Variables::bWinMem)
        Global_Variables::objMem->refresh();
}

void CalcContainer::setDisplayVisible(bool visible) { Display_->setVisible(visible); }
// Hidden only when hidden itself: isVisible() is false whenever the face is.
bool CalcContainer::isDisplayVisible() const { return !Display_->isHidden(); }

// ---- display menu -------------------------------------------------------------

void CalcContainer::Display_MouseDown(QMouseEvent& event)
{
    QMenu menu(this);
    QAction* copy = menu.addAction(QStringLiteral("Copy"));
    QAction* paste = menu.addAction(QStringLiteral("Paste"));
    menu.addSeparator();
    QAction* clear = menu.addAction(QStringLiteral("Clear"));
    // Blocks until the menu closes and returns null when nothing was chosen, in which case the
    // entry in progress is left untouched.
    QAction* chosen = menu.exec(event.globalPosition().toPoint());
    if (chosen == nullptr)
        return;
    if (chosen == copy)
        ClipboardNumber::copy(Calculator::Stk[1]);
    else if (chosen == paste)
        Calculator::pasteIntoX(ClipboardNumber::pasted());
    else if (chosen == clear)
        Calculator::Key35();
    // Runs after Copy as well, so each of the three choices ends the editing of a number.
    Calculator::EndOfEditing();
    UpdateDisplay();
}

// ---- program run timers -------------------------------------------------------

void CalcContainer::startRunTimer() { RSTimer_->start(); }
void CalcContainer::stopRunTimer()
{
    // Both timers have to stop, or a slice already queued would still run after the stop.
    RSTimer_->stop();
    fastSliceTimer_->stop();
}
void CalcContainer::startPauseTimer() { PSETimer_->start(); }
void CalcContainer::stopPauseTimer() { PSETimer_->stop(); }

void CalcContainer::RSTimer_Action()
{
    runStep(ProgramRun::RSTimer_Action);
    // The slice just run may have ended the program, so whether to go on is asked only afterwards.
    postFastSlice();
}

void CalcContainer::FastSlice_Action()
{
    runStep(ProgramRun::FastSlice_Action);
    postFastSlice();
}

void CalcContainer::PSETimer_Action() { runStep(ProgramRun::PSETimer_Action); }

// Re-armed at once: between two slices the event loop takes the keys and repaints.
void CalcContainer::postFastSlice()
{
    // The timer is a single shot, so a fast run ends by itself as soon as this is false.
    if (ProgramRun::fastRunGoesOn())
        fastSliceTimer_->start();
}

void CalcContainer::runStep(void (*action)())
{
    // The run is stopped first and the exception then passed on, so guarded still receives it.
    guarded([this, action] {
        try {
            action();
        } catch (...) {
            // A step that throws would throw again at every tick: the run stops on it.
            stopFailedRun();
            throw;
        }
    });
}

void CalcContainer::stopFailedRun()
{
    // Cleared before UpdateDisplay, which writes the display text only when no program is running.
    Calculator::bPrgRun = false;
    Calculator::bPause = false;
    RSTimer_->stop();
    fastSliceTimer_->stop();
    PSETimer_->stop();
    // The run may have stopped while the display was hidden. If the calculator is off,
    // UpdateDisplay hides it again.
    Display_->show();
    UpdateDisplay();
}
