#include "app/startup.h"

#include "scan/networkscanner.h"

#include <QQmlEngine>
#include <QQuickStyle>

void qml_register_types_Tolvane();

namespace tolvane {

void prepareProcess()
{
    // Basic keeps every control themable through our palette on every desktop.
    if (QQuickStyle::name().isEmpty())
        QQuickStyle::setStyle(QStringLiteral("Basic"));
    NetworkScanner::raiseOpenFileLimit();
}

void prepareEngine(QQmlEngine &engine)
{
    qml_register_types_Tolvane();
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
}

} // namespace tolvane
