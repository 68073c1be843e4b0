// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

// How the extractor child starts and ends beside Tolvane: with every signal as a console
// program expects, whatever Tolvane was handed, and never outliving a killed Tolvane.
#include "rip/extractorrun.h"
#include "simulatedextractor.h"

#include "processended.h"

#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <chrono>
#include <csignal>
#include <optional>

namespace {

// A field of /proc/PID/status, such as SigIgn; empty when the process is gone.
QByteArray statusField(pid_t pid, QByteArrayView name) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(name) && line.mid(name.size(), 1) == ":")
            return line.mid(name.size() + 1).trimmed();
    }
    return {};
}

// Ignores SIGINT and SIGHUP and blocks SIGTERM and SIGUSR1 in this thread, as a shell's
// background job or nohup hands them down, for as long as it lives.
class HandedDownSignals {
public:
    HandedDownSignals() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGINT, &ignore, &m_int);
        ::sigaction(SIGHUP, &ignore, &m_hup);
        sigset_t blocked;
        sigemptyset(&blocked);
        sigaddset(&blocked, SIGTERM);
        sigaddset(&blocked, SIGUSR1);
        ::pthread_sigmask(SIG_BLOCK, &blocked, &m_mask);
    }
    ~HandedDownSignals() {
        ::sigaction(SIGINT, &m_int, nullptr);
        ::sigaction(SIGHUP, &m_hup, nullptr);
        ::pthread_sigmask(SIG_SETMASK, &m_mask, nullptr);
    }
    HandedDownSignals(const HandedDownSignals &) = delete;
    HandedDownSignals &operator=(const HandedDownSignals &) = delete;

private:
    struct sigaction m_int {};
    struct sigaction m_hup {};
    sigset_t m_mask{};
};

// An extractor, a shell script, that forks a writer making a file every 10 ms (deaf to SIGINT,
// as a shell's background job is, and set up further by `writerSetUp`), and then runs `end`
// once the writer's first file is there. Empty when it could not be made.
QString forkingExtractor(const SimulatedExtractor &extractor, const QByteArray &writerSetUp,
                         const QByteArray &end) {
    const QByteArray out = QFile::encodeName(extractor.path(QStringLiteral("out")));
    const QByteArray writerPid = QFile::encodeName(extractor.path(QStringLiteral("writer")));
    const QString program = extractor.makeFile(QStringLiteral("forking"),
                                               "#!/bin/sh\nmkdir -p '" + out + "'\nsh -c '" +
                                                   writerSetUp + " echo $$ > \"" + writerPid +
                                                   "\"; i=0; while :; do i=$((i+1)); : > \"" + out +
                                                   "/$i.dsf\"; sleep 0.01; done' &\n"
                                                   "while [ ! -e '" +
                                                   out +
                                                   "/1.dsf' ]; do sleep 0.01; done\n"
                                                   "echo 'Processing [1.dsf] (1/1)'\n" +
                                                   end);
    const bool executable =
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return executable ? program : QString();
}

// The writer's process id, once it has written it; 0 before.
pid_t writerOf(const SimulatedExtractor &extractor) {
    QFile file(extractor.path(QStringLiteral("writer")));
    return file.open(QIODevice::ReadOnly) ? pid_t(file.readAll().trimmed().toInt()) : 0;
}

ExtractorRun::Tuning quickLeftovers() {
    ExtractorRun::Tuning tuning;
    tuning.leftoverGrace = std::chrono::milliseconds(200);
    return tuning;
}

} // namespace

class RipChildrenTest : public QObject {
    Q_OBJECT

private slots:
    void extractorStartsWithDefaultSignals();
    void extractorEndsWithAKilledApp_data();
    void extractorEndsWithAKilledApp();
    void runEndsWithItsWholeTree_data();
    void runEndsWithItsWholeTree();
    void closingEndsTheWholeTree();
};

// Without this a Stop's SIGINT would reach a child that ignores it, and a stop would wait the
// whole grace for SIGTERM.
void RipChildrenTest::extractorStartsWithDefaultSignals() {
    SimulatedExtractor extractor;
    const QString pidFile = extractor.path(QStringLiteral("pid"));
    const QString program = extractor.makeFile(
        QStringLiteral("sleeper"),
        "#!/bin/sh\necho $$ > '" + QFile::encodeName(pidFile) + "'\nexec sleep 30\n");
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    const HandedDownSignals handedDown;
    ExtractorRun run;
    run.begin();
    run.launch(program, {});
    QVERIFY(run.isRunning());
    QTRY_VERIFY(QFile(pidFile).size() > 0);
    QFile file(pidFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const pid_t child = pid_t(file.readAll().trimmed().toInt());
    QVERIFY(child > 0);
    QTRY_COMPARE(statusField(child, "Name"), QByteArray("sleep"));
    QCOMPARE(statusField(child, "SigIgn"), QByteArray("0000000000000000"));
    QCOMPARE(statusField(child, "SigBlk"), QByteArray("0000000000000000"));
}

void RipChildrenTest::extractorEndsWithAKilledApp_data() {
    QTest::addColumn<QStringList>("script");
    // The signals the simulator ignores once its script sleeps, as /proc shows them: it
    // ignores SIGPIPE itself.
    QTest::addColumn<QByteArray>("ignored");
    QTest::newRow("silent") << QStringList{QStringLiteral("sleep 60000")}
                            << QByteArray("0000000000001000");
    QTest::newRow("deaf to SIGTERM")
        << QStringList{QStringLiteral("ignore-term"), QStringLiteral("sleep 60000")}
        << QByteArray("0000000000005000");
    QTest::newRow("deaf to SIGINT and SIGTERM")
        << QStringList{QStringLiteral("ignore-int"), QStringLiteral("ignore-term"),
                       QStringLiteral("sleep 60000")}
        << QByteArray("0000000000005002");
}

// A killed Tolvane cannot stop its extractor the orderly way; the extractor must not be left
// running for init, even one that ignores the polite signals.
void RipChildrenTest::extractorEndsWithAKilledApp() {
    QFETCH(QStringList, script);
    QFETCH(QByteArray, ignored);
    SimulatedExtractor extractor(SimulatedExtractor::Launches::Logged);
    QVERIFY(extractor.isValid());
    QVERIFY(extractor.useScript(script));
    QProcess host;
    host.start(QStringLiteral(RIP_HOST),
               {extractor.extractorDir() + QStringLiteral("/sacd_extract")});
    QVERIFY(host.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(extractor.launches().size(), 1, 10000);
    const pid_t child = pid_t(extractor.launches().constFirst().section(u' ', 0, 0).toInt());
    QVERIFY(child > 0 && !hasEnded(child));
    QTRY_COMPARE(statusField(child, "SigIgn"), ignored);

    QCOMPARE(::kill(pid_t(host.processId()), SIGKILL), 0);
    QVERIFY(host.waitForFinished());
    QTRY_VERIFY_WITH_TIMEOUT(hasEnded(child), 5000);
}

void RipChildrenTest::runEndsWithItsWholeTree_data() {
    QTest::addColumn<QByteArray>("writerSetUp");
    QTest::addColumn<bool>("stop");
    QTest::addColumn<RipPhase::Kind>("phase");
    // A shell's background job starts deaf to SIGINT, so only SIGTERM or SIGKILL ends it.
    QTest::newRow("Stop, a writer deaf to SIGINT")
        << QByteArray() << true << RipPhase::Kind::cancelled;
    QTest::newRow("Stop, a writer deaf to SIGTERM too")
        << QByteArray("trap '' TERM;") << true << RipPhase::Kind::cancelled;
    QTest::newRow("the extractor fails, its writer writes on")
        << QByteArray() << false << RipPhase::Kind::failed;
}

// A wrapper or helper the extractor forked must not write on after the row reads Cancelled or
// Failed: the run ends only once its whole process group has gone.
void RipChildrenTest::runEndsWithItsWholeTree() {
    QFETCH(QByteArray, writerSetUp);
    QFETCH(bool, stop);
    QFETCH(RipPhase::Kind, phase);
    SimulatedExtractor extractor;
    const QString program = forkingExtractor(
        extractor, writerSetUp, stop ? "sleep 30\n" : "echo 'cannot write' >&2\nexit 1\n");
    QVERIFY(!program.isEmpty());
    ExtractorRun run;
    run.setTuning(quickLeftovers());
    std::optional<bool> writerEndedAtTheEnd;
    pid_t writer = 0;
    connect(&run, &ExtractorRun::ended, this, [&] {
        writer = writerOf(extractor);
        writerEndedAtTheEnd = writer > 0 && hasEnded(writer);
    });
    run.begin();
    run.launch(program, {});
    QVERIFY(run.isRunning());
    if (stop) {
        QTRY_COMPARE(run.phase().kind, RipPhase::Kind::ripping);
        run.interrupt();
    }
    QTRY_VERIFY_WITH_TIMEOUT(writerEndedAtTheEnd.has_value(), 20000);
    const auto endWriter = qScopeGuard([writer] {
        if (writer > 0)
            ::kill(writer, SIGKILL);
    });
    QVERIFY(*writerEndedAtTheEnd);
    QCOMPARE(run.phase().kind, phase);
    QVERIFY(!run.isRunning());
}

// Quitting mid-rip takes the extractor's helpers along too.
void RipChildrenTest::closingEndsTheWholeTree() {
    SimulatedExtractor extractor;
    const QString program = forkingExtractor(extractor, "trap '' TERM;", "sleep 30\n");
    QVERIFY(!program.isEmpty());
    pid_t writer = 0;
    {
        ExtractorRun run;
        run.setTuning(quickLeftovers());
        run.begin();
        run.launch(program, {});
        QTRY_COMPARE(run.phase().kind, RipPhase::Kind::ripping);
        writer = writerOf(extractor);
        QVERIFY(writer > 0 && !hasEnded(writer));
    }
    const bool ended = hasEnded(writer);
    if (!ended)
        ::kill(writer, SIGKILL);
    QVERIFY(ended);
}

QTEST_GUILESS_MAIN(RipChildrenTest)
#include "tst_rip_children.moc"
