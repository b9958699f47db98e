/*
 * Paints a button from its public fields and turns left-button mouse events into a press and a
 * release. A press is offered to onPress, and only a claimed one is followed by Event_MouseUp,
 * which plays a sound and lifts the dark overlay. This code only ever clears down, so the overlay
 * shows once the owner has set it.
 */
#include "panels/tool_button.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include "engine/global_methods.h"

buToolMaster::buToolMaster(QWidget* parent) : QWidget(parent)
{
    resize(100, 30);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void buToolMaster::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(rect(), frameColor);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setFont(QApplication::font());

    const QPixmap& picture = bSelect ? pSelected : pNormal;
    const QString& title = bSelect ? TitleSelected : TitleNormal;
    if (!picture.isNull()) {
        // Slices of 20 by 60 picture pixels are drawn at half size; only the middle one stretches,
        // to 80 pixels on a button 100 wide.
        p.drawPixmap(QRect(0, 0, 10, 30), picture, QRect(0, 0, 20, 60));
        p.drawPixmap(QRect(w - 10, 0, 10, 30), picture, QRect(40, 0, 20, 60));
        p.drawPixmap(QRect(10, 0, w - 20, 30), picture, QRect(20, 0, 20, 60));
    }
    if (!title.isEmpty()) {
        const int tw = static_cast<int>(p.fontMetrics().horizontalAdvance(title));
        p.setPen(bSelect ? TitleColorSelected : TitleColorNormal);
        p.drawText((w - tw) / 2, static_cast<int>(h * 0.6), title);
    }
    if (down && isEnabled()) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 105));
        p.setRenderHint(QPainter::Antialiasing);
        p.drawRoundedRect(rect(), 5, 5);
    }
}

void buToolMaster::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pointerOutside_ = false;
    pressTaken_ = onPress && onPress(event->position().toPoint());
}

// The press grabs the mouse, so leaving shows only as a move outside the button.
void buToolMaster::mouseMoveEvent(QMouseEvent* event)
{
    const bool outside = !rect().contains(event->position().toPoint());
    if (outside && !pointerOutside_)
        Event_MouseExit();
    pointerOutside_ = outside;
}

void buToolMaster::mouseReleaseEvent(QMouseEvent* event)
{
    // A claimed press ends here even when the pointer has left the button.
    if (event->button() != Qt::LeftButton || !pressTaken_)
        return;
    pressTaken_ = false;
    Event_MouseUp();
}

void buToolMaster::enterEvent(QEnterEvent*) { pointerOutside_ = false; }

void buToolMaster::leaveEvent(QEvent*)
{
    // A drag outside has already run the exit, so the leave that follows the release must not run
    // it twice.
    if (!pointerOutside_)
        Event_MouseExit();
}

void buToolMaster::Event_MouseExit()
{
    down = false;
    update();
}

void buToolMaster::Event_MouseUp()
{
    Global_Methods::PlaySound(1);
    down = false;
    repaint();
}
