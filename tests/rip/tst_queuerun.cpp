// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

// The queue's run against a scripted job: its verdicts, job round trips, stops and held starts,
// without a child process.
#include "rip/queuestore.h"
#include "rip/ripqueue.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

using State = QueueItem::State;

// Plays one step of `script` for each item the run turns to: "skip" (the check refuses it),
// "done", "failed", "cancelled" (how its job ends), "stop check" (Stop while the source is
// checked), "stop rip" (Stop while it rips; the job ends cancelled) and "stop late" (Stop while
// it rips; the job was done by then).
class ScriptedJobs : public QObject {
public:
    ScriptedJobs(QueueRun &run, QStringList script)
        : m_run(run)
        , m_script(std::move(script)) {
        connect(&run, &QueueRun::checkRequested, this, &ScriptedJobs::check);
        connect(&run, &QueueRun::ripRequested, this, &ScriptedJobs::rip);
        connect(&run, &QueueRun::stopJobRequested, this, &ScriptedJobs::stopJob);
    }

    int stops = 0;
    // The run's progress as each job starts, with half of the current item done.
    QList<double> progress;

private:
    QString step() const { return m_script.value(m_turn); }

    void check() {
        if (step() == QLatin1String("stop check"))
            m_run.stop();
        else if (step() == QLatin1String("skip"))
            endTurn([this] { m_run.sourceChecked(QStringLiteral("No disc")); });
        else
            m_run.sourceChecked(std::nullopt);
    }

    void rip() {
        m_run.jobStarted(outcome(RipPhase::starting()));
        progress << m_run.progress(0.5);
        const QString how = step();
        if (how.startsWith(QLatin1String("stop")))
            m_run.stop();
        else if (how == QLatin1String("done"))
            endJob(RipPhase::done(QStringLiteral("1:00")));
        else if (how == QLatin1String("failed"))
            endJob(RipPhase::failed(QStringLiteral("Broken"), 3));
        else
            endJob(RipPhase::cancelled());
    }

    void stopJob() {
        ++stops;
        endJob(step() == QLatin1String("stop late") ? RipPhase::done(std::nullopt)
                                                    : RipPhase::cancelled());
    }

    void endJob(const RipPhase &phase) {
        endTurn([this, phase] { m_run.jobEnded(outcome(phase)); });
    }

    // The run turns to the next item from within the answer.
    template<typename Answer> void endTurn(Answer answer) {
        ++m_turn;
        answer();
    }

    static RipOutcome outcome(const RipPhase &phase) {
        return {phase, WrittenFiles{.files = 2, .bytes = 20}, QStringLiteral("Album"),
                QStringLiteral("DSF")};
    }

    QueueRun &m_run;
    const QStringList m_script;
    int m_turn = 0;
};

QueueItem item(const QString &source, State state = State::waiting) {
    QueueItem item = QueueItem::waitingFor(source);
    item.state = state;
    return item;
}

QStringList statesOf(const RipQueue &queue) {
    QStringList states;
    for (const QueueItem &item : queue.items())
        states << item.stateName();
    return states;
}

} // namespace

class QueueRunTest : public QObject {
    Q_OBJECT

private slots:
    void run_data();
    void run();
    void heldStartWaits();
    void currentFollowsRemovedRows();
    void laterRipsTellEarlierRows();
};

void QueueRunTest::run_data() {
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QStringList>("states");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<int>("stops");
    QTest::addColumn<QList<double>>("progress");

    QTest::newRow("all done") << QStringList{u"done"_s, u"done"_s}
                              << QStringList{u"done"_s, u"done"_s, u"done"_s} << u"3 ripped"_s << 0
                              << QList<double>{0.5 / 3, 1.5 / 3, 2.5 / 3};
    QTest::newRow("every outcome")
        << QStringList{u"skip"_s, u"failed"_s, u"cancelled"_s}
        << QStringList{u"skipped"_s, u"failed"_s, u"cancelled"_s, u"done"_s}
        << u"1 ripped, 1 failed, 1 cancelled, 1 skipped"_s << 0
        << QList<double>{1.5 / 4, 2.5 / 4, 3.5 / 4};
    // The interrupted item waits again at its place; the rest keep waiting.
    QTest::newRow("stop while ripping") << QStringList{u"done"_s, u"stop rip"_s}
                                        << QStringList{u"done"_s, u"waiting"_s, u"waiting"_s}
                                        << u"1 ripped"_s << 1 << QList<double>{0.5 / 3, 1.5 / 3};
    QTest::newRow("stop after the rip was done")
        << QStringList{u"stop late"_s} << QStringList{u"done"_s, u"waiting"_s, u"waiting"_s}
        << u"1 ripped"_s << 1 << QList<double>{0.5 / 3};
    // No job was started, so none is asked to stop.
    QTest::newRow("stop while checked") << QStringList{u"done"_s, u"stop check"_s}
                                        << QStringList{u"done"_s, u"waiting"_s, u"waiting"_s}
                                        << u"1 ripped"_s << 0 << QList<double>{0.5 / 3};
}

// A run takes the waiting items in order through the check and a job each, and leaves each
// with its outcome; what the job handed over is kept in the row.
void QueueRunTest::run() {
    QFETCH(QStringList, script);
    QFETCH(QStringList, states);
    QFETCH(QString, summary);
    QFETCH(int, stops);
    QFETCH(QList<double>, progress);
    // Whatever the script leaves out, the last job ends done.
    script << QStringLiteral("done") << QStringLiteral("done");
    RipQueue queue;
    queue.restore({item(u"/a.iso"_s), item(u"/b.iso"_s), item(u"/c.iso"_s), item(u"/d.iso"_s)}, {});
    if (states.size() < 4)
        queue.remove(3);
    QueueRun &run = *queue.run();
    ScriptedJobs jobs(run, script);
    QSignalSpy finished(&run, &QueueRun::finished);
    QSignalSpy running(&run, &QueueRun::runningChanged);

    run.start();

    QCOMPARE(finished.count(), 1);
    QCOMPARE(running.count(), 2);
    QVERIFY(!run.running());
    QCOMPARE(run.currentIndex(), std::nullopt);
    QCOMPARE(statesOf(queue), states);
    QCOMPARE(run.summary(), summary);
    QCOMPARE(queue.summary(), summary);
    QCOMPARE(jobs.stops, stops);
    QCOMPARE(jobs.progress.size(), progress.size());
    for (qsizetype i = 0; i < progress.size(); ++i)
        QVERIFY2(qFuzzyCompare(jobs.progress[i], progress[i]), qPrintable(QString::number(i)));
    for (const QueueItem &item : queue.items()) {
        // A job ran for it: what it handed over stays, the format and album included.
        const bool ripped = item.isFinished() && item.state != State::skipped;
        QCOMPARE(item.format.has_value(), ripped);
        QCOMPARE(item.album.has_value(), ripped);
        if (item.state == State::done)
            QCOMPARE(item.written->files, 2);
        if (item.state == State::skipped)
            QCOMPARE(item.message, QStringLiteral("No disc"));
    }
}

// While a rip outside the queue runs, a start waits for its end and says so; a stop calls it
// off.
void QueueRunTest::heldStartWaits() {
    RipQueue queue;
    queue.restore({item(u"/a.iso"_s)}, {});
    QueueRun &run = *queue.run();
    ScriptedJobs jobs(run, {u"done"_s});
    QSignalSpy checks(&run, &QueueRun::checkRequested);
    run.setHeld(true);
    run.start();
    QVERIFY(run.startPending());
    QCOMPARE(queue.notice(), QStringLiteral("The queue starts when the current rip ends"));
    run.stop();
    QVERIFY(!run.startPending());
    QCOMPARE(queue.notice(), QString());
    run.setHeld(false);
    QCOMPARE(checks.count(), 0);

    run.setHeld(true);
    run.start();
    run.setHeld(false);
    QVERIFY(!run.startPending());
    QCOMPARE(checks.count(), 1);
    QCOMPARE(statesOf(queue), QStringList{u"done"_s});
}

// Rows that go while an item is checked or ripped leave the run at that item.
void QueueRunTest::currentFollowsRemovedRows() {
    RipQueue queue;
    queue.restore(
        {item(u"/x.iso"_s, State::done), item(u"/w.iso"_s), item(u"/a.iso"_s), item(u"/b.iso"_s)},
        {});
    QueueRun &run = *queue.run();
    QStringList checked;
    connect(&run, &QueueRun::checkRequested, this, [&](const QString &source) {
        checked << source;
        if (source == QLatin1String("/a.iso"))
            run.sourceChecked(std::nullopt);
    });
    queue.remove(1);
    run.start();
    QCOMPARE(run.currentIndex(), 1);
    // The rows say to QML which remove() takes, and why it leaves the others.
    const auto role = [&](int row, const QByteArray &name) {
        return queue.data(queue.index(row), queue.roleNames().key(name));
    };
    QCOMPARE(role(0, "removable"), QVariant(false));
    QCOMPARE(role(0, "removeRefusal"), QVariant(u"x.iso is finished; Clear finished removes it"_s));
    QCOMPARE(role(1, "removable"), QVariant(false));
    QCOMPARE(role(1, "removeRefusal"), QVariant(u"a.iso is being ripped and stays in the queue"_s));
    QCOMPARE(role(2, "removable"), QVariant(true));
    QCOMPARE(role(2, "removeRefusal"), QVariant(QString()));
    // The item checked is not removed; the finished one before it goes.
    queue.remove(1);
    queue.clearFinished();
    QCOMPARE(run.currentIndex(), 0);
    QCOMPARE(queue.items()[0].state, State::ripping);
    run.jobStarted({});
    run.jobEnded({RipPhase::done(std::nullopt), {}, {}, QStringLiteral("DSF")});
    QCOMPARE(checked, (QStringList{u"/a.iso"_s, u"/b.iso"_s}));
    QCOMPARE(run.currentIndex(), 1);
    QCOMPARE(statesOf(queue), (QStringList{u"done"_s, u"waiting"_s}));
}

// A rip that replaces files an earlier row, of this run or kept from before, counted as its
// own tells that row, which keeps its outcome; files no row wrote tell none.
void QueueRunTest::laterRipsTellEarlierRows() {
    const auto paths = [](std::initializer_list<const char *> names) {
        QStringList list;
        for (const char *name : names)
            list << u"/out/"_s + QLatin1String(name);
        return list;
    };
    const auto own = [](std::initializer_list<const char *> names) {
        QList<WrittenPath> list;
        for (const char *name : names)
            list.append({"/out/" + QByteArray(name)});
        return list;
    };
    QueueItem kept = item(u"/kept.iso"_s, State::done);
    kept.written = WrittenFiles{.files = 3, .bytes = 30, .paths = own({"1.dsf", "2.dsf", "3.dsf"})};
    kept.album = u"Bach \u2013 Partitas"_s;
    RipQueue queue;
    queue.restore({kept, item(u"/a.iso"_s), item(u"/b.iso"_s)}, {});
    QueueRun &run = *queue.run();
    const QList<WrittenFiles> written = {
        {.files = 2, .bytes = 20, .paths = own({"1.dsf", "4.dsf"}), .replaced = paths({"1.dsf"})},
        {.files = 3,
         .bytes = 30,
         .paths = own({"2.dsf", "4.dsf", "5.dsf"}),
         .replaced = paths({"2.dsf", "4.dsf", "9.dsf"})}};
    const QStringList albums = {u"Chopin \u2013 Nocturnes"_s, u"Liszt \u2013 Etudes"_s};
    int turn = 0;
    connect(&run, &QueueRun::checkRequested, this, [&] { run.sourceChecked(std::nullopt); });
    connect(&run, &QueueRun::ripRequested, this, [&] {
        const RipOutcome outcome{RipPhase::done(std::nullopt), written[turn], albums[turn],
                                 u"DSF"_s};
        ++turn;
        run.jobStarted(outcome);
        run.jobEnded(outcome);
    });
    run.start();

    const auto role = [&](int row, const QByteArray &name) {
        return queue.data(queue.index(row), queue.roleNames().key(name));
    };
    QCOMPARE(statesOf(queue), (QStringList{u"done"_s, u"done"_s, u"done"_s}));
    QCOMPARE(role(0, "overwritten").toStringList(), paths({"1.dsf", "2.dsf"}));
    QCOMPARE(role(0, "overwrittenText"),
             QVariant(u"2 of 3 files were replaced later by Liszt \u2013 Etudes"_s));
    QCOMPARE(role(1, "overwritten").toStringList(), paths({"4.dsf"}));
    QCOMPARE(role(1, "overwrittenText"),
             QVariant(u"1 of 2 files were replaced later by Liszt \u2013 Etudes"_s));
    QCOMPARE(role(2, "overwritten").toStringList(), QStringList());
    QVERIFY(role(2, "overwrittenText").isNull());
    // The later rows keep their own line of what they replaced.
    QCOMPARE(queue.items()[2].replaced(), paths({"2.dsf", "4.dsf", "9.dsf"}));
    QCOMPARE(queue.summary(), u"1 ripped, 2 overwritten"_s);
    // It is kept with the queue.
    QCOMPARE(queueFromJson(queueToJson(queue.items())), queue.items());
    // A rip outside the queue, after the run, tells the rows too, and the summary follows.
    run.noteReplaced(paths({"5.dsf"}), u"Single disc"_s);
    QCOMPARE(role(2, "overwrittenText"),
             QVariant(u"1 of 3 files were replaced later by Single disc"_s));
    QCOMPARE(queue.summary(), u"3 overwritten"_s);
}

QTEST_GUILESS_MAIN(QueueRunTest)
#include "tst_queuerun.moc"
