/*
 * Keeps the paper tape: rows of keystroke and display text, shown in a list that scrolls by whole
 * rows, with buttons to clear, copy, print and trace. PrintKey is where new rows come in; the
 * model appends them, dropping a block of the oldest when full, and the list scrolls to the end.
 * Event_Open loads the saved rows and Event_Close writes them back, unless loading said that the
 * file must be kept. Button presses go through pressButton, which gives sound and a pressed look
 * before the action runs.
 */
#include "panels/tape_container.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QSaveFile>
#include <QScrollBar>
#include <QStringDecoder>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>

#include "engine/calculator.h"
#include "engine/global_methods.h"
#include "engine/global_variables.h"
#include "engine/settings_vars.h"
#include "face/assets.h"
#include "gui/global_variables_gui.h"
#include "panels/filled_rect.h"
#include "panels/panel_widgets.h"
#include "panels/tool_button.h"

// ---- TapeModel ----

int TapeModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TapeModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

// Shortens a text for display only; the stored row stays whole for copying and saving. The
// ellipsis counts towards the limit: were it 10, a text of 12 characters would show 9 and the
// ellipsis. One more unit goes if the cut would split a surrogate pair.
QString TapeModel::shownText(const QString& text)
{
    if (text.size() <= kShownChars)
        return text;
    qsizetype kept = kShownChars - 1;
    if (text.at(kept - 1).isHighSurrogate())
        --kept;
    return text.first(kept) + u'\u2026';
}

QVariant TapeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole) {
        const TapeLine& row = rows_[static_cast<std::size_t>(index.row())];
        return shownText(index.column() == 0 ? row.keys : row.text);
    }
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(alignment);
    return {};
}

void TapeModel::append(TapeLine row)
{
    // A looping traced program must not grow the tape until the process dies.
    if (rows_.size() >= std::size_t(TapeFile::kMaxRows)) {
        // Dropping a whole block makes the costly removal rare instead of repeating it on every
        // append to a full tape. The last index is inclusive, hence the - 1, and the signals must
        // enclose the erase so that views stay in step.
        beginRemoveRows({}, 0, TapeFile::kDropRows - 1);
        rows_.erase(rows_.begin(), rows_.begin() + TapeFile::kDropRows);
        endRemoveRows();
    }
    // Taken after any removal, as the row count may just have shrunk.
    const int at = static_cast<int>(rows_.size());
    beginInsertRows({}, at, at);
    rows_.push_back(std::move(row));
    endInsertRows();
}

void TapeModel::clear()
{
    beginResetModel();
    rows_.clear();
    endResetModel();
}

void TapeModel::setRows(std::vector<TapeLine> rows)
{
    beginResetModel();
    // Moves each row's strings instead of copying them; the argument was passed by value and is
    // not used again.
    rows_.assign(std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    endResetModel();
}

// ---- cells ----

namespace {

// Black text on the display colour of the moment; the list's own highlight on the
// selected row.
class TapeDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect r = option.rect;
        p->fillRect(r, Global_Variables::colorDsp);
        // Drawn over the display colour and before the text, so the text stays readable on a
        // selected row.
        if (option.state & QStyle::State_Selected)
            p->fillRect(r, option.palette.highlight());
        p->setPen(Qt::black);
        p->setFont(option.font);
        p->drawText(r.adjusted(3, 0, -3, 0),
                    index.data(Qt::TextAlignmentRole).value<Qt::Alignment>() | Qt::TextSingleLine,
                    index.data(Qt::DisplayRole).toString());
    }
};

// The whole list shows the display colour, below the last row too, with thin dotted
// lines between the columns from top to bottom. It scrolls by whole rows, as a list
// box does, so the top row is never cut off; the bar keeps pixel units, since
// scrolling by items would re-measure every row on each append.
class TapeList : public QTableView {
public:
    explicit TapeList(QWidget* parent) : QTableView(parent)
    {
        // Setting the value in here emits valueChanged again, but a whole-row value equals its own
        // rounding, so the second call does nothing and the recursion ends.
        connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
            if (const int whole = wholeRows(value); whole != value)
                verticalScrollBar()->setValue(whole);
        });
    }

protected:
    // The last row ends the tape whole, with the display colour below it.
    void updateGeometries() override
    {
        // The base class computes the scroll range, so it must run before the range is adjusted.
        QTableView::updateGeometries();
        QScrollBar* bar = verticalScrollBar();
        const int row = PanelWidgets::kRowHeight;
        bar->setSingleStep(row);
        // Rounds the range up to whole rows. Thirty rows are 750 pixels; in a viewport of 430 the
        // maximum of 320 becomes 325, so row 13 sits exactly at the top and 5 pixels stay free
        // below the last row.
        bar->setMaximum((bar->maximum() + row - 1) / row * row);
        // Comes after the new maximum, because the bar clamps its value to the range.
        bar->setValue(wholeRows(bar->value()));
    }

    void paintEvent(QPaintEvent* event) override
    {
        // This temporary painter ends with the statement. It has to, since the base class opens
        // its own painter on the same viewport and only one may be active.
        QPainter(viewport()).fillRect(viewport()->rect(), Global_Variables::colorDsp);
        QTableView::paintEvent(event);
        QPainter p(viewport());
        p.setPen(QPen(Qt::black, 0, Qt::DotLine));
        for (int column = 0; column < 2; ++column) {
            // The last pixel of the column, in viewport coordinates. Drawn after the cells, which
            // would otherwise cover the line.
            const int x = columnViewportPosition(column) + columnWidth(column) - 1;
            p.drawLine(x, 0, x, viewport()->height());
        }
    }

private:
    static int wholeRows(int pixels)
    {
        const int row = PanelWidgets::kRowHeight;
        // Rounds to the nearest row: with 25-pixel rows, 37 gives 25 and 38 gives 50.
        return (pixels + row / 2) / row * row;
    }
};

}  // namespace

// ---- TapeContainer ----

TapeContainer::TapeContainer(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    bckRect_ = new FilledRect(this);
    lbList_ = new TapeList(this);
    buClear_ = makeButton(QStringLiteral("Clear"), QStringLiteral("Clear Tape"), false);
    buCopy_ = makeButton(QStringLiteral("Copy"), QStringLiteral("Copy Paper Tape to Clipboard"), false);
    buPrintDsp_ = makeButton(QStringLiteral("Print"), QStringLiteral("Print Display"), false);
    buTrace_ = makeButton(QStringLiteral("Trace"), QStringLiteral("Set Trace Mode"), true);
    lblKeystroke_ = PanelWidgets::caption(this, QStringLiteral("Keystroke"));
    lblDisplay_ = PanelWidgets::caption(this, QStringLiteral("Display"));
    QFont small = QApplication::font();
    small.setPixelSize(12);
    lblKeystroke_->setFont(small);
    lblDisplay_->setFont(small);

    // Before setModel, as the widths take effect when the model's columns arrive.
    PanelWidgets::setUpList(lbList_, {120, 120});
    lbList_->setModel(&model_);
    lbList_->setItemDelegate(new TapeDelegate(lbList_));
    lbList_->setShowGrid(false);
    lbList_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Replaces the per-item mode that setUpList has just set, so it must stay after that call.
    lbList_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);  // in whole rows, see TapeList

    buClear_->onPress = [this](QPoint) { return pressButton(buClear_, 0, &TapeContainer::clearTape); };
    buCopy_->onPress = [this](QPoint) { return pressButton(buCopy_, 0, &TapeContainer::copyTape); };
    buPrintDsp_->onPress = [this](QPoint) {
        return pressButton(buPrintDsp_, 6, &TapeContainer::printDisplay);
    };
    buTrace_->onPress = [this](QPoint) { return pressButton(buTrace_, 0, &TapeContainer::switchTrace); };

    resize(250, 500);
    // A hidden widget gets its resize event only when it is shown, so the first layout is done by
    // hand.
    UpdLayout();
    hide();
}

TapeContainer* TapeContainer::TapeObj = nullptr;

TapeContainer::~TapeContainer()
{
    // Leaves the null tape in place of this one, so later calls through the global pointer still
    // reach an object. A pointer that already refers to another tape is left alone.
    if (Global_Variables::objTape == this)
        Global_Variables::objTape = &Global_Variables::detail::nullTape;
    if (TapeObj == this)
        TapeObj = nullptr;
}

TapeContainer* TapeContainer::getInstance()
{
    if (TapeObj == nullptr)
        TapeObj = new TapeContainer;
    return TapeObj;
}

buToolMaster* TapeContainer::makeButton(const QString& title, const QString& speak, bool green)
{
    auto* button = new buToolMaster(this);
    button->pNormal = FaceAssets::buBlack();
    // Without the green face a button looks the same selected or not; only Trace has a state to
    // show.
    button->pSelected = green ? FaceAssets::buGreen() : button->pNormal;
    button->TitleNormal = title;
    button->TitleSelected = title;
    button->Speak = speak;
    button->TitleColorNormal = QColor(250, 250, 250);
    button->TitleColorSelected = QColor(250, 250, 250);
    button->oFontSize = 14;
    button->resize(50, 30);
    return button;
}

void TapeContainer::UpdLayout()
{
    const int w = width();
    const int h = height();
    // Starts one pixel above the panel and is one pixel taller, so it still ends at the bottom
    // edge.
    bckRect_->setGeometry(0, -1, w, h + 1);
    // The 70 pixels are 20 for the captions above and 50 for the button row below. At 250 by 500
    // the list is 240 by 430, and 240 is the sum of its two columns.
    lbList_->setGeometry(5, 20, w - 10, h - 70);
    buClear_->move(w - 60, h - 40);
    buCopy_->move(w - 120, h - 40);
    buPrintDsp_->move(10, h - 40);
    buTrace_->move(70, h - 40);
    lblKeystroke_->setGeometry(5, 0, 120, 20);
    lblDisplay_->setGeometry(125, 0, 120, 20);
}

void TapeContainer::resizeEvent(QResizeEvent*) { UpdLayout(); }

void TapeContainer::buTool_Open(buToolMaster* button)
{
    button->frameColor = Global_Variables::colorFrm;
    button->update();
}

// Rows in memory are discarded and read again from the file, so anything not yet saved by
// Event_Close is lost on a second open.
void TapeContainer::Event_Open()
{
    for (buToolMaster* button : {buClear_, buCopy_, buPrintDsp_, buTrace_})
        buTool_Open(button);
    bckRect_->setFillColor(Global_Variables::colorFrm);
    model_.clear();
    model_.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    loadFile();
    buTrace_->bSelect = Settings_Vars::bTrace;
    buTrace_->update();
}

QString TapeContainer::tapePath() { return QDir(Global_Variables::AppFolder).filePath(TapeFile::kFileName); }

void TapeContainer::loadFile()
{
    TapeFile::Loaded loaded = TapeFile::load(Global_Variables::AppFolder);
    model_.setRows(std::move(loaded.rows));
    // Remembered until Event_Close, which then leaves the file on disk as it is.
    keepFile_ = loaded.keepFile;
    if (!loaded.report.isEmpty())
        // Shown once the start-up has shown the window.
        QTimer::singleShot(0, this, [report = loaded.report.toStdString()] {
            Global_Variables::objDialogs->showMessage(report);
        });
}

void TapeContainer::Event_Close()
{
    if (!keepFile_) {
        const QByteArray bytes = TapeFile::encode(model_.rowList());
        QSaveFile file(tapePath());
        // QSaveFile writes to a temporary file and replaces the old one only on commit, so a
        // failure at any of the three steps leaves the previous tape in place. The tests run in
        // this order and stop at the first failure.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || file.write(bytes) != bytes.size() ||
            !file.commit()) {
            Global_Variables::objDialogs->showMessage("Error Saving Paper Tape content");
            // Leaves before bPrint is cleared, so the flag keeps its value after a failed save.
            return;
        }
    }
    Global_Variables::bPrint = false;
}

namespace {

// fromStdString drops a leading U+FEFF, which a step text from a file may begin with.
QString wholeText(const std::string& utf8)
{
    // ConvertInitialBom makes the decoder treat a leading mark as an ordinary character. The size
    // is passed along, so a text with embedded zero bytes is not cut short.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

}  // namespace

void TapeContainer::PrintKey(const std::string& keys, const std::string& text)
{
    Global_Methods::PlaySound(6);
    model_.append({wholeText(keys), wholeText(text)});
    // Must follow the append, so that the new row is the one scrolled to.
    lbList_->scrollToBottom();
}

// Paints immediately, without waiting for the event loop.
void TapeContainer::repaintRows() { lbList_->viewport()->repaint(); }

// ---- the buttons ----

bool TapeContainer::pressButton(buToolMaster* button, int sound, void (TapeContainer::*action)())
{
    Global_Methods::PlaySound(sound);
    button->down = true;
    // Drawn at once, so the pressed face is visible while the action runs; a queued update would
    // wait until it had finished.
    button->buCanvas()->repaint();
    (this->*action)();
    return true;
}

// Empties the rows in memory only; the file changes when Event_Close next writes it.
void TapeContainer::clearTape() { model_.clear(); }

void TapeContainer::copyTape()
{
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(model_.rows().size()));
    // Uses the full stored texts, not the shortened ones on screen. Keys and text are parted by a
    // tab and rows by a carriage return with none at the end, so rows A, 1 and B, 2 give
    // "A\t1\rB\t2". An empty tape sets an empty text.
    for (const TapeLine& row : model_.rows())
        lines.append(row.keys + u'\t' + row.text);
    QApplication::clipboard()->setText(lines.join(u'\r'));
}

void TapeContainer::printDisplay()
{
    // In program mode the display line is printed as it stands, without ending an entry or reading
    // the stack.
    if (Calculator::bPrgMode) {
        PrintKey(Calculator::dspLine, "L");
        return;
    }
    // Must come before Stk[1] is read, so that a number still being entered is finished and is the
    // one printed.
    Calculator::EndOfEditing();
    PrintKey("X = " + Global_Methods::Display(Calculator::Stk[1]), "L");
    // The ended entry must show on the display too.
    Global_Variables::objCalc->UpdateDisplay();
}

void TapeContainer::switchTrace()
{
    // The setting is the source; the button's lit state and the print flag are copied from it, so
    // the three agree after every switch.
    Settings_Vars::bTrace = !Settings_Vars::bTrace;
    buTrace_->bSelect = Settings_Vars::bTrace;
    Global_Variables::bPrint = Settings_Vars::bTrace;
}
