// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QObject>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <vector>

#include "loopbackplayers.h"
#include "simulatedextractor.h"

class RipController;

// The singleton RipSceneKit of the module Tolvane.Scenes, for the rip screen scenes: the
// extractor simulator in place (optionally playing a script), disc description files it lists,
// and players on loopback for a network scan.
class RipSceneKit : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Points the app at the simulator built beside this tool, in demo mode.
    Q_INVOKABLE void useSimulator();
    // Leaves the app without an extractor: the simulator gone, PATH only the system's folders.
    Q_INVOKABLE void hideExtractor();
    // Makes the simulator play these script steps from now on.
    Q_INVOKABLE void useScript(const QStringList &steps);
    // Makes the simulator play its demo from now on, a rip taking this many seconds.
    Q_INVOKABLE void useDemo(double ripSeconds);
    // Makes the demo rips cut the end off their file of this number (from 1), as a full disk
    // would; 0 cuts none.
    Q_INVOKABLE void damageFile(int number);
    // Makes the controller's clock run this many times as fast as real time, so a rip of
    // minutes has a time left and a silence a hint within a moment.
    Q_INVOKABLE void paceClock(RipController *controller, double rate);
    // A disc image the simulator lists with these lines; returns its path.
    Q_INVOKABLE QString makeDisc(const QString &name, const QStringList &listing);
    // A fresh empty folder, for rip output that nobody looks at.
    Q_INVOKABLE QString makeFolder();
    // A folder under a scratch home that ~ names from now on, for rip output a picture shows
    // as a user's while the settings stay locked; returns it as "~/relative".
    Q_INVOKABLE QString homeFolder(const QString &relative);
    // An empty file under the scratch home of homeFolder(), as a user's file already there;
    // returns it as "~/relative".
    Q_INVOKABLE QString homeFile(const QString &relative);
    // Listeners on the given host numbers of a loopback /24 prefix, all at one port (any free
    // one for port 0), and the controller's scans aimed there.
    Q_INVOKABLE bool startPlayers(RipController *controller, const QString &prefix,
                                  const QList<int> &hosts, int port);

private:
    std::vector<std::unique_ptr<QTemporaryDir>> m_dirs;
    std::optional<SimulatedExtractor> m_extractor;
    LoopbackListeners m_players;
};
