// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "probefixture.h"

// The fixed time limits: a connect that never completes and a print that never ends.
class TestSourceTimeouts : public QObject {
    Q_OBJECT

private slots:
    void silentPlayerIsUnreachableAfterTheConnectTimeout();
    void endlessPrintIsTerminatedAndItsOutputUsed_data();
    void endlessPrintIsTerminatedAndItsOutputUsed();
};

void TestSourceTimeouts::silentPlayerIsUnreachableAfterTheConnectTimeout() {
    ProbeFixture fixture;
    fixture.useScript({QStringLiteral("out Album\\n")});
    SilentListener player;

    SourceCheck check;
    StatusLog log(check);
    check.setSource(QStringLiteral("127.0.0.1:%1").arg(player.port()));
    QTRY_COMPARE(log.currentKind(), QStringLiteral("netProbing"));
    QTest::qWait(1500);
    QCOMPARE(log.currentKind(), QStringLiteral("netProbing"));

    QTRY_COMPARE_WITH_TIMEOUT(log.currentKind(), QStringLiteral("netUnreachable"), 5000);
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
    StatusLog log(check);
    check.setSource(iso);
    QTRY_COMPARE(log.currentKind(), QStringLiteral("fileScanning"));
    QTRY_COMPARE_WITH_TIMEOUT(log.currentKind(), QStringLiteral("fileReady"), 15000);

    QCOMPARE(log.current("headline").toString(), QStringLiteral("Partial Album"));
    QCOMPARE(log.current("detail").toString(), QStringLiteral("slow.iso · 1 track · ready to rip"));
    QTRY_VERIFY(!ProbeFixture::isAlive(fixture.pidOfRun(0)));
}

QTEST_GUILESS_MAIN(TestSourceTimeouts)
#include "tst_source_timeouts.moc"
