// The editor in a dialog as the settings window holds it: inside a group box that
// takes no focus, given the dark background by its host, beside a default "Close"
// button; the real face supplies the keys' geometry and tooltips, recording fakes
// the rest.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include "face/calc_container.h"
#include "gui/assets.h"
#include "gui_fixture.h"
#include "keyequiv/key_equiv_container.h"

class KeyEquivTest : public GuiTest {
protected:
    QDialog dialog;
    QGroupBox* gKeyboard = nullptr;
    KeyEquivContainer* panel = nullptr;
    QPushButton* close = nullptr;
    int closes = 0;

    // The field labels of the default equivalents, by key index.
    static QStringList defaultFields()
    {
        return {"0", "1", "2",   "3", "4",   "5", "6", "7", "8", "9", "/", "n", "i",
                "p", "m", "v",   "c", "*",   "y", "x", "t", "d", "%", "e", "-", "R",
                "S", "D", "TAB", "←", "⮐", "+", "q", "f", "g", "s", "r", ".", "z"};
    }
    // Written on every face key before a test, to see which tooltips the editor renews.
    static inline const QString untouched = QStringLiteral("untouched");

    void SetUp() override
    {
        GuiTest::SetUp();
        Assets::searchFolders() = {QCoreApplication::applicationDirPath() + "/Resources"};
        dialog.resize(640, 350);
        QPalette background = dialog.palette();
        background.setColor(QPalette::Window, QColor(70, 70, 70));
        dialog.setPalette(background);
        dialog.setAutoFillBackground(true);
        gKeyboard = new QGroupBox(QStringLiteral("Keyboard Shortcuts"), &dialog);
        gKeyboard->setGeometry(10, 10, 620, 305);
        panel = new KeyEquivContainer(gKeyboard);
        panel->move(10, 20);
        panel->setPalette(background);  // the host gives the panel its background
        panel->setAutoFillBackground(true);
        close = new QPushButton(QStringLiteral("Close"), &dialog);
        close->setGeometry(540, 320, 90, 24);
        close->setDefault(true);
        QObject::connect(close, &QPushButton::clicked, &dialog, [this] { ++closes; });
        for (int i = 0; i < KeyEquivContainer::keyCount; ++i)
            faceKey(i)->setToolTip(untouched);
        panel->Event_Open();
    }

    void showDialog()
    {
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    static KbdKeyMaster* faceKey(int keyIndex) { return CalcContainer::getInstance()->Key(keyIndex); }
    QLineEdit* field(int keyIndex) const { return panel->efT(keyIndex); }

    QStringList fieldTexts() const
    {
        QStringList texts;
        for (int i = 0; i < KeyEquivContainer::keyCount; ++i)
            texts << field(i)->text();
        return texts;
    }
    static QStringList tooltips()
    {
        QStringList tips;
        for (int i = 0; i < KeyEquivContainer::keyCount; ++i)
            tips << faceKey(i)->toolTip();
        return tips;
    }
    static QStringList allUntouched() { return QStringList(KeyEquivContainer::keyCount, untouched); }

    void clickField(int keyIndex) { QTest::mouseClick(field(keyIndex), Qt::LeftButton, {}, QPoint(5, 10)); }
};
