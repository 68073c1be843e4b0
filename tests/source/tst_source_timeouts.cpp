// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "peakmemory.h"
#include "probefixture.h"

#include <QTcpServer>

#include <QElapsedTimer>

using namespace std::chrono_literals;

namespace {

// The time limits, short enough that a test waits on none of the real ones.
SourceCheck::Tuning shortLimits() {
    SourceCheck::Tuning tuning;
    tuning.probe.connectTimeout = 300ms;
    tuning.probe.filePrintTimeout = 500ms;
    tuning.probe.networkPrintTimeout = 500ms;
    tuning.probe.killGrace = 200ms;
    return tuning;
}

} // namespace

// The time limits: a connect that never completes and a print that never ends.
class TestSourceTimeouts : public QObject {
    Q_OBJECT

private slots:
    void silentPlayerIsUnreachableAfterTheConnectTimeout();
    void endlessPrintIsTerminatedAndItsOutputUsed_data();
    void endlessPrintIsTerminatedAndItsOutputUsed();
    void floodOfPrintoutIsBounded_data();
    void floodOfPrintoutIsBounded();
};

void TestSourceTimeouts::silentPlayerIsUnreachableAfterTheConnectTimeout() {
    ProbeFixture fixture;
    fixture.useScript({QStringLiteral("out Album\\n")});
    SilentListener player;

    SourceCheck check;
    check.setTuning(shortLimits());
    StatusLog log(check);
    QElapsedTimer probing;
    QObject::connect(&check, &SourceCheck::statusChanged, &check, [&] {
        if (check.status().kind() == SourceStatus::Case::netProbing)
            probing.start();
    });
    check.setSource(QStringLiteral("127.0.0.1:%1").arg(player.port()));
    QTRY_COMPARE(log.currentKind(), QStringLiteral("netUnreachable"));
    // Not before the time limit: the connect neither succeeded nor failed.
    QVERIFY2(probing.elapsed() >= check.tuning().probe.connectTimeout.count(),
             QByteArray::number(probing.elapsed()));
    QCOMPARE(log.kinds(),
             QStringList({QStringLiteral("netProbing"), QStringLiteral("netUnreachable")}));
    QVERIFY(fixture.runs().isEmpty());
}

void TestSourceTimeouts::endlessPrintIsTerminatedAndItsOutputUsed_data() {
    QTest::addColumn<QStringList>("firstSteps");
    QTest::newRow("ends on SIGTERM") << QStringList();
    // Killed once SIGTERM has gone unanswered for a while.
    QTest::newRow("ignores SIGTERM") << QStringList{QStringLiteral("ignore-term")};
}

void TestSourceTimeouts::endlessPrintIsTerminatedAndItsOutputUsed() {
    QFETCH(QStringList, firstSteps);
    ProbeFixture fixture;
    fixture.useScript(
        firstSteps +
        QStringList{QStringLiteral("out sacd_extract simulator\\nPartial Album\\nTrack 1 One\\n"),
                    QStringLiteral("sleep 30000"), QStringLiteral("out Track 2 Never\\n")});
    const QString iso = fixture.makeFile(QStringLiteral("slow.iso"));

    SourceCheck check;
    check.setTuning(shortLimits());
    StatusLog log(check);
    check.setSource(iso);
    QTRY_COMPARE(log.currentKind(), QStringLiteral("fileScanning"));
    QTRY_COMPARE(log.currentKind(), QStringLiteral("fileReady"));

    QCOMPARE(log.current("headline").toString(), QStringLiteral("Partial Album"));
    QCOMPARE(log.current("detail").toString(),
             QStringLiteral("slow.iso · 1 tracks · ready to rip"));
    QTRY_VERIFY(!ProbeFixture::isAlive(fixture.pidOfRun(0)));
}

void TestSourceTimeouts::floodOfPrintoutIsBounded_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("player");
    const QStringList floodThenSilence{QStringLiteral("flood 300000000 Flood line\\n"),
                                       QStringLiteral("sleep 30000")};
    // Ends by the signal, well before the time limit.
    QTest::newRow("flood, then silence") << floodThenSilence << false;
    // Read and dropped until the kill, without end.
    QTest::newRow("endless flood, SIGTERM ignored")
        << QStringList{QStringLiteral("ignore-term"), QStringLiteral("flood forever Flood line\\n")}
        << false;
    QTest::newRow("a player's printout") << floodThenSilence << true;
}

// A printout past the limit ends the extractor; its first lines still make the disc, and the
// memory held stays near the limit.
void TestSourceTimeouts::floodOfPrintoutIsBounded() {
    QFETCH(QStringList, steps);
    QFETCH(bool, player);
    ProbeFixture fixture;
    fixture.useScript(QStringList{QStringLiteral("out Flood Album\\n")} + steps);
    QTcpServer listener;
    QVERIFY(listener.listen(QHostAddress::LocalHost));
    const QString source = player ? QStringLiteral("127.0.0.1:%1").arg(listener.serverPort())
                                  : fixture.makeFile(QStringLiteral("flood.iso"));
    const QString ready = player ? QStringLiteral("netReady") : QStringLiteral("fileReady");
    const qint64 peakBefore = peakResidentKiB();

    SourceCheck check;
    StatusLog log(check);
    check.setSource(source);
    // The time limit is 10 s (12 s for a player); the printout limit ends the extractor long
    // before.
    QTRY_COMPARE_WITH_TIMEOUT(log.currentKind(), ready, 6000);
    QCOMPARE(log.current("headline").toString(), QStringLiteral("Flood Album"));
    QTRY_VERIFY(!ProbeFixture::isAlive(fixture.pidOfRun(0)));
    if (!memoryFiguresHold)
        QSKIP("AddressSanitizer holds memory of its own: the memory held is not measured");
    const qint64 growthKiB = peakResidentKiB() - peakBefore;
    QVERIFY2(growthKiB < 50 * 1024, QByteArray::number(growthKiB));
}

QTEST_GUILESS_MAIN(TestSourceTimeouts)
#include "tst_source_timeouts.moc"
