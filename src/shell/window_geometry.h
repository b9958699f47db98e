// The main window's sizes and the View commands' scales, as pure functions of the
// face scale, the pane flags and the screen's available area.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace WindowGeometry {

inline constexpr int kFaceWidth = 2400;
inline constexpr int kFaceHeight = 1400;
inline constexpr int kTapeWidth = 250;
inline constexpr int kMemHeight = 300;
inline constexpr double kMinScale = 0.25;
inline constexpr double kMaxOpenScale = 1.0;  // the bound of opening and resizing
inline constexpr double kMaxStepScale = 2.0;  // Increase Size stops here
inline constexpr double kStep = 0.05;

// Where face and panels go in the window's content area, and its size.
struct PaneLayout {
    QSize face;
    std::optional<QRect> tape;
    std::optional<QRect> mem;
    QSize window;
    bool operator==(const PaneLayout&) const = default;
};

PaneLayout layoutFor(double scale, bool tape, bool mem);

// The scale that opening and resizing keep: 0.25 to 1.0.
double clampedScale(double scale);

// The scale of a content area the user dragged to: the face's part of it decides,
// by width when it is narrower than the face's 12:7, else by height.
double resizedScale(QSize content, bool tape, bool mem);

// Maximum Size: the largest face that fits the available area beside the panels.
double maximumScale(QSize available, bool tape, bool mem);

double increasedScale(double scale);
double decreasedScale(double scale);

// The top-left corner that centres a window of this size in the available area;
// not clamped, so a larger window starts before the area.
QPoint centred(const QRect& available, QSize window);

}  // namespace WindowGeometry
