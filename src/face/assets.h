// The face's pictures and sounds, one accessor per file; each returns the kept asset
// (Assets::picture, Assets::soundFile), so callers ask at every use.
#pragma once

#include <QPixmap>
#include <QString>

namespace FaceAssets {

// Display glyphs, 80 x 120.
QPixmap d00();
QPixmap d01();
QPixmap d02();
QPixmap d03();
QPixmap d04();
QPixmap d05();
QPixmap d06();
QPixmap d07();
QPixmap d08();
QPixmap d09();
QPixmap dminus();
QPixmap cE();
QPixmap cP();
QPixmap ciu();
QPixmap cnu();
QPixmap cuu();
QPixmap cru();
QPixmap crd();
QPixmap cod();
QPixmap cBlank();
// Separators, 20 x 36.
QPixmap dpoint();
QPixmap dcoma();
// The top band around the display window, 2400 x 440.
QPixmap DspFrm();
// Keyboards, 2400 x 960: CLx clearing X (Cx) or deleting a digit (Dx), with no
// legends lit (N), the f legends lit (F) or the g legends lit (G).
QPixmap KxCxN();
QPixmap KxCxF();
QPixmap KxCxG();
QPixmap KxDxN();
QPixmap KxDxF();
QPixmap KxDxG();
// Tape tool button faces, 60 x 60 in three 20-wide slices.
QPixmap buBlack();  // tool button, normal
QPixmap buGreen();  // tool button, switched on

// Sound files: the path found, or empty.
QString Click();
QString ClickUp();
QString Glass();
QString RunStop();
QString StaplerDown();
QString Swift();
QString TypeReturn();
QString Error();

}  // namespace FaceAssets
