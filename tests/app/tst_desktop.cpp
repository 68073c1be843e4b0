// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

// Desktop notifications, the launcher's progress and the inhibition of sleep, on a private
// session bus with a fake notification service, a listener for the launcher signal, and a fake
// portal and logind that come and go.
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusUnixFileDescriptor>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include "app/desktopintegration.h"
#include "app/desktopnotifier.h"
#include "app/launcherentry.h"
#include "app/workinhibitor.h"
#include "common/folderopener.h"
#include "privatebus.h"
#include "simulatedextractor.h"

#include <fcntl.h>
#include <unistd.h>

using tolvane::DesktopNotifier;
using tolvane::LauncherEntry;
using tolvane::Notification;
using tolvane::WorkInhibitor;
using Kind = RipPhase::Kind;

namespace {

// A call that would wait for an answer takes the bus timeout (25 s); a send takes far less.
constexpr qint64 neverWaitsMs = 1000;

} // namespace

// Records Notify calls and answers them with fresh ids. It runs on the test's own thread, so
// a caller there that waited for the answer would hang until the bus timeout.
class FakeNotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    // The arguments of one Notify call as they came over the bus, without the expiry time, which
    // no test looks at.
    struct Call {
        QString appName;
        uint replacesId;
        QString appIcon, summary, body;
        QStringList actions;
        QVariantMap hints;
    };
    QList<Call> calls;
    // Leaves out "actions", so by default the server is one that shows no buttons; a test that
    // wants them adds the word before it makes its notifier.
    QStringList capabilities{QStringLiteral("body")};

public slots:
    QStringList GetCapabilities() { return capabilities; }
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon,
                const QString &summary, const QString &body, const QStringList &actions,
                const QVariantMap &hints, int expireTimeout) {
        Q_UNUSED(expireTimeout);
        calls.append({appName, replacesId, appIcon, summary, body, actions, hints});
        // The size is read after the append, so the first call gets 101 and the second 102. A call
        // that replaces a notice gets back the id it named: a third call replacing 102 returns
        // 102, not 103.
        return replacesId ? replacesId : 100 + calls.size();
    }
};

// One inhibition the fake portal granted: its request object, closed by the app to release it.
class FakePortalRequest : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")

public:
    // Set by Close and never reset; the object stays alive afterwards so that tests can still read
    // it.
    bool closed = false;

public slots:
    void Close() { closed = true; }
};

// The desktop portal's Inhibit; each grant is a request object of its own.
class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Inhibit")

public:
    // One granted inhibition. The request belongs to the portal as its child, so the pointer is
    // good as long as the portal that holds this record.
    struct Call {
        uint flags;
        QString reason;
        FakePortalRequest *request;
    };
    QList<Call> calls;

    // Also true when there were no calls at all, so the tests first wait for the number of calls
    // they expect.
    bool allClosed() const {
        return std::all_of(calls.cbegin(), calls.cend(),
                           [](const Call &call) { return call.request->closed; });
    }

public slots:
    QDBusObjectPath Inhibit(const QString &window, uint flags, const QVariantMap &options) {
        Q_UNUSED(window);
        auto *request = new FakePortalRequest;
        // Ties the request's life to the portal's: when offer deletes the portal, its requests go
        // too.
        request->setParent(this);
        // Numbered by the calls before this one, so the first request ends in /0 and the second in
        // /1, and no two share a path.
        const QString path =
            QStringLiteral("/org/freedesktop/portal/desktop/request/t/%1").arg(calls.size());
        // The request is on the bus before its path is returned, so a Close sent as soon as the
        // answer arrives finds it.
        QDBusConnection(QStringLiteral("service"))
            .registerObject(path, request, QDBusConnection::ExportAllSlots);
        calls.append({flags, options.value(QStringLiteral("reason")).toString(), request});
        return QDBusObjectPath(path);
    }
};

// logind's Manager.Inhibit: the lock is a pipe's write end, released when every copy of it is
// closed, which the read end then tells.
class FakeLogind : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public:
    // One lock that was handed out. The read end stays open here, owned by FakeLogind, to watch
    // what becomes of the write end.
    struct Call {
        QString what, who, why, mode;
        int readEnd;
    };
    QList<Call> calls;

    // Closes the read ends only; the write ends belong to whoever holds the lock.
    ~FakeLogind() override {
        for (const Call &call : calls)
            ::close(call.readEnd);
    }
    // Nobody writes to the pipe, so there are two outcomes. With a write end still open the
    // non-blocking read fails with -1 and this is false; once the last copy is closed it returns
    // 0, end of file, and this is true. Nothing is used up, so it can be polled repeatedly.
    static bool released(const Call &call) {
        char byte;
        return ::read(call.readEnd, &byte, 1) == 0;
    }
    // True for an empty list as well; callers check the number of calls first.
    bool allReleased() const { return std::all_of(calls.cbegin(), calls.cend(), released); }

public slots:
    QDBusUnixFileDescriptor Inhibit(const QString &what, const QString &who, const QString &why,
                                    const QString &mode) {
        int ends[2];
        // Without O_NONBLOCK a check on a held lock would hang in read. Without O_CLOEXEC a
        // program started meanwhile could inherit the write end and keep the lock looking held
        // after the app let go.
        if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
            return {};
        calls.append({what, who, why, mode, ends[0]});
        // The reply carries a copy; this one goes at once.
        const QDBusUnixFileDescriptor lock(ends[1]);
        ::close(ends[1]);
        return lock;
    }
};

// The file manager's ShowItems; it can be made to fail, as a missing one does.
class FakeFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    // One entry for each ShowItems call, with that call's URIs in the order given.
    QList<QStringList> shown;

public slots:
    void ShowItems(const QStringList &uris, const QString &startupId) {
        Q_UNUSED(startupId);
        shown.append(uris);
    }
};

// The app's desktop wiring around real controllers, with the simulator as the extractor.
struct WiredApp {
    WiredApp() {
        // The controllers are connected before a test starts any work on them, so the desktop part
        // sees each run from its beginning.
        desktop.setRipController(&rip);
        desktop.setFixController(&fix);
        rip.setOutputDir(extractor.path(QStringLiteral("out")));
    }

    // The order of these members matters twice. Destruction runs backwards, so desktop goes before
    // the controllers it was given, and the extractor, whose directory they write to, goes last.
    // The tests also unpack the struct by position, as extractor, rip, fix, desktop.
    SimulatedExtractor extractor;
    RipController rip;
    FixISOController fix;
    DesktopIntegration desktop;
};

// Records the launcher entry's Update signals.
class LauncherListener : public QObject {
    Q_OBJECT

public:
    struct Update {
        QString appUri;
        QVariantMap properties;
    };
    QList<Update> updates;

public slots:
    // Connected by its signature as text in initTestCase, so a change of name or parameters here
    // compiles but breaks that connection at run time.
    void record(const QString &appUri, const QVariantMap &properties) {
        updates.append({appUri, properties});
    }
};

// The fakes sit on a connection named "service", and the classes under test reach them through the
// private bus daemon. They live on the test's own thread, so they answer only while it turns its
// event loop. That is why results are awaited with the QTRY macros, and why a state can be checked
// before any answer can have come.
class DesktopTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void texts_data();
    void texts();
    void notifiesOnlyWhileTheWindowIsInactive();
    void notificationsOfOneTopicReplaceEachOther();
    void launcherShowsAndHidesProgress();
    void launcherUpdatesAtMostFiveTimesASecond();
    void withoutASessionBusNothingHappens();
    void ripQueueAndRepairTellTheDesktop();
    void inhibitsThroughPortalElseLogind_data();
    void inhibitsThroughPortalElseLogind();
    void aReleaseBeforeTheAnswerWithdrawsTheGrant();
    void ripQueueAndRepairKeepTheMachineAwake();
    void doneRipsTellWhatTheyWrote_data();
    void doneRipsTellWhatTheyWrote();
    void openFolderActionWhereTheServerShowsActions();
    void showsTheWrittenFilesElseFallsBack_data();
    void showsTheWrittenFilesElseFallsBack();

private:
    // Offers the fake portal and the fake logind on the private bus, or takes them away.
    void offer(bool portal, bool logind);
    // Stands in for the system bus but leads to the private one, where the fake logind is. Later
    // calls get the connection already opened under that name.
    QDBusConnection systemBus() const {
        return QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("system"));
    }

    // Fetches by name the connection that initTestCase opened; before that it would be an
    // unconnected one.
    QDBusConnection serviceBus() const { return QDBusConnection(QStringLiteral("service")); }

    PrivateSessionBus m_bus;
    FakeNotificationServer m_server;
    LauncherListener m_listener;
    // This and the logind below are null unless offer has put them up, and every call of offer
    // deletes or replaces them, so no pointer to one may be kept across it.
    FakePortal *m_portal = nullptr;
    FakeLogind *m_logind = nullptr;
    FakeFileManager m_fileManager;
    // Read by the notifiers through a lambda each time they ask, so a test can change it while a
    // notifier exists.
    bool m_windowActive = false;
};

void DesktopTest::initTestCase() {
    // Lets the signal spy store the topic that openFolderRequested carries.
    qRegisterMetaType<Notification::Topic>();
    if (!m_bus.start())
        QSKIP("dbus-daemon is not installed");
    QVERIFY(!m_bus.address().isEmpty());
    QDBusConnection bus = QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("service"));
    QVERIFY(bus.isConnected());
    QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &m_server,
                               QDBusConnection::ExportAllSlots));
    QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.Notifications")));
    // The app's own logind fallback goes to the private bus, never to the machine's.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_bus.address().toUtf8());
    // The empty service and path match any sender and any object path, so the listener hears the
    // signal wherever the launcher entry sends it from.
    QVERIFY(bus.connect(QString(), QString(), QStringLiteral("com.canonical.Unity.LauncherEntry"),
                        QStringLiteral("Update"), &m_listener, SLOT(record(QString, QVariantMap))));
}

void DesktopTest::init() {
    // Besides dropping old records this restarts the ids: the first notice of every test, and of
    // every data row, is 101 again.
    m_server.calls.clear();
    m_server.capabilities = {QStringLiteral("body")};
    m_listener.updates.clear();
    m_fileManager.shown.clear();
    m_windowActive = false;
    // Deletes the portal and logind of the test before, and their recorded calls with them.
    offer(false, false);
}

void DesktopTest::offer(bool portal, bool logind) {
    QDBusConnection bus = serviceBus();
    // Takes the fake by reference to its pointer, so one lambda sets either member. It always
    // clears away what is there first, so offering a fake that is already up gives a new one with
    // an empty list.
    const auto place = [&bus](bool wanted, auto *&fake, const QString &service,
                              const QString &path) {
        delete fake;
        fake = nullptr;
        bus.unregisterObject(path);
        bus.unregisterService(service);
        if (!wanted)
            return;
        // Dereferencing the pointer gives a reference type; stripped of that it names the class to
        // create, FakePortal or FakeLogind.
        fake = new std::remove_reference_t<decltype(*fake)>;
        // The object comes before the service name: once the name is on the bus a call may arrive,
        // and it has to find the object.
        QVERIFY(bus.registerObject(path, fake, QDBusConnection::ExportAllSlots));
        QVERIFY(bus.registerService(service));
    };
    place(portal, m_portal, QStringLiteral("org.freedesktop.portal.Desktop"),
          QStringLiteral("/org/freedesktop/portal/desktop"));
    place(logind, m_logind, QStringLiteral("org.freedesktop.login1"),
          QStringLiteral("/org/freedesktop/login1"));
}

void DesktopTest::texts_data() {
    QTest::addColumn<std::optional<Notification>>("notification");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("body");
    // The slash is there on purpose: an album title must reach the body whole, while the repaired
    // image's path below is cut down to disc.iso.
    const QString album = QStringLiteral("Kind of Blue / Live");
    QTest::newRow("rip done") << Notification::forRip(Kind::done, album)
                              << QStringLiteral("Rip finished") << album;
    QTest::newRow("rip failed") << Notification::forRip(Kind::failed, QStringLiteral("disc.iso"))
                                << QStringLiteral("Rip failed") << QStringLiteral("disc.iso");
    // The empty summary is how a row says that no notification is expected.
    QTest::newRow("rip cancelled")
        << Notification::forRip(Kind::cancelled, album) << QString() << QString();
    QTest::newRow("queue") << std::optional(
                                  Notification::forQueue(QStringLiteral("3 ripped, 1 failed")))
                           << QStringLiteral("Queue finished")
                           << QStringLiteral("3 ripped, 1 failed");
    QTest::newRow("repaired") << std::optional(Notification::forRepair(
                                     true, QStringLiteral("/tmp/out/disc.iso")))
                              << QStringLiteral("ISO repaired") << QStringLiteral("disc.iso");
    // An error text also has slashes but must not be cut like a path, so it is expected back word
    // for word.
    const QString error = QStringLiteral("Cannot read /tmp/in/disc.bin: permission denied");
    QTest::newRow("repair failed") << std::optional(Notification::forRepair(false, error))
                                   << QStringLiteral("ISO repair failed") << error;
}

void DesktopTest::texts() {
    QFETCH(std::optional<Notification>, notification);
    QFETCH(QString, summary);
    QFETCH(QString, body);
    // Ties the two together: a notification must exist exactly when the row names a summary.
    QCOMPARE(notification.has_value(), !summary.isEmpty());
    if (!notification)
        return;
    QCOMPARE(notification->summary, summary);
    QCOMPARE(notification->body, body);
}

void DesktopTest::notifiesOnlyWhileTheWindowIsInactive() {
    DesktopNotifier notifier([this] { return m_windowActive; });
    m_windowActive = true;
    // If this were sent it would be the first call recorded, and the check of the body further
    // down would find "Seen on screen" instead of the second title.
    notifier.ripEnded(Kind::done, QStringLiteral("Seen on screen"));
    m_windowActive = false;
    QElapsedTimer sending;
    sending.start();
    notifier.ripEnded(Kind::done, QStringLiteral("Kind of Blue"));
    // The fake server cannot answer before the event loop turns, so a notifier that waited for the
    // reply would be caught here.
    QCOMPARE_LT(sending.elapsed(), neverWaitsMs);

    // Calls on one connection arrive in order: had the first been sent, it would be here.
    QTRY_COMPARE(m_server.calls.size(), 1);
    const FakeNotificationServer::Call &call = m_server.calls.constFirst();
    QCOMPARE(call.appName, QStringLiteral("Tolvane"));
    QCOMPARE(call.appIcon, QStringLiteral("org.tolvane.Tolvane"));
    QCOMPARE(call.summary, QStringLiteral("Rip finished"));
    QCOMPARE(call.body, QStringLiteral("Kind of Blue"));
    QCOMPARE(call.hints.value(QStringLiteral("desktop-entry")),
             QStringLiteral("org.tolvane.Tolvane"));
}

void DesktopTest::notificationsOfOneTopicReplaceEachOther() {
    DesktopNotifier notifier([this] { return m_windowActive; });
    notifier.ripEnded(Kind::failed, QStringLiteral("first.iso"));
    QTRY_COMPARE(m_server.calls.size(), 1);
    // The desktop's answer carries the id to replace; its watcher goes once it is in.
    QTRY_VERIFY(notifier.findChildren<QDBusPendingCallWatcher *>().isEmpty());
    // A failed and a finished rip share a topic, so this one must replace the first; the queue's
    // notice has a topic of its own.
    notifier.ripEnded(Kind::done, QStringLiteral("second.iso"));
    notifier.queueEnded(QStringLiteral("1 ripped, 1 failed"));
    QTRY_COMPARE(m_server.calls.size(), 3);
    QCOMPARE(m_server.calls.at(0).replacesId, 0u);
    // The first call was answered with 100 + 1, the id the second rip notice has to name. The
    // queue notice names 0, which means it replaces nothing.
    QCOMPARE(m_server.calls.at(1).replacesId, 101u);
    QCOMPARE(m_server.calls.at(2).replacesId, 0u);
}

void DesktopTest::launcherShowsAndHidesProgress() {
    // Needs at least one update in the list, so it is used only after a wait for the expected
    // number.
    const auto last = [this] { return m_listener.updates.constLast().properties; };
    const QString visible = QStringLiteral("progress-visible");
    {
        LauncherEntry launcher;
        launcher.setProgress(0.25);
        QTRY_COMPARE(m_listener.updates.size(), 1);
        QCOMPARE(m_listener.updates.constFirst().appUri,
                 QStringLiteral("application://org.tolvane.Tolvane.desktop"));
        QCOMPARE(last().value(QStringLiteral("progress")).toDouble(), 0.25);
        QCOMPARE(last().value(visible), true);

        launcher.clear();
        QTRY_COMPARE(m_listener.updates.size(), 2);
        QCOMPARE(last().value(visible), false);

        // The next job shows at once, whatever the rate limit says.
        launcher.setProgress(-0.1);
        QTRY_COMPARE(m_listener.updates.size(), 3);
        QCOMPARE(last().value(QStringLiteral("progress")).toDouble(), 0.0);
        QCOMPARE(last().value(visible), true);
    }
    // The launcher was destroyed at the end of the block while its progress still showed, so the
    // fourth update is the destructor hiding it.
    QTRY_COMPARE(m_listener.updates.size(), 4);
    QCOMPARE(last().value(visible), false);
}

void DesktopTest::launcherUpdatesAtMostFiveTimesASecond() {
    LauncherEntry launcher;
    QElapsedTimer burst;
    burst.start();
    for (int percent = 0; percent <= 60; ++percent)
        launcher.setProgress(percent / 100.0);
    // All 61 values must go out within one interval of 200 ms. If the loop took longer, a second
    // update in the middle would be legitimate and the count below would prove nothing.
    QCOMPARE_LT(burst.elapsed(), 200);
    // The first value at once, the newest once the interval has passed, nothing in between.
    QTRY_COMPARE(m_listener.updates.size(), 2);
    // The burst ran from 0 to 60 percent, so the two updates carry 0.0 and 0.6, the first and the
    // newest value.
    QCOMPARE(m_listener.updates.at(0).properties.value(QStringLiteral("progress")).toDouble(), 0.0);
    QCOMPARE(m_listener.updates.at(1).properties.value(QStringLiteral("progress")).toDouble(), 0.6);

    // A change of less than 1 % is not worth an update.
    QTest::qWait(250);
    // Only 0.005 away from the 0.6 shown last. The wait before and the one after are both longer
    // than the interval, so the rate limit cannot be what keeps it back.
    launcher.setProgress(0.605);
    QTest::qWait(250);
    launcher.clear();
    QTRY_COMPARE(m_listener.updates.size(), 3);
    // That the third update is the hiding one shows that 0.605 was never sent.
    QCOMPARE(m_listener.updates.at(2).properties.value(QStringLiteral("progress-visible")), false);
}

void DesktopTest::withoutASessionBusNothingHappens() {
    // No socket exists at this path, so the connection fails and stays unconnected.
    const QDBusConnection noBus = QDBusConnection::connectToBus(
        QStringLiteral("unix:path=/nonexistent/tolvane-test-bus"), QStringLiteral("none"));
    QVERIFY(!noBus.isConnected());
    QElapsedTimer calls;
    calls.start();
    {
        // The window counts as inactive, so the notifier has no other reason to keep quiet than
        // the missing bus.
        DesktopNotifier notifier([] { return false; }, noBus);
        LauncherEntry launcher(noBus);
        notifier.ripEnded(Kind::done, QStringLiteral("Kind of Blue"));
        notifier.repairEnded(false, QStringLiteral("Cannot write"));
        launcher.setProgress(0.5);
        launcher.clear();
        // Leaves progress showing when the block ends, so the launcher's destructor also runs
        // without a bus, inside the measured time.
        launcher.setProgress(0.7);
    }
    QCOMPARE_LT(calls.elapsed(), neverWaitsMs);
    // Gives a message that reached the private bus after all the time to arrive before the lists
    // are checked.
    QTest::qWait(100);
    QVERIFY(m_server.calls.isEmpty());
    QVERIFY(m_listener.updates.isEmpty());
}

// The app's wiring, with real runs: a rip, a queue run and a repair each end in one
// notification, and a rip's progress shows on the launcher until it ends.
void DesktopTest::ripQueueAndRepairTellTheDesktop() {
    WiredApp app;
    auto &[extractor, rip, fix, desktop] = app;
    QVERIFY(extractor.isValid());
    qputenv("TOLVANE_SIM_SECONDS", "0.3");
    const QString image = extractor.makeFile(QStringLiteral("Album.iso"));
    QVERIFY(!image.isEmpty());
    rip.setInputPath(image);
    rip.start();
    // Waits longer than the usual five seconds, since this is a whole run of the extractor.
    QTRY_COMPARE_WITH_TIMEOUT(m_server.calls.size(), 1, 15000);
    QCOMPARE(m_server.calls[0].summary, QStringLiteral("Rip finished"));
    QVERIFY(!m_server.calls[0].body.isEmpty());
    // The notification and the launcher signal are awaited separately, with no order assumed
    // between them. The test for emptiness comes first because last() needs an element.
    QTRY_VERIFY(!m_listener.updates.isEmpty() &&
                m_listener.updates.last().properties.value(QStringLiteral("progress-visible")) ==
                    QVariant(false));
    QVERIFY(m_listener.updates.first().properties.value(QStringLiteral("progress-visible")) ==
            QVariant(true));

    // This file was never made, so the queue skips its only entry and still has to report its end,
    // in one notice.
    rip.queue()->add({extractor.path(QStringLiteral("missing.iso"))});
    rip.queue()->start();
    QTRY_COMPARE(m_server.calls.size(), 2);
    QCOMPARE(m_server.calls[1].summary, QStringLiteral("Queue finished"));
    QCOMPARE(m_server.calls[1].body, QStringLiteral("1 skipped"));
    qunsetenv("TOLVANE_SIM_SECONDS");

    // The input does not exist either, so the repair ends in failure without any image being
    // prepared.
    fix.setInputPath(extractor.path(QStringLiteral("missing.bin")));
    fix.setOutputPath(extractor.path(QStringLiteral("fixed.iso")));
    fix.start();
    QTRY_COMPARE(m_server.calls.size(), 3);
    QCOMPARE(m_server.calls[2].summary, QStringLiteral("ISO repair failed"));
}

void DesktopTest::inhibitsThroughPortalElseLogind_data() {
    QTest::addColumn<bool>("portal");
    QTest::addColumn<bool>("logind");
    // With both on offer the portal must win; logind gets its turn only in the second row, where
    // the portal is absent.
    QTest::newRow("portal") << true << true;
    QTest::newRow("logind only") << false << true;
    QTest::newRow("neither") << false << false;
}

void DesktopTest::inhibitsThroughPortalElseLogind() {
    QFETCH(bool, portal);
    QFETCH(bool, logind);
    offer(portal, logind);
    // Adds up both fakes, an absent one counting as zero, so a hold taken through the portal and
    // logind at once would show as two instead of one.
    const auto granted = [this] {
        return (m_portal ? m_portal->calls.size() : 0) + (m_logind ? m_logind->calls.size() : 0);
    };
    {
        WorkInhibitor inhibitor(QDBusConnection::sessionBus(), [this] { return systemBus(); });
        QElapsedTimer asking;
        asking.start();
        inhibitor.hold(QStringLiteral("Ripping Greatest Hits"));
        QCOMPARE_LT(asking.elapsed(), neverWaitsMs);
        if (!portal && !logind) {
            QTest::qWait(200);
            QCOMPARE(granted(), 0);
            // Returns from inside the block, so the inhibitor is also destroyed with nothing
            // granted.
            return;
        }
        QTRY_COMPARE(granted(), 1);
        if (portal) {
            // The flags must be exactly 12, both bits in the one call and no other.
            QCOMPARE(m_portal->calls[0].flags, 4u | 8u);
            QCOMPARE(m_portal->calls[0].reason, QStringLiteral("Ripping Greatest Hits"));
            // A Close sent too early would need a moment to arrive; without the wait the check
            // could pass before it did.
            QTest::qWait(100);
            QVERIFY(!m_portal->calls[0].request->closed);
        } else {
            const FakeLogind::Call &call = m_logind->calls[0];
            QCOMPARE(call.what, QStringLiteral("sleep:idle"));
            QCOMPARE(call.who, QStringLiteral("Tolvane"));
            QCOMPARE(call.why, QStringLiteral("Ripping Greatest Hits"));
            QCOMPARE(call.mode, QStringLiteral("block"));
            QTRY_VERIFY(!FakeLogind::released(call));
        }
        // A release and a new hold: the first grant ends, a second one holds.
        inhibitor.release();
        // Calls stay in the list after their release, so the total goes from one to two. The old
        // grant must end while the new one holds, although the two requests follow each other
        // directly.
        inhibitor.hold(QStringLiteral("Repairing an image"));
        QTRY_COMPARE(granted(), 2);
        if (portal) {
            QTRY_VERIFY(m_portal->calls[0].request->closed);
            QCOMPARE(m_portal->calls[1].reason, QStringLiteral("Repairing an image"));
        } else {
            // Polled, since the lock counts as released only when the last copy of the write end
            // is closed, which need not happen the moment the app lets go.
            QTRY_VERIFY(FakeLogind::released(m_logind->calls[0]));
            QTRY_VERIFY(!FakeLogind::released(m_logind->calls[1]));
        }
    }
    // At quit the inhibitor goes, and with it the hold.
    if (portal)
        QTRY_VERIFY(m_portal->allClosed());
    else
        QTRY_VERIFY(m_logind->allReleased());
}

void DesktopTest::aReleaseBeforeTheAnswerWithdrawsTheGrant() {
    offer(true, false);
    WorkInhibitor inhibitor(QDBusConnection::sessionBus(), [this] { return systemBus(); });
    inhibitor.hold(QStringLiteral("Ripping Greatest Hits"));
    // The event loop has not turned since hold, so the portal, on this same thread, cannot have
    // answered yet.
    inhibitor.release();
    // The request still reaches the portal and is granted; the inhibitor has to close it when the
    // answer comes in, or the machine would stay awake with nobody holding.
    QTRY_COMPARE(m_portal->calls.size(), 1);
    QTRY_VERIFY(m_portal->calls[0].request->closed);
}

// The app's wiring: a rip holds with its album's or file's name, a queue run with its number
// of discs, a repair with its own reason, each until its end, a failed one too.
void DesktopTest::ripQueueAndRepairKeepTheMachineAwake() {
    offer(true, false);
    WiredApp app;
    auto &[extractor, rip, fix, desktop] = app;
    QVERIFY(extractor.isValid());
    qputenv("TOLVANE_SIM_SECONDS", "0.3");
    const QString image = extractor.makeFile(QStringLiteral("Greatest Hits.iso"));
    rip.setInputPath(image);
    rip.start();
    QTRY_COMPARE(m_portal->calls.size(), 1);
    // With no album to name, the reason uses the file's name, extension included.
    QCOMPARE(m_portal->calls[0].reason, QStringLiteral("Ripping Greatest Hits.iso"));
    QTRY_VERIFY_WITH_TIMEOUT(!rip.isRunning(), 15000);
    QTRY_VERIFY(m_portal->allClosed());

    // The missing file counts in the reason too: the queue says 2 discs although one of them will
    // be skipped.
    rip.queue()->add({image, extractor.path(QStringLiteral("missing.iso"))});
    rip.queue()->start();
    QTRY_COMPARE(m_portal->calls.size(), 2);
    QCOMPARE(m_portal->calls[1].reason, QStringLiteral("Ripping a queue of 2 discs"));
    QTRY_VERIFY_WITH_TIMEOUT(!rip.queue()->running(), 15000);
    QTRY_VERIFY(m_portal->allClosed());
    // One call for the single rip and one for the queue. A third would mean that a disc in the
    // queue took a hold of its own.
    QCOMPARE(m_portal->calls.size(), 2);
    qunsetenv("TOLVANE_SIM_SECONDS");

    fix.setInputPath(extractor.path(QStringLiteral("missing.bin")));
    fix.setOutputPath(extractor.path(QStringLiteral("fixed.iso")));
    fix.start();
    QTRY_COMPARE(m_portal->calls.size(), 3);
    QCOMPARE(m_portal->calls[2].reason, QStringLiteral("Repairing an image"));
    // The input is missing, so this repair fails; its hold must end all the same.
    QTRY_VERIFY(!fix.isRunning());
    QTRY_VERIFY(m_portal->allClosed());
}

void DesktopTest::doneRipsTellWhatTheyWrote_data() {
    QTest::addColumn<std::optional<WrittenFiles>>("written");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<bool>("opensFolder");
    const QString track = QStringLiteral("/music/Title/01 - Intro.dsf");
    // The path is kept as encoded bytes, as file names are on disk, while the damaged and replaced
    // lists below take the text itself.
    const WrittenPath written{QFile::encodeName(track)};
    QTest::newRow("sound") << std::optional(WrittenFiles{2, 10, {written, written}, true})
                           << QStringLiteral("Rip finished") << true;
    QTest::newRow("one damaged") << std::optional(WrittenFiles{
                                        2, 10, {written}, true, {{track, QStringLiteral("short")}}})
                                 << QStringLiteral("Rip finished with 1 damaged file") << true;
    // Two entries give the plural "2 replaced files", where the row above has one damaged file and
    // the singular.
    WrittenFiles replaced{3, 10, {written}, true};
    replaced.replaced = {track, track};
    QTest::newRow("two replaced") << std::optional(replaced)
                                  << QStringLiteral("Rip finished with 2 replaced files") << true;
    // A finished rip with no written files keeps the plain summary, but there is no folder to
    // offer.
    QTest::newRow("nothing written")
        << std::optional(WrittenFiles{}) << QStringLiteral("Rip finished") << false;
}

void DesktopTest::doneRipsTellWhatTheyWrote() {
    QFETCH(std::optional<WrittenFiles>, written);
    QFETCH(QString, summary);
    QFETCH(bool, opensFolder);
    const std::optional<Notification> notification =
        Notification::forRip(Kind::done, QStringLiteral("Title"), written);
    QVERIFY(notification);
    QCOMPARE(notification->summary, summary);
    QCOMPARE(notification->body, QStringLiteral("Title"));
    QCOMPARE(notification->opensFolder, opensFolder);
}

// "Open folder" is offered only where the server shows actions, and choosing it on the last
// notice of a topic asks for that topic's folder.
void DesktopTest::openFolderActionWhereTheServerShowsActions() {
    {
        DesktopNotifier plain([] { return false; });
        // The notifier asks for the server's capabilities when it is made, and the watcher goes
        // once the answer is in. Sent before that, the notice could lack actions merely because
        // the answer was still on its way.
        QTRY_VERIFY(plain.findChildren<QDBusPendingCallWatcher *>().isEmpty());
        plain.queueEnded(QStringLiteral("2 ripped"));
        QTRY_COMPARE(m_server.calls.size(), 1);
        QVERIFY(m_server.calls[0].actions.isEmpty());
    }
    // Changed before the next notifier is made, as the one above has already had its answer.
    m_server.capabilities << QStringLiteral("actions");
    DesktopNotifier notifier([] { return false; });
    QSignalSpy opened(&notifier, &DesktopNotifier::openFolderRequested);
    QTRY_VERIFY(notifier.findChildren<QDBusPendingCallWatcher *>().isEmpty());
    notifier.repairEnded(false, QStringLiteral("Cannot write"));
    QTRY_COMPARE(m_server.calls.size(), 2);
    // A failed repair leaves nothing to open, so it offers no action even though this server shows
    // them.
    QVERIFY(m_server.calls[1].actions.isEmpty());
    QTRY_VERIFY(notifier.findChildren<QDBusPendingCallWatcher *>().isEmpty());
    // The next notice of the topic takes the place of the last, id 102.
    notifier.repairEnded(true, QStringLiteral("/tmp/out/disc.iso"));
    QTRY_COMPARE(m_server.calls.size(), 3);
    // Actions go over the bus as pairs, a key and then its label; the key is what ActionInvoked
    // sends back.
    QCOMPARE(m_server.calls[2].actions,
             (QStringList{QStringLiteral("open-folder"), QStringLiteral("Open folder")}));
    QTRY_VERIFY(notifier.findChildren<QDBusPendingCallWatcher *>().isEmpty());

    // Plays the user's click: the signal comes from the connection that owns the notification
    // service's name.
    const auto invoke = [this](uint id, const QString &action) {
        QDBusMessage signal = QDBusMessage::createSignal(
            QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("ActionInvoked"));
        signal << id << action;
        QVERIFY(serviceBus().send(signal));
    };
    // Of the three signals the first has an unknown id and the second another action. Only the
    // third matches in both, as the replaced notice kept id 102, so one request must come out.
    invoke(999, QStringLiteral("open-folder"));
    invoke(102, QStringLiteral("default"));
    invoke(102, QStringLiteral("open-folder"));
    QTRY_COMPARE(opened.size(), 1);
    QCOMPARE(opened[0][0].value<Notification::Topic>(), Notification::Topic::repair);
}

void DesktopTest::showsTheWrittenFilesElseFallsBack_data() {
    QTest::addColumn<bool>("fileManager");
    QTest::addColumn<QString>("fallback");
    QTest::addColumn<bool>("unanswered");
    // The fallback here is a program that always fails, so if the opener used it although the file
    // manager answered, a notice would appear and the last check would catch it.
    QTest::newRow("file manager") << true << QStringLiteral("false") << false;
    QTest::newRow("xdg-open") << false << QStringLiteral("true") << false;
    // The fallback starts but exits with an error; the next row's cannot be started at all. Both
    // must end in the same notice.
    QTest::newRow("xdg-open fails") << false << QStringLiteral("false") << true;
    QTest::newRow("no xdg-open") << false << QStringLiteral("/nonexistent/xdg-open") << true;
}

void DesktopTest::showsTheWrittenFilesElseFallsBack() {
    QFETCH(bool, fileManager);
    QFETCH(QString, fallback);
    QFETCH(bool, unanswered);
    QDBusConnection bus = serviceBus();
    const QString path = QStringLiteral("/org/freedesktop/FileManager1");
    const QString service = QStringLiteral("org.freedesktop.FileManager1");
    // In the other rows nobody owns the service name, so the call to the file manager fails and
    // the opener turns to the fallback.
    if (fileManager) {
        QVERIFY(bus.registerObject(path, &m_fileManager, QDBusConnection::ExportAllSlots));
        QVERIFY(bus.registerService(service));
    }
    // Runs on every way out from here, the early return and failed checks included, so the next
    // row does not find this row's file manager.
    const auto unregister = qScopeGuard([&] {
        bus.unregisterService(service);
        bus.unregisterObject(path);
    });
    FolderOpener opener;
    opener.setFallbackProgram(fallback);
    // Set up before show, so that a notice given at once is counted too.
    QSignalSpy said(&opener, &FolderOpener::noticeChanged);
    // The space, the umlaut and the # in the second file name all need escaping in a URI: they
    // become %20, %C3%BC (the two UTF-8 bytes) and %23. A bare # would cut the path off there.
    const QString folder = QStringLiteral("/music/Title ü");
    opener.show({folder + QStringLiteral("/01.dsf"), folder + QStringLiteral("/02 #.dsf")}, folder);
    if (unanswered) {
        // The notice shows the folder as a plain path, not in the escaped form sent to a file
        // manager.
        QTRY_COMPARE(opener.notice(),
                     QStringLiteral("No file manager answered; the files are in ") + folder);
        return;
    }
    if (fileManager) {
        QTRY_COMPARE(m_fileManager.shown.size(), 1);
        QCOMPARE(m_fileManager.shown[0],
                 (QStringList{QStringLiteral("file:///music/Title%20%C3%BC/01.dsf"),
                              QStringLiteral("file:///music/Title%20%C3%BC/02%20%23.dsf")}));
    }
    // A notice from a failed fallback would come late, after its program has ended, so silence is
    // checked only after a pause.
    QTest::qWait(300);
    QCOMPARE(said.size(), 0);
}

// Runs without a GUI application and so without a display; whether the window is active is only
// ever a flag or a lambda here.
QTEST_GUILESS_MAIN(DesktopTest)

#include "tst_desktop.moc"
