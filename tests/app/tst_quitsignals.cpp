// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

// The session's ending signals reach the event loop instead of ending the process, and a
// signal handed down ignored stays ignored.
#include <QSignalSpy>
#include <QTest>

#include "app/quitsignals.h"

#include <csignal>

namespace {

// The handling of `signal` as this process has it.
sighandler_t handlerOf(int signal) {
    struct sigaction current {};
    ::sigaction(signal, nullptr, &current);
    return current.sa_handler;
}

// Sets `signal` to SIG_IGN for as long as it lives.
class Ignored {
public:
    explicit Ignored(int signal)
        : m_signal(signal) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(signal, &ignore, &m_previous);
    }
    ~Ignored() { ::sigaction(m_signal, &m_previous, nullptr); }
    Ignored(const Ignored &) = delete;
    Ignored &operator=(const Ignored &) = delete;

private:
    int m_signal;
    struct sigaction m_previous {};
};

} // namespace

class QuitSignalsTest : public QObject {
    Q_OBJECT

private slots:
    void signalReachesTheEventLoop_data();
    void signalReachesTheEventLoop();
    void handedDownIgnoredStaysIgnored_data();
    void handedDownIgnoredStaysIgnored();
};

void QuitSignalsTest::signalReachesTheEventLoop_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM, as at logout") << int(SIGTERM);
    QTest::newRow("SIGHUP, as at logout") << int(SIGHUP);
    QTest::newRow("SIGINT, from a closed terminal") << int(SIGINT);
}

void QuitSignalsTest::signalReachesTheEventLoop() {
    QFETCH(int, signal);
    const sighandler_t before = handlerOf(signal);
    {
        tolvane::QuitSignals quitSignals;
        QSignalSpy received(&quitSignals, &tolvane::QuitSignals::received);
        QCOMPARE(::raise(signal), 0);
        QCOMPARE(::raise(signal), 0);
        QTRY_COMPARE(received.count(), 2);
        QCOMPARE(received.at(0).at(0).toInt(), signal);
    }
    QVERIFY(handlerOf(signal) == before);
}

// nohup and a script's background job mean "do not end by this"; a logout's SIGTERM still
// counts.
void QuitSignalsTest::handedDownIgnoredStaysIgnored_data() {
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("caught");
    QTest::newRow("SIGHUP under nohup") << int(SIGHUP) << false;
    QTest::newRow("SIGINT of a background job") << int(SIGINT) << false;
    QTest::newRow("SIGTERM") << int(SIGTERM) << true;
}

void QuitSignalsTest::handedDownIgnoredStaysIgnored() {
    QFETCH(int, signal);
    QFETCH(bool, caught);
    const Ignored handedDown(signal);
    tolvane::QuitSignals quitSignals;
    QSignalSpy received(&quitSignals, &tolvane::QuitSignals::received);
    QCOMPARE(handlerOf(signal) == SIG_IGN, !caught);
    QCOMPARE(::raise(signal), 0);
    QTest::qWait(50);
    QCOMPARE(received.count(), caught ? 1 : 0);
}

QTEST_GUILESS_MAIN(QuitSignalsTest)
#include "tst_quitsignals.moc"
