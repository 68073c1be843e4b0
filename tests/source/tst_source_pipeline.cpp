// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "probefixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

// The debounced source check against the simulator and loopback listeners.
class TestSourcePipeline : public QObject {
    Q_OBJECT

private slots:
    void burstOfKeystrokesProbesTheFinalTextOnce();
    void sameTextOrRescan();
    // Qt Test runs the slots in the order of this list and calls a slot ending in _data first, to
    // get the rows for the test of the same name.
    void fileOutcomes_data();
    void fileOutcomes();
    void missingExtractorStillEndsReady();
    void listenerGivesNetReady();
    void bracketedIPv6LiteralReachesTheListener();
    void closedPortIsUnreachableWithoutExtractor();
    void supersededProbeNeverWrites();
    void blockingEndsProbeAndHoldsChecks();
    void cancelledProbeSettlesWithoutDisc_data();
    void cancelledProbeSettlesWithoutDisc();
};

namespace {

// One script line: the doubled backslashes leave \n for the simulator to turn into line breaks. It
// prints an album with two tracks and ends, which is where "2 tracks" in the expected details
// comes from.
const QStringList quickPrint = {QStringLiteral("out Album\\nTrack 1 One\\nTrack 2 Two\\n")};

} // namespace

// Sets four texts in a row without returning to the event loop, as fast typing would. It keeps the
// default typing pause, since the length of that pause is what it measures.
void TestSourcePipeline::burstOfKeystrokesProbesTheFinalTextOnce() {
    ProbeFixture fixture;
    fixture.useScript(quickPrint);
    // Every prefix exists, so a probe of any of them would run the extractor.
    QStringList texts;
    for (const char *name : {"d", "di", "dis", "disc"})
        texts << fixture.makeFile(QString::fromLatin1(name));

    SourceCheck check;
    StatusLog log(check);
    QElapsedTimer sinceLastKey;
    qint64 firstStatusAfter = -1;
    connect(&check, &SourceCheck::statusChanged, this, [&] {
        // Keeps the time of the first status only; later ones arrive when the value is no longer
        // negative.
        if (firstStatusAfter < 0)
            firstStatusAfter = sinceLastKey.elapsed();
    });
    for (const QString &text : texts)
        check.setSource(text);
    // Started after the last text is set, so the measured time is never longer than the real wait
    // and cannot make a check that came too early look punctual.
    sinceLastKey.start();

    QTRY_COMPARE(log.currentKind(), QStringLiteral("fileReady"));
    // Nothing was checked before typing paused.
    QVERIFY2(firstStatusAfter >= check.tuning().typingPause.count(),
             QByteArray::number(firstStatusAfter));
    QCOMPARE(log.kinds(),
             QStringList({QStringLiteral("fileScanning"), QStringLiteral("fileReady")}));
    // "disc" is the name of the last file, not a title from the printout, which says Album.
    QCOMPARE(log.current("detail").toString(), QStringLiteral("disc · 2 tracks · ready to rip"));
    // A single entry with the last path shows that none of the three prefixes was probed, although
    // each exists.
    QCOMPARE(fixture.runs(), QStringList{QStringLiteral("-P -i ") + texts.last()});
}

void TestSourcePipeline::sameTextOrRescan() {
    ProbeFixture fixture;
    fixture.useScript(quickPrint);
    const QString iso = fixture.makeFile(QStringLiteral("album.iso"));

    SourceCheck check;
    // Must come before the first setSource(), so that the short pause applies to every check in
    // this test.
    check.setTuning(shortTypingPause());
    StatusLog log(check);
    check.setSource(iso);
    QTRY_COMPARE(log.currentKind(), QStringLiteral("fileReady"));

    // Setting the text it already has must not schedule a check. Three pauses, 150 ms here, are
    // enough for a check started by mistake to have launched the extractor.
    check.setSource(iso);
    QTest::qWait(int(3 * check.tuning().typingPause.count()));
    QCOMPARE(fixture.runs().size(), 1);

    // The re-scan probes the unchanged text again.
    check.schedule(0);
    QTRY_COMPARE(fixture.runs().size(), 2);
    // Each check publishes fileScanning and fileReady, so two checks make four statuses. The
    // launch is logged before the print ends, hence the second wait.
    QTRY_COMPARE(log.kinds().size(), 4);
    QCOMPARE(log.kinds().last(), QStringLiteral("fileReady"));
}

void TestSourcePipeline::fileOutcomes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("create");
    QTest::addColumn<bool>("asDirectory");
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<int>("extractorRuns");

    // An image and a directory go through the same steps: both are handed to the extractor.
    const QStringList printed = {QStringLiteral("fileScanning"), QStringLiteral("fileReady")};
    QTest::newRow("existing image") << QStringLiteral("a.iso") << true << false << printed << 1;
    QTest::newRow("directory") << QStringLiteral("folder") << true << true << printed << 1;
    // A missing file is settled without a scanning step and without launching the extractor.
    QTest::newRow("missing file") << QStringLiteral("gone.iso") << false << false
                                  << QStringList{QStringLiteral("fileMissing")} << 0;
}

void TestSourcePipeline::fileOutcomes() {
    QFETCH(QString, name);
    QFETCH(bool, create);
    QFETCH(bool, asDirectory);
    QFETCH(QStringList, kinds);
    QFETCH(int, extractorRuns);

    ProbeFixture fixture;
    fixture.useScript(quickPrint);
    const QString source = fixture.path(name);
    if (create && asDirectory)
        QVERIFY(QDir().mkpath(source));
    else if (create)
        fixture.makeFile(name);

    SourceCheck check;
    StatusLog log(check);
    check.setSource(source);
    // Waits for the number of statuses and compares them afterwards, so a wrong kind is reported
    // as a difference between the lists and not as a timeout.
    QTRY_COMPARE(log.kinds().size(), kinds.size());
    QCOMPARE(log.kinds(), kinds);
    QCOMPARE(fixture.runs().size(), extractorRuns);
    // Guards first(), which must not be called on the empty list of the missing file row.
    if (extractorRuns)
        QCOMPARE(fixture.runs().first(), QStringLiteral("-P -i ") + source);
}

// The disc printout is an extra: when no extractor can be launched, an existing file still ends as
// ready, only without disc details.
void TestSourcePipeline::missingExtractorStillEndsReady() {
    ProbeFixture fixture;
    const QString iso = fixture.makeFile(QStringLiteral("album.iso"));
    QVERIFY(QDir().mkpath(fixture.path(QStringLiteral("empty"))));
    // Sends the lookup of the extractor to a folder that holds nothing. It has to be set before
    // the check runs.
    qputenv("TOLVANE_RESOURCE_DIR", QFile::encodeName(fixture.path(QStringLiteral("empty"))));

    SourceCheck check;
    StatusLog log(check);
    check.setSource(iso);
    QTRY_COMPARE(log.currentKind(), QStringLiteral("fileReady"));
    QVERIFY(log.current("discInfo").isNull());
    // Without a disc the card falls back to the file name as headline and the full path as detail.
    QCOMPARE(log.current("headline").toString(), QStringLiteral("album.iso"));
    QCOMPARE(log.current("detail").toString(), iso);
}

// A network source is contacted twice: first by the check itself, to see whether anything answers,
// then by the extractor, which reads the disc. The test tells the two apart by the order of their
// connections.
void TestSourcePipeline::listenerGivesNetReady() {
    ProbeFixture fixture; // no script: the simulator's own printout, after its own connect
    QTcpServer player;
    QVERIFY(player.listen(QHostAddress::LocalHost));
    QList<QTcpSocket *> peers;
    connect(&player, &QTcpServer::newConnection, &player, [&] {
        // One newConnection signal can stand for several waiting connections, so the loop takes
        // them until none is left. The sockets are kept so that the first can be examined at the
        // end.
        while (QTcpSocket *peer = player.nextPendingConnection())
            peers << peer;
    });

    SourceCheck check;
    StatusLog log(check);
    const QString address = QStringLiteral("127.0.0.1:%1").arg(player.serverPort());
    check.setSource(address);
    QTRY_COMPARE_WITH_TIMEOUT(log.currentKind(), QStringLiteral("netReady"), 15000);

    // netConnected marks the point between the two contacts: the check's own connection has
    // succeeded and the printout is still to come.
    QCOMPARE(log.kinds(), QStringList({QStringLiteral("netProbing"), QStringLiteral("netConnected"),
                                       QStringLiteral("netReady")}));
    QCOMPARE(fixture.runs(), QStringList{QStringLiteral("-P -i ") + address});
    const QVariantMap disc = log.current("discInfo").toMap();
    QVERIFY(disc.value(QStringLiteral("trackCount")).toInt() > 0);
    QVERIFY(log.current("detail").toString().startsWith(address + QStringLiteral(" · ")));

    // Our own check came first: it sent nothing and hung up at once.
    QVERIFY(peers.size() >= 2);
    // The hang-up is noticed through the event loop, so it has to be awaited. Bytes received
    // earlier would still be readable after it, which makes the empty read below a proof that
    // nothing was sent.
    QTRY_COMPARE(peers.first()->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(peers.first()->readAll(), QByteArray());
}

// The brackets separate the colons of the address from the one before the port. They must survive
// in the detail text and in the extractor's arguments.
void TestSourcePipeline::bracketedIPv6LiteralReachesTheListener() {
    ProbeFixture fixture;
    fixture.useScript(quickPrint);
    QTcpServer player;
    // A machine without IPv6 loopback cannot run this test, so it is skipped and not failed.
    if (!player.listen(QHostAddress::LocalHostIPv6))
        QSKIP("no IPv6 loopback here");

    SourceCheck check;
    StatusLog log(check);
    const QString address = QStringLiteral("[::1]:%1").arg(player.serverPort());
    check.setSource(address);
    QTRY_COMPARE(log.currentKind(), QStringLiteral("netReady"));
    QCOMPARE(log.current("detail").toString(),
             address + QStringLiteral(" · 2 tracks · ready to rip"));
    QCOMPARE(fixture.runs(), QStringList{QStringLiteral("-P -i ") + address});
}

void TestSourcePipeline::closedPortIsUnreachableWithoutExtractor() {
    ProbeFixture fixture;
    fixture.useScript(quickPrint);
    quint16 closedPort = 0;
    {
        // Listening makes the system pick a free port, and leaving this block closes the server
        // again. A connection to that port is then refused at once, with no timeout to wait for.
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        closedPort = server.serverPort();
    }

    SourceCheck check;
    StatusLog log(check);
    check.setSource(QStringLiteral("127.0.0.1:%1").arg(closedPort));
    QTRY_COMPARE(log.kinds().size(), 2);
    QCOMPARE(log.kinds(),
             QStringList({QStringLiteral("netProbing"), QStringLiteral("netUnreachable")}));
    QCOMPARE(log.current("headline").toString(),
             QStringLiteral("Cannot reach 127.0.0.1:%1").arg(closedPort));
    // The extractor is launched only after the check's own connection has succeeded.
    QVERIFY(fixture.runs().isEmpty());
}

// The script prints a complete album before it sleeps, so the first probe already has a usable
// result when the source changes. That result must not be published, however its process ends.
void TestSourcePipeline::supersededProbeNeverWrites() {
    ProbeFixture fixture;
    fixture.useScript({QStringLiteral("out Album\\nTrack 1 One\\n"), QStringLiteral("sleep 800")});
    const QString first = fixture.makeFile(QStringLiteral("first.iso"));
    const QString second = fixture.makeFile(QStringLiteral("second.iso"));

    SourceCheck check;
    StatusLog log(check);
    check.setSource(first);
    // Without this wait the second text would merely replace the first within the typing pause,
    // and no probe would be superseded.
    QTRY_COMPARE(log.currentKind(), QStringLiteral("fileScanning"));
    check.setSource(second);
    QTRY_COMPARE(log.currentKind(), QStringLiteral("fileReady"));
    // The first print ends while the second is pending or printing; its result is dropped.
    QTRY_VERIFY(!ProbeFixture::isAlive(fixture.pidOfRun(0)));
    QTest::qWait(100);

    QStringList details;
    // The kind alone cannot tell the two files apart; the detail names the source, so a late
    // fileReady for first.iso would stand out.
    for (const QVariantMap &status : log.statuses())
        details << status.value(QStringLiteral("kind")).toString() + u' ' +
                       status.value(QStringLiteral("detail")).toString();
    QCOMPARE(details,
             QStringList({QStringLiteral("fileScanning ") + first,
                          QStringLiteral("fileScanning ") + second,
                          QStringLiteral("fileReady second.iso · 1 tracks · ready to rip")}));
    // Both probes were really launched, so the missing result of the first was dropped and not
    // just never produced.
    QCOMPARE(fixture.runs().size(), 2);
}

// Blocking does two things: it ends the probe in progress, and it holds back later checks until it
// is lifted.
void TestSourcePipeline::blockingEndsProbeAndHoldsChecks() {
    ProbeFixture fixture;
    fixture.useScript({QStringLiteral("out Album\\n"), QStringLiteral("sleep 20000")});
    const QString iso = fixture.makeFile(QStringLiteral("album.iso"));
    const QString other = fixture.makeFile(QStringLiteral("other.iso"));

    SourceCheck check;
    StatusLog log(check);
    check.setSource(iso);
    // The launch is logged with its process id, so once the entry is there the id can be read and
    // watched.
    QTRY_COMPARE(fixture.runs().size(), 1);
    const pid_t probe = fixture.pidOfRun(0);

    // A rip starts: it reads the source itself.
    check.setBlocked(true);
    // Well before the print's own time limit.
    QTRY_VERIFY_WITH_TIMEOUT(!ProbeFixture::isAlive(probe), 5000);

    check.setSource(other);
    check.schedule(0);
    QTest::qWait(100); // the check asked for at once would have run by now
    QCOMPARE(fixture.runs().size(), 1);
    // The print was cut short: the card names the image the rip reads, without a verdict.
    QCOMPARE(log.kinds(),
             QStringList({QStringLiteral("fileScanning"), QStringLiteral("unchecked")}));
    // The source text is other.iso by now, but while checks are held the card keeps showing the
    // image that was being probed.
    QCOMPARE(log.current("headline").toString(), QStringLiteral("album.iso"));
    QVERIFY(log.current("discInfo").isNull());

    // The rip has ended: the text changed meanwhile is checked at once.
    check.setBlocked(false);
    // No new text and no schedule() call follow the unblocking, so this second launch comes from
    // the held check alone.
    QTRY_COMPARE(fixture.runs().size(), 2);
}

// The rows cancel at different stages: while the extractor prints, or while the connection is
// still open-ended. firstSteps holds script lines to run ahead of the common ones.
void TestSourcePipeline::cancelledProbeSettlesWithoutDisc_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("firstSteps");

    const QString image = QStringLiteral("image");
    const QString player = QStringLiteral("player");
    QTest::newRow("image printing") << image << QStringList();
    // An extractor that ignores SIGTERM does not end on a polite request, so this row passes only
    // if the cancel goes further than that.
    QTest::newRow("image, extractor ignores SIGTERM")
        << image << QStringList{QStringLiteral("ignore-term")};
    QTest::newRow("player printing") << player << QStringList();
    // The listener leaves the connection request unanswered, so the cancel comes at netProbing,
    // before an extractor is launched.
    QTest::newRow("player not answering yet") << QStringLiteral("silent player") << QStringList();
}

// The cancel that a rip start makes leaves no busy status, and no probe extractor, behind. Until
// the print has ended nothing is established about the disc, so the source shows as not checked
// (neither idle nor ready).
void TestSourcePipeline::cancelledProbeSettlesWithoutDisc() {
    QFETCH(QString, source);
    QFETCH(QStringList, firstSteps);

    ProbeFixture fixture;
    // firstSteps go in front so that ignoring SIGTERM is in force before the output and the long
    // sleep.
    fixture.useScript(firstSteps + QStringList{QStringLiteral("out Album\\nTrack 1 One\\n"),
                                               QStringLiteral("sleep 20000")});
    QTcpServer player;
    QVERIFY(player.listen(QHostAddress::LocalHost));
    // Both listeners are set up for every row, but a row uses at most one of them; the image rows
    // use neither.
    SilentListener silentPlayer;
    QString text = fixture.makeFile(QStringLiteral("album.iso"));
    if (source == u"player")
        text = QStringLiteral("127.0.0.1:%1").arg(player.serverPort());
    else if (source == u"silent player")
        text = QStringLiteral("127.0.0.1:%1").arg(silentPlayer.port());
    // The silent player never gets as far as a launch, so that row has no run to wait for and no
    // process to watch.
    const bool prints = source != u"silent player";

    SourceCheck check;
    StatusLog log(check);
    check.setSource(text);
    if (prints)
        QTRY_COMPARE(fixture.runs().size(), 1);
    else
        QTRY_COMPARE(log.currentKind(), QStringLiteral("netProbing"));
    // Makes sure that there is a check in progress to cancel; on a settled one the rest would
    // prove nothing.
    QVERIFY(log.current("isBusy").toBool());

    check.cancel();
    // Compared without waiting: cancel() must publish the new status before it returns, even
    // though the extractor may take longer to end.
    QCOMPARE(log.currentKind(), QStringLiteral("unchecked"));
    QCOMPARE(log.current("isReady").toBool(), false);
    QCOMPARE(log.current("isBusy").toBool(), false);
    QVERIFY(log.current("discInfo").isNull());
    if (prints)
        QTRY_VERIFY_WITH_TIMEOUT(!ProbeFixture::isAlive(fixture.pidOfRun(0)), 5000);
    // Looked at again after the process has ended, because its end is a late event that must not
    // replace the status set by the cancel.
    QCOMPARE(log.currentKind(), QStringLiteral("unchecked"));
}

QTEST_GUILESS_MAIN(TestSourcePipeline)
#include "tst_source_pipeline.moc"
