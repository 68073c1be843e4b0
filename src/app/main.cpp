#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>

#include "app/startup.h"

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Tolvane"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tolvane.Tolvane"));
    tolvane::prepareProcess();

    QQmlApplicationEngine engine;
    tolvane::prepareEngine(engine);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Tolvane/app/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    return QGuiApplication::exec();
}
