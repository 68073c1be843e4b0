// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "app/startup.h"

#include "scan/networkscanner.h"
#include "ui/kit/accessiblestate.h"
#include "ui/kit/symbolimageprovider.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QTranslator>

void qml_register_types_Tolvane();

namespace {

const QString catalogueFolder = QStringLiteral(":/i18n");

// The application owns an installed translator; one that found no catalogue goes.
void installIfLoaded(QTranslator *translator, bool loaded) {
    if (loaded)
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

// The source texts are English but for their plural forms ("%n file(s)"), which the English
// catalogue spells out. Installed with every application object, it is the fallback beneath
// any other language, so a text missing from a catalogue reads in English.
// Loaded as a QML plugin, the library starts on whichever thread loads it (QML's loader
// thread); the translator, a child of the application, is made on the application's thread.
void installEnglishPlurals() {
    QCoreApplication *app = QCoreApplication::instance();
    QMetaObject::invokeMethod(app, [app] {
        auto *english = new QTranslator(app);
        installIfLoaded(english, english->load(QStringLiteral("tolvane_en"), catalogueFolder));
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installEnglishPlurals)

namespace tolvane {

bool loadTranslation(QTranslator &translator, const QLocale &locale) {
    const QString installed =
        QCoreApplication::applicationDirPath() + QStringLiteral("/" TOLVANE_TRANSLATIONS_FROM_BIN);
    const auto load = [&](const QString &folder) {
        return translator.load(locale, QStringLiteral("tolvane"), QStringLiteral("_"), folder);
    };
    return load(installed) || load(catalogueFolder);
}

void installTranslations(const QLocale &locale) {
    auto *qt = new QTranslator(QCoreApplication::instance());
    installIfLoaded(qt, qt->load(locale, QStringLiteral("qt"), QStringLiteral("_"),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    auto *tolvane = new QTranslator(QCoreApplication::instance());
    installIfLoaded(tolvane, loadTranslation(*tolvane, locale));
}

void prepareProcess() {
    // Basic keeps every control themable through our palette on every desktop.
    if (QQuickStyle::name().isEmpty())
        QQuickStyle::setStyle(QStringLiteral("Basic"));
    reportDisabledControls();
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
