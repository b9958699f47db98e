// Shared program state: the GUI's part, beside the core's (engine/global_variables.h).
#pragma once

#include <QColor>
#include <QString>

namespace Global_Variables {

// The GUI's shared values; the defaults are those of process start.
struct GuiValues {
    QColor colorDsp{174, 191, 150};  // display and list colour, from the brightness
    QColor colorBkgnd{70, 70, 70};   // panel background
    QColor colorFrm{130, 127, 83};   // tape frame
    QString AppFolder;               // the per-user folder, with a trailing separator
    double scrScale = 0.3;           // face size against its design size
};

inline GuiValues guiValues;

inline QColor& colorDsp = guiValues.colorDsp;
inline QColor& colorBkgnd = guiValues.colorBkgnd;
inline QColor& colorFrm = guiValues.colorFrm;
inline QString& AppFolder = guiValues.AppFolder;
inline double& scrScale = guiValues.scrScale;

// What the About window shows: the maker's home page and the support address, on
// the domain of appWebPage.
inline const QString homePageText = QStringLiteral("www.q7x-kestro.example.org");
inline const QString supportMail = QStringLiteral("support@q7x-kestro.example.org");

}  // namespace Global_Variables
