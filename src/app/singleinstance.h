// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QList>
#include <QObject>
#include <QUrl>
#include <QVariantMap>

#include <chrono>

namespace tolvane {

// One window per desktop login: the first instance owns org.tolvane.Tolvane on the session bus
// and answers org.freedesktop.Application at /org/tolvane/Tolvane; a later launch hands its
// files to it and ends.
class ApplicationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    using QObject::QObject;

    enum class Claim { owned, heldElsewhere, failed };
    // Serves the interface and asks for the name, waiting at most `bound` for the bus's answer;
    // heldElsewhere when another process has it.
    Claim claim(QDBusConnection bus, std::chrono::milliseconds bound);
    // The same for a bus that answered once the window was up: the answer is awaited without
    // holding up the window.
    void claimInPassing(QDBusConnection bus);

    // What a launcher passes along so that the window it raises may take the focus.
    static QVariantMap platformData();

public slots:
    Q_SCRIPTABLE void Activate(const QVariantMap &platformData);
    Q_SCRIPTABLE void Open(const QStringList &uris, const QVariantMap &platformData);
    // Tolvane declares no actions: naming one raises the window, as a launch would.
    Q_SCRIPTABLE void ActivateAction(const QString &actionName, const QVariantList &parameter,
                                     const QVariantMap &platformData);

signals:
    void activated();
    void openRequested(const QList<QUrl> &files);

private:
    Claim settleClaim(QDBusConnection bus, const QDBusMessage &reply);
    void takeActivationToken(const QVariantMap &platformData);
};

// Hands `files` (none: only raise the window) to the instance that owns the name, waiting at
// most `bound` for it to take them; false when it did not answer.
bool handOver(const QDBusConnection &bus, const QList<QUrl> &files,
              std::chrono::milliseconds bound);

// The same over a short connection of its own to the bus at `address`, for a launch that has
// no GUI yet: the process's session bus connection stays untouched. False when no instance
// owns the name, or it did not take them.
bool handOverToOwner(const QString &address, const QList<QUrl> &files,
                     std::chrono::milliseconds bound);

} // namespace tolvane
