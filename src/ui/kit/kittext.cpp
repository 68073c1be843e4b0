// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "ui/kit/kittext.h"

#include <algorithm>
#include <cmath>

namespace tolvane {

QString percentText(double fraction) {
    const double clamped = std::isnan(fraction) ? 0.0 : std::clamp(fraction, 0.0, 1.0);
    // Rounded to millionths first: 0.29 * 100 is 28.999… in binary and must still read 29.
    const qint64 millionths = std::llround(clamped * 1e6);
    return QString::number(millionths / 10000) % u'%';
}

} // namespace tolvane

QString KitText::percentText(double fraction) const {
    return tolvane::percentText(fraction);
}
