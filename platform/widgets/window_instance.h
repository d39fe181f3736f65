// SPDX-License-Identifier: GPL-2.0-or-later
// WindowInstance: the one instance of a program window (Matrices, Creditos, ...) as a pointer
// that makes the windows start-up put off the first time anything reaches for one of them.
#pragma once

#include <functional>

namespace kova::platform {

// Start-up shows the main window first and makes the other windows after its first paint; until
// then `make` is pending. Reaching for a window that is not made yet runs it (once), so every
// window exists, made in its own order, before it is first used.
void putOffWindows(std::function<void()> make);
void makePutOffWindows();
// The windows are going away before they were made: nothing is made any more.
void dropPutOffWindows();

template <typename Window> class WindowInstance {
public:
    WindowInstance& operator=(Window* window) {
        window_ = window;
        return *this;
    }
    Window* get() const {
        if (!window_)
            makePutOffWindows();
        return window_;
    }
    Window* operator->() const { return get(); }
    Window& operator*() const { return *get(); }
    // Implicit, so that the instance reads and converts as the plain pointer it stands for.
    operator Window*() const { return get(); }
    // The window if it is made, without making it.
    Window* made() const { return window_; }

private:
    Window* window_ = nullptr;
};

} // namespace kova::platform
