#include <QFont>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QtQuickTest>

#include "app/colorscheme.h"
#include "app/startup.h"
#include "scenekit.h"

// Switches the application between Tolvane's light and dark palettes.
class Palettes : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE void use(bool dark) { QGuiApplication::setPalette(tolvane::tolvanePalette(dark)); }
};

// The app's engine set-up plus SceneKit, which writes the sector images the tests repair.
class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable() {
        tolvane::prepareProcess();
        SceneKit::registerForQml();
        qmlRegisterSingletonInstance("Tolvane.Test", 1, 0, "Palettes", &m_palettes);
        // The interface font size of common desktops, so layout checks see real widths.
        QFont font = QGuiApplication::font();
        font.setPointSizeF(11);
        QGuiApplication::setFont(font);
    }
    void qmlEngineAvailable(QQmlEngine *engine) { tolvane::prepareEngine(*engine); }

private:
    Palettes m_palettes;
};

QUICK_TEST_MAIN_WITH_SETUP(tolvane_ui, Setup)

#include "screensetup.moc"
