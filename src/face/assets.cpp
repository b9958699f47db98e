#include "face/assets.h"

#include "gui/assets.h"

namespace Assets {
QPixmap KxCxN() { return picture(QStringLiteral("KxCxN.png")); }
QPixmap buBlack() { return picture(QStringLiteral("buBlack.png")); }
QPixmap buGreen() { return picture(QStringLiteral("buGreen.png")); }
}  // namespace Assets
