/*
 * Shows the program's name and version with two clickable labels, which hand a web page and a mail
 * address to Global_Variables::objApp. One window at a time is kept by instance(); the constructor
 * places the controls at fixed pixel positions and ends with Event_Open, which fills the title and
 * enables Close. Closing deletes the window, so the next instance() call builds it afresh.
 */
#include "shell/about_window.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

#include "engine/global_methods.h"
#include "engine/global_variables.h"
#include "gui/global_variables_gui.h"
#include "gui/guarded.h"

namespace {
// Starts from the application font, so the family is kept. The size is in pixels to match the
// fixed rectangles below; a point size would follow the screen's resolution and could outgrow
// them.
QFont pixelFont(int pixels, bool bold, bool underline = false)
{
    QFont font = QApplication::font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

void placeLabel(QLabel* label, const QRect& rect, const QFont& font, const QColor& color)
{
    label->setGeometry(rect);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    // QLabel draws its text in the WindowText role. The palette is copied and set back, so the
    // other colours stay as they were.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}
}  // namespace

LinkLabel::LinkLabel(const QString& text, std::function<void()> open, QWidget* parent)
    : QLabel(text, parent), open_(std::move(open))
{
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    guarded([] { Global_Methods::PlaySound(0); });
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    guarded([this] {
        Global_Methods::PlaySound(1);
        open_();
    });
    event->accept();
}

WAbout* WAbout::instance(QWidget* parent)
{
    // The QPointer turns null when the window is deleted, so no call returns a dangling pointer.
    // The parent matters only in the call that makes the window.
    static QPointer<WAbout> window;
    if (!window)
        window = new WAbout(parent);
    return window;
}

WAbout::WAbout(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      buClose_(new QPushButton(QStringLiteral("Close"), this)),
      urlHome2_(new LinkLabel(
          Global_Variables::homePageText,
          [] { Global_Variables::objApp->openUrl(Global_Variables::appWebPage); }, this)),
      MailSupport_(new LinkLabel(
          Global_Variables::supportMail,
          [] { Global_Variables::objApp->openUrl("mailto:" + Global_Variables::supportMail.toStdString()); },
          this)),
      lbTitle_(new QLabel(QStringLiteral("Untitled"), this))
{
    setObjectName(QStringLiteral("WAbout"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Blocks input to the parent window only while this one is open.
    setWindowModality(Qt::WindowModal);
    setFixedSize(450, 310);
    setWindowTitle(QString());

    buClose_->setObjectName(QStringLiteral("buClose"));
    buClose_->setGeometry(350, 275, 80, 25);
    buClose_->setFont(pixelFont(14, false));
    buClose_->setFocusPolicy(Qt::NoFocus);
    // Stays disabled until Event_Open has filled in the title.
    buClose_->setEnabled(false);
    connect(buClose_, &QPushButton::clicked, this, [this] { buClose_Action(); });

    const QColor link(0, 127, 255);
    urlHome2_->setObjectName(QStringLiteral("urlHome2"));
    placeLabel(urlHome2_, QRect(30, 176, 390, 25), pixelFont(18, true, true), link);
    MailSupport_->setObjectName(QStringLiteral("MailSupport"));
    placeLabel(MailSupport_, QRect(30, 210, 390, 25), pixelFont(18, true, true), link);
    lbTitle_->setObjectName(QStringLiteral("lbTitle"));
    placeLabel(lbTitle_, QRect(20, 10, 410, 43), pixelFont(24, true), Qt::black);

    Event_Open();
}

void WAbout::Event_Open()
{
    // The version is the one the AppShell constructor gave the application, so it must have run
    // before this window is made.
    lbTitle_->setText(QString::fromStdString(Global_Variables::appName) + QStringLiteral(" v") +
                      QApplication::applicationVersion());
    buClose_->setEnabled(true);
}

void WAbout::buClose_Action() { close(); }
