// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

// What the status card shows while a rip reads the source and after it, whatever state the
// check was in when the rip started.
#include "probefixture.h"
#include "rip/ripcontroller.h"

#include <QTest>

// Drives a RipController through one rip per data row and checks what its source check reports
// while the rip runs and after it stops. Each row names a state to bring the check to before
// start(), then the kind and headline expected during and after. Scripts handed to the fixture
// decide what the launched tool prints, so each must be set before the step that launches it. The
// rip itself is held open by a script that waits for a signal, which gives the test time to look
// at the card before stop() ends it.
class RipSourceCardTest : public QObject {
    Q_OBJECT

private slots:
    void cardDuringAndAfterRip_data();
    void cardDuringAndAfterRip();
};

namespace {

// Reads the status afresh on every call, so the QTRY macros see each change as they poll.
QString kindOf(const RipController &rip) {
    return rip.sourceCheck()->status().kindName();
}

QString headlineOf(const RipController &rip) {
    return rip.sourceCheck()->status().headline();
}

} // namespace

void RipSourceCardTest::cardDuringAndAfterRip_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("kindDuring");
    QTest::addColumn<QString>("headlineDuring");
    QTest::addColumn<QString>("kindAfter");
    QTest::addColumn<QString>("headlineAfter");

    QTest::newRow("no check has run yet") << "pending"
                                          << "unchecked"
                                          << "B.iso"
                                          << "fileReady"
                                          << "Album B";
    // Headlines are compared as prefixes, because the listener's port differs from run to run.
    QTest::newRow("player still connecting") << "connecting"
                                             << "unchecked"
                                             << "127.0.0.1"
                                             << "netProbing"
                                             << "Connecting to";
    QTest::newRow("image still printing") << "printing"
                                          << "unchecked"
                                          << "B.iso"
                                          << "fileReady"
                                          << "Album B";
    QTest::newRow("check finished for another text") << "finished for another text"
                                                     << "unchecked"
                                                     << "B.iso"
                                                     << "fileReady"
                                                     << "Album B";
    // The card keeps showing Album A while the rip runs, although the text already names B.iso; B
    // is checked only afterwards.
    QTest::newRow("text changed during the rip") << "changed during the rip"
                                                 << "fileReady"
                                                 << "Album A"
                                                 << "fileReady"
                                                 << "Album B";
    QTest::newRow("check finished for this text") << "finished"
                                                  << "fileReady"
                                                  << "Album A"
                                                  << "fileReady"
                                                  << "Album A";
}

void RipSourceCardTest::cardDuringAndAfterRip() {
    QFETCH(QString, before);
    QFETCH(QString, kindDuring);
    QFETCH(QString, headlineDuring);
    QFETCH(QString, kindAfter);
    QFETCH(QString, headlineAfter);

    // The controller is declared after the fixture and the listener, so it is destroyed first,
    // while both still exist.
    ProbeFixture fixture;
    SilentListener silentPlayer;
    const QString a = fixture.makeFile(QStringLiteral("A.iso"));
    const QString b = fixture.makeFile(QStringLiteral("B.iso"));
    RipController rip;
    rip.sourceCheck()->setTuning(shortTypingPause());
    // Twice the typing pause, so that a check scheduled by an edit has had time to show itself.
    const int pastThePause = int(2 * shortTypingPause().typingPause.count());
    rip.setOutputDir(fixture.path(QStringLiteral("out")));

    fixture.useScript({QStringLiteral("out Album A\\nTrack 1 One\\n")});
    if (before == u"pending") {
        // There is no wait here, so start() comes before the pause has run out.
        rip.setInputPath(b);
    } else {
        rip.setInputPath(a);
        // All other rows begin from a finished check of A; "finished" and "changed during the rip"
        // go on to start() from there.
        QTRY_COMPARE(headlineOf(rip), QStringLiteral("Album A"));
    }

    if (before == u"finished for another text") {
        // Within the pause after the edit: the check of B has not run.
        rip.setInputPath(b);
    } else if (before == u"connecting") {
        rip.setInputPath(QStringLiteral("127.0.0.1:%1").arg(silentPlayer.port()));
        QTRY_COMPARE(kindOf(rip), QStringLiteral("netProbing"));
    } else if (before == u"printing") {
        // The sleep keeps the check in fileScanning after its output, so the rip starts in the
        // middle of it.
        fixture.useScript({QStringLiteral("out Album B\\n"), QStringLiteral("sleep 20000")});
        rip.setInputPath(b);
        QTRY_COMPARE(kindOf(rip), QStringLiteral("fileScanning"));
    }
    const qsizetype launchesBefore = fixture.runs().size();

    fixture.useScript({QStringLiteral("wait-signal"), QStringLiteral("exit 2")});
    rip.start();
    QVERIFY(rip.isRunning());
    // The edit must follow start(), otherwise this would be the "finished for another text" row.
    if (before == u"changed during the rip")
        rip.setInputPath(b);
    QTest::qWait(pastThePause);
    QCOMPARE(kindOf(rip), kindDuring);
    QVERIFY2(headlineOf(rip).startsWith(headlineDuring), qPrintable(headlineOf(rip)));
    // A ready status is allowed only in rows that expect fileReady.
    QVERIFY(!rip.sourceCheck()->status().isReady() || kindDuring == u"fileReady");

    // Set before stop(), since the new check may launch as soon as the rip ends. In the "finished"
    // row a repeated check would read Album B and fail the Album A headline.
    fixture.useScript({QStringLiteral("out Album B\\nTrack 1 One\\n")});
    rip.stop();
    QTRY_VERIFY(!rip.isRunning());
    // What was left open is checked again at once, well inside the pause after an edit.
    QTRY_COMPARE_WITH_TIMEOUT(kindOf(rip), kindAfter, 5000);
    QVERIFY2(headlineOf(rip).startsWith(headlineAfter), qPrintable(headlineOf(rip)));
    // The one extra launch is the rip itself; the wait gives a delayed repeat time to be counted.
    if (before == u"finished") {
        QTest::qWait(pastThePause);
        // A finished check of the text the rip used is not repeated.
        QCOMPARE(fixture.runs().size(), launchesBefore + 1);
    }
}

QTEST_GUILESS_MAIN(RipSourceCardTest)
#include "tst_rip_sourcecard.moc"
