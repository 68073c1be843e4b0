// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "ripscenekit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QQmlEngine>

#include "rip/ripcontroller.h"
#include "ripclock.h"

namespace {

// Prepares what a rip scene needs before it rips: scratch folders, disc descriptions, loopback
// players and the extractor simulator. The demo's length, file size and damage travel as
// environment variables of this process, so they must be set before a rip starts, and they last
// from scene to scene until changed. The scratch folders are deleted with the kit.
void registerRipSceneKit() {
    qmlRegisterSingletonType<RipSceneKit>(
        "Tolvane.Scenes", 1, 0, "RipSceneKit",
        [](QQmlEngine *, QJSEngine *) { return new RipSceneKit; });
}

} // namespace

// Registered as the application starts, beside the tool's own SceneKit.
Q_COREAPP_STARTUP_FUNCTION(registerRipSceneKit)

QString RipSceneKit::makeFolder() {
    m_dirs.push_back(std::make_unique<QTemporaryDir>());
    return m_dirs.back()->path();
}

QString RipSceneKit::homeFolder(const QString &relative) {
    const QString home = makeFolder();
    // QDir::homePath() reads HOME, so homeFile() follows the latest call here, and an earlier "~/"
    // path then points into the new home.
    qputenv("HOME", QFile::encodeName(home));
    QDir(home).mkpath(relative);
    return QStringLiteral("~/") + relative;
}

QString RipSceneKit::homeFile(const QString &relative) {
    // Opening creates the file, and the temporary QFile closes it at once. Parent folders are not
    // made, so homeFolder() must come first.
    QFile(QDir::homePath() + u'/' + relative).open(QIODevice::WriteOnly);
    return QStringLiteral("~/") + relative;
}

void RipSceneKit::useSimulator() {
    m_extractor.emplace();
    // A rip's files as large as real ones, so the written sizes read as a user would see them.
    qputenv("TOLVANE_SIM_FILE_BYTES", QByteArray::number(187'654'321));
    // Clears a damage number left by an earlier scene.
    damageFile(0);
}

void RipSceneKit::hideExtractor() {
    m_extractor.reset();
    qunsetenv("TOLVANE_RESOURCE_DIR");
    qputenv("PATH", "/usr/local/bin:/usr/bin:/bin");
}

void RipSceneKit::useScript(const QStringList &steps) {
    if (m_extractor)
        m_extractor->useScript(steps);
}

void RipSceneKit::useDemo(double ripSeconds) {
    if (m_extractor)
        m_extractor->clearScript();
    // The demo prints five progress lines per file, so 10 seconds over two files is one line a
    // second. It refuses values outside 0 to 3600.
    qputenv("TOLVANE_SIM_SECONDS", QByteArray::number(ripSeconds));
}

void RipSceneKit::damageFile(int number) {
    if (number > 0)
        qputenv("TOLVANE_SIM_DAMAGE", QByteArray::number(number));
    else
        qunsetenv("TOLVANE_SIM_DAMAGE");
}

void RipSceneKit::paceClock(RipController *controller, double rate) {
    paceRipClock(controller, rate);
}

QString RipSceneKit::makeDisc(const QString &name, const QStringList &listing) {
    const QString path = makeFolder() + u'/' + name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write((QStringLiteral("#tolvane-sim-disc\n") + listing.join(u'\n') + u'\n').toUtf8());
    return path;
}

bool RipSceneKit::startPlayers(RipController *controller, const QString &prefix,
                               const QList<int> &hosts, int port) {
    const quint16 boundPort = m_players.listenOnHosts(prefix, hosts, quint16(port));
    if (boundPort == 0)
        return false;
    // Aims at the bound port because a requested port of 0 means any free one.
    controller->networkScan()->setTarget([prefix] { return QStringList{prefix}; }, boundPort);
    return true;
}
