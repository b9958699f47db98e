// The face's scalable controls; each keeps its design geometry (face units at scale
// 1.0) so that the layout can place it at any scale.
#pragma once

#include <QLabel>
#include <QWidget>
#include <functional>

class QPainter;

// Repaints at once, except while a paint is under way, where Qt allows only a
// deferred update (the keys above the keyboard repaint with it).
void repaintNow(QWidget* widget);

// A canvas whose paint and mouse press the face handles.
class Canvas : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent = nullptr);
    std::function<void(QPainter&)> onPaint;
    std::function<void(QMouseEvent&)> onMouseDown;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

// The display and the keyboard picture.
class imgCanvas : public Canvas {
    Q_OBJECT
public:
    using Canvas::Canvas;
    qint64 oX = 0;
    qint64 oY = 0;
    qint64 oH = 0;
    qint64 oW = 0;
};

// An annunciator.
class custLBL : public QLabel {
    Q_OBJECT
public:
    explicit custLBL(QWidget* parent = nullptr);
    qint64 oX = 0;
    qint64 oY = 0;
    qint64 oH = 0;
    qint64 oW = 0;
    float FontSize = 46.0F;
    // The drawing size in pixels, kept fractional (13.8 at scale 0.3).
    void setFontPixelSize(float pixels);

protected:
    // The text whole inside the label: smaller where it would not fit.
    void paintEvent(QPaintEvent* event) override;
};

// One key of the face.
class KbdKeyMaster : public QWidget {
    Q_OBJECT
public:
    explicit KbdKeyMaster(QWidget* parent = nullptr);
    int oX = 0;
    int oY = 0;
    int oW = 0;
    int oH = 0;
    qint64 Code = 0;
    bool down = false;
    int index = 0;  // its index in the face's Key array, the key index
    std::function<void()> onMouseDown;
    std::function<void()> onMouseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Qt::MouseButton pressedButton_ = Qt::NoButton;
};
