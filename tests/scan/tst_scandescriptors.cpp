// Sweeps under tight open-file limits. Both limits only ever go down in this process, so the
// cases run in the order of their declaration, each tighter than the one before, in a test
// binary of their own.
#include "rip/ripcontroller.h"

#include "scan/networkscanner.h"

#include <QTest>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {

std::vector<int> openDescriptors() {
    std::vector<int> descriptors;
    for (const auto &entry : std::filesystem::directory_iterator("/proc/self/fd"))
        descriptors.push_back(std::stoi(entry.path().filename().string()));
    return descriptors;
}

bool limitOpenFiles(rlim_t limit) {
    const rlimit both{limit, limit};
    return ::setrlimit(RLIMIT_NOFILE, &both) == 0;
}

QVariantMap progress(int done, int total) {
    return {{u"done"_qs, done}, {u"total"_qs, total}};
}

const QStringList kSweptSubnet{u"127.0.5"_qs};

} // namespace

class ScanDescriptorsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { NetworkScanner::raiseOpenFileLimit(); }

    void sweepWithoutDescriptorsEnds_data() {
        QTest::addColumn<int>("freeDescriptors");
        QTest::newRow("only the sweep's own two") << 2;
        QTest::newRow("none at all") << 0;
    }

    // A shortage that never passes ends the sweep: it reports the system's reason, and the
    // hosts it could not probe count neither as done nor as absent.
    void sweepWithoutDescriptorsEnds() {
        QFETCH(int, freeDescriptors);
        RipController controller;
        controller.setScanTarget([] { return kSweptSubnet; });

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

        controller.startNetworkScan();
        QVERIFY(controller.scanning());
        QTRY_VERIFY_WITH_TIMEOUT(!controller.scanning(), 10000);
        for (const int fd : hoarded)
            ::close(fd);

        QCOMPARE(controller.scanError(), QString::fromLocal8Bit(std::strerror(EMFILE)));
        QCOMPARE(controller.scanProgressForQml(), progress(0, 254));
        QVERIFY(controller.scanResultsForQml().isEmpty());
        QVERIFY(controller.lastScanFinished());
    }
};

QTEST_GUILESS_MAIN(ScanDescriptorsTest)
#include "tst_scandescriptors.moc"
