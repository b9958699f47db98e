// The About window: one at a time, its title, and what its links do.
#include "shell_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>

#include "shell/about_window.h"

class ShellAbout : public ShellTest {
protected:
    // Searches the main window's children each time, so the result is null once the window has
    // been deleted and a new one is found without stale pointers.
    WAbout* about() const { return window()->findChild<WAbout*>(); }
};

TEST_F(ShellAbout, OneWindowWithNameAndVersion)
{
    start();
    choose("mFileAbout");
    WAbout* first = about();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->lbTitle()->text(), QStringLiteral("Ombrix-Q7X Kestro v5.1.1"));
    EXPECT_EQ(first->size(), QSize(450, 310));
    // The name stands in a label inside the window; the frame itself carries no title.
    EXPECT_EQ(first->windowTitle(), QString());
    first->grab().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../about_window.png")));
    EXPECT_EQ(first->lbTitle()->geometry(), QRect(20, 10, 410, 43));
    EXPECT_EQ(first->buClose()->geometry(), QRect(350, 275, 80, 25));
    EXPECT_FALSE(first->windowFlags() & Qt::WindowCloseButtonHint);
    choose("mFileAbout");
    // Counts the children instead of comparing pointers, so a second, hidden window would be
    // noticed too.
    EXPECT_EQ(window()->findChildren<WAbout*>().size(), 1);

    // Enter and Escape do nothing; Close closes and discards it.
    QTest::keyClick(first, Qt::Key_Escape);
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_TRUE(first->isVisible());
    // Becomes null when the object is destroyed, which a plain pointer could not show.
    QPointer<WAbout> gone = first;
    QTest::mouseClick(first->buClose(), Qt::LeftButton);
    // Waits while events run, because the deletion may come only after the click has returned.
    QTRY_VERIFY(gone.isNull());
    choose("mFileAbout");
    ASSERT_TRUE(about());
    EXPECT_EQ(about()->lbTitle()->text(), QStringLiteral("Ombrix-Q7X Kestro v5.1.1"));
}

TEST_F(ShellAbout, LinksClickAndOpenTheirAddresses)
{
    start();
    choose("mFileAbout");
    WAbout* w = about();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->urlHome2()->cursor().shape(), Qt::PointingHandCursor);
    QTest::mousePress(w->urlHome2(), Qt::LeftButton);
    // Sample 0 belongs to the press and sample 1 to the release, both at volume 100. The list is
    // not cleared in between, so the next check sees both.
    EXPECT_EQ(sound.played, (std::vector<std::pair<int, int>>{{0, 100}}));
    // The release opens the page wherever it happens.
    QTest::mouseRelease(w->urlHome2(), Qt::LeftButton, {}, QPoint(-20, -20));
    EXPECT_EQ(sound.played, (std::vector<std::pair<int, int>>{{0, 100}, {1, 100}}));
    EXPECT_EQ(app.urls, (std::vector<std::string>{Global_Variables::appWebPage}));

    // Turning the click sound off silences the link but must not stop it from opening its address.
    Settings_Vars::bClickSnd = false;
    sound.played.clear();
    QTest::mouseClick(w->MailSupport(), Qt::LeftButton);
    EXPECT_TRUE(sound.played.empty());
    // The earlier page address is still in the list, so only the last entry belongs to this click.
    EXPECT_EQ(app.urls.back(), "mailto:" + Global_Variables::supportMail.toStdString());
    EXPECT_EQ(w->MailSupport()->text(), Global_Variables::supportMail);
}
