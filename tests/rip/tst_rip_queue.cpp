// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

// The queue and the written-files count, with real simulator runs.
#include "qmlface.h"
#include "rip/ripcontroller.h"
#include "simulatedextractor.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <memory>

namespace {

// A queue model that breaks the model's rules stops the test at once.
struct WatchedQueue {
    explicit WatchedQueue(RipQueue *queue)
        : tester(queue, QAbstractItemModelTester::FailureReportingMode::Fatal) {}
    QAbstractItemModelTester tester;
};

// The controller, its queue watched.
struct WatchedController : RipController {
    WatchedQueue watch{queue()};
};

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
    WatchedController rip;
};

// The source check's printout ends at once; the rip plays `script`.
void playOnRip(SimulatedExtractor &extractor, RipController &rip, const QByteArray &script) {
    QVERIFY(extractor.useScript(script));
    QObject::connect(
        rip.sourceCheck(), &SourceCheck::statusChanged, &rip, [&extractor, &rip, script] {
            extractor.useScript(rip.sourceCheck()->status().isBusy() ? QByteArray("exit 0\n")
                                                                     : script);
        });
}

// The sources the extractor ripped, in order: the input of every launch that printed no disc.
QStringList rippedSources(const SimulatedExtractor &extractor) {
    QStringList sources;
    for (const QString &launch : extractor.launches()) {
        const QStringList words = launch.split(u' ');
        if (!words.contains(QStringLiteral("-P")))
            sources << words.constLast();
    }
    return sources;
}

} // namespace

class RipQueueTest : public QObject {
    Q_OBJECT

private slots:
    void addIgnoresBlanksAndWaitingDuplicates();
    void failedItemDoesNotStopTheQueue();
    void eachItemChangeIsOneRowChange();
    void nameEndingInASpaceIsRipped();
    void stopThenStartRipsTheInterruptedDiscAgain_data();
    void stopThenStartRipsTheInterruptedDiscAgain();
    void retry_data();
    void retry();
    void uncountedIsNeverWroteNothing();
    void replacedFileIsNamed();
    void queueIsKeptAcrossLaunches();
    void queueResumesWithItsSettings_data();
    void queueResumesWithItsSettings();
    void closingMidQueueInterruptsTheChild();
    void writtenFiles_data();
    void writtenFiles();
    void eachItemCountsOnlyWhatItWrote();
    void ripWaitsForThePrintout();
    void busyWindowStillSkipsAMissingFile_data();
    void busyWindowStillSkipsAMissingFile();
    void handOverNeverTakesAQueuedDiscsPlace_data();
    void handOverNeverTakesAQueuedDiscsPlace();
    void queueStartedBesideASingleRipWaitsForIt();
};

void RipQueueTest::addIgnoresBlanksAndWaitingDuplicates() {
    WatchedController rip;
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

// Each disc plays its own script: the demo rip, a done rip that writes nothing, a failure; a
// missing file is skipped without the extractor.
void RipQueueTest::failedItemDoesNotStopTheQueue() {
    DemoRig rig;
    QVERIFY(rig.extractor.isValid());
    SimulatedExtractor &extractor = rig.extractor;
    RipController &rip = rig.rip;
    rip.setInputPath(QStringLiteral("~/typed by the user.iso"));
    RipQueue &queue = *rip.queue();
    queue.add({extractor.makeFile(QStringLiteral("First Album.iso"), "image"),
               extractor.makeFile(QStringLiteral("Empty.iso"), "image"),
               extractor.makeFile(QStringLiteral("Broken.iso"), "image"),
               extractor.path(QStringLiteral("missing.iso"))});
    // The broken disc's row tells the error, not the banner that came first.
    const QList<QByteArray> scripts = {{},
                                       "exit 0\n",
                                       "out sacd_extract 0.9 (a banner)\\n\nout Enhanced by its "
                                       "makers\\n\nerr cannot open disc\nexit 3\n",
                                       {}};
    connect(&queue, &RipQueue::currentIndexChanged, this, [&] {
        if (const std::optional<qsizetype> index = queue.currentIndex();
            index && !scripts[*index].isEmpty())
            QVERIFY(extractor.useScript(scripts[*index]));
        else
            extractor.clearScript();
    });
    QSignalSpy finished(&queue, &RipQueue::finished);
    queue.start();
    QVERIFY(queue.running());
    QVERIFY(rip.availability().canStart); // the action button stops the queue
    QVERIFY(rip.settingsLocked());
    QCOMPARE(rip.availability().lockReason, QStringLiteral("Locked while the queue runs"));
    QVERIFY(finished.wait(30000));

    const QList<QueueItem> &items = queue.items();
    QCOMPARE(statesOf(queue), (QStringList{QStringLiteral("done"), QStringLiteral("done"),
                                           QStringLiteral("failed"), QStringLiteral("skipped")}));
    QVERIFY(items[0].written && items[0].written->files > 0);
    QCOMPARE(items[0].exitCode, 0);
    QVERIFY(!items[0].wroteNothing());
    QCOMPARE(items[0].format, QStringLiteral("DSF"));
    // Done, but nothing written: the row warns as the progress card does.
    QVERIFY(items[1].wroteNothing());
    QCOMPARE(qmlFace(items[1]).value(QStringLiteral("writtenText")),
             QVariant(QStringLiteral("The extractor reported success but wrote no files")));
    QCOMPARE(items[2].message, QStringLiteral("cannot open disc"));
    QCOMPARE(items[2].exitCode, 3);
    QVERIFY(!items[2].written);
    QCOMPARE(items[3].message, SourceStatus::fileMissing().headlineWording());
    QVERIFY(!items[3].exitCode);
    QCOMPARE(queue.summary(), QStringLiteral("1 ripped, 1 wrote nothing, 1 failed, 1 skipped"));
    QVERIFY(!queue.running());
    QVERIFY(rip.availability().canStart);
    QVERIFY(!rip.settingsLocked());
    // The source field has the user's own text back.
    QCOMPARE(rip.inputPath(), QStringLiteral("~/typed by the user.iso"));
}

// A dropped file whose name ends in a space is that file, for the queue as for a single rip.
// A row redraws once for each change of its item: the state and the job's format come as one.
void RipQueueTest::eachItemChangeIsOneRowChange() {
    DemoRig rig;
    QVERIFY(rig.extractor.isValid());
    RipQueue &queue = *rig.rip.queue();
    queue.add({rig.extractor.makeFile(QStringLiteral("One.iso"), "image"),
               rig.extractor.makeFile(QStringLiteral("Two.iso"), "image")});
    QStringList changes;
    connect(&queue, &QAbstractItemModel::dataChanged, this,
            [&](const QModelIndex &first, const QModelIndex &last) {
                QCOMPARE(first, last);
                const QueueItem &item = queue.items()[first.row()];
                changes << QStringLiteral("%1 %2 %3")
                               .arg(first.row())
                               .arg(item.stateName(), item.format.value_or(QStringLiteral("-")));
            });
    QSignalSpy finished(&queue, &RipQueue::finished);
    queue.start();
    QVERIFY(finished.wait(30000));
    // A row the run reaches is checked first, and can no longer be removed then.
    QCOMPARE(changes, (QStringList{QStringLiteral("0 waiting -"), QStringLiteral("0 ripping DSF"),
                                   QStringLiteral("0 done DSF"), QStringLiteral("1 waiting -"),
                                   QStringLiteral("1 ripping DSF"), QStringLiteral("1 done DSF")}));
}

void RipQueueTest::nameEndingInASpaceIsRipped() {
    DemoRig rig;
    QVERIFY(rig.extractor.isValid());
    const QString disc = rig.extractor.makeFile(QStringLiteral("Disc one.iso "), "image");
    QVERIFY(disc.endsWith(u' '));
    RipQueue &queue = *rig.rip.queue();
    queue.add({disc});
    QCOMPARE(queue.items()[0].name(), QStringLiteral("Disc one.iso "));
    QString ripped;
    connect(&rig.rip, &RipController::isRunningChanged, this, [&] {
        if (rig.rip.isRunning())
            ripped = buildArgs(rig.rip.job()->settings()).last();
    });
    QSignalSpy finished(&queue, &RipQueue::finished);
    queue.start();
    QVERIFY(finished.wait(20000));
    QCOMPARE(statesOf(queue), QStringList{QStringLiteral("done")});
    QCOMPARE(ripped, disc);
}

void RipQueueTest::stopThenStartRipsTheInterruptedDiscAgain_data() {
    QTest::addColumn<QByteArray>("script");
    // The job's own Stop instead of the queue's.
    QTest::addColumn<bool>("stopTheJob");
    const QByteArray ripping = "out Processing [a.dsf] (1/3)\\n\nout Completed: 12%\\r\n";
    QTest::newRow("dies by the interrupt") << ripping + "sleep 20000\n" << false;
    // It finishes the file it writes and exits 0: the disc is still not ripped.
    QTest::newRow("exits 0 on the interrupt") << ripping + "wait-signal\nexit 0\n" << false;
    QTest::newRow("the job stopped, exits 0") << ripping + "wait-signal\nexit 0\n" << true;
}

// The action button's Stop, and Ctrl+Return, stop the queue during its run; the interrupted
// disc waits at its place, and the next start rips it first.
void RipQueueTest::stopThenStartRipsTheInterruptedDiscAgain() {
    QFETCH(QByteArray, script);
    QFETCH(bool, stopTheJob);
    SimulatedExtractor extractor(SimulatedExtractor::Launches::Logged);
    QVERIFY(extractor.isValid());
    WatchedController rip;
    playOnRip(extractor, rip, script);
    rip.setOutputDir(extractor.path(QStringLiteral("out")));
    const QString first = extractor.makeFile(QStringLiteral("a.iso"), "image");
    const QString second = extractor.makeFile(QStringLiteral("b.iso"), "image");
    rip.queue()->add({first, second});
    rip.queue()->start();
    QTRY_COMPARE(rip.job() ? rip.job()->progress().filePercent : 0, 12);
    QCOMPARE(rip.queue()->currentIndexForQml(), QVariant(0));
    QVERIFY(rip.availability().canStart);
    if (stopTheJob)
        rip.job()->stop();
    else
        rip.stop();
    QTRY_VERIFY(!rip.queue()->running());
    QVERIFY(!rip.isRunning());
    QCOMPARE(statesOf(*rip.queue()),
             (QStringList{QStringLiteral("waiting"), QStringLiteral("waiting")}));
    QCOMPARE(rip.job()->phase().kind, RipPhase::Kind::cancelled);
    QVERIFY(rip.queue()->currentIndexForQml().isNull());
    QVERIFY(!rip.queue()->items()[0].format);
    QCOMPARE(rip.queue()->summary(), QString());

    playOnRip(extractor, rip, "exit 0\n");
    QSignalSpy finished(rip.queue(), &RipQueue::finished);
    rip.queue()->start();
    QVERIFY(finished.wait(20000));
    QCOMPARE(statesOf(*rip.queue()), (QStringList{QStringLiteral("done"), QStringLiteral("done")}));
    QCOMPARE(rippedSources(extractor), (QStringList{first, first, second}));
}

void RipQueueTest::retry_data() {
    QTest::addColumn<QueueItem>("item");
    QTest::addColumn<bool>("retried");
    const auto finished = [](QueueItem::State state, std::optional<WrittenFiles> written = {}) {
        QueueItem item;
        item.source = QStringLiteral("/music/a.iso");
        item.state = state;
        item.message = QStringLiteral("what happened");
        item.exitCode = 3;
        item.format = QStringLiteral("DSF");
        item.written = written;
        return item;
    };
    using State = QueueItem::State;
    QTest::newRow("failed") << finished(State::failed) << true;
    QTest::newRow("cancelled") << finished(State::cancelled) << true;
    QTest::newRow("skipped") << finished(State::skipped) << true;
    QTest::newRow("wrote nothing") << finished(State::done, WrittenFiles{}) << true;
    QTest::newRow("done") << finished(State::done, WrittenFiles{.files = 3, .bytes = 3000})
                          << false;
    QTest::newRow("done, not counted")
        << finished(State::done, WrittenFiles{.counted = false}) << false;
    QTest::newRow("waiting") << finished(State::waiting) << false;
}

// A row that can be tried again waits once more at its place, with its outcome gone, and says
// so to QML; one whose source already waits elsewhere stays as it is.
void RipQueueTest::retry() {
    QFETCH(QueueItem, item);
    QFETCH(bool, retried);
    RipQueue queue;
    const WatchedQueue watch(&queue);
    QueueItem other;
    other.source = QStringLiteral("/music/b.iso");
    queue.restore({other, item}, {});
    QCOMPARE(qmlFace(queue.items()[1]).value(QStringLiteral("canRetry")), QVariant(retried));
    QSignalSpy changed(&queue, &RipQueue::contentsChanged);
    queue.retry(1);
    QCOMPARE(changed.count(), retried ? 1 : 0);
    QCOMPARE(queue.items()[1].state, retried ? QueueItem::State::waiting : item.state);
    QCOMPARE(queue.items()[1].message.has_value(), !retried && item.message.has_value());
    QCOMPARE(queue.items()[1].source, item.source);
    QCOMPARE(queue.waitingCount(), retried || item.isWaiting() ? 2 : 1);
    if (!retried)
        return;
    // The same source waiting twice would be ripped twice.
    queue.restore({item, queue.items()[1]}, {});
    queue.retry(0);
    QCOMPARE(queue.items()[0].state, item.state);
}

// A folder too big to walk leaves the row's count unknown, not "wrote nothing".
void RipQueueTest::uncountedIsNeverWroteNothing() {
    QueueItem item;
    item.source = QStringLiteral("/music/a.iso");
    item.state = QueueItem::State::done;
    item.written = WrittenFiles{.counted = false};
    const QVariantMap face = qmlFace(item);
    QVERIFY(face.value(QStringLiteral("filesWritten")).isNull());
    QVERIFY(face.value(QStringLiteral("bytesWritten")).isNull());
    QCOMPARE(face.value(QStringLiteral("wroteNothing")), QVariant(false));
    QCOMPARE(face.value(QStringLiteral("writtenText")),
             QVariant(QStringLiteral(
                 "Files not counted: the output folder holds more than 1,000,000 entries")));
    QCOMPARE(queueSummary({item}), QStringLiteral("1 ripped"));
}

// Two discs whose extractor writes the same track name into one folder: the second overwrites
// the first's file, and its row and its job say so by name.
void RipQueueTest::replacedFileIsNamed() {
    SimulatedExtractor extractor;
    QVERIFY(extractor.isValid());
    const QString out = extractor.path(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));
    const QString track = out + QStringLiteral("/01 - Aria.dsf");
    WatchedController rip;
    playOnRip(extractor, rip, "args " + track.toUtf8() + "\nexit 0\n");
    rip.setOutputDir(out);
    RipQueue &queue = *rip.queue();
    queue.add({extractor.makeFile(QStringLiteral("a.iso"), "image"),
               extractor.makeFile(QStringLiteral("b.iso"), "image")});
    QSignalSpy finished(&queue, &RipQueue::finished);
    queue.start();
    QVERIFY(finished.wait(20000));
    QCOMPARE(statesOf(queue), (QStringList{QStringLiteral("done"), QStringLiteral("done")}));
    QCOMPARE(queue.items()[0].replaced(), QStringList());
    QVERIFY(qmlFace(queue.items()[0]).value(QStringLiteral("replacedText")).isNull());
    QCOMPARE(queue.items()[1].replaced(), QStringList{track});
    QCOMPARE(qmlFace(queue.items()[1]).value(QStringLiteral("replacedText")),
             QVariant(QStringLiteral("Replaced 1 file that was already there: 01 - Aria.dsf")));
    QCOMPARE(queue.items()[1].written->files, 1);
    QVERIFY(rip.job()->written());
    QCOMPARE(rip.job()->written()->replaced, QStringList{track});
    // The earlier row is told: it keeps its outcome, and names what it lost.
    const QVariantMap earlier = qmlFace(queue.items()[0]);
    QCOMPARE(earlier.value(QStringLiteral("overwritten")).toStringList(), QStringList{track});
    QCOMPARE(earlier.value(QStringLiteral("overwrittenText")),
             QVariant(QStringLiteral("1 of 1 file was replaced later by b.iso")));
    QVERIFY(
        qmlFace(queue.items()[1]).value(QStringLiteral("overwritten")).toStringList().isEmpty());
}

// Each launch takes the queue the last one left, outcomes and all; a file that cannot be read
// is kept aside, said once on the queue card, and the queue starts empty.
void RipQueueTest::queueIsKeptAcrossLaunches() {
    SimulatedExtractor extractor;
    QVERIFY(extractor.isValid());
    qputenv("TOLVANE_SIM_SECONDS", "0");
    const QString file = extractor.path(QStringLiteral("state/tolvane/queue.json"));
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    QFile corrupt(file);
    QVERIFY(corrupt.open(QIODevice::WriteOnly));
    corrupt.write("{\"version\":1,\"items\":[{\"sou");
    corrupt.close();
    const QString disc = extractor.makeFile(QStringLiteral("Album.iso"), "image");

    auto rip = std::make_unique<WatchedController>();
    rip->setOutputDir(extractor.path(QStringLiteral("out")));
    rip->queue()->setFile(file);
    QCOMPARE(rip->queue()->count(), 0);
    QCOMPARE(rip->queue()->notice(),
             QStringLiteral("The saved queue could not be read. It is kept as ") + file +
                 QStringLiteral(".bad"));
    QVERIFY(QFile::exists(file + QStringLiteral(".bad")));
    rip->queue()->add({disc, extractor.path(QStringLiteral("gone.iso"))});
    // Said once: the next change has its own say.
    QCOMPARE(rip->queue()->notice(), QString());
    QSignalSpy finished(rip->queue(), &RipQueue::finished);
    rip->queue()->start();
    QVERIFY(finished.wait(20000));
    qunsetenv("TOLVANE_SIM_SECONDS");
    const QList<QueueItem> ripped = rip->queue()->items();
    QCOMPARE(statesOf(*rip->queue()),
             (QStringList{QStringLiteral("done"), QStringLiteral("skipped")}));
    QVERIFY(ripped[0].written && ripped[0].written->files > 0);
    rip.reset();

    WatchedController relaunched;
    relaunched.queue()->setFile(file);
    QCOMPARE(relaunched.queue()->items(), ripped);
    QCOMPARE(relaunched.queue()->notice(), QString());
    QVERIFY(relaunched.queue()->hasFinished());
}

void RipQueueTest::queueResumesWithItsSettings_data() {
    QTest::addColumn<bool>("withSettings");
    QTest::newRow("saved with its settings") << true;
    QTest::newRow("an older file without them") << false;
}

// A relaunch that finds waiting items takes the settings they were to be ripped with back into
// the form, says so, and rips them there; an older file without settings starts from the
// defaults, as a launch without a queue does.
void RipQueueTest::queueResumesWithItsSettings() {
    QFETCH(bool, withSettings);
    SimulatedExtractor extractor;
    QVERIFY(extractor.isValid());
    const QString file = extractor.path(QStringLiteral("state/queue.json"));
    const QString saved = extractor.path(QStringLiteral("saved out"));
    const QString disc = extractor.makeFile(QStringLiteral("Album.iso"), "image");
    {
        RipController rip;
        rip.queue()->setFile(file);
        rip.setOutputDir(saved);
        rip.setFormatKind(RipFormat::dsdiff);
        rip.setChannelsKind(RipChannels::multichannel);
        rip.setTrackSelection(QStringLiteral("1"));
        rip.setConvertDSTtoDSD(false);
        rip.setWriteManifest(true);
        rip.queue()->add({disc});
        // Edited after the items came: the queue keeps the settings as they are now.
        rip.setExportCUE(true);
    }
    if (!withSettings) {
        QFile older(file);
        QVERIFY(older.open(QIODevice::WriteOnly | QIODevice::Truncate));
        older.write("{\"version\":1,\"items\":[{\"source\":\"" + disc.toUtf8() +
                    "\",\"state\":\"waiting\"}]}");
    }

    const RipSettings defaults;
    RipController relaunched;
    relaunched.queue()->setFile(file);
    QCOMPARE(relaunched.queue()->waitingCount(), 1);
    QCOMPARE(relaunched.queue()->notice(),
             withSettings ? QStringLiteral("Settings restored with the saved queue") : QString());
    QCOMPARE(relaunched.outputDir(), withSettings ? saved : defaults.outputDir);
    QCOMPARE(relaunched.formatKind(), withSettings ? RipFormat::dsdiff : defaults.format);
    QCOMPARE(relaunched.channelsKind(),
             withSettings ? RipChannels::multichannel : defaults.channels);
    QCOMPARE(relaunched.trackSelection(), withSettings ? QStringLiteral("1") : QString());
    QCOMPARE(relaunched.convertDSTtoDSD(), !withSettings);
    QCOMPARE(relaunched.exportCUE(), withSettings);
    QCOMPARE(relaunched.writeManifest(), withSettings);
    QCOMPARE(relaunched.inputPath(), QString());
    if (!withSettings)
        return;
    qputenv("TOLVANE_SIM_SECONDS", "0");
    QSignalSpy finished(relaunched.queue(), &RipQueue::finished);
    relaunched.queue()->start();
    QVERIFY(finished.wait(20000));
    qunsetenv("TOLVANE_SIM_SECONDS");
    QCOMPARE(statesOf(*relaunched.queue()), QStringList{QStringLiteral("done")});
    QVERIFY(QFileInfo(saved).isDir());
    QVERIFY(relaunched.queue()->items()[0].written->files > 0);
    QVERIFY(QFileInfo(shownPath(relaunched.queue()->items()[0].written->paths.first().path))
                .absoluteFilePath()
                .startsWith(saved + u'/'));
}

// A closing window stops a queue's rip the way it stops a single one: the extractor is
// interrupted, not killed.
void RipQueueTest::closingMidQueueInterruptsTheChild() {
    SimulatedExtractor extractor;
    QVERIFY(extractor.isValid());
    const QString interrupted = extractor.path(QStringLiteral("interrupted"));
    auto rip = std::make_unique<WatchedController>();
    playOnRip(extractor, *rip,
              "out ready\\n\nwait-signal\nargs " + interrupted.toUtf8() + "\nexit 2\n");
    rip->setOutputDir(extractor.path(QStringLiteral("out")));
    rip->queue()->add({extractor.makeFile(QStringLiteral("a.iso"), "image")});
    rip->queue()->start();
    QTRY_COMPARE(rip->job() ? rip->job()->tail() : QStringList(),
                 QStringList{QStringLiteral("ready")});

    rip.reset();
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

    WatchedController rip;
    rip.setOutputDir(out);
    rip.setPrintOnly(printOnly);
    rip.setInputPath(extractor.makeFile(QStringLiteral("Album.iso"), "image"));
    rip.start();
    const RipJob &job = *rip.job();
    QSignalSpy ended(&job, &RipJob::ended);
    QVERIFY(job.writtenForQml().isNull());
    QVERIFY(ended.wait(20000));
    qunsetenv("TOLVANE_SIM_SECONDS");
    if (files.isNull()) {
        QVERIFY(job.writtenForQml().isNull());
        return;
    }
    QVERIFY(job.written());
    if (files == QVariant(-1)) {
        QDirIterator it(out, QDir::Files, QDirIterator::Subdirectories);
        qint64 all = 0;
        for (; it.hasNext(); ++all)
            it.next();
        QVERIFY(all > 1);
        QCOMPARE(job.written()->files, all - 1);
        QVERIFY(job.written()->bytes > 0);
    } else {
        QCOMPARE(QVariant(job.written()->files), files);
    }
}

// Two discs into one folder: the first writes a track, and a download lands beside it, a moment
// before it ends; the second, started within milliseconds, writes nothing.
void RipQueueTest::eachItemCountsOnlyWhatItWrote() {
    SimulatedExtractor extractor;
    QVERIFY(extractor.isValid());
    const QByteArray out = extractor.path(QStringLiteral("out")).toUtf8();
    QVERIFY(QDir().mkpath(QString::fromUtf8(out)));
    QVERIFY(extractor.useScript("args " + out + "/01 - Intro.dsf\nargs " + out +
                                "/Firefox download.part\nexit 0\n"));
    WatchedController rip;
    rip.setOutputDir(QString::fromUtf8(out));
    RipQueue &queue = *rip.queue();
    queue.add({extractor.makeFile(QStringLiteral("a.iso"), "image"),
               extractor.makeFile(QStringLiteral("b.iso"), "image")});
    connect(&queue, &RipQueue::currentIndexChanged, this, [&] {
        if (queue.currentIndex() == 1)
            QVERIFY(extractor.useScript(QByteArray("exit 0\n")));
    });
    QSignalSpy finished(&queue, &RipQueue::finished);
    queue.start();
    QVERIFY(finished.wait(20000));
    QCOMPARE(statesOf(queue), (QStringList{QStringLiteral("done"), QStringLiteral("done")}));
    QVERIFY(queue.items()[0].written);
    QCOMPARE(queue.items()[0].written->files, 1);
    QVERIFY(queue.items()[1].written);
    QCOMPARE(queue.items()[1].written->files, 0);
}

// The check prints the disc before the queue's rip starts, so the status card and the row name
// the album.
void RipQueueTest::ripWaitsForThePrintout() {
    SimulatedExtractor extractor;
    QVERIFY(extractor.isValid());
    QVERIFY(extractor.useScript(QByteArray("out Kind of Blue\\n\nsleep 300\nexit 0\n")));
    WatchedController rip;
    rip.setOutputDir(extractor.path(QStringLiteral("out")));
    rip.queue()->add({extractor.makeFile(QStringLiteral("a.iso"), "image")});
    QString shownAtStart;
    connect(&rip, &RipController::jobChanged, this,
            [&] { shownAtStart = rip.sourceCheck()->status().headline(); });
    QSignalSpy finished(rip.queue(), &RipQueue::finished);
    rip.queue()->start();
    QVERIFY(finished.wait(20000));
    QCOMPARE(shownAtStart, QStringLiteral("Kind of Blue"));
    QCOMPARE(rip.queue()->items()[0].album, QStringLiteral("Kind of Blue"));
}

void RipQueueTest::busyWindowStillSkipsAMissingFile_data() {
    QTest::addColumn<bool>("whileResultQueued");
    QTest::newRow("held up while the result waits to be handled") << true;
    QTest::newRow("held up before the check ran") << false;
}

// The GUI thread is held up longer than the verdict's bound while the second disc, a missing
// file, is checked: the verdict is still the check's "File not found", and the extractor never
// runs on it.
void RipQueueTest::busyWindowStillSkipsAMissingFile() {
    QFETCH(bool, whileResultQueued);
    SimulatedExtractor extractor(SimulatedExtractor::Launches::Logged);
    QVERIFY(extractor.isValid());
    QVERIFY(extractor.useScript(QByteArray("exit 0\n")));
    WatchedController rip;
    SourceCheck::Tuning tuning;
    tuning.probe.connectTimeout = std::chrono::milliseconds(100);
    tuning.verdictMargin = std::chrono::milliseconds(100);
    rip.sourceCheck()->setTuning(tuning);
    rip.setOutputDir(extractor.path(QStringLiteral("out")));
    RipQueue &queue = *rip.queue();
    const QString missing = extractor.path(QStringLiteral("missing.iso"));
    queue.add({extractor.makeFile(QStringLiteral("a.iso"), "image"), missing});
    const auto holdUp = [bound = tuning.verdictBound()] {
        QThread::msleep(qulonglong((bound + std::chrono::milliseconds(100)).count()));
    };
    bool heldUp = false;
    if (whileResultQueued) {
        connect(rip.sourceCheck(), &SourceCheck::statusPublished, this, [&] {
            if (queue.currentIndex() == 1 && !heldUp &&
                rip.sourceCheck()->status() == SourceStatus::fileMissing()) {
                heldUp = true;
                holdUp();
            }
        });
    } else {
        // After the controller's own handling, which asked for the verdict.
        connect(&queue, &RipQueue::checkRequested, this, [&](const QString &source) {
            if (source == missing) {
                heldUp = true;
                holdUp();
            }
        });
    }
    QSignalSpy finished(&queue, &RipQueue::finished);
    queue.start();
    QVERIFY(finished.wait(30000));
    QVERIFY(heldUp);
    QCOMPARE(statesOf(queue), (QStringList{QStringLiteral("done"), QStringLiteral("skipped")}));
    for (const QString &launch : extractor.launches())
        QVERIFY2(!launch.contains(missing), qPrintable(launch));
}

void RipQueueTest::handOverNeverTakesAQueuedDiscsPlace_data() {
    QTest::addColumn<bool>("duringTheRip");
    QTest::newRow("while the second disc is checked") << false;
    QTest::newRow("while the second disc rips") << true;
}

// A file opened from the file manager while the queue runs joins the queue: every queued disc
// is ripped once, in its own turn.
void RipQueueTest::handOverNeverTakesAQueuedDiscsPlace() {
    QFETCH(bool, duringTheRip);
    SimulatedExtractor extractor(SimulatedExtractor::Launches::Logged);
    QVERIFY(extractor.isValid());
    QVERIFY(extractor.useScript(QByteArray("sleep 300\nexit 0\n")));
    WatchedController rip;
    rip.setOutputDir(extractor.path(QStringLiteral("out")));
    RipQueue &queue = *rip.queue();
    const QStringList discs = {extractor.makeFile(QStringLiteral("q1.iso"), "image"),
                               extractor.makeFile(QStringLiteral("q2.iso"), "image"),
                               extractor.makeFile(QStringLiteral("q3.iso"), "image")};
    const QString intruder = extractor.makeFile(QStringLiteral("intruder.iso"), "image");
    queue.add(discs);
    const auto handOver = [&] {
        if (queue.currentIndex() == 1 && (rip.isRunning() == duringTheRip) &&
            !queue.items().constLast().source.endsWith(u"intruder.iso"))
            rip.takePaths({intruder});
    };
    connect(&queue, &RipQueue::currentIndexChanged, this, handOver);
    connect(&rip, &RipController::isRunningChanged, this, handOver);
    QSignalSpy finished(&queue, &RipQueue::finished);
    queue.start();
    QVERIFY(finished.wait(30000));
    // The file handed over waits its turn at the end of the queue.
    QCOMPARE(rippedSources(extractor), discs + QStringList{intruder});
    QCOMPARE(statesOf(queue), QStringList(4, QStringLiteral("done")));
    QCOMPARE(queue.items().constLast().source, intruder);
    QCOMPARE(queue.notice(), QStringLiteral("Added to the queue: intruder.iso"));
    QCOMPARE(rip.inputPath(), QString());
}

// Rip all during a single rip waits for it and then rips the queued disc; the single rip's end
// is no queued disc's.
void RipQueueTest::queueStartedBesideASingleRipWaitsForIt() {
    SimulatedExtractor extractor(SimulatedExtractor::Launches::Logged);
    QVERIFY(extractor.isValid());
    QVERIFY(extractor.useScript(QByteArray("sleep 500\nexit 0\n")));
    WatchedController rip;
    rip.setOutputDir(extractor.path(QStringLiteral("out")));
    const QString single = extractor.makeFile(QStringLiteral("a.iso"), "image");
    const QString queued = extractor.makeFile(QStringLiteral("b.iso"), "image");
    rip.setInputPath(single);
    rip.start();
    QTRY_VERIFY(rip.isRunning() && !extractor.launches().isEmpty());
    RipQueue &queue = *rip.queue();
    queue.add({queued});
    QSignalSpy finished(&queue, &RipQueue::finished);
    queue.start();
    QVERIFY(!queue.running());
    QCOMPARE(queue.notice(), QStringLiteral("The queue starts when the current rip ends"));
    QCOMPARE(rip.inputPath(), single);
    QVERIFY(finished.wait(30000));
    QCOMPARE(rippedSources(extractor), (QStringList{single, queued}));
    QCOMPARE(statesOf(queue), QStringList{QStringLiteral("done")});
}

QTEST_GUILESS_MAIN(RipQueueTest)
#include "tst_rip_queue.moc"
