// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

// Renders scenes of the Tolvane window offscreen into PNG files, in a light or a dark palette.
//
//   tolvane_screenshot --palette light|dark --out DIR [--size WxH] [--language de]
//                      [--font FAMILY:POINTS] SCENE.qml...
//
// Scene contract. A scene is a QML file in tools/screenshot/scenes/, named <screen>-<state>.qml;
// the picture is written to DIR/<screen>-<state>-<palette>.png, or with a language other than
// English to DIR/<screen>-<state>-<language>-<palette>.png. Its root object declares
//   required property var window          // the app window of Main.qml, shown and sized
//   required property var ripController   // the window's one RipController
//   required property var fixController   // the window's one FixISOController
//   property bool ready                   // true once the window shows the state to capture
// and puts the window and the controllers into the state it shows (select a section with
// window.selection = "rip" / "fixISO", set paths, start runs...). `ready` may be true at once
// or become true later, after a run has finished; the tool waits up to 20 s, lets the window
// render for `settleMs` (optional, default 700), then grabs it. With `settleMs: 0` the window
// is grabbed the moment `ready` turns true, before any later event lands: for pictures of a
// run part-way through. Every scene gets a fresh window and fresh controllers; the rip
// controller looks for the extractor again once the scene is set up. Scenes may
// `import Tolvane.Scenes` for SceneKit: sector images, empty files and temporary paths.
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlProperty>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

#include "app/colorscheme.h"
#include "app/renderer.h"
#include "app/startup.h"
#include "picturefont.h"
#include "rip/ripcontroller.h"
#include "scenekit.h"

namespace {

// Runs the event loop until `done` holds or `timeoutMs` passed; returns whether it holds.
template<typename Condition> bool waitFor(Condition done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// Grabs the window when a scene's `ready` turns true, within that change.
class ImmediateGrab : public QObject {
    Q_OBJECT

public:
    explicit ImmediateGrab(QQuickWindow *window)
        : m_window(window) {}
    QImage image;

public slots:
    void grab() {
        if (image.isNull())
            image = m_window->grabWindow();
    }

private:
    QQuickWindow *m_window;
};

bool renderScene(const QString &scenePath, const QString &outPath, const QSize &size) {
    QQmlApplicationEngine engine;
    tolvane::prepareEngine(engine);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Tolvane/app/Main.qml")));
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return false;
    window->resize(size);
    bool swapped = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&swapped] { swapped = true; });
    waitFor([&] { return swapped; }, 5000);

    QQmlComponent component(&engine, QUrl::fromLocalFile(scenePath));
    QObject *scene = component.createWithInitialProperties(
        {{QStringLiteral("window"), QVariant::fromValue<QObject *>(window)},
         {QStringLiteral("ripController"), window->property("ripController")},
         {QStringLiteral("fixController"), window->property("fixController")}});
    if (!scene) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return false;
    }
    // The scene put an extractor in place, or took it away, after the window first looked.
    window->property("ripController")
        .value<RipController *>()
        ->sourceCheck()
        ->extractor()
        ->refresh();
    const QVariant settleSetting = scene->property("settleMs");
    const int settleMs = settleSetting.isValid() ? settleSetting.toInt() : 700;
    ImmediateGrab immediate(window);
    if (settleMs == 0)
        QQmlProperty(scene, QStringLiteral("ready")).connectNotifySignal(&immediate, SLOT(grab()));
    if (!waitFor([&] { return scene->property("ready").toBool(); }, 20000)) {
        std::fprintf(stderr, "%s: never became ready\n", qPrintable(scenePath));
        return false;
    }
    QImage image = immediate.image;
    if (image.isNull()) {
        // Let animations settle and the last frame reach the window.
        QElapsedTimer settle;
        settle.start();
        waitFor([&] { return settle.elapsed() > settleMs; }, settleMs + 2000);
        image = window->grabWindow();
    }
    delete scene;
    return image.save(outPath);
}

} // namespace

int main(int argc, char *argv[]) {
    // Offscreen unless told otherwise: on a display (xcb), the window may draw with OpenGL.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("palette"), QStringLiteral("light or dark"),
                      QStringLiteral("name"), QStringLiteral("light")});
    parser.addOption({QStringLiteral("out"), QStringLiteral("Output folder"), QStringLiteral("dir"),
                      QStringLiteral(".")});
    parser.addOption({QStringLiteral("size"), QStringLiteral("Window size in points"),
                      QStringLiteral("WxH"), QStringLiteral("1040x760")});
    parser.addOption({QStringLiteral("language"), QStringLiteral("Language of the texts"),
                      QStringLiteral("code"), QStringLiteral("en")});
    parser.addOption({QStringLiteral("font"),
                      QStringLiteral("Interface font instead of the pictures' own, as a desktop "
                                     "hands it over"),
                      QStringLiteral("family:points")});
    parser.addPositionalArgument(QStringLiteral("scenes"), QStringLiteral("Scene QML files"));
    parser.process(app);

    // A typical desktop's interface font, so pictures look as on a user's machine.
    usePictureFont();
    if (parser.isSet(QStringLiteral("font"))) {
        const QStringList font = parser.value(QStringLiteral("font")).split(QLatin1Char(':'));
        QFont desktopFont(font.value(0));
        desktopFont.setPointSizeF(font.value(1).toDouble());
        QGuiApplication::setFont(desktopFont);
    }

    const QString paletteName = parser.value(QStringLiteral("palette"));
    QGuiApplication::setPalette(tolvane::tolvanePalette(paletteName == QLatin1String("dark")));
    const QString language = parser.value(QStringLiteral("language"));
    tolvane::installTranslations(QLocale(language));
    tolvane::prepareProcess();
    tolvane::chooseRenderer();
    SceneKit::registerForQml();

    const QStringList sizeParts = parser.value(QStringLiteral("size")).split(QLatin1Char('x'));
    const QSize size(sizeParts.value(0).toInt(), sizeParts.value(1).toInt());
    const QDir out(parser.value(QStringLiteral("out")));
    int failures = 0;
    for (const QString &scene : parser.positionalArguments()) {
        const QString name = QFileInfo(scene).completeBaseName();
        const QString languagePart =
            language == QLatin1String("en") ? QString() : language + QLatin1Char('-');
        const QString outPath = out.filePath(name + QLatin1Char('-') + languagePart + paletteName +
                                             QStringLiteral(".png"));
        const bool rendered = renderScene(QFileInfo(scene).absoluteFilePath(), outPath, size);
        std::printf("%s %s\n", rendered ? "wrote" : "FAILED", qPrintable(outPath));
        failures += !rendered;
    }
    return failures == 0 ? 0 : 1;
}

#include "main.moc"
