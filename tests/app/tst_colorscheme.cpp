// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

// The app follows the desktop's dark or light preference from a settings portal, here a fake
// one on a private session bus of our own.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QTest>
#include <QThread>

#include "app/colorscheme.h"
#include "privatebus.h"

namespace {

// The names a desktop's real settings portal goes by; initTestCase registers the fake under them
// on the private bus, and announce sends its signal from the same path.
const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");

// Reads the application palette, which the follower changes; a window colour with lightness below
// 0.5 counts as dark.
bool paletteIsDark() {
    return QGuiApplication::palette().color(QPalette::Window).lightnessF() < 0.5;
}

} // namespace

// Answers Read for the appearance color scheme, as the portal does.
class FakeSettingsPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    // Changed through setScheme on the portal's own thread, where Read also runs, so it needs no
    // lock.
    uint scheme = 0;

public slots:
    QDBusVariant Read(const QString &group, const QString &key) {
        Q_UNUSED(group);
        Q_UNUSED(key);
        // The value travels as a variant inside a variant: the return type gives the outer one,
        // the wrapped scheme the inner.
        return QDBusVariant(QVariant::fromValue(QDBusVariant(scheme)));
    }
};

class ColorSchemeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void followsThePortal_data();
    void followsThePortal();
    void givesBackThePlatformPaletteWhenTheDesktopTurnsLight();

private:
    void setScheme(uint scheme);
    void announce(uint scheme);

    PrivateSessionBus m_bus;
    QThread m_portalThread;
    FakeSettingsPortal *m_portal = nullptr;
    QPalette m_platformPalette;
};

void ColorSchemeTest::initTestCase() {
    // After a skip here m_portal is still null and the thread was never started; cleanupTestCase
    // then has nothing to stop or delete.
    if (!m_bus.start())
        QSKIP("dbus-daemon is not installed");
    QVERIFY(!m_bus.address().isEmpty());

    // The portal lives on its own connection and thread: the follower waits for its answer.
    m_portal = new FakeSettingsPortal;
    // Only an object without a parent can change threads, so cleanupTestCase has to delete it by
    // hand.
    m_portal->moveToThread(&m_portalThread);
    m_portalThread.start();
    QDBusConnection portalBus =
        QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("portal"));
    QVERIFY(portalBus.isConnected());
    QVERIFY(portalBus.registerObject(
        portalPath, m_portal, QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
    QVERIFY(portalBus.registerService(portalService));
    // Taken before any follower exists, so it is the platform's own palette. It must be light, or
    // the rows expecting "not dark" would mean nothing.
    m_platformPalette = QGuiApplication::palette();
    QVERIFY(!paletteIsDark());
}

void ColorSchemeTest::cleanupTestCase() {
    // The thread has to end before the portal is deleted, since the portal's slots run on it.
    m_portalThread.quit();
    m_portalThread.wait();
    delete m_portal;
}

void ColorSchemeTest::init() {
    // Undoes what an earlier test's follower did to the palette, also between data rows.
    QGuiApplication::setPalette(m_platformPalette);
}

void ColorSchemeTest::setScheme(uint scheme) {
    // Returns only once the portal's thread has stored the value, so a follower made next reads
    // the new scheme. Called from that thread itself it would deadlock.
    QMetaObject::invokeMethod(
        m_portal, [this, scheme] { m_portal->scheme = scheme; }, Qt::BlockingQueuedConnection);
}

// Publishes a new color scheme with the portal's SettingChanged signal.
void ColorSchemeTest::announce(uint scheme) {
    // Stored before the signal goes out, so that a Read made in response gives the same value.
    setScheme(scheme);
    QDBusMessage changed =
        QDBusMessage::createSignal(portalPath, QStringLiteral("org.freedesktop.portal.Settings"),
                                   QStringLiteral("SettingChanged"));
    // The signal wraps the value in one variant, where Read answers with two.
    changed << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
            << QVariant::fromValue(QDBusVariant(scheme));
    QVERIFY(QDBusConnection(QStringLiteral("portal")).send(changed));
}

void ColorSchemeTest::followsThePortal_data() {
    QTest::addColumn<uint>("scheme");
    QTest::addColumn<bool>("dark");
    QTest::newRow("no preference") << 0u << false;
    QTest::newRow("prefers dark") << 1u << true;
    QTest::newRow("prefers light") << 2u << false;
}

void ColorSchemeTest::followsThePortal() {
    QFETCH(uint, scheme);
    QFETCH(bool, dark);
    setScheme(scheme);
    tolvane::ColorSchemeFollower follower;
    // Compared without turning the event loop, so the follower must have asked and applied the
    // answer by the end of its constructor.
    QCOMPARE(paletteIsDark(), dark);
}

void ColorSchemeTest::givesBackThePlatformPaletteWhenTheDesktopTurnsLight() {
    setScheme(0);
    tolvane::ColorSchemeFollower follower;
    QVERIFY(!paletteIsDark());
    announce(1);
    QTRY_VERIFY(paletteIsDark());
    announce(2);
    QTRY_VERIFY(!paletteIsDark());
    // Being light is not enough: the window colour must be the very one saved before any follower
    // ran.
    QCOMPARE(QGuiApplication::palette().color(QPalette::Window),
             m_platformPalette.color(QPalette::Window));
}

QTEST_MAIN(ColorSchemeTest)

#include "tst_colorscheme.moc"
