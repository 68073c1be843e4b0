// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

// The queue and the written-files count, with real simulator runs.
#include "rip/ripcontroller.h"
#include "simulatedextractor.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

QStringList statesOf(const RipQueue &queue) {
    QStringList states;
    for (const QueueItem &item : queue.items())
        states << item.stateName();
    return states;
}

// A controller with the demo simulator, which rips at once, writing into out/.
struct DemoRig {
    DemoRig() {
        qputenv("TOLVANE_SIM_SECONDS", "0");
        rip.setOutputDir(extractor.path(QStringLiteral("out")));
    }
    ~DemoRig() { qunsetenv("TOLVANE_SIM_SECONDS"); }

    SimulatedExtractor extractor;
    RipController rip;
};

} // namespace

class RipQueueTest : public QObject {
    Q_OBJECT

private slots:
    void addIgnoresBlanksAndWaitingDuplicates();
    void failedItemDoesNotStopTheQueue();
    void nameEndingInASpaceIsRipped();
    void stopCancelsTheCurrentItemOnly();
    void closingMidQueueInterruptsTheChild();
    void writtenFiles_data();
    void writtenFiles();
};

void RipQueueTest::addIgnoresBlanksAndWaitingDuplicates() {
    RipController rip;
    RipQueue &queue = *rip.queue();
    queue.add({QStringLiteral(" /a.iso "), QString(), QStringLiteral("  "),
               QStringLiteral("/a.iso"), QStringLiteral("player:2002"), QStringLiteral("/b.iso")});
    QCOMPARE(queue.items().size(), 3);
    QCOMPARE(queue.items()[0].source, QStringLiteral("/a.iso"));
    QCOMPARE(queue.items()[1].name(), QStringLiteral("player:2002"));
    QCOMPARE(queue.items()[2].name(), QStringLiteral("b.iso"));
    queue.remove(1);
    QCOMPARE(queue.waitingCount(), 2);
    QVERIFY(queue.currentIndexForQml().isNull());
    QCOMPARE(queue.summary(), QString());
}

// The simulator without a script rips an existing image and fails on a folder.
void RipQueueTest::failedItemDoesNotStopTheQueue() {
    DemoRig rig;
    QVERIFY(rig.extractor.isValid());
    SimulatedExtractor &extractor = rig.extractor;
    RipController &rip = rig.rip;
    QVERIFY(QDir().mkpath(extractor.path(QStringLiteral("folder.iso"))));
    rip.queue()->add({extractor.makeFile(QStringLiteral("First Album.iso"), "image"),
                      extractor.path(QStringLiteral("folder.iso")),
                      extractor.path(QStringLiteral("missing.iso"))});
    QSignalSpy finished(rip.queue(), &RipQueue::finished);
    rip.queue()->start();
    QVERIFY(rip.queue()->running());
    QVERIFY(!rip.canStart());
    QVERIFY(rip.settingsLocked());
    QVERIFY(finished.wait(20000));

    const QList<QueueItem> &items = rip.queue()->items();
    QCOMPARE(statesOf(*rip.queue()), (QStringList{QStringLiteral("done"), QStringLiteral("failed"),
                                                  QStringLiteral("skipped")}));
    QVERIFY(items[0].written && items[0].written->files > 0);
    QCOMPARE(items[0].exitCode, 0);
    QVERIFY(items[1].message->contains(QStringLiteral("is a directory")));
    QVERIFY(items[1].exitCode != 0);
    QVERIFY(!items[1].written);
    QCOMPARE(items[2].message, SourceStatus::fileMissing().headline());
    QVERIFY(!items[2].exitCode);
    QCOMPARE(rip.queue()->summary(), QStringLiteral("1 ripped, 1 failed"));
    QVERIFY(!rip.queue()->running());
    QVERIFY(rip.canStart());
    QVERIFY(!rip.settingsLocked());
    // Only the two sources that could be ripped reached the extractor's rip.
    QCOMPARE(rip.inputPath(), items[2].source);
}

// A dropped file whose name ends in a space is that file, for the queue as for a single rip.
void RipQueueTest::nameEndingInASpaceIsRipped() {
    DemoRig rig;
    QVERIFY(rig.extractor.isValid());
    const QString disc = rig.extractor.makeFile(QStringLiteral("Disc one.iso "), "image");
    QVERIFY(disc.endsWith(u' '));
    RipQueue &queue = *rig.rip.queue();
    queue.add({disc});
    QCOMPARE(queue.items()[0].name(), QStringLiteral("Disc one.iso "));
    QSignalSpy finished(&queue, &RipQueue::finished);
    queue.start();
    QVERIFY(finished.wait(20000));
    QCOMPARE(statesOf(queue), QStringList{QStringLiteral("done")});
    QCOMPARE(rig.rip.buildArgs().last(), disc);
}

void RipQueueTest::stopCancelsTheCurrentItemOnly() {
    SimulatedExtractor extractor;
    QVERIFY(extractor.isValid());
    QVERIFY(extractor.useScript(
        QByteArray("out Processing [a.dsf] (1/3)\\n\nout Completed: 12%\\r\nsleep 20000\n")));
    RipController rip;
    rip.setOutputDir(extractor.path(QStringLiteral("out")));
    rip.queue()->add({extractor.makeFile(QStringLiteral("a.iso"), "image"),
                      extractor.makeFile(QStringLiteral("b.iso"), "image")});
    rip.queue()->start();
    QTRY_COMPARE(rip.filePercent(), 12);
    QCOMPARE(rip.queue()->currentIndexForQml(), QVariant(0));
    // The single rip's Stop is not the queue's.
    rip.stop();
    QTest::qWait(200);
    QVERIFY(rip.isRunning());
    rip.queue()->stop();
    QTRY_VERIFY(!rip.queue()->running());
    QVERIFY(!rip.isRunning());
    QCOMPARE(statesOf(*rip.queue()),
             (QStringList{QStringLiteral("cancelled"), QStringLiteral("waiting")}));
    QCOMPARE(rip.phase().kind, RipPhase::Kind::cancelled);
    QVERIFY(rip.queue()->currentIndexForQml().isNull());
}

// A closing window stops a queue's rip the way it stops a single one: the extractor is
// interrupted, not killed.
void RipQueueTest::closingMidQueueInterruptsTheChild() {
    SimulatedExtractor extractor;
    QVERIFY(extractor.isValid());
    const QString interrupted = extractor.path(QStringLiteral("interrupted"));
    QVERIFY(extractor.useScript("out ready\\n\nwait-signal\nargs " + interrupted.toUtf8() +
                                "\nexit 2\n"));
    auto rip = std::make_unique<RipController>();
    rip->setOutputDir(extractor.path(QStringLiteral("out")));
    rip->queue()->add({extractor.makeFile(QStringLiteral("a.iso"), "image")});
    rip->queue()->start();
    QTRY_COMPARE(rip->tail(), QStringList{QStringLiteral("ready")});

    rip.reset();
    // The source check's print run plays the same script and may leave its own arguments
    // there when the rip start ends it; only the rip writes into an output folder.
    QFile marker(interrupted);
    QVERIFY(marker.open(QIODevice::ReadOnly));
    QVERIFY(marker.readAll().split('\n').contains("-o"));
}

void RipQueueTest::writtenFiles_data() {
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<bool>("printOnly");
    QTest::addColumn<QVariant>("files");
    const QVariant none = QVariant::fromValue(nullptr);
    QTest::newRow("the simulator's tracks, not the older file")
        << QByteArray() << false << QVariant(-1);
    QTest::newRow("a done rip that writes nothing")
        << QByteArray("exit 0\n") << false << QVariant(qint64(0));
    QTest::newRow("a failed rip is not counted") << QByteArray("exit 1\n") << false << none;
    QTest::newRow("a print is not counted") << QByteArray("exit 0\n") << true << none;
}

// files -1: every file in the output folder but the older one.
void RipQueueTest::writtenFiles() {
    QFETCH(QByteArray, script);
    QFETCH(bool, printOnly);
    QFETCH(QVariant, files);
    SimulatedExtractor extractor;
    QVERIFY(extractor.isValid());
    if (!script.isEmpty())
        QVERIFY(extractor.useScript(script));
    qputenv("TOLVANE_SIM_SECONDS", "0");
    const QString out = extractor.path(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));
    QFile older(out + QStringLiteral("/older.dsf"));
    QVERIFY(older.open(QIODevice::WriteOnly));
    older.write("old");
    older.flush();
    QVERIFY(older.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                              QFileDevice::FileModificationTime));
    older.close();

    RipController rip;
    rip.setOutputDir(out);
    rip.setPrintOnly(printOnly);
    rip.setInputPath(extractor.makeFile(QStringLiteral("Album.iso"), "image"));
    QSignalSpy ended(&rip, &RipController::runEnded);
    rip.start();
    QVERIFY(rip.writtenForQml().isNull());
    QVERIFY(ended.wait(20000));
    qunsetenv("TOLVANE_SIM_SECONDS");
    if (files.isNull()) {
        QVERIFY(rip.writtenForQml().isNull());
        return;
    }
    QVERIFY(rip.written());
    if (files == QVariant(-1)) {
        QDirIterator it(out, QDir::Files, QDirIterator::Subdirectories);
        qint64 all = 0;
        for (; it.hasNext(); ++all)
            it.next();
        QVERIFY(all > 1);
        QCOMPARE(rip.written()->files, all - 1);
        QVERIFY(rip.written()->bytes > 0);
    } else {
        QCOMPARE(QVariant(rip.written()->files), files);
        QCOMPARE(rip.written()->tint(), QStringLiteral("orange"));
    }
}

QTEST_GUILESS_MAIN(RipQueueTest)
#include "tst_rip_queue.moc"
