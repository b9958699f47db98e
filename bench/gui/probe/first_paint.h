// What both cold-start probes share: quitting after the first paint, and reporting
// the peak memory of this process alone.
#pragma once

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <fstream>
#include <string>

// Closes the window once the watched widget has painted.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* window) : window_(window) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            QTimer::singleShot(0, window_, &QWidget::close);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* window_;
    bool done_ = false;
};

// Prints "peak_kib <n>" on standard output. The kernel's peak for a started child
// (wait4, getrusage) also counts the parent's memory that it shared before exec;
// VmHWM is this program's own.
inline void reportPeakMemory()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) {
            std::printf("peak_kib %ld\n", std::stol(line.substr(6)));
            std::fflush(stdout);
        }
}
