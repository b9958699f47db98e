#include "shell/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

#include "engine/global_variables.h"
#include "face/calc_container.h"
#include "gui/guarded.h"
#include "panels/memory_container.h"
#include "panels/tape_container.h"
#include "shell/key_input.h"
#include "shell/main_menu_bar.h"
#include "shell/window_geometry.h"

namespace {
constexpr int kResizedDelayMs = 150;
}  // namespace

QRect MainWindow::mainScreenArea()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    return screens.isEmpty() ? QRect() : screens.first()->availableGeometry();
}

MainWindow::MainWindow(MainMenuBar* menuBar, QWidget* parent)
    : QMainWindow(parent), menuBar_(menuBar), content_(new QWidget(this)), keyInput_(new KeyInputField(content_))
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QString::fromStdString(Global_Variables::appName));
    setMenuBar(menuBar_);
    content_->setObjectName(QStringLiteral("content"));
    content_->setAutoFillBackground(true);
    QPalette palette = content_->palette();
    palette.setColor(QPalette::Window, QColor(50, 50, 50));
    content_->setPalette(palette);
    setCentralWidget(content_);
    const int menuHeight = menuBar_->minimumHeight();
    setMinimumSize(600, 338 + menuHeight);
    setMaximumSize(4800, 2700 + menuHeight);
    // Out of sight above the content area; it takes the focus and every key.
    keyInput_->setGeometry(0, -50, 80, 22);
    setFocusProxy(keyInput_);

    for (const char* name : {"MenuFile", "MenuEdit", "MenuView"})
        connect(menuBar_->menu(QString::fromLatin1(name)), &QMenu::aboutToShow, this, [this] {
            guarded([this] {
                if (onMenuStates)
                    onMenuStates();
            });
        });
    keyInput_->beforeShortcut = [this] {
        if (onMenuStates)
            onMenuStates();
    };
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { keepFocusOnKeyField(now); });

    resizedTimer_.setSingleShot(true);
    resizedTimer_.setInterval(kResizedDelayMs);
    connect(&resizedTimer_, &QTimer::timeout, this, [this] { guarded([this] { Event_Resized(); }); });

    Event_Open();
}

MainWindow::~MainWindow()
{
    // The panels live for the process; they leave the window before it goes.
    for (QWidget* panel : {static_cast<QWidget*>(CalcContainer::getInstance()),
                           static_cast<QWidget*>(TapeContainer::getInstance()),
                           static_cast<QWidget*>(MemoryContainer::getInstance())})
        if (panel->parent() == content_)
            panel->setParent(nullptr);
}

QSize MainWindow::contentSize() const
{
    return size() - QSize(0, menuBar_->minimumHeight());
}

void MainWindow::resizeContent(QSize size)
{
    // The window stays within its minimum and maximum; so does the size it gets.
    lastSetSize_ = (size + QSize(0, menuBar_->minimumHeight())).expandedTo(minimumSize()).boundedTo(maximumSize());
    resize(lastSetSize_);
}

void MainWindow::Event_Open()
{
    using namespace WindowGeometry;
    Global_Variables::scrScale = clampedScale(Global_Variables::scrScale);
    const double s = Global_Variables::scrScale;
    const QSize faceOnly(static_cast<int>(kFaceWidth * s), static_cast<int>(kFaceHeight * s));
    resizeContent(faceOnly);
    move(centred(mainScreenArea(), size()));

    CalcContainer* face = CalcContainer::getInstance();
    TapeContainer* tape = TapeContainer::getInstance();
    MemoryContainer* mem = MemoryContainer::getInstance();
    // Each panel opens once it is in the window.
    face->setParent(content_);
    face->setGeometry(0, 0, kFaceWidth, kFaceHeight);
    guarded([face] { face->Event_Open(); });
    tape->setParent(content_);
    tape->setGeometry(kFaceWidth, 0, kTapeWidth, kFaceHeight);
    guarded([tape] { tape->Event_Open(); });
    mem->setParent(content_);
    mem->setGeometry(0, kFaceHeight, 850, kMemHeight);
    guarded([mem] { mem->Event_Open(); });
    keyInput_->raise();
    UpdateLayout();
}

void MainWindow::layPanes(double scale)
{
    const auto layout = WindowGeometry::layoutFor(scale, Global_Variables::bWinTape, Global_Variables::bWinMem);
    TapeContainer* tape = TapeContainer::getInstance();
    MemoryContainer* mem = MemoryContainer::getInstance();
    if (layout.mem) {
        mem->setGeometry(*layout.mem);
        mem->UpdLayout();
    }
    if (layout.tape) {
        tape->setGeometry(*layout.tape);
        tape->UpdLayout();
    }
    CalcContainer* face = CalcContainer::getInstance();
    face->setGeometry(QRect(QPoint(0, 0), layout.face));
    face->UpdateLayout();
    tape->setVisible(Global_Variables::bWinTape);
    mem->setVisible(Global_Variables::bWinMem);
}

void MainWindow::UpdateLayout()
{
    const auto layout = WindowGeometry::layoutFor(Global_Variables::scrScale, Global_Variables::bWinTape,
                                                  Global_Variables::bWinMem);
    resizeContent(layout.window);
    layPanes(Global_Variables::scrScale);
}

void MainWindow::Event_Resized()
{
    UpdateLayout();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (event->size() == lastSetSize_)
        return;  // the program's own sizing
    // From here on the user sizes the window; a drag back to the size the program
    // had set counts as the user's too.
    lastSetSize_ = QSize();
    guarded([this, event] {
        const QSize content = event->size() - QSize(0, menuBar_->minimumHeight());
        Global_Variables::scrScale =
            WindowGeometry::resizedScale(content, Global_Variables::bWinTape, Global_Variables::bWinMem);
        layPanes(Global_Variables::scrScale);
        resizedTimer_.start();
    });
}

bool MainWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        keyInput_->setFocus(Qt::ActiveWindowFocusReason);
    return QMainWindow::event(event);
}

void MainWindow::keepFocusOnKeyField(QWidget* now)
{
    if (now && now != keyInput_ && now->window() == this && !now->inherits("QMenu") && !now->inherits("QMenuBar"))
        keyInput_->setFocus(Qt::OtherFocusReason);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!closed_) {
        closed_ = true;
        resizedTimer_.stop();
        if (onClose)
            onClose();
    }
    event->accept();
}
