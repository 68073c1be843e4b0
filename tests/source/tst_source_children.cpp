// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "probefixture.h"
#include "processended.h"

#include <QProcess>

// The extractor of a source check does not outlive the app that started it.
class TestSourceChildren : public QObject {
    Q_OBJECT

private slots:
    void probeExtractorEndsWithAKilledApp();
};

void TestSourceChildren::probeExtractorEndsWithAKilledApp() {
    ProbeFixture fixture;
    fixture.useScript({QStringLiteral("sleep 60000")});
    const QString iso = fixture.makeFile(QStringLiteral("silent.iso"));

    QProcess host;
    host.start(QStringLiteral(PROBE_HOST), {iso});
    QVERIFY(host.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(fixture.runs().size(), 1, 10000);
    const pid_t extractor = fixture.pidOfRun(0);
    QVERIFY(!hasEnded(extractor));

    QCOMPARE(::kill(pid_t(host.processId()), SIGKILL), 0);
    QVERIFY(host.waitForFinished());
    QTRY_VERIFY_WITH_TIMEOUT(hasEnded(extractor), 5000);
}

QTEST_GUILESS_MAIN(TestSourceChildren)
#include "tst_source_children.moc"
