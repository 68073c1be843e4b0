#include <QQmlEngine>
#include <QtQuickTest>

#include "app/startup.h"
#include "ripviewsupport.h"

// The shared app set-up plus the RipViewTest.Support helpers for the rip screen tests.
class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable() {
        tolvane::prepareProcess();
        qmlRegisterSingletonInstance("RipViewTest", 1, 0, "Support", &m_support);
    }
    void qmlEngineAvailable(QQmlEngine *engine) { tolvane::prepareEngine(*engine); }

private:
    RipViewSupport m_support;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_ripview, Setup)

#include "ripviewtestmain.moc"
