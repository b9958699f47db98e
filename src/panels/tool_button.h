// The tape's small push button: a face picture stretched in three slices, a centred
// title and a dark overlay while pressed. What a press does is the owner's business.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <functional>

class buToolMaster : public QWidget {
    Q_OBJECT
public:
    explicit buToolMaster(QWidget* parent = nullptr);

    bool bSelect = false;
    int oFontSize = 0;  // kept for the design; titles use the system font
    QString TitleNormal;
    QPixmap pNormal;
    QPixmap pSelected;
    QString Speak;  // never spoken
    QColor TitleColorNormal{Qt::black};
    QColor TitleColorSelected{Qt::black};
    bool down = false;
    QString TitleSelected;
    QColor frameColor{Qt::black};

    // The owner's press handler: true claims the press, so the release follows.
    std::function<bool(QPoint)> onPress;

    // The button is its own canvas.
    QWidget* buCanvas() { return this; }

    void Event_MouseExit();
    void Event_MouseUp();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool pressTaken_ = false;
    bool pointerOutside_ = false;
};
