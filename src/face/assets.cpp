/*
 * Defines the picture and sound accessors through three macros that turn one argument into both
 * the function name and the file name. The accessors keep no picture of their own: each call goes
 * to Assets again.
 */
#include "face/assets.h"

#include "gui/assets.h"

namespace FaceAssets {

// The # turns the argument into a string, so Q7X_PICTURE(d00) defines d00() and asks for
// "d00.png". Renaming an accessor therefore also changes the file it asks for.
#define Q7X_PICTURE(name)                                                                                    \
    QPixmap name() { return Assets::picture(QStringLiteral(#name ".png")); }
// A plain keyboard's first load starts decoding its two lit ones: the first f or g
// would otherwise decode a 2400 x 960 picture while the key is down.
#define Q7X_KEYBOARD(name, f, g)                                                                             \
    QPixmap name()                                                                                           \
    {                                                                                                        \
        static const QStringList lit{QStringLiteral(#f ".png"), QStringLiteral(#g ".png")};                  \
        return Assets::picture(QStringLiteral(#name ".png"), lit);                                           \
    }
#define Q7X_SOUND(name)                                                                                      \
    QString name() { return Assets::soundFile(QStringLiteral(#name ".wav")); }

// Each name here must match its declaration in the header and its file, letter case included where
// the file system tells cases apart. A declared accessor without a line here fails at link time
// once it is called.
Q7X_PICTURE(d00)
Q7X_PICTURE(d01)
Q7X_PICTURE(d02)
Q7X_PICTURE(d03)
Q7X_PICTURE(d04)
Q7X_PICTURE(d05)
Q7X_PICTURE(d06)
Q7X_PICTURE(d07)
Q7X_PICTURE(d08)
Q7X_PICTURE(d09)
Q7X_PICTURE(dminus)
Q7X_PICTURE(cE)
Q7X_PICTURE(cP)
Q7X_PICTURE(ciu)
Q7X_PICTURE(cnu)
Q7X_PICTURE(cuu)
Q7X_PICTURE(cru)
Q7X_PICTURE(crd)
Q7X_PICTURE(cod)
Q7X_PICTURE(cBlank)
Q7X_PICTURE(dpoint)
Q7X_PICTURE(dcoma)
Q7X_PICTURE(DspFrm)
Q7X_KEYBOARD(KxCxN, KxCxF, KxCxG)
Q7X_PICTURE(KxCxF)
Q7X_PICTURE(KxCxG)
Q7X_KEYBOARD(KxDxN, KxDxF, KxDxG)
Q7X_PICTURE(KxDxF)
Q7X_PICTURE(KxDxG)
Q7X_PICTURE(buBlack)
Q7X_PICTURE(buGreen)

Q7X_SOUND(Click)
Q7X_SOUND(ClickUp)
Q7X_SOUND(Glass)
Q7X_SOUND(RunStop)
Q7X_SOUND(StaplerDown)
Q7X_SOUND(Swift)
Q7X_SOUND(TypeReturn)
Q7X_SOUND(Error)

#undef Q7X_PICTURE
#undef Q7X_KEYBOARD
#undef Q7X_SOUND

}  // namespace FaceAssets
