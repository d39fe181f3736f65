#include "platform/widgets/window_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace kova::platform {
namespace {

// Asked for every class of an object's hierarchy, most derived first; answering only for the
// QWidget step leaves every Qt widget class with its own accessible interface.
QAccessibleInterface* windowInterface(const QString& className, QObject* object) {
    if (className != QLatin1String("QWidget") || !object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    return widget->isWindow() ? new QAccessibleWidget(widget, QAccessible::Window) : nullptr;
}

} // namespace

void installWindowAccessibility() {
    static const bool installed = (QAccessible::installFactory(&windowInterface), true);
    (void)installed;
}

} // namespace kova::platform
