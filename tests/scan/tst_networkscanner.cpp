// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "scan/networkscanner.h"

#include "loopbackplayers.h"

#include <QTest>

#include <net/if.h>
#include <sys/resource.h>

#include <fcntl.h>

#include <filesystem>
#include <mutex>
#include <thread>

using namespace std::chrono_literals;
using NetworkScanner::ScanHit;

namespace {

// Every (done, total) a sweep reports.
struct ProgressLog {
    // Indexed by the done value itself, so slot 0 stays unused. Starting with one element keeps
    // begin() + 1 valid even before recorder() has sized the vector.
    std::vector<int> timesReported = std::vector<int>(1);
    bool totalsMatch = true;

    // The returned callback points back at this log, so the log must outlive the sweep that
    // reports to it. For 254 hosts it makes 255 slots, of which 1 to 254 are counted.
    NetworkScanner::ScanProgress recorder(int expectedTotal) {
        timesReported.assign(size_t(expectedTotal) + 1, 0);
        return [this, expectedTotal](int done, int total) {
            totalsMatch = totalsMatch && total == expectedTotal;
            // A done value outside 1 to expectedTotal, such as 0 or 255 of 254, is noted as a
            // mismatch instead of being written outside the vector.
            if (done >= 1 && done <= expectedTotal)
                ++timesReported[size_t(done)];
            else
                totalsMatch = false;
        };
    }

    // Looks at how often each value came, not at the order in which they came.
    bool eachDoneOnce() const {
        return std::all_of(timesReported.begin() + 1, timesReported.end(),
                           [](int times) { return times == 1; });
    }

    // Every done value up to `last` reported once, none above it.
    bool eachDoneOnceUpTo(int last) const {
        // With last = 3, slots 1 to 3 must hold 1 and all later ones 0, so both a gap and a report
        // past the end fail.
        for (std::size_t done = 1; done < timesReported.size(); ++done) {
            if (timesReported[done] != (int(done) <= last ? 1 : 0))
                return false;
        }
        return true;
    }
};

// Returns the highest number in use, not how many are open, because RLIMIT_NOFILE bounds the
// descriptor number. The listing itself needs a descriptor, so the result can be one that is
// closed again on return. Starts at 2, the last of the standard streams.
int highestOpenDescriptor() {
    int highest = 2;
    for (const auto &entry : std::filesystem::directory_iterator("/proc/self/fd"))
        highest = std::max(highest, std::stoi(entry.path().filename().string()));
    return highest;
}

// Keeps the order of the hits, so comparing the result also checks how the sweep sorted them.
QStringList hostsOfHits(const QList<ScanHit> &hits) {
    QStringList hosts;
    for (const ScanHit &hit : hits)
        hosts.append(hit.host);
    return hosts;
}

} // namespace

class NetworkScannerTest : public QObject {
    Q_OBJECT

private slots:
    // The limit belongs to the whole process, so raising it once before the first test covers
    // every sweep here.
    void initTestCase() { NetworkScanner::raiseOpenFileLimit(); }

    void usableInterfaces_data() {
        QTest::addColumn<unsigned int>("flags");
        QTest::addColumn<int>("family");
        QTest::addColumn<bool>("hasAddress");
        QTest::addColumn<bool>("usable");
        QTest::newRow("up") << unsigned(IFF_UP) << AF_INET << true << true;
        QTest::newRow("other flags are not looked at")
            << unsigned(IFF_UP | IFF_BROADCAST | IFF_RUNNING | IFF_MULTICAST) << AF_INET << true
            << true;
        QTest::newRow("loopback") << unsigned(IFF_UP | IFF_LOOPBACK | IFF_RUNNING) << AF_INET
                                  << true << false;
        QTest::newRow("down") << unsigned(IFF_BROADCAST | IFF_RUNNING) << AF_INET << true << false;
        QTest::newRow("no address") << unsigned(IFF_UP) << AF_INET << false << false;
        QTest::newRow("IPv6") << unsigned(IFF_UP) << AF_INET6 << true << false;
    }

    void usableInterfaces() {
        QFETCH(unsigned int, flags);
        QFETCH(int, family);
        QFETCH(bool, hasAddress);
        // Only the family is filled in; sockaddr_storage is large enough for IPv4 and IPv6 alike.
        sockaddr_storage address{};
        address.ss_family = sa_family_t(family);
        const auto *entryAddress =
            hasAddress ? reinterpret_cast<const sockaddr *>(&address) : nullptr;
        // QTEST compares with the named column of the current row, which is why that column is not
        // fetched above.
        QTEST(NetworkScanner::isUsableIPv4(flags, entryAddress), "usable");
    }

    void subnets_data() {
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<QStringList>("subnets");
        // Typed parameters let the rows pass braced lists, which the stream operator of a test row
        // cannot take.
        const auto row = [](const char *name, const QStringList &addresses,
                            const QStringList &subnets) {
            QTest::newRow(name) << addresses << subnets;
        };
        row("no address", {}, {});
        row("home network", {u"192.168.1.23"_qs}, {u"192.168.1"_qs});
        row("one /24 seen twice", {u"192.168.1.23"_qs, u"192.168.1.40"_qs}, {u"192.168.1"_qs});
        row("first-seen order",
            {u"10.0.5.2"_qs, u"192.168.1.23"_qs, u"10.0.5.9"_qs, u"172.16.0.4"_qs},
            {u"10.0.5"_qs, u"192.168.1"_qs, u"172.16.0"_qs});
        row("10/8 swept as its own /24", {u"10.1.2.3"_qs}, {u"10.1.2"_qs});
        // The second piece may run from 16 to 31. Both ends are tried here, and 15 and 32 in the
        // next row must give nothing.
        row("172.16/12 inside", {u"172.20.5.9"_qs, u"172.16.0.1"_qs, u"172.31.255.1"_qs},
            {u"172.20.5"_qs, u"172.16.0"_qs, u"172.31.255"_qs});
        row("not private",
            {u"172.15.0.1"_qs, u"172.32.0.1"_qs, u"169.254.3.4"_qs, u"100.64.0.1"_qs, u"8.8.8.8"_qs,
             u"127.0.0.1"_qs},
            {});
        row("not four pieces", {u"192.168.1"_qs, u"10.1.2.3.4"_qs}, {});
        // Splitting gives "10", "", "1", "2" and "3"; without the empty piece four remain, so the
        // address counts as 10.1.2.3.
        row("empty pieces dropped", {u"10..1.2.3"_qs}, {u"10.1.2"_qs});
        row("second piece not a number", {u"10.x.2.3"_qs, u"172.1x.0.1"_qs}, {});
    }

    void subnets() {
        QFETCH(QStringList, addresses);
        QTEST(NetworkScanner::subnetsOf(addresses), "subnets");
    }

    // Each row asks in both directions. False both ways means the two rank as equal, which a sort
    // needs for equal addresses.
    void order_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("aFirst");
        QTest::addColumn<bool>("bFirst");
        QTest::newRow("numbers, not text")
            << u"192.168.1.9"_qs << u"192.168.1.10"_qs << true << false;
        QTest::newRow("first octet decides")
            << u"10.0.0.1"_qs << u"192.168.0.1"_qs << true << false;
        QTest::newRow("prefix first") << u"1.2.3"_qs << u"1.2.3.0"_qs << true << false;
        QTest::newRow("equal") << u"10.0.0.1"_qs << u"10.0.0.1"_qs << false << false;
        // Dropping "x" leaves the single number 5 on both sides; against "6" in the next row it
        // therefore comes first.
        QTest::newRow("non-number ignored") << u"x.5"_qs << u"5"_qs << false << false;
        QTest::newRow("non-number ignored, then compared") << u"x.5"_qs << u"6"_qs << true << false;
    }

    void order() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QTEST(NetworkScanner::compareIPv4(a, b), "aFirst");
        QTEST(NetworkScanner::compareIPv4(b, a), "bFirst");
    }

    void hostsOfEverySubnet() {
        const QStringList hosts = NetworkScanner::hostsOf({u"10.0.0"_qs, u"10.0.1"_qs});
        // Two subnets of 254 hosts each, as .0 and .255 are left out. Index 253 is the last host
        // of the first subnet and 254 the first of the second.
        QCOMPARE(hosts.size(), 508);
        QCOMPARE(hosts.first(), u"10.0.0.1"_qs);
        QCOMPARE(hosts[253], u"10.0.0.254"_qs);
        QCOMPARE(hosts[254], u"10.0.1.1"_qs);
        QCOMPARE(hosts.last(), u"10.0.1.254"_qs);
    }

    void noSubnetNoProgress() {
        bool reported = false;
        const auto outcome =
            NetworkScanner::scan({}, 2002, 600ms, [&](int, int) { reported = true; });
        QVERIFY(outcome.hits.isEmpty());
        QCOMPARE(outcome.error, 0);
        QVERIFY(!reported);
    }

    void loopbackSweep() {
        const QStringList players{u"127.0.0.200"_qs, u"127.0.0.9"_qs, u"127.0.0.10"_qs};
        LoopbackPlayers listeners({u"127.0.0"_qs}, players);
        QVERIFY(listeners.port() != 0);

        ProgressLog log;
        const auto hits =
            NetworkScanner::scan({u"127.0.0"_qs}, listeners.port(), 600ms, log.recorder(254)).hits;

        // The players were given as 200, 9, 10, so this order shows that hits are sorted by
        // number.
        QCOMPARE(hostsOfHits(hits),
                 QStringList({u"127.0.0.9"_qs, u"127.0.0.10"_qs, u"127.0.0.200"_qs}));
        QCOMPARE(hits.first().port, listeners.port());
        QVERIFY(log.totalsMatch);
        QVERIFY(log.eachDoneOnce());
    }

    void hostsWaitOutADescriptorShortage_data() {
        QTest::addColumn<bool>("handedBack");
        QTest::newRow("for a while") << true;
        QTest::newRow("for good") << false;
    }

    // While no descriptor can be had, the remaining hosts wait: none counts as "no player".
    // When none comes free for long, the sweep ends with the reason, those hosts unreported.
    void hostsWaitOutADescriptorShortage() {
        QFETCH(bool, handedBack);
        // Both players lie beyond the first hundred hosts, more than the tight limit below lets
        // the sweep probe at once. They are listed in ascending order so that the hits can be
        // compared with them directly.
        const QStringList players{u"127.0.0.120"_qs, u"127.0.0.250"_qs};
        LoopbackPlayers listeners({u"127.0.0"_qs}, players);
        QVERIFY(listeners.port() != 0);

        rlimit original{};
        QCOMPARE(::getrlimit(RLIMIT_NOFILE, &original), 0);
        rlimit tight = original;
        // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft
        // one again afterwards.
        tight.rlim_cur = rlim_t(highestOpenDescriptor()) + 100; // a few dozen probes at once
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &tight), 0);

        // From the first outcome on, every descriptor that comes free is taken, until all are
        // given back a while later, or after the sweep.
        std::mutex mutex;
        std::vector<int> hoarded;
        bool hoarding = true;
        std::size_t mostHoarded = 0;
        std::jthread giveBack;
        // Clearing the flag and closing the descriptors under one lock means no later progress
        // report can take new ones. A second call finds the list empty and does nothing.
        const auto handBack = [&] {
            const std::lock_guard lock(mutex);
            hoarding = false;
            for (const int fd : hoarded)
                ::close(fd);
            hoarded.clear();
        };
        const auto hoardFreeDescriptors = [&] {
            const std::lock_guard lock(mutex);
            if (!hoarding)
                return;
            // Opens until open() fails, which is the moment the process has no descriptor left for
            // another probe.
            for (int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC); fd >= 0;
                 fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC))
                hoarded.push_back(fd);
            mostHoarded = std::max(mostHoarded, hoarded.size());
            // An unstarted jthread is not joinable, so only the first report starts the timer
            // thread; later ones just go on hoarding.
            if (handedBack && !giveBack.joinable()) {
                giveBack = std::jthread([&] {
                    std::this_thread::sleep_for(300ms);
                    handBack();
                });
            }
        };
        ProgressLog log;
        const auto recordProgress = log.recorder(254);
        int reports = 0;
        const auto outcome = NetworkScanner::scan({u"127.0.0"_qs}, listeners.port(), 600ms,
                                                  [&](int done, int total) {
                                                      ++reports;
                                                      recordProgress(done, total);
                                                      hoardFreeDescriptors();
                                                  });
        // Assigning an empty jthread waits for the running one, so it no longer touches these
        // locals. This and the two calls below come before the checks, because a failed check
        // returns at once and would leave the process short of descriptors.
        giveBack = {};
        handBack();
        ::setrlimit(RLIMIT_NOFILE, &original);

        // Without this a run in which no shortage arose could pass and prove nothing.
        QVERIFY(mostHoarded > 0);
        QVERIFY(log.totalsMatch);
        if (handedBack) {
            QCOMPARE(hostsOfHits(outcome.hits), players);
            QCOMPARE(outcome.error, 0);
            QVERIFY(log.eachDoneOnce());
        } else {
            QVERIFY(outcome.hits.isEmpty());
            // EMFILE is the error for the process's own descriptor limit, the one lowered above.
            QCOMPARE(outcome.error, EMFILE);
            QVERIFY(reports < 254);
            // If 90 hosts were reported, the values 1 to 90 came once each and none above.
            QVERIFY(log.eachDoneOnceUpTo(reports));
        }
    }

    void stopEndsTheSweepWithoutFurtherProgress() {
        LoopbackPlayers listeners({u"127.0.0"_qs}, {});
        QVERIFY(listeners.port() != 0);
        std::stop_source stop;
        int reports = 0;
        NetworkScanner::scan(
            {u"127.0.0"_qs}, listeners.port(), 600ms,
            [&](int done, int) {
                ++reports;
                // The stop is requested from inside the fifth report, so a sixth one, even from a
                // probe already under way, would break the count below.
                if (done == 5)
                    stop.request_stop();
            },
            stop.get_token());
        QCOMPARE(reports, 5);
    }
};

QTEST_GUILESS_MAIN(NetworkScannerTest)
#include "tst_networkscanner.moc"
