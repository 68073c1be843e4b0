#include <QQmlEngine>
#include <QtQuickTest>

#include "app/startup.h"

// Gives every Qt Quick Test engine the same set-up as the app's.
class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable() { tolvane::prepareProcess(); }
    void qmlEngineAvailable(QQmlEngine *engine) { tolvane::prepareEngine(*engine); }
};

QUICK_TEST_MAIN_WITH_SETUP(tolvane_qml, Setup)

#include "quicktestmain.moc"
