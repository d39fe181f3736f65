// SPDX-License-Identifier: GPL-2.0-or-later
// The calculator dialog: its keypad, its keyboard and the keeping of value and memory.
#include "platform/widgets/calculator_dialog.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <variant>

namespace kova::platform {

namespace {

using Key = CalculatorEngine::Key;

// Also the width of the memory mark, which so takes as much room as a key of the memory column.
constexpr int kKeyWidth = 40;
constexpr int kKeyHeight = 28;

struct KeyboardKey {
    Qt::Key key;
    Key action;
};

// Keys without a character of their own, and the usual desktop-calculator memory keys.
constexpr KeyboardKey kPlainKeys[] = {
    {Qt::Key_Return, Key::Equals},       {Qt::Key_Enter, Key::Equals},
    {Qt::Key_Escape, Key::Clear},        {Qt::Key_Delete, Key::ClearEntry},
    {Qt::Key_Backspace, Key::Backspace}, {Qt::Key_F9, Key::ChangeSign},
};
// Read by handleKey to act on a key and by eventFilter to claim it from shortcuts, so an entry
// added here gets both.
constexpr KeyboardKey kControlKeys[] = {
    {Qt::Key_L, Key::MemoryClear},
    {Qt::Key_R, Key::MemoryRecall},
    {Qt::Key_M, Key::MemoryStore},
    {Qt::Key_P, Key::MemoryAdd},
};

// A key of the keypad: its caption, names, the keyboard's key its tool tip names, its place
// and what it does: a digit it types or a key it presses.
struct KeypadKey {
    // Kept as const char* so that the table can be constexpr; buildKeypad converts it and puts in
    // the separator, which is known only at run time.
    const char* caption; // UTF-8; nullptr: the locale's decimal separator
    const char* name;
    const char* accessibleName; // UTF-8
    const char* keys;           // nullptr: the locale's decimal separator
    int row;
    int column;
    // The alternative held decides the call: an int goes to typeDigit, a Key to press.
    std::variant<int, Key> action;
};

// In the order the keys are made, which is the order assistive technology lists them in.
constexpr KeypadKey kKeypad[] = {
    {"←", "CalculatorBackspace", "Retroceso", "Retroceso", 0, 3, Key::Backspace},
    {"CE", "CalculatorClearEntry", "Borrar número", "Supr", 0, 4, Key::ClearEntry},
    {"C", "CalculatorClear", "Borrar todo", "Esc", 0, 5, Key::Clear},
    {"MC", "CalculatorMemoryClear", "Borrar memoria", "Ctrl+L", 1, 0, Key::MemoryClear},
    {"MR", "CalculatorMemoryRecall", "Recuperar memoria", "Ctrl+R", 2, 0, Key::MemoryRecall},
    {"MS", "CalculatorMemoryStore", "Guardar en memoria", "Ctrl+M", 3, 0, Key::MemoryStore},
    {"M+", "CalculatorMemoryAdd", "Sumar a la memoria", "Ctrl+P", 4, 0, Key::MemoryAdd},
    {"0", "CalculatorDigit0", "0", "0", 4, 1, 0},
    {"1", "CalculatorDigit1", "1", "1", 3, 1, 1},
    {"2", "CalculatorDigit2", "2", "2", 3, 2, 2},
    {"3", "CalculatorDigit3", "3", "3", 3, 3, 3},
    {"4", "CalculatorDigit4", "4", "4", 2, 1, 4},
    {"5", "CalculatorDigit5", "5", "5", 2, 2, 5},
    {"6", "CalculatorDigit6", "6", "6", 2, 3, 6},
    {"7", "CalculatorDigit7", "7", "7", 1, 1, 7},
    {"8", "CalculatorDigit8", "8", "8", 1, 2, 8},
    {"9", "CalculatorDigit9", "9", "9", 1, 3, 9},
    {"±", "CalculatorChangeSign", "Cambiar signo", "F9", 4, 2, Key::ChangeSign},
    {nullptr, "CalculatorDecimal", "Separador decimal", nullptr, 4, 3, Key::Decimal},
    {"÷", "CalculatorDivide", "Dividir", "/", 1, 4, Key::Divide},
    {"×", "CalculatorMultiply", "Multiplicar", "*", 2, 4, Key::Multiply},
    {"−", "CalculatorSubtract", "Restar", "-", 3, 4, Key::Subtract},
    {"+", "CalculatorAdd", "Sumar", "+", 4, 4, Key::Add},
    {"√", "CalculatorSquareRoot", "Raíz cuadrada", "@", 1, 5, Key::SquareRoot},
    {"%", "CalculatorPercent", "Por ciento", "%", 2, 5, Key::Percent},
    {"1/x", "CalculatorReciprocal", "Inverso", "R", 3, 5, Key::Reciprocal},
    {"=", "CalculatorEquals", "Igual", "= o Intro", 4, 5, Key::Equals},
};

} // namespace

// The engine gets the same decimal separator that the keypad shows and handleKey accepts, so
// display and input agree. The vertical layout has to exist before buildKeypad, which adds its
// grid to it, and the calls follow the order on screen: display, keypad, buttons. refresh comes
// last because it writes to both the display and the memory mark.
CalculatorDialog::CalculatorDialog(QWidget* parent, const QLocale& locale)
    : QDialog(parent), locale_(locale), engine_(locale.decimalPoint().toStdString()) {
    setObjectName(QStringLiteral("RxCalculator1"));
    setWindowTitle(QStringLiteral("Calculadora"));
    setAccessibleName(QStringLiteral("Calculadora"));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    display_ = new QLineEdit(this);
    display_->setObjectName(QStringLiteral("CalculatorDisplay"));
    display_->setAccessibleName(QStringLiteral("Resultado"));
    // The text comes from the engine through refresh alone; typing reaches the engine by way of
    // the event filter, not the line edit.
    display_->setReadOnly(true);
    display_->setAlignment(Qt::AlignRight);
    display_->setContextMenuPolicy(Qt::NoContextMenu);
    QFont big = display_->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    display_->setFont(big);
    // Room for the longest number text: sign, 15 digits, separator and exponent.
    display_->setMinimumWidth(
        QFontMetrics(big).horizontalAdvance(QStringLiteral("-8,88888888888888E-308")) + 12);
    // The display normally holds the focus, so without the filter the line edit would receive the
    // keys first.
    display_->installEventFilter(this);

    memoryMark_ = new QLabel(QStringLiteral("M"), this);
    memoryMark_->setObjectName(QStringLiteral("CalculatorMemoryMark"));
    memoryMark_->setAccessibleName(QStringLiteral("Memoria en uso"));
    memoryMark_->setFixedWidth(kKeyWidth);
    memoryMark_->setAlignment(Qt::AlignCenter);

    auto* top = new QHBoxLayout;
    top->addWidget(memoryMark_);
    top->addWidget(display_, 1);

    auto* layout = new QVBoxLayout(this);
    // Ties the dialog to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(top);
    buildKeypad();

    auto* buttons = new QDialogButtonBox(this);
    buttons->setObjectName(QStringLiteral("CalculatorButtons"));
    QPushButton* ok = buttons->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("CalculatorOk"));
    ok->setAccessibleName(QStringLiteral("Aceptar"));
    QPushButton* cancel =
        buttons->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("CalculatorCancel"));
    cancel->setAccessibleName(QStringLiteral("Cancelar"));
    // Enter is the calculator's "=" on the display (its key filter takes it first) and presses
    // OK or Cancel when that button has the focus.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Tab moves between the display, OK and Cancel only, since the keypad's keys refuse the focus.
    setTabOrder(display_, ok);
    setTabOrder(ok, cancel);
    refresh();
}

// Creates one keypad button without placing or connecting it; buildKeypad does both.
QPushButton* CalculatorDialog::key(const QString& caption, const char* name,
                                   const QString& accessibleName, const QString& keys) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(accessibleName);
    // The two-argument arg fills both places in one pass, so a "%" among the inserted texts is
    // left alone: the percent key gives "Por ciento (%)".
    button->setToolTip(QStringLiteral("%1 (%2)").arg(accessibleName, keys));
    button->setAccessibleDescription(QStringLiteral("Tecla: %1").arg(keys));
    // The keypad is worked with the keyboard's own keys; the focus stays on the display so that
    // Enter is "=" and not a press of the focused key.
    button->setFocusPolicy(Qt::NoFocus);
    // Push buttons in a QDialog are auto-default unless told otherwise, and could then become the
    // button that Enter presses.
    button->setAutoDefault(false);
    button->setFixedSize(kKeyWidth, kKeyHeight);
    return button;
}

// Makes the buttons from kKeypad and routes their clicks to the same typeDigit and press that the
// keyboard uses, so both ways of input behave alike.
void CalculatorDialog::buildKeypad() {
    auto* grid = new QGridLayout;
    grid->setSpacing(4);
    const QString separator = locale_.decimalPoint();
    for (const KeypadKey& k : kKeypad) {
        QPushButton* button = key(k.caption ? QString::fromUtf8(k.caption) : separator, k.name,
                                  QString::fromUtf8(k.accessibleName),
                                  k.keys ? QString::fromUtf8(k.keys) : separator);
        grid->addWidget(button, k.row, k.column);
        // The action is copied into the lambda, which therefore does not depend on the loop
        // variable when the click comes.
        connect(button, &QPushButton::clicked, this, [this, action = k.action] {
            if (const int* digit = std::get_if<int>(&action))
                typeDigit(*digit);
            else
                press(std::get<Key>(action));
        });
    }
    // The cast holds because the constructor installs a QVBoxLayout before it calls buildKeypad.
    static_cast<QVBoxLayout*>(layout())->addLayout(grid);
}

// The engine works on its own copy of value and memory while the dialog is open. Only an accepted
// dialog copies them back; after Cancel the kept pair is unchanged, and the next opening resets
// the engine from it.
bool CalculatorDialog::Execute() {
    engine_.reset(value_, memory_);
    refresh();
    // The size has to be settled before rect() is used for centring.
    adjustSize();
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // With the free area's centre at (960, 520) and the dialog's own centre at (150, 140), the top
    // left corner goes to (810, 380). With no screen at all the position is left alone.
    if (screen)
        move(screen->availableGeometry().center() - rect().center());
    // A previous opening may have left the focus on OK or Cancel, where Enter would press that
    // button instead of acting as "=".
    display_->setFocus();
    if (exec() != QDialog::Accepted)
        return false;
    value_ = engine_.value();
    memory_ = engine_.memory();
    return true;
}

QString CalculatorDialog::displayText() const {
    return display_->text();
}

// Every key press goes through here or typeDigit, which both refresh at once, so the display never
// lags behind the engine.
void CalculatorDialog::press(CalculatorEngine::Key key) {
    engine_.press(key);
    refresh();
}

void CalculatorDialog::typeDigit(int digit) {
    engine_.typeDigit(digit);
    refresh();
}

void CalculatorDialog::refresh() {
    display_->setText(QString::fromStdString(engine_.display()));
    // The mark keeps its place so that the display does not jump.
    memoryMark_->setText(engine_.memory() != 0 ? QStringLiteral("M") : QString());
}

// Tries Ctrl combinations first, then keys known by their code, then the typed character. A false
// result means that the engine was not touched and the caller should pass the event on.
bool CalculatorDialog::handleKey(const QKeyEvent& event) {
    // Numeric keypad keys carry KeypadModifier, and characters such as "*" or "%" need Shift on
    // many layouts, so neither may prevent a match.
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (modifiers == Qt::ControlModifier) {
        for (const KeyboardKey& k : kControlKeys)
            if (event.key() == k.key) {
                press(k.action);
                return true;
            }
        // Other Ctrl combinations, such as Ctrl+C on the display, keep their usual meaning.
        return false;
    }
    if (modifiers != Qt::NoModifier)
        return false;
    // Matched by code before the text is looked at, because Return, Escape and Backspace bring
    // control characters or no text.
    for (const KeyboardKey& k : kPlainKeys)
        if (event.key() == k.key) {
            press(k.action);
            return true;
        }
    const QString text = event.text();
    // Keys that type nothing, such as the arrows and Shift itself, end here.
    if (text.size() != 1)
        return false;
    const QChar c = text.front();
    // isDigit also accepts decimal digits of other scripts; digitValue turns them into 0 to 9, so
    // an Arabic-Indic three types 3.
    if (c.isDigit() && c.digitValue() >= 0) {
        typeDigit(c.digitValue());
        return true;
    }
    // Both separators are taken: the keypad's decimal key types one or the other by layout.
    if (text == locale_.decimalPoint() || c == u'.' || c == u',') {
        press(Key::Decimal);
        return true;
    }
    // Letters are listed in both cases because Shift and Caps Lock change the text, and the
    // typographic minus is listed beside the hyphen.
    static const std::pair<char16_t, Key> kCharacters[] = {
        {u'+', Key::Add},        {u'-', Key::Subtract},   {u'*', Key::Multiply},
        {u'x', Key::Multiply},   {u'X', Key::Multiply},   {u'×', Key::Multiply},
        {u'/', Key::Divide},     {u'÷', Key::Divide},     {u'=', Key::Equals},
        {u'%', Key::Percent},    {u'@', Key::SquareRoot}, {u'r', Key::Reciprocal},
        {u'R', Key::Reciprocal}, {u'−', Key::Subtract},
    };
    for (const auto& [character, action] : kCharacters)
        if (c == QChar(character)) {
            press(action);
            return true;
        }
    return false;
}

// Receives the keys that a focused OK or Cancel button does not use, so digits still work there.
// Esc is handled before QDialog sees it, and therefore clears the calculation instead of closing
// the dialog.
void CalculatorDialog::keyPressEvent(QKeyEvent* event) {
    if (handleKey(*event)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Handles keys before the read-only line edit does. Returning true stops the event there; a key
// handleKey refuses goes on to the line edit.
bool CalculatorDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == display_ && event->type() == QEvent::KeyPress) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        if (handleKey(*keyEvent))
            return true;
    }
    // Qt sends ShortcutOverride before it looks for a matching shortcut. Accepting it makes the
    // key arrive as an ordinary KeyPress, which the branch above then handles; nothing is pressed
    // here, or the key would count twice.
    if (watched == display_ && event->type() == QEvent::ShortcutOverride) {
        // Ctrl+L and the like are the calculator's, not a shortcut of some other window.
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        if (keyEvent->modifiers() & Qt::ControlModifier) {
            for (const KeyboardKey& k : kControlKeys)
                if (keyEvent->key() == k.key) {
                    event->accept();
                    return true;
                }
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace kova::platform
