#include <QFont>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QtQuickTest>

#include "app/startup.h"
#include "scenekit.h"

// The app's engine set-up plus SceneKit, which writes the sector images the tests repair.
class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable() {
        tolvane::prepareProcess();
        SceneKit::registerForQml();
        // The interface font size of common desktops, so layout checks see real widths.
        QFont font = QGuiApplication::font();
        font.setPointSizeF(11);
        QGuiApplication::setFont(font);
    }
    void qmlEngineAvailable(QQmlEngine *engine) { tolvane::prepareEngine(*engine); }
};

QUICK_TEST_MAIN_WITH_SETUP(tolvane_ui, Setup)

#include "quicktestmain.moc"
