// The face's pictures, one accessor per file.
#pragma once

#include <QPixmap>

namespace Assets {
QPixmap KxCxN();    // the keyboard picture the editor draws
QPixmap buBlack();  // tool button, normal
QPixmap buGreen();  // tool button, switched on
}  // namespace Assets
