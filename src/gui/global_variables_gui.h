// Shared program state: the GUI's part, beside the core's (engine/global_variables.h).
#pragma once

#include <QColor>
#include <QString>

namespace Global_Variables {

inline QColor colorDsp{174, 191, 150};  // display and list colour, from the brightness
inline QColor colorBkgnd{70, 70, 70};   // panel background
inline QColor colorFrm{130, 127, 83};   // tape frame
inline QString AppFolder;               // the per-user folder, with a trailing separator

// What the About window shows: the maker's home page and the support address, on
// the domain of appWebPage.
inline const QString homePageText = QStringLiteral("www.q7x-kestro.example.org");
inline const QString supportMail = QStringLiteral("support@q7x-kestro.example.org");

}  // namespace Global_Variables
