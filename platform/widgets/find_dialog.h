// SPDX-License-Identifier: GPL-2.0-or-later
// The find dialog: a modeless window with the text to find, the whole-word and match-case boxes,
// the direction and the find-next button. It only gathers the choices; each find-next press
// raises findNext() and the owner searches.
#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kova::platform {

class FindDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxFindLength = 255;

    explicit FindDialog(QWidget* parent = nullptr);

    QString findText() const;
    bool wholeWord() const;
    bool matchCase() const;
    bool directionDown() const;

    // Where the dialog's top-left corner goes, in screen coordinates; an open dialog moves
    // there when the point changed since it was last set.
    void setPosition(const QPoint& screenPoint);
    // Shows the dialog, or brings it to the front when it is open; returns at once.
    void execute();

    QLineEdit* textField() const { return text_; }
    QCheckBox* wholeWordBox() const { return wholeWord_; }
    QCheckBox* matchCaseBox() const { return matchCase_; }
    QRadioButton* upButton() const { return up_; }
    QRadioButton* downButton() const { return down_; }
    QPushButton* findNextButton() const { return findNext_; }

signals:
    void findNext();

private:
    QLineEdit* text_;
    QCheckBox* wholeWord_;
    QCheckBox* matchCase_;
    QRadioButton* up_;
    QRadioButton* down_;
    QPushButton* findNext_;
    QPushButton* cancel_;
    QPoint position_;
};

} // namespace kova::platform
