#include "face/key_painting.h"

#include <QHash>
#include <QPainter>

#include "engine/calculator.h"
#include "engine/settings_vars.h"
#include "face/assets.h"

namespace KeyPainting {

namespace {

bool pending(const char* prefix) { return Settings_Vars::bHilight && Calculator::LastFn == prefix; }

QHash<QString, QPixmap>& scaledCopies()
{
    static QHash<QString, QPixmap> copies;
    return copies;
}

}  // namespace

QPixmap keyboardPicture()
{
    const bool d = Settings_Vars::bDelDigit;
    if (pending("42"))
        return d ? Assets::KxDxF() : Assets::KxCxF();
    return d ? Assets::KxDxN() : Assets::KxCxN();
}

QPixmap keyPicture()
{
    const bool d = Settings_Vars::bDelDigit;
    if (pending("43"))
        return d ? Assets::KxDxG() : Assets::KxCxG();
    return keyboardPicture();
}

void drawScaled(QPainter& painter, const QPixmap& picture, const QRect& source, const QSize& target)
{
    drawScaled(painter, picture, source, QRect(QPoint(0, 0), target));
}

void drawScaled(QPainter& painter, const QPixmap& picture, const QRect& source, const QRect& target)
{
    if (picture.isNull() || target.isEmpty())
        return;
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QSize pixels = (QSizeF(target.size()) * ratio).toSize();
    if (pixels == source.size()) {
        painter.drawPixmap(target, picture, source);
        return;
    }
    const QString key = QStringLiteral("%1/%2,%3,%4,%5/%6x%7")
                            .arg(picture.cacheKey())
                            .arg(source.x())
                            .arg(source.y())
                            .arg(source.width())
                            .arg(source.height())
                            .arg(pixels.width())
                            .arg(pixels.height());
    auto it = scaledCopies().find(key);
    if (it == scaledCopies().end()) {
        QPixmap copy = picture.copy(source).scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        copy.setDevicePixelRatio(ratio);
        it = scaledCopies().insert(key, copy);
    }
    painter.drawPixmap(target, *it);
}

void clearScaledCopies() { scaledCopies().clear(); }

}  // namespace KeyPainting
