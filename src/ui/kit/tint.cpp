// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "ui/kit/tint.h"

#include <QMetaEnum>

namespace Tint {

QString name(Role role) {
    if (role == Role::none)
        return {};
    return QString::fromLatin1(QMetaEnum::fromType<Role>().valueToKey(int(role)));
}

} // namespace Tint
