// SPDX-License-Identifier: GPL-2.0-or-later
#include "resources/resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must stand outside any namespace.
static void initResourcesOnce() {
    Q_INIT_RESOURCE(info_windows);
    Q_INIT_RESOURCE(kovaline);
    Q_INIT_RESOURCE(matrix_window);
}

namespace kova::ui {

void initResources() {
    static const bool done = (initResourcesOnce(), true);
    (void)done;
}

} // namespace kova::ui
