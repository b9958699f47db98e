#include "face/face_controls.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "face/face_design.h"
#include "face/key_painting.h"
#include "gui/guarded.h"

namespace {

int paintDepth = 0;

class PaintScope {
public:
    PaintScope() { ++paintDepth; }
    ~PaintScope() { --paintDepth; }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
};

}  // namespace

void repaintNow(QWidget* widget)
{
    if (paintDepth > 0)
        widget->update();
    else
        widget->repaint();
}

Canvas::Canvas(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoSystemBackground);
}

void Canvas::paintEvent(QPaintEvent*)
{
    if (!onPaint)
        return;
    const PaintScope scope;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    guarded([&] { onPaint(painter); });
}

void Canvas::mousePressEvent(QMouseEvent* event)
{
    if (onMouseDown)
        guarded([&] { onMouseDown(*event); });
    else
        QWidget::mousePressEvent(event);
}

custLBL::custLBL(QWidget* parent) : QLabel(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignCenter);
    setAttribute(Qt::WA_TranslucentBackground);
    setTextInteractionFlags(Qt::NoTextInteraction);
    // Designed as "Helvetica"; the hint picks the system's sans serif where it is missing.
    QFont font(QStringLiteral("Helvetica"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, QColor(1, 1, 1));
    setPalette(palette);
}

void custLBL::setFontPixelSize(float pixels)
{
    // QFont takes whole pixel sizes only; a point size carries the fraction.
    QFont font = this->font();
    font.setPointSizeF(static_cast<double>(pixels) * 72.0 / logicalDpiY());
    setFont(font);
}

namespace {
// How far a label's text reaches above and below its baseline: every label of the
// row spans capitals to the placeholder's foot, whatever its own text, so all keep
// one baseline and a "_" never falls below.
std::pair<double, double> verticalSpan(const QFontMetricsF& metrics, const QRectF& ink)
{
    return {std::min(-metrics.capHeight(), ink.top()),
            std::max(metrics.tightBoundingRect(QStringLiteral("_")).bottom(), ink.bottom())};
}
}  // namespace

void custLBL::paintEvent(QPaintEvent*)
{
    const QString caption = text();
    if (caption.isEmpty())
        return;
    // One pixel kept free on each side, so antialiasing bleeds into nothing cut off.
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    const QFontMetricsF rowMetrics(font(), this);
    const auto [rowTop, rowBottom] =
        verticalSpan(rowMetrics, rowMetrics.tightBoundingRect(QStringLiteral("E")));
    double baseline = box.top() + (box.height() - (rowBottom - rowTop)) / 2 - rowTop;

    QFont drawn = font();
    QRectF ink;
    std::pair<double, double> span;
    // Hinting makes the ink of a smaller font not quite proportional: shrink until it fits.
    for (int attempt = 0; attempt < 6; ++attempt) {
        const QFontMetricsF metrics(drawn, this);
        ink = metrics.tightBoundingRect(caption);
        span = verticalSpan(metrics, ink);
        const double fit = std::min(box.width() / ink.width(), box.height() / (span.second - span.first));
        if (fit >= 1.0)
            break;
        drawn.setPointSizeF(drawn.pointSizeF() * fit * 0.97);
    }
    // A shrunk text stays on the row's baseline where it fits there.
    if (baseline + span.first < box.top() || baseline + span.second > box.bottom())
        baseline = box.top() + (box.height() - (span.second - span.first)) / 2 - span.first;
    QPainter painter(this);
    painter.setFont(drawn);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QPointF(box.left() + (box.width() - ink.width()) / 2 - ink.left(), baseline), caption);
}

KbdKeyMaster::KbdKeyMaster(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoSystemBackground);
    setCursor(Qt::PointingHandCursor);
}

void KbdKeyMaster::paintEvent(QPaintEvent*)
{
    const PaintScope scope;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    KeyPainting::drawScaled(painter, KeyPainting::keyPicture(),
                            QRect(oX, oY - FaceDesign::kKeyboardTop, oW, oH), size());
    if (down) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 55));
        painter.drawRoundedRect(QRectF(0, 0, width(), height()), width() * FaceDesign::kCornerFactor,
                                height() * FaceDesign::kCornerFactor, Qt::AbsoluteSize);
    }
}

void KbdKeyMaster::mousePressEvent(QMouseEvent* event)
{
    // One press, one release: a second button while one is down is ignored.
    if (pressedButton_ != Qt::NoButton)
        return;
    pressedButton_ = event->button();
    if (onMouseDown)
        guarded(onMouseDown);
}

void KbdKeyMaster::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != pressedButton_)
        return;
    pressedButton_ = Qt::NoButton;
    if (onMouseUp)
        guarded(onMouseUp);
}
