// A filled rectangle with a one-pixel black border: the panels' backgrounds.
#pragma once

#include <QColor>
#include <QWidget>

class FilledRect : public QWidget {
    Q_OBJECT
public:
    explicit FilledRect(QWidget* parent = nullptr);
    QColor fillColor{Qt::white};
    void setFillColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;
};
