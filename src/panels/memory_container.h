// The memory panel: program memory, stack, financial registers and storage registers
// side by side, renewed by UpdValues and edited through the lists' context menus.
#pragma once

#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <string>

#include "engine/gui_interfaces.h"
#include "gui/memory_groups.h"

class QLabel;
class FilledRect;
class MemoryList;
class MemoryListModel;

class MemoryContainer : public QWidget, public IMemoryView {
    Q_OBJECT
public:
    explicit MemoryContainer(QWidget* parent = nullptr);
    ~MemoryContainer() override;
    // The application's memory panel, made on the first call (again after it was deleted).
    static MemoryContainer* getInstance();

    void Event_Open();
    void Event_Close() {}
    // Writes every cell from the calculator state.
    void UpdValues();
    // Places the four lists for the panel's current size.
    void UpdLayout();

    void refresh() override { UpdValues(); }
    void repaintRows() override;

    FilledRect* bckReg() const { return bckReg_; }
    FilledRect* bckStkFin() const { return bckStkFin_; }
    FilledRect* bckPrg() const { return bckPrg_; }
    MemoryList* lbReg() const { return lbReg_; }
    MemoryList* lbPrg() const { return lbPrg_; }
    MemoryList* lbFin() const { return lbFin_; }
    MemoryList* lbStk() const { return lbStk_; }
    QLabel* stxStoRegs() const { return stxStoRegs_; }
    QLabel* stxPrgMem() const { return stxPrgMem_; }
    QLabel* stxStack() const { return stxStack_; }
    QLabel* stxFinancial() const { return stxFinancial_; }

    // The lists' click handlers: select the row, then offer the list's menu.
    void lbReg_CellClick(int row);
    void lbPrg_CellClick(int row);
    void lbFin_CellClick(int row);
    void lbStk_CellClick(int row);

protected:
    // Keys and settings change the memory while the pane is hidden.
    void showEvent(QShowEvent* event) override;

private:
    // The lists' own open steps: column alignment and the bold X row.
    void lbReg_Open();
    void lbPrg_Open();
    void lbFin_Open();
    void lbStk_Open();
    void makeRows();

    // The shared click skeleton, from the focus hand-back on.
    void offerMenu(const QStringList& captions, const std::function<void(QStringView key)>& dispatch);
    // Selects the row, or ends the click when it was selected already.
    bool selectForMenu(MemoryList* list, int row);
    // Copy, Paste, Clear, Load File... and Save File... on one register.
    static bool registerCommand(QStringView key, double& value, const MemoryGroups& group);
    static bool fileCommand(QStringView key, const MemoryGroups& group);

    void updateProgramRows();

    FilledRect* bckReg_;
    FilledRect* bckStkFin_;
    FilledRect* bckPrg_;
    MemoryListModel* regCells_;
    MemoryListModel* prgCells_;
    MemoryListModel* finCells_;
    MemoryListModel* stkCells_;
    MemoryList* lbReg_;
    QLabel* stxStoRegs_;
    MemoryList* lbPrg_;
    QLabel* stxPrgMem_;
    QLabel* stxStack_;
    MemoryList* lbFin_;
    MemoryList* lbStk_;
    QLabel* stxFinancial_;

    std::array<QString, 1000> lineLabels_;  // "001," ... built once
    std::array<std::string, 1000> shownSteps_;
    bool stepsShown_ = false;  // shownSteps_ matches the program list's texts

    static MemoryContainer* MemObj;
};
