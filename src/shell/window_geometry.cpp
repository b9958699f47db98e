/*
 * Converts between the face scale and window pixels. layoutFor goes from scale to rectangles and
 * resizedScale goes back; fittingScale supplies the bound that fittedScale takes as its second
 * argument. Nothing is stored between calls.
 */
#include "shell/window_geometry.h"

#include <algorithm>
#include <cmath>

namespace WindowGeometry {

namespace {
int truncated(double value) { return static_cast<int>(std::trunc(value)); }
}  // namespace

PaneLayout layoutFor(double scale, bool tape, bool mem)
{
    // Scale 0.3 gives 720 x 420. Below 0.25 the width stays 600, while the height can still shrink
    // to 340.
    const int fw = truncated(std::max(600.0, kFaceWidth * scale));
    const int fh = truncated(std::max(340.0, kFaceHeight * scale));
    PaneLayout layout{QSize(fw, fh), std::nullopt, std::nullopt, QSize(fw, fh)};
    // Both panels: the tape runs down beside the memory panel, except beside the
    // smallest face, where the memory panel runs on under the tape.
    const bool smallest = fw == 600;
    // With both panels at 0.3 the tape is 720 high; at 0.25 it is 350 high and the memory panel
    // 850 wide.
    if (tape)
        layout.tape = QRect(fw, 0, kTapeWidth, mem && !smallest ? fh + kMemHeight : fh);
    if (mem)
        layout.mem = QRect(0, fh, tape && smallest ? fw + kTapeWidth : fw, kMemHeight);
    layout.window = QSize(fw + (tape ? kTapeWidth : 0), fh + (mem ? kMemHeight : 0));
    return layout;
}

double clampedScale(double scale) { return std::max(kMinScale, std::min(kMaxOpenScale, scale)); }

double resizedScale(QSize content, bool tape, bool mem)
{
    const double w = content.width() - (tape ? kTapeWidth : 0);
    const double h = content.height() - (mem ? kMemHeight : 0);
    // For a positive height this picks the smaller ratio: 720 x 500 left for the face gives 0.3 by
    // width.
    const double s = w / h < 12.0 / 7.0 ? w / kFaceWidth : h / kFaceHeight;
    return clampedScale(s);
}

double fittingScale(QSize available, QMargins frame, int menuHeight, bool tape, bool mem)
{
    const double w = available.width() - frame.left() - frame.right() - (tape ? kTapeWidth : 0);
    const double h = available.height() - frame.top() - frame.bottom() - menuHeight - (mem ? kMemHeight : 0);
    return std::min(w / kFaceWidth, h / kFaceHeight);
}

double fittedScale(double scale, double fitting)
{
    // Asking 0.5 where 0.4 fits gives 0.4, and where only 0.2 fits gives 0.25; asking 0.22 there
    // keeps 0.22.
    return scale <= fitting ? scale : std::max(fitting, std::min(scale, kMinScale));
}

double increasedScale(double scale)
{
    // A larger scale (Maximum Size on a big screen) is kept, not cut back to the cap.
    return scale >= kMaxStepScale ? scale : std::min(scale + kStep, kMaxStepScale);
}

// A scale already below the minimum is raised to it.
double decreasedScale(double scale) { return std::max(scale - kStep, kMinScale); }

QPoint centred(const QRect& available, QSize window)
{
    // The area's offset is added before truncating, so halves go toward zero: -1782.5 becomes
    // -1782.
    const int left = truncated((available.width() - window.width()) / 2.0 + available.left());
    const int top = truncated((available.height() - window.height()) / 2.0 + available.top());
    return {left, top};
}

QPoint keptInside(const QRect& available, const QRect& frame)
{
    const auto along = [](int start, int length, int areaStart, int areaLength) {
        // The outer max must win: in an area from 0 to 1000, a start of 900 becomes 700 for length
        // 300, but 0 for length 1200.
        return std::max(areaStart, std::min(start, areaStart + areaLength - length));
    };
    return {along(frame.left(), frame.width(), available.left(), available.width()),
            along(frame.top(), frame.height(), available.top(), available.height())};
}

}  // namespace WindowGeometry
