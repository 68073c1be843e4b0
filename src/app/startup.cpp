#include "app/startup.h"

#include "scan/networkscanner.h"
#include "ui/kit/symbolimageprovider.h"

#include <QQmlEngine>
#include <QQuickStyle>

void qml_register_types_Tolvane();

namespace tolvane {

void prepareProcess() {
    // Basic keeps every control themable through our palette on every desktop.
    if (QQuickStyle::name().isEmpty())
        QQuickStyle::setStyle(QStringLiteral("Basic"));
    NetworkScanner::raiseOpenFileLimit();
}

void prepareEngine(QQmlEngine &engine) {
    // Types register once per process; every engine (tests make several) shares them.
    static const bool registered = (qml_register_types_Tolvane(), true);
    Q_UNUSED(registered);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The engine takes ownership of the provider.
    engine.addImageProvider(QStringLiteral("symbol"), new SymbolImageProvider);
}

} // namespace tolvane
