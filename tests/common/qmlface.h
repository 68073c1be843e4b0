// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QMetaProperty>
#include <QVariantMap>

// A value type as QML code sees it: its properties by name, nested value types as maps.
inline QVariantMap qmlFace(const QMetaObject &meta, const void *gadget) {
    QVariantMap face;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        QVariant value = property.readOnGadget(gadget);
        if (value.metaType().flags() & QMetaType::IsGadget)
            value = qmlFace(*value.metaType().metaObject(), value.constData());
        face.insert(QString::fromLatin1(property.name()), value);
    }
    return face;
}

template<typename Gadget> QVariantMap qmlFace(const Gadget &value) {
    return qmlFace(Gadget::staticMetaObject, &value);
}
