#include "ripscenekit.h"

#include <QCoreApplication>
#include <QFile>
#include <QQmlEngine>

#include "rip/ripcontroller.h"

namespace {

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

void RipSceneKit::useSimulator() {
    const QString dir = makeFolder();
    QFile::link(QCoreApplication::applicationDirPath() + QStringLiteral("/sacd_extract_sim"),
                dir + QStringLiteral("/sacd_extract"));
    qputenv("TOLVANE_RESOURCE_DIR", dir.toLocal8Bit());
    qunsetenv("TOLVANE_SIM_SCRIPT");
}

void RipSceneKit::useScript(const QStringList &steps) {
    const QString path = makeFolder() + QStringLiteral("/script");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write((steps.join(u'\n') + u'\n').toUtf8());
    qputenv("TOLVANE_SIM_SCRIPT", path.toLocal8Bit());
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
    quint16 boundPort = quint16(port);
    for (const int host : hosts) {
        auto player = std::make_unique<QTcpServer>();
        if (!player->listen(QHostAddress(prefix + u'.' + QString::number(host)), boundPort))
            return false;
        boundPort = player->serverPort();
        m_players.push_back(std::move(player));
    }
    controller->networkScan()->setTarget([prefix] { return QStringList{prefix}; }, boundPort);
    return true;
}
