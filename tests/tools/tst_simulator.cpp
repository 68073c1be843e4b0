// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>

// The extractor simulator is the stand-in every other test drives, so its contract is checked
// here against the real executable: scripted output byte for byte, exit codes and signals, the
// command-line check, and the demo listings and rips.
class SimulatorTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test function, and a failure here keeps all test
    // functions from running.
    void initTestCase();
    // Called again before each test function and, for a data-driven one, before each of its rows,
    // so no row sees files left by another.
    void init();

    void scriptSteps_data();
    void scriptSteps();
    void malformedScript_data();
    void malformedScript();
    void stopSignals_data();
    void stopSignals();
    void argumentsFile();
    void readStdinCountsToEnd();
    void vanishedReader_data();
    void vanishedReader();
    void commandLine_data();
    void commandLine();

    void demoListing_data();
    void demoListing();
    void demoListingOfReachablePlayer();
    void demoListingOfClosedPort();
    void demoRip_data();
    void demoRip();
    void demoRipInterrupted();
    void albumFolderIsASafeName_data();
    void albumFolderIsASafeName();
    void demoRipRefusesBadSettings_data();
    void demoRipRefusesBadSettings();

private:
    // Writes the file into the current m_dir and returns its full path. A file of the same name is
    // replaced.
    QString writeFile(const QString &name, const QByteArray &contents);
    // Starts the simulator; a non-empty script runs in scripted mode.
    void start(QProcess &process, const QStringList &arguments, const QByteArray &script = {},
               const QByteArray &ripSeconds = {});
    void finish(QProcess &process);
    QByteArray describedDisc();

    // Path of the executable under test, taken from the environment in initTestCase().
    QString m_simulator;
    // Numbers the script files so that two simulators started in one test get separate ones.
    // vanishedReader() relies on this: its second start must not overwrite the script the first
    // process may still be reading.
    int m_scriptCount = 0;
    // Scratch directory of the current row. Replacing the pointer in init() destroys the previous
    // QTemporaryDir, which removes its files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// The shortest command line the simulator accepts. No test creates disc.iso, because a scripted
// run goes by its script and not by the source.
const QStringList minimalArguments{QStringLiteral("-i"), QStringLiteral("disc.iso")};

// Reads from a running process until its stdout holds text, so a signal is sent only once the
// process has reached the step that prints it.
void waitForOutput(QProcess &process, QByteArray &seen, const QByteArray &text) {
    // The macro evaluates its condition again and again while events are processed. Each read
    // empties the process buffer, so the bytes are added to seen; text split over two reads is
    // still found, and the caller can compare the complete output later.
    QTRY_VERIFY_WITH_TIMEOUT((seen += process.readAllStandardOutput()).contains(text), 30000);
}

} // namespace

void SimulatorTest::initTestCase() {
    // An unset variable gives an empty path, which is not executable, so it fails the check below
    // with the same message as a wrong path.
    m_simulator = qEnvironmentVariable("TOLVANE_SIMULATOR");
    QVERIFY2(QFileInfo(m_simulator).isExecutable(), "TOLVANE_SIMULATOR names no executable");
}

void SimulatorTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QString SimulatorTest::writeFile(const QString &name, const QByteArray &contents) {
    QFile file(m_dir->filePath(name));
    // A short write counts as a failure too. qFatal() ends the run because QVERIFY leaves a
    // function with a plain return, which does not fit one that returns a QString.
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        qFatal("cannot write a test file");
    return file.fileName();
}

void SimulatorTest::start(QProcess &process, const QStringList &arguments, const QByteArray &script,
                          const QByteArray &ripSeconds) {
    // The child inherits the caller's environment, minus the script and duration settings, so
    // values exported in a developer's shell cannot switch the mode or stretch a rip.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("TOLVANE_SIM_SCRIPT"));
    environment.remove(QStringLiteral("TOLVANE_SIM_SECONDS"));
    // Without a script the variable stays unset, and the simulator then gives its demo listing or
    // rip.
    if (!script.isEmpty())
        environment.insert(QStringLiteral("TOLVANE_SIM_SCRIPT"),
                           writeFile(QStringLiteral("script%1").arg(++m_scriptCount), script));
    // Only an empty value leaves the duration unset. The text "0" is not empty and is passed on,
    // as albumFolderIsASafeName() needs.
    if (!ripSeconds.isEmpty())
        environment.insert(QStringLiteral("TOLVANE_SIM_SECONDS"), QString::fromLatin1(ripSeconds));
    process.setProcessEnvironment(environment);
    // Relative sources such as "album.iso" in demoListing() resolve against this directory.
    process.setWorkingDirectory(m_dir->path());
    process.start(m_simulator, arguments);
    // Once this returns, processId() is valid, which the tests that send signals depend on.
    QVERIFY(process.waitForStarted());
}

void SimulatorTest::finish(QProcess &process) {
    // The limit only catches a hang. It is shorter than the 120 seconds demoRipInterrupted() asks
    // for, so a rip that ignores its signal fails here instead of running to its end.
    QVERIFY(process.waitForFinished(30000));
}

QByteArray SimulatorTest::describedDisc() {
    // Serves both as simulator input, after a marker line, and as the exact listing body expected
    // back, so blank line and indentation count. The slash and the brackets are there for
    // demoRip(), where the file names must become "Opening - Close" and "(Second)".
    return QByteArrayLiteral("Title: Test Pressing\n"
                             "Artist: The Fixtures\n"
                             "\n"
                             "  Track 1: Opening / Close\n"
                             "  Track 2: [Second]\n");
}

void SimulatorTest::scriptSteps_data() {
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QByteArray>("expectedOut");
    QTest::addColumn<QByteArray>("expectedErr");
    QTest::addColumn<int>("expectedCode");

    // In the raw literal the backslashes reach the simulator untouched, so it does the unescaping.
    // The ordinary "\n" joined to it ends the script line. Hex digits are tried in both cases, and
    // a doubled backslash before x must give a plain "\x", not a hex escape.
    QTest::newRow("escapes, raw byte") << QByteArray(R"(out a\tb\r\n\xff\xFE\\x)"
                                                     "\n")
                                       << QByteArray("a\tb\r\n\xff\xfe\\x") << QByteArray() << 0;
    // An out step writes just its text, so two steps run together as carriage-return progress
    // output does.
    QTest::newRow("no line end added")
        << QByteArray("out Completed: 5%\\r\nout Completed: 6%\\r\n")
        << QByteArray("Completed: 5%\rCompleted: 6%\r") << QByteArray() << 0;
    // Three spaces follow the word out and two are expected: the first separates step and text,
    // the rest belong to the text, as does the trailing one.
    QTest::newRow("text keeps its spaces")
        << QByteArray("out   two leading, one trailing \n")
        << QByteArray("  two leading, one trailing ") << QByteArray() << 0;
    QTest::newRow("stderr apart") << QByteArray("err oops\\n\nout fine\\n\n")
                                  << QByteArray("fine\n") << QByteArray("oops\n") << 0;
    // A line holding only spaces counts as blank and is skipped like an empty one.
    QTest::newRow("comments, blank lines, sleep")
        << QByteArray("# a comment\n\n   \nsleep 5\nout z\n") << QByteArray("z") << QByteArray()
        << 0;
    QTest::newRow("repeat") << QByteArray("repeat 3 ab\\r\n") << QByteArray("ab\rab\rab\r")
                            << QByteArray() << 0;
    // 30000 copies of 5 bytes make 150000 bytes, more than a default Linux pipe holds at once, so
    // the simulator must cope with writes that wait for the reader.
    QTest::newRow("repeat past one large write")
        << QByteArray("repeat 30000 line\\n\n") << QByteArray("line\n").repeated(30000)
        << QByteArray() << 0;
    QTest::newRow("repeat zero times")
        << QByteArray("repeat 0 x\n") << QByteArray() << QByteArray() << 0;
    // 33 copies of "abc" are 99 bytes, short of 100, so a 34th is written and the output is 102
    // bytes.
    QTest::newRow("flood rounds up to whole copies")
        << QByteArray("flood 100 abc\n") << QByteArray("abc").repeated(34) << QByteArray() << 0;
    // 8000000 divided by the 16 bytes of the text is exactly 500000 copies, so nothing is rounded
    // here.
    QTest::newRow("flood of megabytes")
        << QByteArray("flood 8000000 0123456789abcdef\n")
        << QByteArray("0123456789abcdef").repeated(500000) << QByteArray() << 0;
    QTest::newRow("exit stops the script")
        << QByteArray("out x\nexit 42\nout never\n") << QByteArray("x") << QByteArray() << 42;
    // The script has a line but no step. It still selects scripted mode, since start() tests the
    // script text for emptiness, and must end with code 0 and no output.
    QTest::newRow("empty script line list")
        << QByteArray("# nothing to do\n") << QByteArray() << QByteArray() << 0;
    // The "a" must arrive although the process dies at once, so output has to be written out
    // before the signal is raised. The next row shows that the SIG prefix is optional.
    QTest::newRow("kill INT") << QByteArray("out a\nkill INT\nout never\n") << QByteArray("a")
                              << QByteArray() << -SIGINT;
    QTest::newRow("kill SIGTERM") << QByteArray("kill SIGTERM\n") << QByteArray() << QByteArray()
                                  << -SIGTERM;
    QTest::newRow("kill KILL") << QByteArray("kill KILL\n") << QByteArray() << QByteArray()
                               << -SIGKILL;
    QTest::newRow("kill SEGV") << QByteArray("kill SEGV\n") << QByteArray() << QByteArray()
                               << -SIGSEGV;
}

// A negative expected code stands for death by that signal.
void SimulatorTest::scriptSteps() {
    QFETCH(QByteArray, script);
    QFETCH(QByteArray, expectedOut);
    QFETCH(QByteArray, expectedErr);
    QFETCH(int, expectedCode);

    QProcess process;
    start(process, minimalArguments, script);
    finish(process);
    QCOMPARE(process.readAllStandardOutput(), expectedOut);
    QCOMPARE(process.readAllStandardError(), expectedErr);
    // On Unix QProcess reports death by signal as CrashExit with the signal number as exit code.
    // With SIGINT being 2, an expected -2 needs CrashExit and code 2, whereas a script ending in
    // "exit 2" would give NormalExit and the same code. Both checks are needed to tell them apart.
    QCOMPARE(process.exitStatus(), expectedCode < 0 ? QProcess::CrashExit : QProcess::NormalExit);
    QCOMPARE(process.exitCode(), qAbs(expectedCode));
}

void SimulatorTest::malformedScript_data() {
    QTest::addColumn<QByteArray>("badLine");

    QTest::newRow("unknown step") << QByteArray("frobnicate 3");
    QTest::newRow("unknown escape") << QByteArray(R"(out \q)");
    // The \x escape takes exactly two hex digits, and here the line ends after one.
    QTest::newRow("short hex escape") << QByteArray(R"(out \x4)");
    // The raw literal ends in a single backslash with nothing after it to escape.
    QTest::newRow("trailing backslash") << QByteArray(R"(err abc\)");
    QTest::newRow("count not a number") << QByteArray("repeat many x");
    QTest::newRow("flood without text") << QByteArray("flood 10");
    QTest::newRow("sleep without time") << QByteArray("sleep");
    // An exit status on Unix carries 8 bits, so 255 is the largest and 256 would arrive as 0,
    // looking like success.
    QTest::newRow("exit code too large") << QByteArray("exit 256");
    QTest::newRow("unknown signal") << QByteArray("kill NOPE");
    QTest::newRow("wait-signal with text") << QByteArray("wait-signal now");
    QTest::newRow("ignore-term with text") << QByteArray("ignore-term all");
    QTest::newRow("ignore-int with text") << QByteArray("ignore-int all");
    // "forever" takes the place of the byte count, so the text is still required, as in "flood 10"
    // above.
    QTest::newRow("flood forever without text") << QByteArray("flood forever");
    QTest::newRow("args without file") << QByteArray("args");
    QTest::newRow("read-stdin with text") << QByteArray("read-stdin now");
}

// The whole script is checked before it runs, so a bad line anywhere means no output at all.
void SimulatorTest::malformedScript() {
    QFETCH(QByteArray, badLine);

    QProcess process;
    start(process, minimalArguments, "out before\n" + badLine + "\nout after\n");
    finish(process);
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    // Code 3 is kept apart from 1, which a rejected command line gives, and 2, which an
    // interrupted rip gives.
    QCOMPARE(process.exitCode(), 3);
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
    QVERIFY(process.readAllStandardError().contains("line 2"));
}

void SimulatorTest::stopSignals_data() {
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("expectedCode");
    QTest::addColumn<QByteArray>("expectedOut");

    // The closing "exit 5" proves that the script ran on to its last step, as 0 would also be the
    // result of simply running out of steps.
    const QByteArray waiting("out ready\\n\nwait-signal\nout after\\n\nexit 5\n");
    QTest::newRow("wait-signal goes on after SIGINT")
        << waiting << SIGINT << 5 << QByteArray("ready\nafter\n");
    QTest::newRow("wait-signal goes on after SIGTERM")
        << waiting << SIGTERM << 5 << QByteArray("ready\nafter\n");
    // Outside wait-signal the default dispositions hold, as for any console program.
    const QByteArray sleeping("out ready\\n\nsleep 60000\nout never\n");
    QTest::newRow("SIGINT during sleep kills")
        << sleeping << SIGINT << -SIGINT << QByteArray("ready\n");
    QTest::newRow("SIGTERM during sleep kills")
        << sleeping << SIGTERM << -SIGTERM << QByteArray("ready\n");
    // ignore-term comes before the "ready" output because stopSignals() sends the signal as soon
    // as it sees that text. The sleep keeps the process alive long enough for the signal to arrive
    // before the script ends.
    QTest::newRow("ignore-term outlives SIGTERM")
        << QByteArray("ignore-term\nout ready\\n\nsleep 300\nout after\\n\nexit 5\n") << SIGTERM
        << 5 << QByteArray("ready\nafter\n");
    QTest::newRow("ignore-int outlives SIGINT")
        << QByteArray("ignore-int\nout ready\\n\nsleep 300\nout after\\n\nexit 5\n") << SIGINT << 5
        << QByteArray("ready\nafter\n");
    // Ignoring one signal must leave the other at its default, so SIGTERM still ends the long
    // sleep.
    QTest::newRow("ignore-int still dies of SIGTERM")
        << QByteArray("ignore-int\nout ready\\n\nsleep 60000\n") << SIGTERM << -SIGTERM
        << QByteArray("ready\n");
}

void SimulatorTest::stopSignals() {
    QFETCH(QByteArray, script);
    QFETCH(int, signal);
    QFETCH(int, expectedCode);
    QFETCH(QByteArray, expectedOut);

    QProcess process;
    start(process, minimalArguments, script);
    QByteArray out;
    // Signalling right after the start could hit the process before it has set up its handling, so
    // the "ready" text serves as the handshake.
    waitForOutput(process, out, "ready\n");
    QCOMPARE(::kill(pid_t(process.processId()), signal), 0);
    finish(process);
    // waitForOutput() has already taken part of the output, perhaps more than "ready", so the
    // remainder is appended to it before comparing.
    QCOMPARE(out + process.readAllStandardOutput(), expectedOut);
    QCOMPARE(process.exitStatus(), expectedCode < 0 ? QProcess::CrashExit : QProcess::NormalExit);
    QCOMPARE(process.exitCode(), qAbs(expectedCode));
}

void SimulatorTest::argumentsFile() {
    // The space in the file name checks that the args step takes the whole rest of its line as the
    // path.
    const QString argsFile = m_dir->filePath(QStringLiteral("received args"));
    // The values hold inner, leading and trailing spaces, and the last is empty, so any trimming,
    // splitting or dropping of arguments would show in the file.
    const QStringList arguments{QStringLiteral("-2"), QStringLiteral("-s"),
                                QStringLiteral("-t"), QStringLiteral("1, 3"),
                                QStringLiteral("-o"), QStringLiteral(" /out dir "),
                                QStringLiteral("-y"), QStringLiteral(" /out dir "),
                                QStringLiteral("-i"), QString()};
    QProcess process;
    start(process, arguments, "args " + argsFile.toUtf8() + "\n");
    finish(process);
    QCOMPARE(process.exitCode(), 0);
    QFile file(argsFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // One argument per line, each ended by a line feed. The empty last argument therefore shows as
    // an empty line: the file ends in "-i", then two line feeds.
    QCOMPARE(file.readAll(), arguments.join(QLatin1Char('\n')).toUtf8() + '\n');
}

void SimulatorTest::readStdinCountsToEnd() {
    QProcess process;
    start(process, minimalArguments, "read-stdin\nout after\n");
    process.write("yes\n");
    // Pending data is still written before the channel closes. Without the close, read-stdin would
    // never see the end of its input and finish() would time out.
    process.closeWriteChannel();
    finish(process);
    // "yes" and its line feed are the 4 bytes. The count line ends with a line feed, while the out
    // step adds none.
    QCOMPARE(process.readAllStandardOutput(), QByteArray("stdin: 4 bytes\nafter"));
}

void SimulatorTest::vanishedReader_data() {
    QTest::addColumn<QByteArray>("flood");
    QTest::addColumn<QByteArray>("reader");
    // The flood is far larger than a pipe can buffer, so the writer is bound to notice that its
    // reader has gone. Its "exit 9" would be reached only if the flood ran to completion.
    QTest::newRow("reader exits without reading")
        << QByteArray("flood 500000000 0123456789abcdef\nexit 9\n") << QByteArray("exit 0\n");
    // Goes on past any fixed size: only the reader's end stops it.
    QTest::newRow("endless flood, reader killed")
        << QByteArray("flood forever 0123456789abcdef\nexit 9\n") << QByteArray("read-stdin\n");
}

// A reader that goes away mid-flood ends the simulator quietly instead of by SIGPIPE. The reader
// is a second simulator.
void SimulatorTest::vanishedReader() {
    QFETCH(QByteArray, flood);
    QFETCH(QByteArray, reader);
    QProcess writer;
    QProcess readerProcess;
    // The two processes must be connected before either is started, because the pipe is set up at
    // start.
    writer.setStandardOutputProcess(&readerProcess);
    start(writer, minimalArguments, flood);
    start(readerProcess, minimalArguments, reader);
    // In this row the reader drains its input until the end, which an endless flood never brings,
    // so it has to be killed. The short wait first shows that the writer is still going while
    // somebody reads.
    if (reader.startsWith("read-stdin")) {
        QTest::qWait(300);
        QCOMPARE(writer.state(), QProcess::Running);
        QCOMPARE(::kill(pid_t(readerProcess.processId()), SIGTERM), 0);
    }
    // The reader is awaited first, since its end is what lets the writer finish. How it ended is
    // left unchecked, as it is killed in one of the rows.
    finish(readerProcess);
    finish(writer);
    QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
    // Code 0 and not 9 shows that the simulator stopped inside the flood step.
    QCOMPARE(writer.exitCode(), 0);
    QCOMPARE(writer.readAllStandardError(), QByteArray());
}

void SimulatorTest::commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("every flag and value option")
        << QStringList{QStringLiteral("-2"), QStringLiteral("-m"),    QStringLiteral("-s"),
                       QStringLiteral("-p"), QStringLiteral("-e"),    QStringLiteral("-I"),
                       QStringLiteral("-w"), QStringLiteral("-c"),    QStringLiteral("-C"),
                       QStringLiteral("-b"), QStringLiteral("-z"),    QStringLiteral("-A"),
                       QStringLiteral("-a"), QStringLiteral("-P"),    QStringLiteral("-k"),
                       QStringLiteral("-t"), QStringLiteral("1,2"),   QStringLiteral("-o"),
                       QStringLiteral("/o"), QStringLiteral("-y"),    QStringLiteral("/o"),
                       QStringLiteral("-i"), QStringLiteral("h:2002")}
        << true;
    // An empty value is still a value, so the command-line check passes. demoListing_data() has
    // the same source failing later, when the demo has to open it.
    QTest::newRow("empty source") << QStringList{QStringLiteral("-i"), QString()} << true;
    QTest::newRow("unknown flag") << QStringList{QStringLiteral("-q"), QStringLiteral("-i"),
                                                 QStringLiteral("a.iso")}
                                  << false;
    QTest::newRow("missing -i") << QStringList{QStringLiteral("-2"), QStringLiteral("-s")} << false;
    QTest::newRow("no arguments") << QStringList() << false;
    QTest::newRow("-i without value") << QStringList{QStringLiteral("-i")} << false;
    QTest::newRow("-o without value")
        << QStringList{QStringLiteral("-i"), QStringLiteral("a.iso"), QStringLiteral("-o")}
        << false;
    QTest::newRow("stray operand")
        << QStringList{QStringLiteral("-i"), QStringLiteral("a.iso"), QStringLiteral("b.iso")}
        << false;
}

// The command line is checked before the script runs: a rejected one prints only the usage.
void SimulatorTest::commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, accepted);

    QProcess process;
    start(process, arguments, "out ran\n");
    finish(process);
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), accepted ? 0 : 1);
    QCOMPARE(process.readAllStandardOutput(), accepted ? QByteArray("ran") : QByteArray());
    // The usage text must appear exactly when the command line is rejected, so an accepted one
    // that printed it would fail as well.
    QCOMPARE(process.readAllStandardError().contains("usage: sacd_extract"), !accepted);
}

void SimulatorTest::demoListing_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QByteArray>("expectedBody"); // empty: any listing with tracks
    QTest::addColumn<bool>("succeeds");

    QTest::newRow("disc description") << QStringLiteral("described.txt") << describedDisc() << true;
    QTest::newRow("other file") << QStringLiteral("album.iso") << QByteArray() << true;
    // demoListing() creates the other sources but not this one.
    QTest::newRow("missing file") << QStringLiteral("absent.iso") << QByteArray() << false;
    QTest::newRow("directory") << QStringLiteral("folder") << QByteArray() << false;
    QTest::newRow("empty source") << QString() << QByteArray() << false;
}

void SimulatorTest::demoListing() {
    QFETCH(QString, source);
    QFETCH(QByteArray, expectedBody);
    QFETCH(bool, succeeds);

    // The marker on the first line makes the simulator read the file as a disc description. It is
    // not part of the listing, so the expected body leaves it out.
    writeFile(QStringLiteral("described.txt"), "#tolvane-sim-disc\n" + describedDisc());
    // A file without the marker still counts as a disc. Its tracks are the simulator's own choice,
    // so the row gives no expected body and only the Track 1 pattern is checked.
    writeFile(QStringLiteral("album.iso"), QByteArray(100000, '\xff'));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder")));

    QProcess process;
    start(process, {QStringLiteral("-P"), QStringLiteral("-i"), source});
    finish(process);
    const QByteArray out = process.readAllStandardOutput();
    if (!succeeds) {
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(out, QByteArray());
        QVERIFY(!process.readAllStandardError().isEmpty());
        return;
    }
    QCOMPARE(process.exitCode(), 0);
    const QList<QByteArray> lines = out.split('\n');
    // Guards the indexing below and asks for something after the two heading lines.
    QVERIFY(lines.size() > 3);
    QVERIFY(lines[0].startsWith("sacd_extract") && lines[0].contains("simulator"));
    QVERIFY(lines[1].startsWith("Enhanced by"));
    // Splitting and joining on the same character restores the rest byte for byte, final line feed
    // included, so it can be compared with the description.
    const QByteArray body = lines.mid(2).join('\n');
    if (!expectedBody.isEmpty())
        QCOMPARE(body, expectedBody);
    QVERIFY(QString::fromUtf8(body).contains(
        QRegularExpression(QStringLiteral("(?m)^\\s*Track\\s+1: \\S"))));
}

void SimulatorTest::demoListingOfReachablePlayer() {
    QTcpServer player;
    QVERIFY(player.listen(QHostAddress::LocalHost));
    QProcess process;
    const QString address = QStringLiteral("127.0.0.1:%1").arg(player.serverPort());
    start(process, {QStringLiteral("-P"), QStringLiteral("-i"), address});
    // Polling keeps the event loop running, which QTcpServer needs to take in the connection.
    // finish() would block it, and hasPendingConnections() below would then stay false.
    QTRY_VERIFY_WITH_TIMEOUT(process.state() == QProcess::NotRunning, 30000);
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(process.readAllStandardOutput().contains("Track 1:"));
    QVERIFY(player.hasPendingConnections());
}

void SimulatorTest::demoListingOfClosedPort() {
    // Listening briefly lets the system pick a free port. After the close nothing answers there,
    // so the connection is refused without relying on a fixed port number.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    QProcess process;
    start(process,
          {QStringLiteral("-P"), QStringLiteral("-i"), QStringLiteral("127.0.0.1:%1").arg(port)});
    finish(process);
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
}

void SimulatorTest::demoRip_data() {
    QTest::addColumn<QStringList>("formatArguments");
    QTest::addColumn<QStringList>("expectedFiles");
    QTest::addColumn<bool>("reportsTotal");

    // Each disc's tracks go into a folder named for the album; an image alone stays on top.
    const QString album = QStringLiteral("Test Pressing");
    // In file names the slash of "Opening / Close" becomes a dash and the square brackets of
    // "[Second]" become round ones.
    const QString first = album + u"/01 - Opening - Close";
    const QString second = album + u"/02 - (Second)";
    QTest::newRow("DSF") << QStringList{QStringLiteral("-s")}
                         << QStringList{first + u".dsf", second + u".dsf"} << false;
    QTest::newRow("DSDIFF") << QStringList{QStringLiteral("-p")}
                            << QStringList{first + u".dff", second + u".dff"} << false;
    // An edit master is one file for the whole album, yet it goes into the album folder like
    // tracks do.
    QTest::newRow("edit master") << QStringList{QStringLiteral("-e")}
                                 << QStringList{album + u'/' + album + u".dff"} << false;
    QTest::newRow("ISO") << QStringList{QStringLiteral("-I")} << QStringList{album + u".iso"}
                         << false;
    QTest::newRow("ISO + DSF") << QStringList{QStringLiteral("-s"), QStringLiteral("-w")}
                               << QStringList{first + u".dsf", second + u".dsf", album + u".iso"}
                               << true;
    // The selected track keeps its number on the disc: the file starts with 02, although it is the
    // only one written.
    QTest::newRow("one selected track")
        << QStringList{QStringLiteral("-s"), QStringLiteral("-t"), QStringLiteral("2")}
        << QStringList{second + u".dsf"} << false;
    const QString artistFolder = QStringLiteral("The Fixtures - Test Pressing");
    QTest::newRow("artist in folder") << QStringList{QStringLiteral("-s"), QStringLiteral("-A")}
                                      << QStringList{artistFolder + u"/01 - Opening - Close.dsf",
                                                     artistFolder + u"/02 - (Second).dsf"}
                                      << false;
    // The artist is added to the folder name only; the image keeps the plain album name.
    QTest::newRow("artist in folder, image on top")
        << QStringList{QStringLiteral("-p"), QStringLiteral("-w"), QStringLiteral("-A")}
        << QStringList{artistFolder + u"/01 - Opening - Close.dff",
                       artistFolder + u"/02 - (Second).dff", album + u".iso"}
        << true;
}

void SimulatorTest::demoRip() {
    QFETCH(QStringList, formatArguments);
    QFETCH(QStringList, expectedFiles);
    QFETCH(bool, reportsTotal);

    const QString disc =
        writeFile(QStringLiteral("disc.txt"), "#tolvane-sim-disc\n" + describedDisc());
    // Neither "new" nor "output" exists yet, so the simulator has to create the whole path.
    const QString outputDir = m_dir->filePath(QStringLiteral("new/output"));
    QProcess process;
    start(process,
          QStringList{QStringLiteral("-2")} + formatArguments +
              QStringList{QStringLiteral("-c"), QStringLiteral("-o"), outputDir,
                          QStringLiteral("-y"), outputDir, QStringLiteral("-i"), disc},
          {}, "0.2");
    finish(process);
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);

    QStringList written;
    for (QDirIterator it(outputDir, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        written.append(QDir(outputDir).relativeFilePath(it.next()));
    // Directory iteration has no fixed order, so both lists are sorted. The expected one is sorted
    // as a copy because expectedFiles.first() below must remain the first file processed.
    written.sort();
    QStringList expected = expectedFiles;
    expected.sort();
    QCOMPARE(written, expected);

    const QByteArray out = process.readAllStandardOutput();
    // When tracks and an image are written together, the image is left out of the count. "ISO +
    // DSF" expects 3 files, so the first line must read "Processing [01 - Opening - Close.dsf]
    // (1/2)"; an image alone gives (1/1).
    const qsizetype fileCount = expectedFiles.size() - (reportsTotal ? 1 : 0);
    const QByteArray firstLine = "Processing [" +
                                 QFileInfo(expectedFiles.first()).fileName().toUtf8() + "] (1/" +
                                 QByteArray::number(fileCount) + ")\n";
    QVERIFY(out.contains(firstLine));
    QVERIFY(out.contains("Completed: 100%\r"));
    // The overall percentage must appear for rips that combine tracks with an image, and must be
    // absent otherwise.
    QCOMPARE(out.contains("Total: 100%\r"), reportsTotal);
    QVERIFY(QString::fromUtf8(out).contains(
        QRegularExpression(QStringLiteral("\n\\[elapsed: \\d\\d:\\d\\d:\\d\\d\\]\n$"))));
}

void SimulatorTest::albumFolderIsASafeName_data() {
    QTest::addColumn<QByteArray>("description");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("folder");
    // Each slash turns into a dash, the brackets become round, and the control character becomes a
    // space, which stays at the end: "../Live/At [Home]" plus that character gives "..-Live-At
    // (Home) ".
    QTest::newRow("separators, brackets and controls")
        << QByteArray("Title: ../Live/At [Home]\x01\nArtist: AC/DC\n") << QStringList{}
        << QStringLiteral("..-Live-At (Home) ");
    QTest::newRow("with the artist")
        << QByteArray("Title: ../Live/At [Home]\nArtist: AC/DC\n")
        << QStringList{QStringLiteral("-A")} << QStringLiteral("AC-DC - ..-Live-At (Home)");
    QTest::newRow("no artist named: the album alone")
        << QByteArray("Title: Solo\n") << QStringList{QStringLiteral("-A")}
        << QStringLiteral("Solo");
    // The character takes 2 bytes in UTF-8, so the title has 400 bytes, more than the 255 that
    // common Linux file systems allow in a name. The expected 119 characters take 238 bytes, and a
    // cut inside a character would leave broken text.
    const QString longTitle(200, QChar(0xe9));
    QTest::newRow("too long: cut between whole characters") << "Title: " + longTitle.toUtf8() + '\n'
                                                            << QStringList{} << longTitle.left(119);
}

// The album names the folder, but never a path outside the output folder nor a name the file
// system refuses.
void SimulatorTest::albumFolderIsASafeName() {
    QFETCH(QByteArray, description);
    QFETCH(QStringList, arguments);
    QFETCH(QString, folder);
    const QString disc = writeFile(QStringLiteral("disc.txt"),
                                   "#tolvane-sim-disc\n" + description + "Track 1: One\n");
    const QString outputDir = m_dir->filePath(QStringLiteral("safe"));
    QProcess process;
    start(process,
          QStringList{QStringLiteral("-s")} + arguments +
              QStringList{QStringLiteral("-o"), outputDir, QStringLiteral("-i"), disc},
          {}, "0");
    finish(process);
    QCOMPARE(process.exitCode(), 0);
    // Hidden entries are included because a name such as "..-Live-At (Home)" starts with a dot.
    // Comparing the full listing also shows that nothing else was created beside the folder.
    QCOMPARE(QDir(outputDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{folder});
    QVERIFY(QFileInfo::exists(outputDir + u'/' + folder + QStringLiteral("/01 - One.dsf")));
}

void SimulatorTest::demoRipInterrupted() {
    const QString disc =
        writeFile(QStringLiteral("disc.txt"), "#tolvane-sim-disc\n" + describedDisc());
    QProcess process;
    start(process,
          {QStringLiteral("-s"), QStringLiteral("-o"), m_dir->path(), QStringLiteral("-i"), disc},
          {}, "120");
    QByteArray out;
    // The signal goes out only after the rip has announced its first file, so it interrupts work
    // in progress and not the start-up.
    waitForOutput(process, out, "Processing [");
    QCOMPARE(::kill(pid_t(process.processId()), SIGINT), 0);
    finish(process);
    // Unlike a scripted sleep, which SIGINT kills, a demo rip handles the signal: it reports the
    // interruption and exits by itself with code 2.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 2);
    out += process.readAllStandardOutput();
    QVERIFY(out.contains("Interrupted"));
}

void SimulatorTest::demoRipRefusesBadSettings_data() {
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    // The value begins with a digit, so a parser that stopped at the first letter would wrongly
    // take it as 3.
    QTest::newRow("damage of no number")
        << QStringLiteral("TOLVANE_SIM_DAMAGE") << QStringLiteral("3rd");
    QTest::newRow("negative damage")
        << QStringLiteral("TOLVANE_SIM_DAMAGE") << QStringLiteral("-1");
    QTest::newRow("seconds of no number")
        << QStringLiteral("TOLVANE_SIM_SECONDS") << QStringLiteral("soon");
}

// A setting the rip cannot follow ends it before it writes anything.
void SimulatorTest::demoRipRefusesBadSettings() {
    QFETCH(QString, variable);
    QFETCH(QString, value);
    const QString disc =
        writeFile(QStringLiteral("disc.txt"), "#tolvane-sim-disc\n" + describedDisc());
    const QString outputDir = m_dir->filePath(QStringLiteral("out"));
    QProcess process;
    // The environment is built here because start() sets no damage value and takes the duration as
    // its own parameter. The script variable is removed so that the rip runs in demo mode.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("TOLVANE_SIM_SCRIPT"));
    environment.insert(variable, value);
    process.setProcessEnvironment(environment);
    process.start(m_simulator, {QStringLiteral("-s"), QStringLiteral("-o"), outputDir,
                                QStringLiteral("-i"), disc});
    finish(process);
    QCOMPARE(process.exitCode(), 1);
    // The message has to name the variable, so that the user can tell which setting was refused.
    QVERIFY(process.readAllStandardError().contains(variable.toUtf8()));
    // Not even the output folder may exist, so the settings must be checked before it is created.
    QVERIFY(!QFileInfo::exists(outputDir));
}

// Runs the tests under a QCoreApplication: the event loop that QProcess and QTcpServer use is
// there, but no display is needed.
QTEST_GUILESS_MAIN(SimulatorTest)

#include "tst_simulator.moc"
