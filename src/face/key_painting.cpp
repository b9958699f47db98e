/*
 * Chooses the keyboard picture from the current settings and pending prefix, and draws parts of
 * pictures scaled to device pixels. The choice is made anew on each call, while smoothly scaled
 * copies stay in one hash shared by all callers. That hash grows with each new picture, source
 * rectangle or pixel size until clearScaledCopies empties it.
 */
#include "face/key_painting.h"

#include <QHash>
#include <QPainter>

#include "engine/calculator.h"
#include "engine/last_fn_codes.h"
#include "engine/settings_vars.h"
#include "face/assets.h"

namespace KeyPainting {

namespace {

// With highlighting off no prefix counts as pending, so both choosers end at the N pictures.
bool pending(const char* prefix) { return Settings_Vars::bHilight && Calculator::LastFn == prefix; }

struct CopyKey {
    qint64 picture;
    QRect source;
    QSize pixels;
    bool operator==(const CopyKey&) const = default;
};

size_t qHash(const CopyKey& key, size_t seed = 0)
{
    // Covers the same fields as the equality above; a field added to CopyKey should go in both.
    return qHashMulti(seed, key.picture, key.source.x(), key.source.y(), key.source.width(),
                      key.source.height(), key.pixels.width(), key.pixels.height());
}

QHash<CopyKey, QPixmap>& scaledCopies()
{
    static QHash<CopyKey, QPixmap> copies;
    return copies;
}

}  // namespace

QPixmap keyboardPicture()
{
    const bool d = Settings_Vars::bDelDigit;
    if (pending(Calculator::LastFnCode::F))
        return d ? FaceAssets::KxDxF() : FaceAssets::KxCxF();
    return d ? FaceAssets::KxDxN() : FaceAssets::KxCxN();
}

QPixmap keyPicture()
{
    const bool d = Settings_Vars::bDelDigit;
    if (pending(Calculator::LastFnCode::G))
        return d ? FaceAssets::KxDxG() : FaceAssets::KxCxG();
    // Only G is decided here; F and N come from keyboardPicture, so a key matches the canvas
    // behind it.
    return keyboardPicture();
}

void drawScaled(QPainter& painter, const QPixmap& picture, const QRect& source, const QSize& target)
{
    drawScaled(painter, picture, source, QRect(QPoint(0, 0), target));
}

void drawScaled(QPainter& painter, const QPixmap& picture, const QRect& source, const QRect& target,
                bool keep)
{
    if (picture.isNull() || target.isEmpty())
        return;
    const qreal ratio = painter.device()->devicePixelRatioF();
    // Sizes are compared and scaled in device pixels: a target 100 wide at ratio 1.5 needs 150.
    const QSize pixels = (QSizeF(target.size()) * ratio).toSize();
    if (pixels == source.size()) {
        painter.drawPixmap(target, picture, source);
        return;
    }
    // A QPixmap's cacheKey changes when its contents do, so an altered picture never finds an old
    // copy.
    const CopyKey key{picture.cacheKey(), source, pixels};
    auto it = scaledCopies().find(key);
    if (it == scaledCopies().end()) {
        // Scaled straight from the picture when it is wanted whole: a full-size copy of
        // a keyboard costs more than the scaling.
        QPixmap copy = (source == picture.rect() ? picture : picture.copy(source))
                           .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Marks the copy as already being in device pixels, so it fills the target without being
        // scaled a second time.
        copy.setDevicePixelRatio(ratio);
        if (!keep) {
            painter.drawPixmap(target, copy);
            return;
        }
        it = scaledCopies().insert(key, copy);
    }
    painter.drawPixmap(target, *it);
}

// The pixel size is part of the key, so copies for a former size would only take up memory.
void clearScaledCopies() { scaledCopies().clear(); }

}  // namespace KeyPainting
