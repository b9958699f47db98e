// Each key's tooltip names the PC key that presses it.
#include <QFontDatabase>
#include <QFontMetrics>

#include "face_fixture.h"

using FaceTooltips = FaceTest;

TEST_F(FaceTooltips, NameThePcKeys)
{
    calc->UpdHelpTagKeyEq();
    EXPECT_EQ(calc->Key(28)->toolTip(), "Tab");     // x<>y
    EXPECT_EQ(calc->Key(29)->toolTip(), "\u2190");  // CLx: backspace
    EXPECT_EQ(calc->Key(30)->toolTip(), "\u2b90");  // ENTER: return
    EXPECT_EQ(calc->Key(13)->toolTip(), "p");       // PV
    // A changed table renews them.
    Settings_Vars::keyAsciiEquiv[int('q')] = 13;
    calc->UpdHelpTagKeyEq();
    EXPECT_EQ(calc->Key(13)->toolTip(), "q");
}

TEST(FaceTooltipFont, AFontDrawsTheReturnArrow)
{
    bool found = false;
    for (const QString& family : QFontDatabase::families())
        if (QFontMetrics(QFont(family)).inFontUcs4(0x2B90)) {
            found = true;
            break;
        }
    EXPECT_TRUE(found) << "install fonts-noto-core for U+2B90 of ENTER's tooltip";
}
