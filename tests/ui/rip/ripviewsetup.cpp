#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlEngine>

#include "quicktest.h"
#include "ripviewsupport.h"

// The RipViewTest.Support helpers for the rip screen tests.
void prepareQuickTest() {
    // A common desktop interface font, whose digits differ in width, as in the pictures.
    const QString family = QStringLiteral("Cantarell");
    if (QFontDatabase::hasFamily(family)) {
        QFont font(family);
        font.setPointSizeF(10.5);
        QGuiApplication::setFont(font);
    }
    auto *support = new RipViewSupport(qApp);
    support->catchOpenedFiles();
    qmlRegisterSingletonInstance("RipViewTest", 1, 0, "Support", support);
}
