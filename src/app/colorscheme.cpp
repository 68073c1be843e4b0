// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "app/colorscheme.h"

#include "app/sessionbus.h"

#include <QColor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QGuiApplication>

namespace tolvane {

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");
constexpr uint prefersDark = 1;
// Start-up waits this long at most for a portal that is slow to answer.
constexpr int portalTimeoutMs = 150;

// Judged by the window background alone: #1f1f22 has a lightness of about 0.13 and is dark,
// #f4f4f6 about 0.96 and is light.
bool isDark(const QPalette &palette) {
    return palette.color(QPalette::Window).lightnessF() < 0.5;
}

// The portal wraps the value in one or two variants, depending on its version.
uint unwrapScheme(QVariant value) {
    // Each pass takes off one wrapper, so a doubly wrapped 1 needs two passes and a bare number
    // none. A value that does not convert to a number comes out as 0.
    while (value.canConvert<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value.toUInt();
}

} // namespace

QPalette tolvanePalette(bool dark) {
    struct Roles {
        const char *window, *text, *base, *alternate, *button, *highlight, *placeholder;
    };
    const Roles roles =
        dark ? Roles{"#1f1f22", "#f2f2f4", "#2a2a2e", "#2f2f33", "#323236", "#3d84e5", "#8a8a90"}
             : Roles{"#f4f4f6", "#1d1d1f", "#ffffff", "#f7f7f9", "#fbfbfc", "#2f76db", "#9a9aa0"};
    QPalette palette;
    // Without a colour group, setColor() sets the active, inactive and disabled groups alike, so
    // disabled text gets the same colour as enabled text.
    const auto set = [&palette](QPalette::ColorRole role, const char *hex) {
        palette.setColor(role, QColor(QLatin1String(hex)));
    };
    set(QPalette::Window, roles.window);
    set(QPalette::WindowText, roles.text);
    set(QPalette::Base, roles.base);
    set(QPalette::AlternateBase, roles.alternate);
    set(QPalette::Text, roles.text);
    set(QPalette::Button, roles.button);
    set(QPalette::ButtonText, roles.text);
    set(QPalette::Highlight, roles.highlight);
    set(QPalette::HighlightedText, "#ffffff");
    set(QPalette::PlaceholderText, roles.placeholder);
    set(QPalette::ToolTipBase, roles.base);
    set(QPalette::ToolTipText, roles.text);
    return palette;
}

// The platform's palette is saved before apply() can replace it, as later choices are measured
// against it. While the session bus is still being probed, the scheme is read asynchronously once
// it answers; otherwise the constructor blocks on the read, so the palette is settled before it
// returns.
ColorSchemeFollower::ColorSchemeFollower(QObject *parent)
    : QObject(parent)
    , m_platformPalette(QGuiApplication::palette()) {
    SessionBus &sessionBus = SessionBus::instance();
    if (sessionBus.state() == SessionBus::State::probing)
        connect(&sessionBus, &SessionBus::answered, this,
                [this] { follow(SessionBus::connection(), Reading::inPassing); });
    else
        follow(SessionBus::connection(), Reading::beforeFirstFrame);
}

void ColorSchemeFollower::follow(const QDBusConnection &connection, Reading reading) {
    QDBusConnection bus = connection;
    // Without a session bus nothing is read or watched, and the platform's palette stays.
    if (!bus.isConnected())
        return;
    // Subscribed before the read, so a change made between the two is not missed. The slot is
    // named by its signature string, which has to match the declaration of onSettingChanged().
    bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"),
                this, SLOT(onSettingChanged(QString, QString, QDBusVariant)));
    QDBusMessage read = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface,
                                                       QStringLiteral("Read"));
    read << appearanceGroup << colorSchemeKey;
    if (reading == Reading::inPassing) {
        auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(read), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
            watcher->deleteLater();
            applyReply(watcher->reply());
        });
        return;
    }
    // On a timeout call() returns an error message, which applyReply() ignores.
    applyReply(bus.call(read, QDBus::Block, portalTimeoutMs));
}

// An error or an empty reply leaves the palette as it is; a later SettingChanged can still set it.
void ColorSchemeFollower::applyReply(const QDBusMessage &reply) {
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        apply(unwrapScheme(reply.arguments().constFirst()));
}

void ColorSchemeFollower::onSettingChanged(const QString &group, const QString &key,
                                           const QDBusVariant &value) {
    // The portal sends this signal for its other settings too, so both group and key must match.
    if (group == appearanceGroup && key == colorSchemeKey)
        apply(unwrapScheme(value.variant()));
}

// Only 1 asks for dark; every other number is taken as light. On a light platform, 1 installs the
// dark palette, and a following 2 matches the platform again and puts its own palette back. The
// comparison uses the saved palette, not the application's current one, which may be the override
// itself.
void ColorSchemeFollower::apply(uint scheme) {
    const bool wantsDark = scheme == prefersDark;
    if (wantsDark == isDark(m_platformPalette)) {
        // The platform already matches; give back its own palette if ours was in place.
        if (m_overridden)
            QGuiApplication::setPalette(m_platformPalette);
        m_overridden = false;
        return;
    }
    QGuiApplication::setPalette(tolvanePalette(wantsDark));
    m_overridden = true;
}

} // namespace tolvane
