/*
 * Paints a widget in one solid colour with a black outline, repainting whenever setFillColor
 * changes the colour.
 */
#include "panels/filled_rect.h"

#include <QPainter>

FilledRect::FilledRect(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FilledRect::setFillColor(const QColor& color)
{
    fillColor = color;
    update();
}

void FilledRect::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), fillColor);
    p.setPen(Qt::black);
    // A one-pixel outline reaches one pixel past the rectangle's size.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
