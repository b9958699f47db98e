#include "shell/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

#include "engine/global_variables.h"
#include "face/calc_container.h"
#include "gui/global_variables_gui.h"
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
    : QMainWindow(parent), menuBar_(menuBar), content_(new QWidget(this)),
      keyInput_(new KeyInputField(content_))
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

    for (const char* name : {"MenuFile", "MenuEdit", "MenuView"}) {
        QMenu* menu = menuBar_->menu(QString::fromLatin1(name));
        connect(menu, &QMenu::aboutToShow, this, [this] {
            keysBackPending_ = false;
            guarded([this] {
                if (onMenuStates)
                    onMenuStates();
            });
        });
        connect(menu, &QMenu::aboutToHide, this, [this] { menuClosing(); });
    }
    menuBar_->installEventFilter(this);
    keyInput_->beforeShortcut = [this] {
        if (onMenuStates)
            onMenuStates();
    };
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusMoved(now); });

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

QSize MainWindow::contentSize() const { return size() - QSize(0, menuBar_->minimumHeight()); }

void MainWindow::resizeContent(QSize size)
{
    // The window stays within its minimum and maximum; so does the size it gets.
    lastSetSize_ =
        (size + QSize(0, menuBar_->minimumHeight())).expandedTo(minimumSize()).boundedTo(maximumSize());
    resize(lastSetSize_);
}

QMargins MainWindow::frameMargins() const
{
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

double MainWindow::fittingScale(const QRect& area) const
{
    return WindowGeometry::fittingScale(area.size(), frameMargins(), menuBar_->minimumHeight(),
                                        Global_Variables::bWinTape, Global_Variables::bWinMem);
}

void MainWindow::keepInside(const QRect& area)
{
    // A top-level window's position is that of its frame.
    const QMargins frame = frameMargins();
    move(WindowGeometry::keptInside(area, QRect(pos(), size().grownBy(frame))));
    placedArea_ = area;
    placedMargins_ = frame;
}

void MainWindow::placeAtScale(double scale, Placement placement)
{
    const QRect area =
        placement == Placement::Centred || !screen() ? mainScreenArea() : screen()->availableGeometry();
    Global_Variables::scrScale = WindowGeometry::fittedScale(scale, fittingScale(area));
    UpdateLayout();
    if (placement == Placement::Centred)
        move(WindowGeometry::centred(area, size().grownBy(frameMargins())));
    keepInside(area);
}

void MainWindow::followFrame()
{
    // The window system framed the window after the program had placed it (an X11
    // window manager does so once the window shows): place it again, frame counted.
    // A drag changes no frame, so the user's own placing is left alone.
    if (placedArea_.isNull() || frameMargins() == placedMargins_)
        return;
    const double s = WindowGeometry::fittedScale(Global_Variables::scrScale, fittingScale(placedArea_));
    if (s != Global_Variables::scrScale) {
        Global_Variables::scrScale = s;
        UpdateLayout();
    }
    keepInside(placedArea_);
}

void MainWindow::Event_Open()
{
    using namespace WindowGeometry;
    // The saved scale within the opening's bounds, and small enough for the window
    // with its panels to fit the screen.
    const QRect area = mainScreenArea();
    Global_Variables::scrScale = fittedScale(clampedScale(Global_Variables::scrScale), fittingScale(area));
    const double s = Global_Variables::scrScale;
    const QSize faceOnly(static_cast<int>(kFaceWidth * s), static_cast<int>(kFaceHeight * s));
    resizeContent(faceOnly);
    move(centred(area, size().grownBy(frameMargins())));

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
    // The panels grow the window to the right and downward, which may take it off
    // the screen.
    UpdateLayout();
    keepInside(area);
}

void MainWindow::layPanes(double scale)
{
    const auto layout =
        WindowGeometry::layoutFor(scale, Global_Variables::bWinTape, Global_Variables::bWinMem);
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

void MainWindow::Event_Resized() { UpdateLayout(); }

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
    const bool handled = QMainWindow::event(event);
    const QEvent::Type type = event->type();
    if (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize)
        guarded([this] { followFrame(); });
    return handled;
}

void MainWindow::menuClosing()
{
    // The bar takes the keyboard after the menu has gone (Escape leaves it in its
    // keyboard navigation), so the keys go back once this event is done; a key that
    // comes before that is sent on by eventFilter.
    keysBackPending_ = true;
    QTimer::singleShot(0, this, [this] {
        if (keysBackPending_ && !QApplication::activePopupWidget())
            giveKeysBack();
    });
}

void MainWindow::giveKeysBack()
{
    keysBackPending_ = false;
    // Losing the focus ends the bar's keyboard navigation and its highlight.
    if (QApplication::focusWidget() == menuBar_)
        keyInput_->setFocus(Qt::OtherFocusReason);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress && watched->isWidgetType()) {
        // The bar highlighted by Alt alone: a click elsewhere in the window ends it.
        const auto* widget = static_cast<QWidget*>(watched);
        if (widget->window() == this && widget != menuBar_ && !menuBar_->isAncestorOf(widget))
            giveKeysBack();
        return false;
    }
    if (watched != menuBar_ || QApplication::activePopupWidget() ||
        (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease))
        return QMainWindow::eventFilter(watched, event);
    // The bar keeps a key only while it holds the keyboard by right (Alt alone); a
    // letter would open a menu there ("f" File, then "x" Exit). Once its override has
    // given the keys back, the press itself may still be on its way to the bar.
    if (!keysBackPending_ && QApplication::focusWidget() == menuBar_)
        return QMainWindow::eventFilter(watched, event);
    giveKeysBack();
    QCoreApplication::sendEvent(keyInput_, event);
    return true;
}

void MainWindow::focusMoved(QWidget* now)
{
    // Clicks are watched only while the bar holds the keyboard.
    if (now == menuBar_)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
    keepFocusOnKeyField(now);
}

void MainWindow::keepFocusOnKeyField(QWidget* now)
{
    if (now && now != keyInput_ && now->window() == this && !now->inherits("QMenu") &&
        !now->inherits("QMenuBar"))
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
