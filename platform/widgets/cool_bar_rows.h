// SPDX-License-Identifier: GPL-2.0-or-later
// The rows of a cool bar made of tool bars in a main window's top area: a band dragged down past
// the bar's lower edge goes to a row of its own, a band too narrow for its controls shows a
// chevron that opens the whole row, and the start arrangement can be restored.
#pragma once

#include <QList>
#include <QObject>

class QMainWindow;
class QToolBar;
class QToolButton;
class QWidget;

namespace kova::platform {

class CoolBarRows : public QObject {
    Q_OBJECT
public:
    // `bands[i]` holds `rows[i]`, whose controls need `fullWidths[i]` pixels; at start each band
    // is on a row of its own, in this order.
    CoolBarRows(QMainWindow* coolBar, const QList<QToolBar*>& bands, const QList<QWidget*>& rows,
                const QList<int>& fullWidths);

    // Each band on a row of its own again, in the start order.
    void restore();
    // The chevron of a band's row; shown while the row is narrower than its controls.
    QToolButton* chevron(int band) const { return chevrons_.value(band); }
    // The pop-up the chevron opened, while it is open.
    QWidget* openRest() const { return rest_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void putOnOwnRow(QToolBar* band);
    void placeChevron(int band);
    void showRest(int band);
    void takeBackRest();

    QMainWindow* coolBar_;
    QList<QToolBar*> bands_;
    QList<QWidget*> rows_;
    QList<int> fullWidths_;
    QList<QToolButton*> chevrons_;
    QToolBar* pressed_ = nullptr;
    QWidget* rest_ = nullptr;
    int restBand_ = -1;
};

} // namespace kova::platform
