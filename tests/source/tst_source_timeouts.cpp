#include "probefixture.h"

#include <QHostAddress>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// The fixed time limits: a connect that never completes and a print that never ends.
class TestSourceTimeouts : public QObject {
    Q_OBJECT

private slots:
    void silentPlayerIsUnreachableAfterTheConnectTimeout();
    void endlessPrintIsTerminatedAndItsOutputUsed();
};

namespace {

// A loopback listener that never accepts: once its backlog of one is taken, the kernel drops
// further connection requests, so a connect to it neither succeeds nor fails.
class SilentListener {
public:
    SilentListener() {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(m_listener, reinterpret_cast<sockaddr *>(&address), length) != 0 ||
            ::listen(m_listener, 0) != 0 ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            qFatal("cannot set up the silent listener");
        m_port = ntohs(address.sin_port);
        for (int &filler : m_fillers) {
            filler = ::socket(AF_INET, SOCK_STREAM, 0);
            ::fcntl(filler, F_SETFL, O_NONBLOCK);
            ::connect(filler, reinterpret_cast<sockaddr *>(&address), sizeof address);
        }
    }
    ~SilentListener() {
        for (int filler : m_fillers)
            ::close(filler);
        ::close(m_listener);
    }
    quint16 port() const { return m_port; }

private:
    int m_listener = -1;
    int m_fillers[2] = {-1, -1};
    quint16 m_port = 0;
};

} // namespace

void TestSourceTimeouts::silentPlayerIsUnreachableAfterTheConnectTimeout() {
    ProbeFixture fixture;
    fixture.useScript({QStringLiteral("out Album\\n")});
    SilentListener player;

    RipController controller;
    StatusLog log(controller);
    controller.setInputPath(QStringLiteral("127.0.0.1:%1").arg(player.port()));
    QTRY_COMPARE(log.currentKind(), QStringLiteral("netProbing"));
    QTest::qWait(1500);
    QCOMPARE(log.currentKind(), QStringLiteral("netProbing"));

    QTRY_COMPARE_WITH_TIMEOUT(log.currentKind(), QStringLiteral("netUnreachable"), 5000);
    QCOMPARE(log.kinds(),
             QStringList({QStringLiteral("netProbing"), QStringLiteral("netUnreachable")}));
    QVERIFY(fixture.runs().isEmpty());
}

void TestSourceTimeouts::endlessPrintIsTerminatedAndItsOutputUsed() {
    ProbeFixture fixture;
    fixture.useScript(
        {QStringLiteral("out sacd_extract simulator\\nPartial Album\\nTrack 1 One\\n"),
         QStringLiteral("sleep 30000"), QStringLiteral("out Track 2 Never\\n")});
    const QString iso = fixture.makeFile(QStringLiteral("slow.iso"));

    RipController controller;
    StatusLog log(controller);
    controller.setInputPath(iso);
    QTRY_COMPARE(log.currentKind(), QStringLiteral("fileScanning"));
    QTRY_COMPARE_WITH_TIMEOUT(log.currentKind(), QStringLiteral("fileReady"), 15000);

    QCOMPARE(log.current("headline").toString(), QStringLiteral("Partial Album"));
    QCOMPARE(log.current("detail").toString(),
             QStringLiteral("slow.iso · 1 tracks · ready to rip"));
    QTRY_VERIFY(!ProbeFixture::isAlive(fixture.pidOfRun(0)));
}

QTEST_GUILESS_MAIN(TestSourceTimeouts)
#include "tst_source_timeouts.moc"
