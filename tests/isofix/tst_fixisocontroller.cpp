// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <semaphore>

#include <sys/stat.h>

#include "isofix/fixisocontroller.h"
#include "rawimage.h"
#include "smalldisk.h"

namespace {

// Holds a run before it starts and after every report until the test lets it go on, so a
// test can act at a known point of a run.
class Gate {
public:
    // Called on the run's side: once before the conversion and once after each report. While the
    // gate is closed, each call uses up one permit and blocks if there is none.
    void pass() {
        if (!m_open)
            m_permits.acquire();
    }
    // Lets the run past one stop. Permits are counted, so a step made before the run reaches the
    // gate is kept for it and not lost.
    void step() { m_permits.release(); }
    // The flag is set before the permit is released. In the other order the woken run could reach
    // its next stop while the flag is still false and block there for good. One permit is enough,
    // because a gate has at most one run waiting and later calls skip the semaphore. Calling this
    // twice merely leaves a spare permit.
    void openForGood() {
        m_open = true;
        m_permits.release();
    }

    // Counts the conversions begun. It is atomic because the run increments it while the test
    // reads it.
    std::atomic<int> conversions = 0;

private:
    std::counting_semaphore<> m_permits{0};
    std::atomic<bool> m_open = false;
};

// The real conversion behind a gate; the run shares the gate, which may outlive the test.
FixISOConversion gatedConversion(std::shared_ptr<Gate> gate) {
    return [gate](const QString &input, const QString &output, const FixISOReport &report,
                  std::stop_token cancellation) {
        // Counted before the first stop, so a run that is still held at the gate already shows up
        // in the count.
        ++gate->conversions;
        gate->pass();
        return fixISO(
            input, output,
            [&](double fraction, const QString &text) {
                // The report goes out before the stop. A test can therefore wait for the reported
                // progress and know that the run is held right after that chunk.
                report(fraction, text);
                gate->pass();
            },
            cancellation);
    };
}

// QString::number() gives six significant digits, so 512.0 / 600.0 becomes "progress 0.853333".
// Expected and recorded values both go through here, which makes them compare as text without
// rounding trouble.
QString progressChange(double progress) {
    return QStringLiteral("progress ") + QString::number(progress);
}

// Every field change of a controller, in the order it was made.
void recordChanges(FixISOController &controller, QStringList &changes) {
    // Each handler reads the field at the moment of the signal, so the list holds the values as
    // they were then. The list is captured by reference and must exist for as long as the
    // controller may emit.
    QObject::connect(&controller, &FixISOController::statusChanged, &controller,
                     [&] { changes.append(controller.status()); });
    QObject::connect(&controller, &FixISOController::progressChanged, &controller,
                     [&] { changes.append(progressChange(controller.progress())); });
    QObject::connect(&controller, &FixISOController::isRunningChanged, &controller, [&] {
        changes.append(controller.isRunning() ? QStringLiteral("running") : QStringLiteral("idle"));
    });
}

const QString sameFile = QStringLiteral("Output must differ from input");

// $HOME in this folder for as long as it lives.
class HomeAt {
public:
    explicit HomeAt(const QString &folder)
        : m_home(qgetenv("HOME")) {
        // The old value is already saved by the member initialiser, which runs before this body.
        qputenv("HOME", QFile::encodeName(folder));
    }
    ~HomeAt() { qputenv("HOME", m_home); }

private:
    QByteArray m_home;
};

// Files a run left in `folder` under hidden names.
QStringList leftovers(const QString &folder) {
    // QDir::Hidden adds dot files to the listing and does not limit it to them. The filter then
    // drops the ordinary files, such as the input and the finished image.
    return QDir(folder)
        .entryList(QDir::Hidden | QDir::Files | QDir::NoDotAndDotDot)
        .filter(QRegularExpression(QStringLiteral("^\\.")));
}

} // namespace

// Each test works in its own temporary folder and drives a controller through its public calls. A
// finished or failed run is seen through QTRY_ macros, which keep the event loop turning while
// they poll, so progress and status can change in the meantime.
class FixISOControllerTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;

    QString path(const QString &name) const { return m_dir->filePath(name); }

    // A controller whose runs wait at the gate; the gate opens for good when the test ends.
    struct GatedController {
        // Declared before the controller because the controller's initialiser passes this gate on.
        // Swapping the two members would hand over a gate that is not yet constructed.
        std::shared_ptr<Gate> gate = std::make_shared<Gate>();
        std::unique_ptr<FixISOController> controller =
            std::make_unique<FixISOController>(gatedConversion(gate));
        // A failing check returns from the test at once, possibly with the run held at the gate.
        // This body runs before the members are destroyed, so the run is let go in that case too,
        // and before the controller goes.
        ~GatedController() { gate->openForGood(); }
    };

    // The input goes first: if it names an existing image, the controller fills an empty output
    // with its own proposal, and the second call then replaces that with the output the test
    // wants.
    void setPaths(FixISOController &controller, const QString &input, const QString &output) {
        controller.setInputPath(input);
        controller.setOutputPath(output);
    }

private slots:
    // Qt Test calls this before every test function and again for every data row. Replacing the
    // pointer deletes the previous folder with its contents, so no row sees files from another.
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void refusedStarts_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("status");

        const QString setBoth = QStringLiteral("Set input and output");
        QTest::newRow("no input") << QString() << QStringLiteral("/x/out.iso") << setBoth;
        QTest::newRow("no output") << QStringLiteral("/x/in.raw") << QString() << setBoth;
        // Two empty paths are also equal to each other. The expected status shows that the check
        // for missing paths comes before the comparison.
        QTest::newRow("neither") << QString() << QString() << setBoth;
        QTest::newRow("same text")
            << QStringLiteral("/x/in.raw") << QStringLiteral("/x/in.raw") << sameFile;
        // A blank is not an empty path: it passes the check for missing paths and is refused for
        // being the same on both sides.
        QTest::newRow("same blank text") << QStringLiteral(" ") << QStringLiteral(" ") << sameFile;
    }

    void refusedStarts() {
        QFETCH(QString, input);
        QFETCH(QString, output);
        QFETCH(QString, status);
        auto gate = std::make_shared<Gate>();
        // Opened in advance so that a run started by mistake would go through and be counted
        // instead of hanging at the gate.
        gate->openForGood();
        FixISOController controller(gatedConversion(gate));
        setPaths(controller, input, output);
        QSignalSpy progress(&controller, &FixISOController::progressChanged);

        controller.start();

        QCOMPARE(controller.status(), status);
        QVERIFY(!controller.isRunning());
        // A refused start leaves the progress alone; it does not even announce a reset to zero.
        QCOMPARE(progress.count(), 0);
        QCOMPARE(gate->conversions, 0);
    }

    // The request for the paths goes once both are set, not before; other refusals stay.
    void pathsRequestGoesOnceBothAreSet() {
        FixISOController controller;
        controller.start();
        QCOMPARE(controller.status(), QStringLiteral("Set input and output"));
        // No file is expected at this path, so no output is proposed. The output stays empty and
        // the request for both paths has to remain.
        controller.setInputPath(QStringLiteral("/x/in.raw"));
        QCOMPARE(controller.status(), QStringLiteral("Set input and output"));
        // The same path as the input, yet the request is cleared, since both fields are now
        // filled. That the two are equal is noticed at the next start, not while the paths are
        // being set.
        controller.setOutputPath(QStringLiteral("/x/in.raw"));
        QCOMPARE(controller.status(), QString());
        QCOMPARE(controller.statusKind(), FixISOController::StatusKind::info);
        controller.start();
        QCOMPARE(controller.status(), sameFile);
        controller.setOutputPath(QStringLiteral("/x/out.iso"));
        QCOMPARE(controller.status(), sameFile);
    }

    void sameFileRefused_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");

        QTest::newRow("symbolic link") << QStringLiteral("disc.raw") << QStringLiteral("link.raw");
        QTest::newRow("input through a symbolic link")
            << QStringLiteral("link.raw") << QStringLiteral("disc.raw");
        // Unlike a symbolic link, a hard link does not resolve to another path: both names are
        // equally real. Comparing resolved paths would miss this row; the identity of the file
        // itself has to be compared.
        QTest::newRow("hard link") << QStringLiteral("disc.raw") << QStringLiteral("hard.raw");
        QTest::newRow("dot segment") << QStringLiteral("./disc.raw") << QStringLiteral("disc.raw");
        QTest::newRow("parent segment")
            << QStringLiteral("disc.raw") << QStringLiteral("sub/../disc.raw");
        QTest::newRow("absolute and relative")
            << QStringLiteral("%1/disc.raw") << QStringLiteral("disc.raw");
        QTest::newRow("missing file, two spellings")
            << QStringLiteral("./gone.raw") << QStringLiteral("gone.raw");
    }

    // The image being read must survive every spelling of itself as the output.
    void sameFileRefused() {
        QFETCH(QString, input);
        QFETCH(QString, output);
        const QByteArray image = rawimage::raw(600, 5);
        QVERIFY(rawimage::write(path(QStringLiteral("disc.raw")), image));
        // The link's target is a relative name, which the system resolves from the folder that
        // holds the link.
        QVERIFY(QFile::link(QStringLiteral("disc.raw"), path(QStringLiteral("link.raw"))));
        QCOMPARE(::link(QFile::encodeName(path(QStringLiteral("disc.raw"))).constData(),
                        QFile::encodeName(path(QStringLiteral("hard.raw"))).constData()),
                 0);
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("sub")));
        const QString previousFolder = QDir::currentPath();
        // The relative rows are resolved against the current folder. It belongs to the whole
        // process, so the previous one is kept and set again before the results are checked.
        QVERIFY(QDir::setCurrent(m_dir->path()));
        FixISOController controller;
        setPaths(controller, input.replace(QStringLiteral("%1"), m_dir->path()), output);

        controller.start();
        // Stored now and checked later, because a failing QVERIFY returns at once and would skip
        // restoring the current folder.
        const bool running = controller.isRunning();
        QTRY_VERIFY(!controller.isRunning());
        QDir::setCurrent(previousFolder);

        QVERIFY(!running);
        QCOMPARE(controller.status(), sameFile);
        QVERIFY(rawimage::read(path(QStringLiteral("disc.raw"))) == image);
    }

    void successfulRun_data() {
        QTest::addColumn<int>("trailing");
        QTest::addColumn<QStringList>("changes");

        // A report comes after every 512 sectors and after the rest. 600 sectors therefore make
        // two chunks, 512 and 88, and the progress goes to 512 / 600 and then to 1. For each
        // report the progress changes before the text.
        const double first = 512.0 / 600.0;
        QTest::newRow("whole sectors")
            << 0 << QStringList{QStringLiteral("running"), QStringLiteral("Starting\u2026"),
                                progressChange(first),     QStringLiteral("1.0 / 1.2 MiB"),
                                progressChange(1.0),       QStringLiteral("1.2 / 1.2 MiB"),
                                QStringLiteral("Done"),    QStringLiteral("idle")};
        // The five extra bytes count towards the size, 1238405, but are not converted. The last
        // chunk thus ends at 1238400 / 1238405, printed as 0.999996, and the completion still has
        // to move the progress to 1 after "Done". With whole sectors it is there already, so that
        // row has no such last change. The warning leaves the progress at zero and adds no
        // progress entry.
        const double size = 600.0 * 2064 + 5;
        QTest::newRow("trailing bytes")
            << 5
            << QStringList{QStringLiteral("running"),
                           QStringLiteral("Starting\u2026"),
                           QStringLiteral("Warning: size not multiple of 2064; trailing bytes "
                                          "ignored"),
                           progressChange(512 * 2064 / size),
                           QStringLiteral("1.0 / 1.2 MiB"),
                           progressChange(600 * 2064 / size),
                           QStringLiteral("1.2 / 1.2 MiB"),
                           QStringLiteral("Done"),
                           progressChange(1.0),
                           QStringLiteral("idle")};
    }

    // Reports arrive in order and the completion is the last change of the run.
    void successfulRun() {
        QFETCH(int, trailing);
        QFETCH(QStringList, changes);
        QVERIFY(rawimage::write(path(QStringLiteral("in.raw")), rawimage::raw(600, trailing)));
        FixISOController controller;
        setPaths(controller, path(QStringLiteral("in.raw")), path(QStringLiteral("out.iso")));
        QStringList seen;
        recordChanges(controller, seen);

        controller.start();
        QTRY_VERIFY(!controller.isRunning());
        // A cancel after the end must change nothing. Events are processed once more so that a
        // late change would still get into the list before it is compared.
        controller.cancel();
        QCoreApplication::processEvents();

        QCOMPARE(seen, changes);
        QCOMPARE(controller.progress(), 1.0);
        QVERIFY(rawimage::read(path(QStringLiteral("out.iso"))) == rawimage::iso(600));
    }

    void failedRun_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("status");

        QTest::newRow("empty input") << QStringLiteral("empty.raw") << QStringLiteral("out.iso")
                                     << QStringLiteral("Error: Input is empty");
        QTest::newRow("output folder missing")
            << QStringLiteral("in.raw") << QStringLiteral("nowhere/out.iso")
            << QStringLiteral("Error: ") + QString::fromLocal8Bit(std::strerror(ENOENT));
        // A folder or a FIFO at the output does not lead to the question about replacing it. The
        // start goes ahead and the run itself ends in the error.
        QTest::newRow("output is a folder")
            << QStringLiteral("in.raw") << QStringLiteral("folder")
            << QStringLiteral("Error: Output exists and is not a regular file");
        QTest::newRow("output is a FIFO")
            << QStringLiteral("in.raw") << QStringLiteral("fifo")
            << QStringLiteral("Error: Output exists and is not a regular file");
        QTest::newRow("input already standard")
            << u"standard.iso"_qs << u"out.iso"_qs
            << u"Error: Input is already a standard ISO image with 2048-byte sectors"_qs;
    }

    void failedRun() {
        QFETCH(QString, input);
        QFETCH(QString, output);
        QFETCH(QString, status);
        QVERIFY(rawimage::write(path(QStringLiteral("in.raw")), rawimage::raw(600)));
        QVERIFY(rawimage::write(path(QStringLiteral("empty.raw")), {}));
        // 516 sectors of 2048 bytes are 1056768 bytes, exactly as many as 512 sectors of 2064. The
        // size alone would pass for a raw image, so the refusal has to come from the contents.
        QVERIFY(rawimage::write(path(u"standard.iso"_qs),
                                rawimage::withVolumeDescriptor(rawimage::iso(516), 2048, 0)));
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder")));
        QCOMPARE(::mkfifo(QFile::encodeName(path(QStringLiteral("fifo"))).constData(), 0600), 0);
        // Noted beforehand because the rows differ: the folder and the FIFO must still be there
        // after the failure, while in the other rows no output may have appeared.
        const bool outputExisted = QFileInfo::exists(path(output));
        FixISOController controller;
        setPaths(controller, path(input), path(output));

        controller.start();
        QTRY_VERIFY(!controller.isRunning());

        QCOMPARE(controller.status(), status);
        QCOMPARE(controller.progress(), 0.0);
        QCOMPARE(QFileInfo::exists(path(output)), outputExisted);
    }

    void cancelledRun_data() {
        QTest::addColumn<int>("chunksBeforeCancel");
        QTest::newRow("before the first chunk") << 0;
        QTest::newRow("after the first chunk") << 1;
    }

    // A cancelled run removes its output and keeps the last reported progress.
    void cancelledRun() {
        QFETCH(int, chunksBeforeCancel);
        QVERIFY(rawimage::write(path(QStringLiteral("in.raw")), rawimage::raw(4 * 512)));
        GatedController gated;
        FixISOController &controller = *gated.controller;
        setPaths(controller, path(QStringLiteral("in.raw")), path(QStringLiteral("out.iso")));

        controller.start();
        // The first permit lets the run into the conversion, where it converts one chunk, reports
        // it and stops again. Without a permit it is held before the conversion has begun.
        for (int chunk = 0; chunk < chunksBeforeCancel; ++chunk)
            gated.gate->step();
        // The input has four chunks of 512 sectors, so each one adds a quarter.
        const double reported = chunksBeforeCancel * 0.25;
        QTRY_COMPARE(controller.progress(), reported);
        // Cancelled while the run is held, and only then is the gate opened. The other way round,
        // the run could report more chunks or finish before the cancel reached it.
        controller.cancel();
        gated.gate->openForGood();
        QTRY_VERIFY(!controller.isRunning());

        QCOMPARE(controller.status(), QStringLiteral("Cancelled"));
        QCOMPARE(controller.progress(), reported);
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("out.iso"))));
    }

    // An input cut short during the run ends in an error, its partial output removed as after a
    // cancel and the progress left where it was.
    void inputShrinkingMidRun() {
        QVERIFY(rawimage::write(path(u"in.raw"_qs), rawimage::raw(4 * 512)));
        GatedController gated;
        FixISOController &controller = *gated.controller;
        setPaths(controller, path(u"in.raw"_qs), path(u"out.iso"_qs));

        controller.start();
        gated.gate->step();
        QTRY_COMPARE(controller.progress(), 0.25);
        // The run has reported 512 of 2048 sectors. Cutting the file to 600 puts its new end
        // inside the second chunk, and on a sector boundary, so no broken sector gives the change
        // away.
        QVERIFY(QFile::resize(path(u"in.raw"_qs), 600 * 2064));
        gated.gate->openForGood();
        QTRY_VERIFY(!controller.isRunning());

        QCOMPARE(controller.status(), u"Error: Input changed while it was read"_qs);
        QCOMPARE(controller.progress(), 0.25);
        QVERIFY(!QFileInfo::exists(path(u"out.iso"_qs)));
    }

    // Two repairs into one output: each one's image is whole under the name when it says Done,
    // the last to finish keeps the name, and neither leaves a file of its own.
    void twoRepairsIntoOneOutput() {
        QVERIFY(rawimage::write(path(u"long.raw"_qs), rawimage::raw(3 * 512)));
        QVERIFY(rawimage::write(path(u"short.raw"_qs), rawimage::raw(512)));
        GatedController first;
        setPaths(*first.controller, path(u"long.raw"_qs), path(u"out.iso"_qs));
        first.controller->start();
        first.gate->step();
        QTRY_VERIFY(first.controller->progress() > 0.0);

        FixISOController second;
        setPaths(second, path(u"short.raw"_qs), path(u"out.iso"_qs));
        // Starts without a question about replacing, although the first run has already converted
        // a chunk. Its unfinished image is therefore not visible under the output's name.
        second.start();
        QTRY_VERIFY(!second.isRunning());
        QCOMPARE(second.status(), u"Done"_qs);
        QVERIFY(rawimage::read(path(u"out.iso"_qs)) == rawimage::iso(512));

        first.gate->openForGood();
        QTRY_VERIFY(!first.controller->isRunning());
        QCOMPARE(first.controller->status(), u"Done"_qs);
        // The images differ in length, 3 MiB against 1 MiB, so a mix of the two or the shorter one
        // would be noticed. The first run replaces the second's image without asking, since the
        // question belongs to the start and there was no output then.
        QVERIFY(rawimage::read(path(u"out.iso"_qs)) == rawimage::iso(3 * 512));
        QCOMPARE(leftovers(m_dir->path()), QStringList());
    }

    // A disk that fills up during the run: an error, the image already at the output as it was,
    // and the space the run took given back.
    void fullDiskLeavesTheOutputAsItWas() {
        const SmallDisk disk;
        if (!disk.error().isEmpty())
            QSKIP(qPrintable(u"a tmpfs cannot be mounted here: "_qs + disk.error()));
        // 20 MiB of image for a 16 MiB disk.
        QVERIFY(rawimage::write(path(u"in.raw"_qs), rawimage::raw(20 * 512)));
        QVERIFY(rawimage::write(disk.path(u"out.iso"_qs), "the image from before"));
        FixISOController controller;
        setPaths(controller, path(u"in.raw"_qs), disk.path(u"out.iso"_qs));

        controller.start();
        // The old image exists, so the start just asks; the run begins with the confirmation
        // below.
        QCOMPARE(controller.replaceQuestion(), u"out.iso exists. Replace it?"_qs);
        controller.replaceAndStart();
        QTRY_VERIFY_WITH_TIMEOUT(!controller.isRunning(), 30000);

        QCOMPARE(controller.status(),
                 u"Error: "_qs + QString::fromLocal8Bit(std::strerror(ENOSPC)));
        // The old bytes can survive a failed run only if the new image is not written over them
        // while it is still incomplete.
        QCOMPARE(rawimage::read(disk.path(u"out.iso"_qs)), QByteArray("the image from before"));
        QCOMPARE(leftovers(disk.folder()), QStringList());
    }

    // A start while running is ignored before any check: no status, no second run.
    void secondStartIgnored() {
        QVERIFY(rawimage::write(path(QStringLiteral("in.raw")), rawimage::raw(600)));
        GatedController gated;
        FixISOController &controller = *gated.controller;
        setPaths(controller, path(QStringLiteral("in.raw")), path(QStringLiteral("out.iso")));
        controller.start();
        // The paths are emptied so that a second start which got as far as the checks would ask
        // for them. The run under way keeps the paths it was started with and still ends in
        // "Done".
        setPaths(controller, QString(), QString());

        controller.start();
        // This text is still the status because the run is held before its first report.
        QCOMPARE(controller.status(), QStringLiteral("Starting\u2026"));
        gated.gate->openForGood();
        QTRY_VERIFY(!controller.isRunning());

        QCOMPARE(controller.status(), QStringLiteral("Done"));
        QCOMPARE(gated.gate->conversions, 1);
    }

    void controllerGoneMidRun_data() {
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("running on") << false;
        QTest::newRow("cancelled") << true;
    }

    // The run outlives its controller: it finishes the image, or still removes a cancelled one.
    void controllerGoneMidRun() {
        QFETCH(bool, cancelled);
        QVERIFY(rawimage::write(path(QStringLiteral("in.raw")), rawimage::raw(3 * 512)));
        GatedController gated;
        setPaths(*gated.controller, path(QStringLiteral("in.raw")),
                 path(QStringLiteral("out.iso")));
        gated.controller->start();
        gated.gate->step();
        QTRY_VERIFY(gated.controller->progress() > 0.0);
        if (cancelled)
            gated.controller->cancel();

        // The controller is destroyed while the run is held at the gate after a reported chunk, so
        // the rest of the run takes place without it.
        gated.controller.reset();
        gated.gate->openForGood();

        if (cancelled) {
            QTRY_VERIFY(!QFileInfo::exists(path(QStringLiteral("out.iso"))));
        } else {
            // There is no controller left to ask, so the file is polled. 1536 sectors of 2048
            // bytes are 3145728 bytes, and a file that is not there yet counts as size 0.
            QTRY_COMPARE(QFileInfo(path(QStringLiteral("out.iso"))).size(), 3 * 1024 * 1024);
            QVERIFY(rawimage::read(path(QStringLiteral("out.iso"))) == rawimage::iso(3 * 512));
        }
    }

    void pickedInput_data() {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("expectedInput");
        QTest::addColumn<QString>("expectedOutput");

        QTest::newRow("disc.iso") << QString() << QStringLiteral("/images/disc.iso")
                                  << QStringLiteral("/images/disc.iso")
                                  << QStringLiteral("/images/disc.fixed.iso");
        // The proposal drops the last extension, if there is one, and appends ".fixed.iso".
        // Earlier dots stay in the name, and the leading dot of a hidden file does not begin an
        // extension.
        QTest::newRow("no extension")
            << QString() << QStringLiteral("/images/disc") << QStringLiteral("/images/disc")
            << QStringLiteral("/images/disc.fixed.iso");
        QTest::newRow("two extensions")
            << QString() << QStringLiteral("/images/a.b.iso") << QStringLiteral("/images/a.b.iso")
            << QStringLiteral("/images/a.b.fixed.iso");
        QTest::newRow("hidden file")
            << QString() << QStringLiteral("/images/.disc") << QStringLiteral("/images/.disc")
            << QStringLiteral("/images/.disc.fixed.iso");
        QTest::newRow("output already set")
            << QStringLiteral("/out/mine.iso") << QStringLiteral("/images/disc.iso")
            << QStringLiteral("/images/disc.iso") << QStringLiteral("/out/mine.iso");
    }

    void pickedInput() {
        QFETCH(QString, output);
        QFETCH(QString, picked);
        QFETCH(QString, expectedInput);
        QFETCH(QString, expectedOutput);
        FixISOController controller;
        controller.setOutputPath(output);

        // A picked path is taken as it is: the proposal is made even though these files need not
        // exist. A typed path has to name an existing file first.
        controller.applyPickedInput(picked);

        QCOMPARE(controller.inputPath(), expectedInput);
        QCOMPARE(controller.outputPath(), expectedOutput);
    }

    // A typed input gets the picked one's proposal once it names an image and the output is
    // still empty; `~` counts as the home folder.
    void typedInput_data() {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expectedOutput");

        QTest::newRow("an image") << QString() << QStringLiteral("HOME/disc.iso")
                                  << QStringLiteral("HOME/disc.fixed.iso");
        // The proposal keeps the spelling the user typed; the tilde is not expanded in the field.
        QTest::newRow("an image under ~")
            << QString() << QStringLiteral("~/disc.iso") << QStringLiteral("~/disc.fixed.iso");
        // What the field holds halfway through typing "disc.iso". A proposal for every such piece
        // would follow each keystroke.
        QTest::newRow("not there yet") << QString() << QStringLiteral("HOME/dis") << QString();
        QTest::newRow("a folder") << QString() << QStringLiteral("HOME/shelf") << QString();
        QTest::newRow("output already set")
            << QStringLiteral("/out/mine.iso") << QStringLiteral("HOME/disc.iso")
            << QStringLiteral("/out/mine.iso");
    }

    void typedInput() {
        QFETCH(QString, output);
        QFETCH(QString, typed);
        QFETCH(QString, expectedOutput);
        // Declared before the controller, so the tilde leads to the temporary folder for the
        // controller's whole life. The row's placeholder is replaced by the same folder below.
        const HomeAt home(m_dir->path());
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("shelf")));
        QVERIFY(rawimage::write(path(QStringLiteral("disc.iso")), rawimage::raw(1, 0)));
        FixISOController controller;
        controller.setOutputPath(output);

        controller.setInputPath(typed.replace(QStringLiteral("HOME"), m_dir->path()));

        QCOMPARE(controller.outputPath(),
                 expectedOutput.replace(QStringLiteral("HOME"), m_dir->path()));
    }

    // Both fields take "~/…"; the repair then says what it wrote and where, and a refusal or a
    // failure is told as one.
    void tildeInBothFieldsAndTheOutcomeShown() {
        const HomeAt home(m_dir->path());
        QVERIFY(rawimage::write(path(QStringLiteral("in.raw")), rawimage::raw(600, 0)));
        FixISOController controller;
        setPaths(controller, QStringLiteral("~/in.raw"), QStringLiteral("~/out.iso"));
        controller.start();
        QTRY_VERIFY(!controller.isRunning());
        QCOMPARE(controller.status(), QStringLiteral("Done"));
        QCOMPARE(controller.statusKind(), FixISOController::StatusKind::succeeded);
        QVERIFY(rawimage::read(path(QStringLiteral("out.iso"))) == rawimage::iso(600));
        // 600 sectors of 2048 bytes are 1228800 bytes, about 1.17 MiB, shown with one decimal.
        QCOMPARE(controller.writtenText(), QStringLiteral("1.2 MiB written"));

        // This file exists, yet the start refuses it as the input itself and does not ask whether
        // to replace it. The refusal also clears the text about the earlier run's result.
        controller.setOutputPath(QStringLiteral("~/in.raw"));
        controller.start();
        QCOMPARE(controller.status(), sameFile);
        QCOMPARE(controller.statusKind(), FixISOController::StatusKind::failed);
        QVERIFY(controller.writtenText().isEmpty());
    }

    void existingOutputIsAskedFirst_data() {
        QTest::addColumn<bool>("replace");
        QTest::addColumn<bool>("link");
        QTest::newRow("replaced") << true << false;
        QTest::newRow("kept") << false << false;
        QTest::newRow("a link, replaced") << true << true;
    }

    // An output that is there is replaced only once the user said so; until then nothing runs,
    // and a No leaves it and the status as they were.
    void existingOutputIsAskedFirst() {
        QFETCH(bool, replace);
        QFETCH(bool, link);
        QVERIFY(rawimage::write(path(u"in.raw"_qs), rawimage::raw(600)));
        QVERIFY(rawimage::write(path(u"older.iso"_qs), "the image from before"));
        // In the link row the output's name leads to the older image; otherwise the older image
        // itself is moved to that name.
        if (link)
            QVERIFY(QFile::link(path(u"older.iso"_qs), path(u"out.iso"_qs)));
        else
            QVERIFY(QFile::rename(path(u"older.iso"_qs), path(u"out.iso"_qs)));
        FixISOController controller;
        setPaths(controller, path(u"in.raw"_qs), path(u"out.iso"_qs));
        QSignalSpy asked(&controller, &FixISOController::replaceQuestionChanged);

        controller.start();
        QCOMPARE(controller.replaceQuestion(), u"out.iso exists. Replace it?"_qs);
        QCOMPARE(asked.count(), 1);
        QVERIFY(!controller.isRunning());
        QCOMPARE(controller.status(), QString());
        if (!replace) {
            controller.keepOutput();
            QCOMPARE(controller.replaceQuestion(), QString());
            QVERIFY(!controller.isRunning());
            QCOMPARE(controller.status(), QString());
            QCOMPARE(rawimage::read(path(u"out.iso"_qs)), QByteArray("the image from before"));
            return;
        }
        controller.replaceAndStart();
        QCOMPARE(controller.replaceQuestion(), QString());
        QVERIFY(controller.isRunning());
        QTRY_VERIFY(!controller.isRunning());
        QCOMPARE(controller.status(), u"Done"_qs);
        QVERIFY(rawimage::read(path(u"out.iso"_qs)) == rawimage::iso(600));
        // The finished image takes the place of the name. Had it been written through the link,
        // the link would still be there.
        QCOMPARE(QFileInfo(path(u"out.iso"_qs)).isSymLink(), false);
        // A question left open goes with a change of either path.
        controller.start();
        // The output now exists from the run above, and it is asked about again: a confirmation
        // holds for one start.
        QVERIFY(!controller.replaceQuestion().isEmpty());
        controller.setInputPath(path(u"other.raw"_qs));
        QCOMPARE(controller.replaceQuestion(), QString());
    }

    // The proposed output follows the input, typed or picked, until the user sets one; an input
    // that names no image takes an earlier input's proposal away.
    void proposalFollowsTheInput() {
        // The files have to exist, because a typed path gets a proposal only if it names one.
        for (const QString &name : {u"a.raw"_qs, u"b.raw"_qs, u"c.raw"_qs})
            QVERIFY(rawimage::write(path(name), rawimage::raw(1)));
        FixISOController controller;
        controller.setInputPath(path(u"a.raw"_qs));
        QCOMPARE(controller.outputPath(), path(u"a.fixed.iso"_qs));
        controller.setInputPath(path(u"b.raw"_qs));
        QCOMPARE(controller.outputPath(), path(u"b.fixed.iso"_qs));
        // A name cut short by one letter, as while typing. The proposal made for the previous
        // input must not stay behind and look like the user's choice.
        controller.setInputPath(path(u"b.ra"_qs));
        QCOMPARE(controller.outputPath(), QString());
        controller.applyPickedInput(path(u"c.raw"_qs));
        QCOMPARE(controller.outputPath(), path(u"c.fixed.iso"_qs));

        controller.setOutputPath(path(u"mine.iso"_qs));
        controller.setInputPath(path(u"a.raw"_qs));
        controller.applyPickedInput(path(u"b.raw"_qs));
        QCOMPARE(controller.outputPath(), path(u"mine.iso"_qs));
        // Emptied by the user, the field takes proposals again.
        controller.setOutputPath(QString());
        controller.setInputPath(path(u"c.raw"_qs));
        QCOMPARE(controller.outputPath(), path(u"c.fixed.iso"_qs));
    }

    // Any output name cp can write works: the part file's name is short of its own.
    void outputNameOfMaximalLength() {
        QVERIFY(rawimage::write(path(u"in.raw"_qs), rawimage::raw(600)));
        // 246 letters and ".iso" make 250 characters, close to the 255 bytes that common Linux
        // file systems allow for a name. A part file named after the whole output with more than
        // five characters added could not be created.
        const QString name = QString(250 - 4, u'n') + u".iso"_qs;
        FixISOController controller;
        setPaths(controller, path(u"in.raw"_qs), path(name));
        controller.start();
        QTRY_VERIFY(!controller.isRunning());
        QCOMPARE(controller.status(), u"Done"_qs);
        QVERIFY(rawimage::read(path(name)) == rawimage::iso(600));
        QCOMPARE(leftovers(m_dir->path()), QStringList());
    }

    // A block device is read like a file, its size from the device, as dd reads it (a loop
    // device holds whole 512-byte blocks: 32 sectors of 2064 bytes make whole blocks).
    void blockDeviceAsInput() {
        // Three full chunks and 32 sectors more: 1568 * 2064 = 3236352 bytes, which is exactly
        // 6321 blocks of 512. The loop device thus has the same size as the file, and the last,
        // shorter chunk is covered as well.
        QVERIFY(rawimage::write(path(u"disc.raw"_qs), rawimage::raw(3 * 512 + 32)));
        QProcess attach;
        attach.start(u"losetup"_qs,
                     {u"--find"_qs, u"--show"_qs, u"--read-only"_qs, path(u"disc.raw"_qs)});
        const bool attached = attach.waitForFinished(10000) &&
                              attach.exitStatus() == QProcess::NormalExit && attach.exitCode() == 0;
        const QString device = QString::fromLocal8Bit(attach.readAllStandardOutput()).trimmed();
        if (!attached || device.isEmpty())
            QSKIP(qPrintable(u"no loop device can be attached here: "_qs +
                             QString::fromLocal8Bit(attach.readAllStandardError())));
        // Set up once a device is known to be attached, so that it is detached on every way out,
        // including a failing check. The controller is declared later and is therefore destroyed
        // before this runs.
        const auto detach = qScopeGuard([&] {
            QProcess::execute(u"losetup"_qs, {u"-d"_qs, device});
        });
        FixISOController controller;
        setPaths(controller, device, path(u"out.iso"_qs));
        controller.start();
        QTRY_VERIFY_WITH_TIMEOUT(!controller.isRunning(), 30000);
        QCOMPARE(controller.status(), u"Done"_qs);
        QVERIFY(rawimage::read(path(u"out.iso"_qs)) == rawimage::iso(3 * 512 + 32));
    }

    void outputNameSuggestion_data() {
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("suggestion");

        QTest::newRow("nothing yet") << QString() << QStringLiteral("fixed.iso");
        QTest::newRow("a file") << QStringLiteral("/x/y/out.iso") << QStringLiteral("out.iso");
        // A path that ends in a slash has no file name, so the default name is suggested, as for
        // an empty path.
        QTest::newRow("a folder") << QStringLiteral("/x/y/") << QStringLiteral("fixed.iso");
    }

    // The save dialog's preset name follows the output path.
    void outputNameSuggestion() {
        QFETCH(QString, picked);
        QFETCH(QString, suggestion);
        FixISOController controller;
        QSignalSpy changed(&controller, &FixISOController::outputPathChanged);

        controller.applyPickedOutput(picked);

        QCOMPARE(controller.outputPath(), picked);
        // Read by name through the meta-object system. A renamed property would still compile and
        // show up here as an empty string.
        QCOMPARE(controller.property("outputNameSuggestion").toString(), suggestion);
        // Setting the empty path again is no change, so the first row must not emit the signal.
        QCOMPARE(changed.count(), picked.isEmpty() ? 0 : 1);
    }
};

// Runs the tests under a QCoreApplication, which supplies the event loop they need without
// requiring a display.
QTEST_GUILESS_MAIN(FixISOControllerTest)
#include "tst_fixisocontroller.moc"
