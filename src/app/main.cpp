// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QTimer>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>

#include <sys/wait.h>
#include <unistd.h>

#include "app/colorscheme.h"
#include "app/filehandover.h"
#include "app/quitsignals.h"
#include "app/renderer.h"
#include "app/sessionbus.h"
#include "app/singleinstance.h"
#include "app/startup.h"
#include "app/tolvaneapp.h"
#include "rip/queuestore.h"

using namespace std::chrono_literals;

namespace {

// Start-up waits for the session bus before any window exists, until the bus has been silent
// this long: a live bus answers each step of the connection in a few milliseconds, even on a
// loaded machine, a deaf one never. A bus that keeps talking without a whole connection is
// waited for no longer than the second bound; a later answer is still taken up.
constexpr auto busSilenceBound = 100ms;
constexpr auto busAnswerBound = 1000ms;
// How long a second launch waits for the first to take its files before it opens them itself.
constexpr auto handOverBound = 2000ms;

// With TOLVANE_REPORT_FIRST_FRAME set, the app writes "tolvane: first frame" to stderr when
// its window has shown its first frame and quits a few seconds later: the start-up benchmark
// times this line and reads the idle memory in between.
void reportFirstFrame(QQuickWindow *window) {
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [] {
            std::fputs("tolvane: first frame\n", stderr);
            std::fflush(stderr);
            QTimer::singleShot(4000, qApp, &QCoreApplication::quit);
        },
        Qt::SingleShotConnection);
}

void describeOptions(QCommandLineParser &parser) {
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "Rips Super Audio CDs with sacd_extract."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("files"),
        QCoreApplication::translate("main", "ISO images to open: one becomes the source, "
                                            "several join the queue."),
        QStringLiteral("[files…]"));
}

void nameApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("Tolvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TOLVANE_VERSION));
}

// --help and --version answer before any display is opened, so they work without one. Only
// then is an application object made before the GUI's: one made and dropped before it keeps
// the accessibility bridge from ever announcing the window.
void answerInformationOptions(int argc, char *argv[]) {
    const QList<QByteArrayView> informationOptions{"-h",         "--help", "-?",
                                                   "--help-all", "-v",     "--version"};
    bool asked = false;
    for (int i = 1; i < argc; ++i)
        asked = asked || informationOptions.contains(QByteArrayView(argv[i]));
    if (!asked)
        return;
    QCoreApplication reader(argc, argv);
    nameApplication();
    tolvane::installTranslations(QLocale::system());
    QCommandLineParser parser;
    describeOptions(parser);
    parser.process(reader);
}

// The files named on the command line, as the desktop passes them (Exec=tolvane %F). An
// unknown option ends the process here, as Qt's parser does; Qt's own options (-platform…)
// are gone by now, from argv too, whose bytes keep a name that is not valid UTF-8 intact.
QList<QUrl> launchFiles(const QCommandLineParser &parser, int argc, char *argv[]) {
    QHash<QString, QByteArray> rawArguments;
    for (int i = 1; i < argc; ++i)
        rawArguments.insert(QString::fromLocal8Bit(argv[i]), QByteArray(argv[i]));
    const QByteArray currentFolder = QFile::encodeName(QDir::currentPath());
    QList<QUrl> files;
    for (const QString &argument : parser.positionalArguments())
        files << commandLineUrl(rawArguments.value(argument, argument.toUtf8()), currentFolder);
    return files;
}

bool waitForChild(pid_t child, int &status) {
    pid_t waited = -1;
    do {
        waited = ::waitpid(child, &status, 0);
    } while (waited < 0 && errno == EINTR);
    return waited == child;
}

QList<QUrl> launchFiles(const QGuiApplication &app, int argc, char *argv[]) {
    QCommandLineParser parser;
    describeOptions(parser);
    parser.process(app);
    return launchFiles(parser, argc, argv);
}

// How a launch's look at the bus ended, as the exit status of the process that looked.
enum class EarlyLaunch { handedOver, busAnswers, busSilent };

EarlyLaunch tryHandOver(int argc, char *argv[]) {
    const QCoreApplication core(argc, argv);
    QCommandLineParser parser;
    describeOptions(parser);
    // An option only the GUI knows (-platform…) is left to the GUI's start.
    if (!parser.parse(QCoreApplication::arguments()))
        return EarlyLaunch::busAnswers;
    tolvane::SessionBus bus;
    bus.probe();
    if (!bus.waitForAnswer(busSilenceBound, QDeadlineTimer(busAnswerBound)))
        return EarlyLaunch::busSilent;
    return tolvane::handOverToOwner(tolvane::sessionBusAddressList(),
                                    launchFiles(parser, argc, argv), handOverBound)
               ? EarlyLaunch::handedOver
               : EarlyLaunch::busAnswers;
}

// A second launch hands its files to the window that has the name and ends before it makes
// anything of a GUI: no display, no fonts, no QML. Everything else (no window has the name, no
// bus answers) is left to the GUI's start, which then need not wait for a silent bus again.
// The look runs in a child process: an application object made and dropped before the GUI's
// would keep the accessibility bridge from ever announcing the window.
EarlyLaunch handOverWithoutGui(int argc, char *argv[]) {
    // A SIGCHLD that Tolvane was started with ignored would take the child's answer away.
    struct sigaction defaultAction {};
    defaultAction.sa_handler = SIG_DFL;
    struct sigaction inherited {};
    ::sigaction(SIGCHLD, &defaultAction, &inherited);
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(int(tryHandOver(argc, argv)));
    int status = 0;
    const bool answered = child > 0 && waitForChild(child, status) && WIFEXITED(status);
    ::sigaction(SIGCHLD, &inherited, nullptr);
    if (!answered)
        return EarlyLaunch::busAnswers;
    switch (WEXITSTATUS(status)) {
    case int(EarlyLaunch::handedOver):
        return EarlyLaunch::handedOver;
    case int(EarlyLaunch::busSilent):
        return EarlyLaunch::busSilent;
    default:
        return EarlyLaunch::busAnswers;
    }
}

// Files go to the window as a drop on the rip screen; a hand-over also raises it.
void connectApp(TolvaneApp *app, tolvane::ApplicationService &service) {
    QObject::connect(&service, &tolvane::ApplicationService::openRequested, app, &TolvaneApp::open);
    QObject::connect(&service, &tolvane::ApplicationService::activated, app, &TolvaneApp::raise);
}

} // namespace

int main(int argc, char *argv[]) {
    answerInformationOptions(argc, argv);
    const EarlyLaunch early = handOverWithoutGui(argc, argv);
    if (early == EarlyLaunch::handedOver)
        return 0;
    QGuiApplication app(argc, argv);
    nameApplication();
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tolvane.Tolvane"));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/tolvane/org.tolvane.Tolvane.svg")));
    tolvane::installTranslations(QLocale::system());
    const QList<QUrl> files = launchFiles(app, argc, argv);

    // One window per login, decided before any window exists: with an answering bus a launch
    // whose name is taken hands its files to the window that has it and ends; one that cannot
    // hand them over, or finds no bus that answers, opens them in a window of its own.
    tolvane::SessionBus &bus = tolvane::SessionBus::instance();
    bus.probe();
    // The window's QML is read and compiled meanwhile, on the engine's loader thread; the window
    // itself is made only once the decision is taken. Its load then waits for that compilation
    // without running the event loop, so no hand-over is taken before the window is wired.
    tolvane::prepareProcess();
    tolvane::chooseRenderer();
    QQmlApplicationEngine engine;
    tolvane::prepareEngine(engine);
    const QUrl windowUrl(QStringLiteral("qrc:/qt/qml/Tolvane/app/Main.qml"));
    const QQmlComponent compilation(&engine, windowUrl, QQmlComponent::Asynchronous);
    tolvane::ApplicationService service;
    if (early == EarlyLaunch::busAnswers &&
        bus.waitForAnswer(busSilenceBound, QDeadlineTimer(busAnswerBound))) {
        const QDBusConnection connection = tolvane::SessionBus::connection();
        if (service.claim(connection, handOverBound) ==
                tolvane::ApplicationService::Claim::heldElsewhere &&
            tolvane::handOver(connection, files, handOverBound))
            return 0;
    } else {
        // A bus that answers late still gets this window's name, for later launches.
        QObject::connect(&bus, &tolvane::SessionBus::answered, &service,
                         [&service] { service.claimInPassing(tolvane::SessionBus::connection()); });
    }

    tolvane::ColorSchemeFollower colorScheme;
    engine.setInitialProperties(
        {{QStringLiteral("visible"), false}, {QStringLiteral("queueFile"), defaultQueueFile()}});
    engine.load(windowUrl);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    auto *appObject = window ? window->property("app").value<TolvaneApp *>() : nullptr;
    if (!appObject)
        return 1;
    connectApp(appObject, service);
    // A logout or a closed terminal ends the app as Stop and Quit does, without asking.
    tolvane::QuitSignals quitSignals;
    QObject::connect(&quitSignals, &tolvane::QuitSignals::received, appObject,
                     &TolvaneApp::quitWhenStopped);
    if (qEnvironmentVariableIsSet("TOLVANE_REPORT_FIRST_FRAME"))
        reportFirstFrame(window);
    window->show();
    if (!files.isEmpty())
        emit service.openRequested(files);
    return QGuiApplication::exec();
}
