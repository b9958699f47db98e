// Shared program state: the GUI's part, beside the core's (engine/global_variables.h).
#pragma once

#include <QColor>
#include <QString>

namespace Global_Variables {

inline QColor colorDsp{174, 191, 150};  // display and list colour, from the brightness
inline QColor colorBkgnd{70, 70, 70};   // panel background
inline QColor colorFrm{130, 127, 83};   // tape frame
inline QString AppFolder;               // the per-user folder, with a trailing separator

}  // namespace Global_Variables
