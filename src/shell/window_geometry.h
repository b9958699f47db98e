// The main window's sizes and the View commands' scales, as pure functions of the
// face scale, the pane flags and the screen's available area.
#pragma once

#include <QMargins>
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

// The largest scale whose window, with its frame, menu bar and shown panels, fits the
// available area: Maximum Size, and the bound of every size the program sets. Not
// clamped: a very large area gives more than 1.0, a very small one less than 0.25.
double fittingScale(QSize available, QMargins frame, int menuHeight, bool tape, bool mem);

// The scale a size command or the opening takes: the one asked for where its window
// fits, else the largest that fits, but not below 0.25 unless asked for.
double fittedScale(double scale, double fitting);

double increasedScale(double scale);
double decreasedScale(double scale);

// The top-left corner that centres a window of this size in the available area;
// not clamped, so a larger window starts before the area.
QPoint centred(const QRect& available, QSize window);

// The top-left corner that brings a frame into the available area, moving it no
// further than it must; a frame larger than the area starts at the area's top-left,
// so the title bar and the menu stay in reach.
QPoint keptInside(const QRect& available, const QRect& frame);

}  // namespace WindowGeometry
