// The paper-tape panel: one row per tape line, and the Print, Trace, Copy and Clear
// buttons under it. The rows live in the list alone; the tape file carries them
// from one run to the next.
#pragma once

#include <QAbstractTableModel>
#include <QWidget>

#include <deque>

#include "engine/gui_interfaces.h"
#include "engine/report_text.h"
#include "panels/tape_file.h"

class QLabel;
class QTableView;
class FilledRect;
class buToolMaster;

// The rows of the tape, newest last; a full tape drops its oldest rows. A row is
// kept whole, for the file and the clipboard, and shown by its start.
class TapeModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // A cell shows at most as many UTF-16 units as the core puts into a tape line, far
    // more than fit: a row of a tape file can be megabytes long, and the list lays out
    // every character it is given.
    static constexpr auto kShownChars = static_cast<qsizetype>(ReportText::kMaxChars);
    // The text itself, or its first kShownChars - 1 units (never half a character) and "…".
    static QString shownText(const QString& text);

    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    void append(TapeLine row);
    void clear();
    void setRows(std::vector<TapeLine> rows);
    const std::deque<TapeLine>& rows() const { return rows_; }
    std::vector<TapeLine> rowList() const { return {rows_.begin(), rows_.end()}; }

    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;

private:
    std::deque<TapeLine> rows_;
};

class TapeContainer : public QWidget, public ITape {
    Q_OBJECT
public:
    explicit TapeContainer(QWidget* parent = nullptr);
    ~TapeContainer() override;
    // The application's tape panel, made on the first call (again after it was deleted).
    static TapeContainer* getInstance();

    // Open and close events: the tape file is read at open and written at close.
    void Event_Open();
    void Event_Close();
    // Keeps every control's distance to the locked edges of the panel.
    void UpdLayout();

    void PrintKey(const std::string& keys, const std::string& text) override;
    void repaintRows() override;

    FilledRect* bckRect() const { return bckRect_; }
    QTableView* lbList() const { return lbList_; }
    buToolMaster* buClear() const { return buClear_; }
    buToolMaster* buCopy() const { return buCopy_; }
    buToolMaster* buPrintDsp() const { return buPrintDsp_; }
    buToolMaster* buTrace() const { return buTrace_; }
    QLabel* lblKeystroke() const { return lblKeystroke_; }
    QLabel* lblDisplay() const { return lblDisplay_; }
    const TapeModel& tape() const { return model_; }

    // The tape file in the per-user folder.
    static QString tapePath();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    buToolMaster* makeButton(const QString& title, const QString& speak, bool green);
    bool pressButton(buToolMaster* button, int sound, void (TapeContainer::*action)());
    void buTool_Open(buToolMaster* button);

    void clearTape();
    void copyTape();
    void printDisplay();
    void switchTrace();

    void loadFile();

    TapeModel model_;
    FilledRect* bckRect_;
    QTableView* lbList_;
    buToolMaster* buClear_;
    buToolMaster* buCopy_;
    buToolMaster* buPrintDsp_;
    buToolMaster* buTrace_;
    QLabel* lblKeystroke_;
    QLabel* lblDisplay_;
    bool keepFile_ = false;  // the file or its folder is kept as it is: never overwrite it

    static TapeContainer* TapeObj;
};
