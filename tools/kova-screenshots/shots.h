// SPDX-License-Identifier: GPL-2.0-or-later
// The windows kova-screenshots photographs, each as a name and the steps that bring it up.
#pragma once

#include <QString>

#include <functional>
#include <vector>

class QWidget;

struct Shot {
    QString name;                   // file name without ".png"
    std::function<QWidget*()> show; // shows the window as the user sees it; returns it
    // Runs once the window is shown and active (which puts the pages back at their top).
    std::function<void()> arrange = [] {};
    // A dialog that runs its own modal loop: show() opens it and returns when it closes, and
    // the picture is taken of the active modal window meanwhile, which is then cancelled.
    bool modal = false;
};

// In the order a user meets them. Made after createWindows().
std::vector<Shot> programShots();
