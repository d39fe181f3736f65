// SPDX-License-Identifier: GPL-2.0-or-later
// Cool bar rows: dragging out below, the chevron pop-up and the start arrangement.
#include "platform/widgets/cool_bar_rows.h"

#include <QApplication>
#include <QFrame>
#include <QMainWindow>
#include <QMouseEvent>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

namespace kova::platform {

namespace {

// Rearranges a cool bar's bands in response to events from the bands, their rows and the open
// pop-up, all seen by one event filter. A drag released below the bar gives the band a new row, a
// resized row updates its chevron, and a click on the chevron lends the row's controls to a
// pop-up. rest_ and restBand_ describe that loan and are set and cleared together. takeBackRest
// ends it, and runs first whenever bands are moved or another pop-up opens.
constexpr int kChevronWidth = 13;

} // namespace

CoolBarRows::CoolBarRows(QMainWindow* coolBar, const QList<QToolBar*>& bands,
                         const QList<QWidget*>& rows, const QList<int>& fullWidths)
    : QObject(coolBar), coolBar_(coolBar), bands_(bands), rows_(rows), fullWidths_(fullWidths) {
    // The lists run in parallel and must be equally long; index i means the same band in all of
    // them, including chevrons_.
    for (int i = 0; i < bands_.size(); ++i) {
        bands_[i]->installEventFilter(this);
        rows_[i]->installEventFilter(this);
        auto* chevron = new QToolButton(rows_[i]);
        chevron->setObjectName(QStringLiteral("Chevron"));
        chevron->setText(QStringLiteral("»"));
        chevron->setAutoRaise(true);
        chevron->setFocusPolicy(Qt::NoFocus);
        chevron->setToolTip(QStringLiteral("Más controles"));
        chevron->setAccessibleName(
            QStringLiteral("Más controles de %1").arg(bands_[i]->windowTitle()));
        chevron->hide();
        connect(chevron, &QToolButton::clicked, this, [this, i] { showRest(i); });
        chevrons_ << chevron;
    }
}

// Removes every band before adding any, so the old arrangement cannot affect the new order.
void CoolBarRows::restore() {
    takeBackRest();
    for (QToolBar* band : bands_)
        coolBar_->removeToolBar(band);
    for (int i = 0; i < bands_.size(); ++i) {
        if (i > 0)
            coolBar_->addToolBarBreak(Qt::TopToolBarArea);
        coolBar_->addToolBar(Qt::TopToolBarArea, bands_[i]);
        // removeToolBar hides the tool bar, so it has to be shown again.
        bands_[i]->show();
    }
}

bool CoolBarRows::eventFilter(QObject* watched, QEvent* event) {
    if (auto* band = qobject_cast<QToolBar*>(watched); band && bands_.contains(band)) {
        if (event->type() == QEvent::MouseButtonPress) {
            pressed_ = band;
        } else if (event->type() == QEvent::MouseButtonRelease && pressed_ == band) {
            pressed_ = nullptr;
            // With the bar's top at global y 100 and a height of 60, a release at 160 or lower on
            // the screen counts as below it.
            const int bottom = coolBar_->mapToGlobal(QPoint(0, coolBar_->height())).y();
            // Qt keeps a band that leaves the tool bar area in the row it left; one let go
            // below the bar goes to a new row once Qt has put it back.
            if (static_cast<QMouseEvent*>(event)->globalPosition().y() >= bottom)
                QMetaObject::invokeMethod(
                    this, [this, band] { putOnOwnRow(band); }, Qt::QueuedConnection);
        }
        // The event is only observed; Qt's own dragging still needs it.
        return false;
    }
    if (event->type() == QEvent::Resize)
        for (int i = 0; i < rows_.size(); ++i)
            if (watched == rows_[i])
                placeChevron(i);
    // Queued so that the controls are not reparented while the pop-up is still handling its hide
    // event.
    if (watched == rest_ && event->type() == QEvent::Hide)
        QMetaObject::invokeMethod(this, &CoolBarRows::takeBackRest, Qt::QueuedConnection);
    return false;
}

// The break and the band are added at the end of the area, so the band gets the last row.
void CoolBarRows::putOnOwnRow(QToolBar* band) {
    takeBackRest();
    coolBar_->removeToolBar(band);
    coolBar_->addToolBarBreak(Qt::TopToolBarArea);
    coolBar_->addToolBar(Qt::TopToolBarArea, band);
    band->show();
}

void CoolBarRows::placeChevron(int band) {
    QWidget* row = rows_[band];
    QToolButton* chevron = chevrons_[band];
    // A row exactly as wide as its controls need shows no chevron.
    const bool cut = row->width() < fullWidths_[band];
    chevron->setGeometry(row->width() - kChevronWidth, 0, kChevronWidth, row->height());
    chevron->setVisible(cut);
    if (cut)
        chevron->raise();
}

// The row's controls move into a pop-up as wide as they need, and back when it closes.
void CoolBarRows::showRest(int band) {
    takeBackRest();
    QWidget* row = rows_[band];
    auto* popup = new QFrame(row, Qt::Popup);
    popup->setObjectName(QStringLiteral("BandRest"));
    popup->setAccessibleName(bands_[band]->windowTitle());
    popup->setFrameStyle(QFrame::Panel | QFrame::Raised);
    popup->setLineWidth(1);
    // The extra 2 pixels hold the 1-pixel frame on both sides; the controls shift by (1, 1) to
    // clear it.
    popup->resize(fullWidths_[band] + 2, row->height() + 2);
    for (QWidget* control : row->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The chevron stays with the row. The pop-up is itself a child of the row, and isWindow
        // keeps it from being moved into itself.
        if (control == chevrons_[band] || control->isWindow())
            continue;
        const QRect place = control->geometry();
        control->setParent(popup);
        control->setGeometry(place.translated(1, 1));
        control->show();
    }
    QPoint at = row->mapToGlobal(QPoint(0, 0));
    if (const QScreen* screen = row->screen()) {
        const QRect area = screen->availableGeometry();
        // In an area from 0 to 1919, a pop-up 400 wide wanted at 1700 moves to 1519. If it is
        // wider than the area, the left edge wins.
        at.setX(std::max(area.left(), std::min(at.x(), area.right() - popup->width())));
    }
    popup->move(at);
    rest_ = popup;
    restBand_ = band;
    popup->installEventFilter(this);
    popup->show();
}

void CoolBarRows::takeBackRest() {
    if (!rest_)
        return;
    QWidget* popup = rest_;
    QWidget* row = rows_[restBand_];
    // Cleared first, so a repeated or queued call returns at once.
    rest_ = nullptr;
    popup->removeEventFilter(this);
    for (QWidget* control : popup->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isWindow())
            continue;
        const QRect place = control->geometry();
        control->setParent(row);
        control->setGeometry(place.translated(-1, -1));
        control->show();
    }
    // Reparented controls land on top of the chevron, so it is raised again.
    chevrons_[restBand_]->raise();
    restBand_ = -1;
    popup->hide();
    popup->deleteLater();
}

} // namespace kova::platform
