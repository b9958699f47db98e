// The keyboard-equivalents editor that the settings window embeds: the calculator's
// keyboard with one field per key naming the PC key that presses it.
#pragma once

#include <QWidget>

#include <array>
#include <cstdint>
#include <map>
#include <vector>

class QLineEdit;
class QPainter;
class QPushButton;

class KeyEquivContainer : public QWidget {
    Q_OBJECT
public:
    static constexpr int keyCount = 39;

    explicit KeyEquivContainer(QWidget* parent = nullptr);
    // The open event: the host calls it once, before its own.
    void Event_Open();
    // Shows the current table of equivalents in the fields.
    void BuildCurrentEquiv();

    // The controls, by the names the settings window and the tests use.
    QWidget* keyboard = nullptr;   // the keyboard picture, at the back
    QWidget* keySelect = nullptr;  // the red frame under the selected field
    QPushButton* ClrClear = nullptr;
    QLineEdit* efT(int keyIndex) const { return efT_.at(keyIndex); }

    // Key index of the field last clicked, -1 before any click.
    std::int64_t selectedKey() const { return keyIdx; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* makeField(int keyIndex, QWidget* parent);
    int fieldIndex(const QObject* object) const;

    void keyboard_Paint(QPainter& painter);
    bool efT_KeyDown(int fieldIdx, int code);
    bool efT_MouseDown(int fieldIdx, QEvent* press);
    void efT_MouseEnter(int fieldIdx);
    void efT_MouseExit(int fieldIdx);
    void ClrClear_Action();
    void UpdKeyEquiv();

    std::array<QLineEdit*, keyCount> efT_{};
    std::map<std::int64_t, QString> dicAsciiLbl;  // PC character code -> key label
    std::vector<std::int64_t> keyAscii;           // key index -> code, -1 for none
    std::int64_t keyIdx = -1;
};
