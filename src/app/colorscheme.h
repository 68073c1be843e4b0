// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QObject>
#include <QPalette>

class QDBusConnection;
class QDBusMessage;
class QDBusVariant;

namespace tolvane {

// The palettes Tolvane uses where the platform gives none that fits: a calm light one and a
// dark one, both with a blue accent.
QPalette tolvanePalette(bool dark);

// Keeps the application palette in step with the desktop's light or dark preference, as the
// settings portal publishes it (org.freedesktop.appearance color-scheme), for platforms whose
// own palette stays light when the desktop is dark. Starts once the session bus answers, and
// does nothing without one.
class ColorSchemeFollower : public QObject {
    Q_OBJECT

public:
    explicit ColorSchemeFollower(QObject *parent = nullptr);

private slots:
    void onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    enum class Reading { beforeFirstFrame, inPassing };
    // At start-up the first frame waits briefly for the scheme, so that it shows in the right
    // palette; a bus that answers later is read without holding up the window.
    void follow(const QDBusConnection &bus, Reading reading);
    void applyReply(const QDBusMessage &reply);
    void apply(uint scheme);

    QPalette m_platformPalette;
    bool m_overridden = false;
};

} // namespace tolvane
