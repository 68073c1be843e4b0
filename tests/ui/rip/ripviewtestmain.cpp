#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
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
        // A common desktop interface font, whose digits differ in width, as in the pictures.
        const QString family = QStringLiteral("Cantarell");
        if (QFontDatabase::hasFamily(family)) {
            QFont font(family);
            font.setPointSizeF(10.5);
            QGuiApplication::setFont(font);
        }
        qmlRegisterSingletonInstance("RipViewTest", 1, 0, "Support", &m_support);
    }
    void qmlEngineAvailable(QQmlEngine *engine) { tolvane::prepareEngine(*engine); }

private:
    RipViewSupport m_support;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_ripview, Setup)

#include "ripviewtestmain.moc"
