#include "keyequiv/key_equiv_container.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <utility>

#include "decoder/tooltips.h"
#include "engine/global_methods.h"
#include "engine/global_variables.h"
#include "engine/settings_vars.h"
#include "face/assets.h"
#include "face/calc_container.h"
#include "gui/key_code.h"

namespace {

// The keyboard picture: a transparent canvas that only paints.
class KeyboardCanvas final : public QWidget {
public:
    KeyboardCanvas(QWidget* parent, std::function<void(QPainter&)> paint)
        : QWidget(parent), paint_(std::move(paint))
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paint_(painter);
    }

private:
    std::function<void(QPainter&)> paint_;
};

// Tab and Shift+Tab move the focus and Escape closes the dialog, as in every dialog:
// a field leaves them to Qt and never assigns them. Every other key is the field's.
bool isDialogKey(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape: return true;
    default: return false;
    }
}

constexpr int enterKey = 30;  // the tall key; its field lies on the canvas

}  // namespace

KeyEquivContainer::KeyEquivContainer(QWidget* parent) : QWidget(parent)
{
    resize(600, 280);
    setFocusPolicy(Qt::NoFocus);

    // Made in this order so that the frame lies above the picture and below every field.
    keyboard = new KeyboardCanvas(this, [this](QPainter& painter) { keyboard_Paint(painter); });
    keyboard->setGeometry(0, 0, 600, 240);
    keyboard->setFocusPolicy(Qt::NoFocus);

    keySelect = new QWidget(keyboard);
    keySelect->setFocusPolicy(Qt::NoFocus);
    keySelect->setAutoFillBackground(true);
    QPalette red = keySelect->palette();
    red.setColor(QPalette::Window, QColor(255, 0, 0));
    keySelect->setPalette(red);
    keySelect->hide();

    efT_[enterKey] = makeField(enterKey, keyboard);

    ClrClear = new QPushButton(QStringLiteral("Clear Key"), this);
    ClrClear->setGeometry(250, 250, 100, 20);
    QFont buttonFont;
    buttonFont.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    buttonFont.setPointSize(12);
    ClrClear->setFont(buttonFont);
    ClrClear->setToolTip(QStringLiteral("Clears the selected key equivalence"));
    ClrClear->setAutoDefault(false);
    ClrClear->setDefault(false);
    connect(ClrClear, &QPushButton::clicked, this, [this] { ClrClear_Action(); });

    for (int i = 0; i < keyCount; ++i)
        if (i != enterKey)
            efT_[i] = makeField(i, this);

    // Focus order: the button, ENTER's field, the field of x<>y, then the rest by index.
    std::vector<QWidget*> chain = {ClrClear, efT_[enterKey], efT_[28]};
    for (int i = 0; i < keyCount; ++i)
        if (i != enterKey && i != 28)
            chain.push_back(efT_[i]);
    for (std::size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

QLineEdit* KeyEquivContainer::makeField(int keyIndex, QWidget* parent)
{
    auto* field = new QLineEdit(QStringLiteral("Del"), parent);
    field->setObjectName(QStringLiteral("efT%1").arg(keyIndex));
    field->resize(45, 20);
    QFont font = QApplication::font();
    font.setPixelSize(14);
    font.setBold(true);
    field->setFont(font);
    QPalette colours = field->palette();
    colours.setColor(QPalette::Text, QColor(1, 1, 1));
    colours.setColor(QPalette::Base, QColor(255, 255, 169));
    field->setPalette(colours);
    field->setAutoFillBackground(true);
    field->setFrame(false);
    field->setAlignment(Qt::AlignCenter);
    // Read-only keeps paste, middle-click, drops and input methods out; keys still
    // reach the filter, which decides every one.
    field->setReadOnly(true);
    field->installEventFilter(this);
    return field;
}

int KeyEquivContainer::fieldIndex(const QObject* object) const
{
    const auto found = std::find(efT_.begin(), efT_.end(), object);
    return found == efT_.end() ? -1 : static_cast<int>(found - efT_.begin());
}

bool KeyEquivContainer::eventFilter(QObject* watched, QEvent* event)
{
    const int k = fieldIndex(watched);
    if (k < 0)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // Accepted, so no shortcut and no dialog button takes the key from the field.
        auto* key = static_cast<QKeyEvent*>(event);
        if (isDialogKey(*key))
            return false;
        key->accept();
        return true;
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (isDialogKey(*key))
            return false;
        // Keys without a code (modifiers, arrows, F-keys) are swallowed unassigned.
        if (const auto code = KeyCode::pcKeyCode(*key))
            return efT_KeyDown(k, *code);
        return true;
    }
    case QEvent::MouseButtonPress: return efT_MouseDown(k, event);
    case QEvent::Enter: efT_MouseEnter(k); break;
    case QEvent::Leave: efT_MouseExit(k); break;
    default: break;
    }
    return false;
}

void KeyEquivContainer::Event_Open()
{
    dicAsciiLbl.clear();
    for (const auto& [code, label] : Decoder::editorLabels())
        dicAsciiLbl.emplace(code, QString::fromStdString(label));

    if (parentWidget())
        parentWidget()->setFocus();

    // A quarter of the face's keyboard area (2400 x 960 from design y 440), truncated;
    // each top 15 pixels above its key's lower edge. Design geometry only, so the
    // layout is the same at every face scale.
    const CalcContainer* face = CalcContainer::getInstance();
    for (int i = 0; i < keyCount; ++i) {
        const KbdKeyMaster* key = face->Key(i);
        const auto lowerEdge = static_cast<std::int64_t>(key->oY - 440 + key->oH) * 240;
        efT_[i]->move(static_cast<int>(0.25 * key->oX),
                      static_cast<int>(static_cast<double>(lowerEdge) / 960 - 15));
        efT_[i]->resize(static_cast<int>(0.25 * key->oW), efT_[i]->height());
        efT_[i]->clear();
    }

    BuildCurrentEquiv();
}

void KeyEquivContainer::BuildCurrentEquiv()
{
    keyAscii.assign(keyCount, -1);
    for (QLineEdit* field : efT_)
        field->clear();
    // Ascending code order: where several codes name one key, the highest shows.
    for (const auto& [code, keyIndex] : Settings_Vars::keyAsciiEquiv) {
        const auto label = dicAsciiLbl.find(code);
        if (label == dicAsciiLbl.end() || keyIndex < 0 || keyIndex >= keyCount)
            continue;
        keyAscii[keyIndex] = code;
        efT_[keyIndex]->setText(label->second);
    }
}

void KeyEquivContainer::UpdKeyEquiv()
{
    // Exactly the editor's pairs: entries it did not show are dropped here.
    std::map<std::int64_t, std::int64_t> table;
    const CalcContainer* face = CalcContainer::getInstance();
    for (int i = 0; i < keyCount; ++i) {
        const std::int64_t code = keyAscii[i];
        QString label;
        if (code >= 0) {
            table[code] = i;
            label = dicAsciiLbl.at(code);
        }
        efT_[i]->setText(label);
        face->Key(i)->setToolTip(label);
    }
    Settings_Vars::keyAsciiEquiv = std::move(table);
}

bool KeyEquivContainer::efT_KeyDown(int fieldIdx, int code)
{
    if (code == 32) {
        Global_Methods::setError("The Space Key is not allowed.",
                                 "It is used for spoken feedback, if it is enabled.");
        Global_Methods::ShowErrorMessage();
        return true;
    }
    code = KeyCode::foldToReturn(code);
    if (!dicAsciiLbl.contains(code)) {
        Global_Variables::objDialogs->showMessage("Key not allowed ");
        return true;
    }
    std::replace(keyAscii.begin(), keyAscii.end(), static_cast<std::int64_t>(code), std::int64_t{-1});
    keyAscii[fieldIdx] = code;
    UpdKeyEquiv();
    return true;
}

bool KeyEquivContainer::efT_MouseDown(int fieldIdx, QEvent* press)
{
    keyIdx = fieldIdx;
    QLineEdit* field = efT_[fieldIdx];
    field->setFocus(Qt::MouseFocusReason);
    keySelect->setGeometry(field->geometry().adjusted(-2, -2, 2, 2));
    keySelect->show();
    // The field's own press handling drops any selection, so select all after it.
    static_cast<QObject*>(field)->event(press);
    field->selectAll();
    return true;
}

void KeyEquivContainer::efT_MouseEnter(int fieldIdx) { efT_[fieldIdx]->setCursor(Qt::PointingHandCursor); }

void KeyEquivContainer::efT_MouseExit(int fieldIdx) { efT_[fieldIdx]->setCursor(Qt::ArrowCursor); }

void KeyEquivContainer::ClrClear_Action()
{
    if (keyIdx < 0 || keyIdx >= keyCount)
        return;
    // Only the code shown goes; the face tooltip waits for the next accepted key.
    const std::int64_t code = keyAscii[keyIdx];
    efT_[keyIdx]->clear();
    keyAscii[keyIdx] = -1;
    Settings_Vars::keyAsciiEquiv.erase(code);
}

void KeyEquivContainer::keyboard_Paint(QPainter& painter)
{
    // Qt lays the transparent canvas on its parent's background, which is the clear.
    const QPixmap picture = FaceAssets::KxCxN();
    if (picture.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(keyboard->rect(), picture, picture.rect());
}
