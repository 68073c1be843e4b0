// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

// Sweeps under tight open-file limits. Both limits only ever go down in this process, so the
// cases run in the order of their declaration, each tighter than the one before, in a test
// binary of their own.
#include "scan/networkscan.h"

#include "scan/networkscanner.h"

#include <QRandomGenerator>
#include <QTest>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {

// Every host of a 127.x.y subnet listening on one port with its accept queue full, so that a
// connect to it is never answered: the kernel drops the SYN. The listeners live in a child
// process, whose descriptors do not count against this one's limits.
class SilentHosts {
public:
    explicit SilentHosts(const QString &subnet) {
        for (int attempt = 0; attempt < 20 && m_port == 0; ++attempt) {
            const auto candidate = quint16(QRandomGenerator::global()->bounded(20000, 32768));
            if (spawn(subnet, candidate))
                m_port = candidate;
        }
    }

    ~SilentHosts() {
        if (m_child > 0) {
            ::kill(m_child, SIGKILL);
            ::waitpid(m_child, nullptr, 0);
        }
    }

    SilentHosts(const SilentHosts &) = delete;
    SilentHosts &operator=(const SilentHosts &) = delete;

    // 0 when the hosts could not be set up.
    quint16 port() const { return m_port; }

private:
    bool spawn(const QString &subnet, quint16 port) {
        int ready[2];
        if (::pipe(ready) != 0)
            return false;
        const QByteArray prefix = subnet.toLatin1();
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(ready[0]);
            const char outcome = holdSilentHosts(prefix.constData(), port) ? '1' : '0';
            [[maybe_unused]] const auto written = ::write(ready[1], &outcome, 1);
            if (outcome == '1')
                ::pause();
            ::_exit(0);
        }
        ::close(ready[1]);
        char outcome = '0';
        if (child < 0 || ::read(ready[0], &outcome, 1) != 1)
            outcome = '0';
        ::close(ready[0]);
        if (outcome == '1') {
            m_child = child;
            return true;
        }
        if (child > 0)
            ::waitpid(child, nullptr, 0);
        return false;
    }

    // In the child: only plain system calls. A backlog of 0 queues one connection, the filler.
    static bool holdSilentHosts(const char *prefix, quint16 port) {
        for (int host = 1; host <= 254; ++host) {
            char text[32];
            std::snprintf(text, sizeof text, "%s.%d", prefix, host);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(port);
            ::inet_pton(AF_INET, text, &address.sin_addr);
            const auto *socketAddress = reinterpret_cast<const sockaddr *>(&address);
            const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
            const int filler = ::socket(AF_INET, SOCK_STREAM, 0);
            if (listener < 0 || filler < 0 ||
                ::bind(listener, socketAddress, sizeof address) != 0 ||
                ::listen(listener, 0) != 0 || ::connect(filler, socketAddress, sizeof address) != 0)
                return false;
        }
        return true;
    }

    pid_t m_child = -1;
    quint16 m_port = 0;
};

std::vector<int> openDescriptors() {
    std::vector<int> descriptors;
    for (const auto &entry : std::filesystem::directory_iterator("/proc/self/fd"))
        descriptors.push_back(std::stoi(entry.path().filename().string()));
    return descriptors;
}

// The probes a sweep has in flight: this process opens no other socket.
int openSockets() {
    int sockets = 0;
    for (const int fd : openDescriptors()) {
        std::error_code error;
        const auto target = std::filesystem::read_symlink(
            std::filesystem::path("/proc/self/fd") / std::to_string(fd), error);
        sockets += !error && target.string().starts_with("socket:");
    }
    return sockets;
}

bool limitOpenFiles(rlim_t limit) {
    const rlimit both{limit, limit};
    return ::setrlimit(RLIMIT_NOFILE, &both) == 0;
}

SweepProgress progress(int done, int total) {
    return {done, total};
}

const QStringList sweptSubnet{u"127.0.5"_qs};

} // namespace

class ScanDescriptorsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { NetworkScanner::raiseOpenFileLimit(); }

    // Every probe of the first sweep is in flight when it is cancelled; the sweep started at
    // once after it must still get as many probes in flight as a fresh one.
    void restartedSweepGetsTheFullBudget() {
        SilentHosts silent(sweptSubnet.first());
        QVERIFY(silent.port() != 0);
        QVERIFY(limitOpenFiles(256));
        NetworkScan scan;
        scan.setTarget([] { return sweptSubnet; }, silent.port());

        scan.start();
        QTest::qWait(200); // all probes the budget allows have started; none ends before 0.6 s
        const int freshInFlight = openSockets();
        QVERIFY(freshInFlight > 64);
        scan.cancel();
        scan.start();
        QTest::qWait(200);

        QCOMPARE(openSockets(), freshInFlight);
    }

    void sweepWithoutDescriptorsEnds_data() {
        QTest::addColumn<int>("freeDescriptors");
        QTest::newRow("only the sweep's own two") << 2;
        QTest::newRow("none at all") << 0;
    }

    // A shortage that never passes ends the sweep: it reports the system's reason, and the
    // hosts it could not probe count neither as done nor as absent.
    void sweepWithoutDescriptorsEnds() {
        QFETCH(int, freeDescriptors);
        NetworkScan scan;
        scan.setTarget([] { return sweptSubnet; });

        // Both limits just above what is open, every gap below filled, then a few given back.
        const std::vector<int> open = openDescriptors();
        QVERIFY(limitOpenFiles(rlim_t(*std::max_element(open.begin(), open.end())) + 1 +
                               rlim_t(freeDescriptors)));
        std::vector<int> hoarded;
        for (int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC); fd >= 0;
             fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC))
            hoarded.push_back(fd);
        for (int i = 0; i < freeDescriptors; ++i) {
            ::close(hoarded.back());
            hoarded.pop_back();
        }

        scan.start();
        QVERIFY(scan.scanning());
        QTRY_VERIFY_WITH_TIMEOUT(!scan.scanning(), 10000);
        for (const int fd : hoarded)
            ::close(fd);

        QCOMPARE(scan.error(), QString::fromLocal8Bit(std::strerror(EMFILE)));
        QCOMPARE(scan.progress(), progress(0, 254));
        QVERIFY(scan.results().isEmpty());
        QVERIFY(scan.finished());
    }
};

QTEST_GUILESS_MAIN(ScanDescriptorsTest)
#include "tst_scandescriptors.moc"
