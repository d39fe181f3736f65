#include "editor/resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must stand outside any namespace.
static void initResourcesOnce() {
    Q_INIT_RESOURCE(kovaline);
}

void initKovalineResources() {
    static const bool done = (initResourcesOnce(), true);
    (void)done;
}
