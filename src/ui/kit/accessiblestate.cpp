// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "ui/kit/accessiblestate.h"

#include <QAccessible>
#include <QQuickItem>
#include <QStringList>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickitem_p.h>

namespace {

// Qt Quick's own view of a control, with the item's enabled state added, and told on change,
// and each of its actions listed once.
class ControlWithEnabledState : public QAccessibleQuickItem {
public:
    explicit ControlWithEnabledState(QQuickItem *control)
        : QAccessibleQuickItem(control) {
        QObject::connect(control, &QQuickItem::enabledChanged, control, [control] {
            QAccessible::State changed;
            changed.disabled = true;
            QAccessibleStateChangeEvent event(control, changed);
            QAccessible::updateAccessibility(&event);
        });
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleQuickItem::state();
        state.disabled = !item()->isEnabled();
        return state;
    }

    // Qt Quick lists an action once for the role and again for a QML handler of it (the kit
    // buttons' Press); a reader would offer Press twice.
    QStringList actionNames() const override {
        QStringList names = QAccessibleQuickItem::actionNames();
        names.removeDuplicates();
        return names;
    }
};

// Asked before Qt Quick's own factory, which it stands in for on the controls a user acts on.
QAccessibleInterface *controlFactory(const QString &, QObject *object) {
    if (!object || !object->isQuickItemType())
        return nullptr;
    if (!object->inherits("QQuickAbstractButton") && !object->inherits("QQuickTextInput") &&
        !object->inherits("QQuickScrollBar"))
        return nullptr;
    auto *control = static_cast<QQuickItem *>(object);
    if (!QQuickItemPrivate::get(control)->isAccessible)
        return nullptr;
    return new ControlWithEnabledState(control);
}

} // namespace

namespace tolvane {

void reportDisabledControls() {
    // Factories are asked newest first; Qt Quick installed its own when it was loaded.
    QAccessible::installFactory(controlFactory);
}

} // namespace tolvane
