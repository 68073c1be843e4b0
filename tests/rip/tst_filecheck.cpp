// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "rip/afterrip.h"
#include "rip/filecheck.h"
#include "rip/manifest.h"
#include "rip/ripcontroller.h"
#include "simulatedextractor.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

// Runs the checks that follow a rip against real files made by the simulated extractor, and
// compares each verdict, its wording and the files left on disk. The earlier tests call the check
// and the manifest writer directly on files that are sound, patched, cut or renamed, while the
// later ones run the after-rip steps by hand, in a job, through the controller and through its
// queue. Helpers in the unnamed namespace set the simulator's environment, damage files byte by
// byte and run `sha256sum` as an independent judge of a manifest. Each test and each data row
// works in a fresh temporary folder, so nothing written by one is seen by the next.
Q_DECLARE_METATYPE(FileVerdict::Kind)

// The check of written files and the checksum manifest, on real files: what the simulator
// writes as a rip would, and copies of them broken in the ways files break.
class FileCheckTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    // Qt Test pairs a slot with the one of the same name plus `_data` and runs it once per row, so
    // renaming only one of the two leaves the test without its rows.
    void simulatorFiles_data();
    void simulatorFiles();
    void brokenFiles_data();
    void brokenFiles();

    void manifestAcceptedBySha256sum();
    void stopDuringHashingLeavesNoManifest();
    void unreadableFileWritesNoManifest();
    void discName_data();
    void discName();

    void swappedBetweenWalkAndCheck_data();
    void swappedBetweenWalkAndCheck();
    void nameThatIsNotUtf8();
    void secondDiscKeepsTheFirstsEntries();
    void longAlbumName();

    void jobChecksWhatItWrote_data();
    void jobChecksWhatItWrote();
    void stopWhileHashingLeavesNoManifest();
    void queueCountsDamagedDiscs();

private:
    // The files of a simulated rip with these arguments, into the folder "rip".
    QStringList rip(const QStringList &arguments, const QByteArrayList &environment = {});

    // Path of the simulator executable, read once from TOLVANE_SIMULATOR before the first test and
    // used by every test that rips through ripWithSimulator.
    QString m_simulator;
    // Replaced in init(), which deletes the previous test's folder with all it holds; paths kept
    // from an earlier test or row are therefore dead.
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// Gives a rip two tracks, which the simulator writes as "01 - Opening" and "02 - Close"; tests
// that compare file names rely on these titles.
const QStringList twoTracks{QStringLiteral("Opening"), QStringLiteral("Close")};

// The simulator's demo rips for as long as it lives, with these settings of its own.
class DemoRips {
public:
    // Splits each entry at its first equals sign: "TOLVANE_SIM_DAMAGE=2" sets TOLVANE_SIM_DAMAGE
    // to "2". The names are kept so the destructor can take them back.
    explicit DemoRips(const QByteArrayList &environment) {
        for (const QByteArray &entry : environment) {
            const QByteArray name = entry.left(entry.indexOf('='));
            m_names.append(name);
            qputenv(name.constData(), entry.mid(name.size() + 1));
        }
        // Set after the caller's entries, so this value holds even if one of them names the same
        // variable.
        qputenv("TOLVANE_SIM_SECONDS", "0");
        m_names.append("TOLVANE_SIM_SECONDS");
    }
    // The environment belongs to the whole process, so a setting left behind would change the rips
    // of later tests. The variables are removed, not put back to an earlier value.
    ~DemoRips() {
        for (const QByteArray &name : std::as_const(m_names))
            qunsetenv(name.constData());
    }
    // A copy would unset the variables in its own destructor while the first object still needs
    // them.
    DemoRips(const DemoRips &) = delete;
    DemoRips &operator=(const DemoRips &) = delete;

    // A disc of two tracks whose file is named for its album, so the manifest's name is the
    // same whether or not the source check found the album before the start.
    QString disc() const {
        // The base name "Test Pressing" equals the title inside the file, so a manifest named from
        // either one is "Test Pressing.sha256".
        return m_extractor.makeFile(QStringLiteral("Test Pressing.txt"),
                                    "#tolvane-sim-disc\nTitle: Test Pressing\n"
                                    "Track 1: Opening\nTrack 2: Close\n");
    }
    QString output() const { return m_extractor.path(QStringLiteral("out")); }
    bool isValid() const { return m_extractor.isValid(); }

private:
    // Built before the constructor's body sets the variables, and destroyed after the destructor's
    // body has removed them.
    SimulatedExtractor m_extractor;
    QByteArrayList m_names;
};

// Every file under the folder, hidden ones too, by its path inside it.
QStringList filesUnder(const QString &folder) {
    QStringList files;
    // Hidden files are included so that a temporary file left under a dot name shows up in the
    // comparison too.
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         it.hasNext();)
        files.append(QDir(folder).relativeFilePath(it.next()));
    // QDirIterator promises no order; sorting lets the tests compare against a fixed list.
    files.sort();
    return files;
}

// One run of bytes to write at an offset counted from the start of the file. It replaces what is
// there and shifts nothing, so the later offsets of a format stay valid.
struct Patch {
    qint64 offset = 0;
    QByteArray bytes;
};

// Overwrites bytes of a file in place, or cuts it to `size` when that is not negative.
bool patchFile(const QString &path, const QList<Patch> &patches, qint64 size) {
    QFile file(path);
    // ReadWrite keeps the contents, where WriteOnly alone would empty the file before the patches.
    if (!file.open(QIODevice::ReadWrite))
        return false;
    for (const Patch &patch : patches) {
        if (!file.seek(patch.offset) || file.write(patch.bytes) != patch.bytes.size())
            return false;
    }
    // The size is applied after the patches. Growing is possible as well as cutting, since
    // resize() extends a file that is shorter than the size asked for.
    return size < 0 || file.resize(size);
}

// The files as the walk records them, for a manifest of their own.
QList<WrittenPath> stamped(const QStringList &files) {
    QList<WrittenPath> paths;
    for (const QString &file : files) {
        struct stat status {};
        const QByteArray path = QFile::encodeName(file);
        // lstat() describes a link itself and not its target. A file that cannot be read this way
        // is left out, so the result can be shorter than the input. Size, inode and device are
        // real here, the remaining field of the stamp stays 0.
        if (::lstat(path.constData(), &status) == 0)
            paths.append({path, {qint64(status.st_size), 0, status.st_ino, status.st_dev}});
    }
    return paths;
}

// A step of a test's own among the job's steps.
class ActionStep : public AfterRipStep {
public:
    // Takes the action by value and owns it; whatever the action captures by reference has to
    // outlive the job that holds the step.
    explicit ActionStep(std::function<void()> action)
        : m_action(std::move(action)) {}
    // Ignores the job's input, result, stop token and reporter: the action only marks a point
    // between two other steps at which the test can change the disk.
    void run(const AfterRipInput &, WrittenFiles &, const std::stop_token &,
             const AfterRipReport &) override {
        m_action();
    }

private:
    std::function<void()> m_action;
};

// The steps after a done rip into `folder`, with checksums, run here as a job runs them.
WrittenFiles afterRip(const QString &folder, const std::optional<QString> &album,
                      const FolderSnapshot &before = {}) {
    // With the default empty snapshot the files already in the folder count as written by this
    // rip. A snapshot taken before a second rip narrows the count to what that rip wrote or
    // rewrote.
    AfterRipInput input{folder, before, RipSettings{}, album};
    input.settings.writeManifest = true;
    WrittenFiles written;
    // The three steps share one WrittenFiles and run in this order: count, check, manifest. The
    // empty braces are a default stop token, which can never ask for a stop, so the steps run to
    // their end.
    CountWrittenStep().run(input, written, {}, [](const QString &) {});
    CheckFilesStep().run(input, written, {}, [](const QString &) {});
    WriteManifestStep().run(input, written, {}, [](const QString &) {});
    return written;
}

// What `sha256sum -c --strict` says of a manifest in its folder, and whether it accepted it.
std::pair<bool, QByteArray> sha256sumCheck(const QString &folder, const QString &manifest) {
    QProcess check;
    // The manifest names its files relative to its folder, so sha256sum finds them only when
    // started there.
    check.setWorkingDirectory(folder);
    // Without --strict a badly formed line only brings a warning and the exit code can still be 0;
    // with it such a line makes the check fail.
    check.start(QStringLiteral("sha256sum"),
                {QStringLiteral("-c"), QStringLiteral("--strict"), manifest});
    const bool finished = check.waitForFinished(60000);
    const QByteArray said = check.readAllStandardOutput() + check.readAllStandardError();
    // A program that does not start, hangs past a minute or crashes counts as a refusal. The
    // output is returned either way, so that a failing test can show it.
    return {finished && check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0, said};
}

// Lowest byte first, the byte order of DSF fields: little(44100, 4) gives 44 AC 00 00 in hex. The
// width is in bytes and must not exceed 8, since a shift by 64 bits or more is undefined.
QByteArray little(quint64 value, int width) {
    QByteArray bytes;
    for (int i = 0; i < width; ++i)
        bytes.append(char(value >> (8 * i)));
    return bytes;
}

// Highest byte first, the byte order of DSDIFF fields: big(1000, 8) gives six zero bytes, then 03
// E8 in hex. The width limit of 8 holds here too.
QByteArray big(quint64 value, int width) {
    QByteArray bytes;
    for (int i = width - 1; i >= 0; --i)
        bytes.append(char(value >> (8 * i)));
    return bytes;
}

} // namespace

// A failure here makes Qt Test skip all the tests, so a missing simulator is reported once and not
// as a series of failed rips.
void FileCheckTest::initTestCase() {
    m_simulator = qEnvironmentVariable("TOLVANE_SIMULATOR");
    QVERIFY2(QFileInfo(m_simulator).isExecutable(), "TOLVANE_SIMULATOR names no executable");
    // The expected reasons hold numbers such as "712,796 bytes" and "712.8 kB", whose separators
    // follow the default locale. Fixing it keeps the comparisons independent of the machine's
    // language.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// Qt Test calls this before every test function and, for tests with data, before every row.
void FileCheckTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Rips into one fixed folder, so a second call within a test writes next to or over the files of
// the first.
QStringList FileCheckTest::rip(const QStringList &arguments, const QByteArrayList &environment) {
    return ripWithSimulator(m_simulator, arguments, m_dir->filePath(QStringLiteral("rip")),
                            twoTracks, environment);
}

// Each row pairs extractor flags with the channels the user is said to have chosen, so a row can
// make the two disagree on purpose. The number of verdicts is also the number of files expected:
// one for an edit master or an ISO, two for tracks, three where an image comes with the tracks.
void FileCheckTest::simulatorFiles_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArrayList>("environment");
    QTest::addColumn<RipChannels>("chosen");
    // The verdict of each written file, by sorted path: "" for sound, else its reason.
    QTest::addColumn<QStringList>("verdicts");

    const auto stereo = RipChannels::stereo;
    const auto multichannel = RipChannels::multichannel;
    const QString sound;
    const QStringList stereoFlag{QStringLiteral("-2")};
    const QStringList multiFlag{QStringLiteral("-m")};
    const QByteArrayList none;
    // The number in TOLVANE_SIM_DAMAGE picks the file that is cut: with 1 the first verdict of a
    // row is the damaged one, with 2 the second.
    const QByteArrayList cutFirst{"TOLVANE_SIM_DAMAGE=1"};

    QTest::newRow("DSF stereo") << stereoFlag + QStringList{QStringLiteral("-s")} << none << stereo
                                << QStringList{sound, sound};
    QTest::newRow("DSF multichannel") << multiFlag + QStringList{QStringLiteral("-s")} << none
                                      << multichannel << QStringList{sound, sound};
    QTest::newRow("DSDIFF stereo") << stereoFlag + QStringList{QStringLiteral("-p")} << none
                                   << stereo << QStringList{sound, sound};
    QTest::newRow("DSDIFF multichannel") << multiFlag + QStringList{QStringLiteral("-p")} << none
                                         << multichannel << QStringList{sound, sound};
    QTest::newRow("edit master") << stereoFlag + QStringList{QStringLiteral("-e")} << none << stereo
                                 << QStringList{sound};
    QTest::newRow("ISO") << stereoFlag + QStringList{QStringLiteral("-I")} << none << stereo
                         << QStringList{sound};
    QTest::newRow("ISO + DSDIFF") << multiFlag +
                                         QStringList{QStringLiteral("-p"), QStringLiteral("-w")}
                                  << none << multichannel << QStringList{sound, sound, sound};
    QTest::newRow("picture sizes, audio a hole")
        << stereoFlag + QStringList{QStringLiteral("-s"), QStringLiteral("-w")}
        << QByteArrayList{"TOLVANE_SIM_FILE_BYTES=300000000"} << stereo
        << QStringList{sound, sound, sound};

    // The cut leaves two thirds of the file: 712,796 bytes become about 475,200. The header is
    // untouched and still states the full length, and that difference is what the check reports.
    QTest::newRow("cut DSF")
        << stereoFlag + QStringList{QStringLiteral("-s")} << cutFirst << stereo
        << QStringList{QStringLiteral("header promises 712.8 kB, the file holds 475.2 kB"), sound};
    QTest::newRow("cut DSDIFF")
        << stereoFlag + QStringList{QStringLiteral("-p")} << QByteArrayList{"TOLVANE_SIM_DAMAGE=2"}
        << stereo
        << QStringList{sound, QStringLiteral("header promises 705.7 kB, the file holds 470.5 kB")};
    // The image takes its reason from the sector rule, not from a length in a header as the track
    // files do: its cut size does not divide by 2048.
    QTest::newRow("cut ISO") << stereoFlag + QStringList{QStringLiteral("-I")} << cutFirst << stereo
                             << QStringList{QStringLiteral(
                                    "the size is not a whole number of 2048-byte sectors")};
    // The files themselves are intact, so this is a warning about the choice and not damage.
    // simulatorFiles() tells the two apart by the wording.
    QTest::newRow("multichannel DSF where stereo was chosen")
        << multiFlag + QStringList{QStringLiteral("-s")} << none << stereo
        << QStringList{QStringLiteral("6 channels where stereo was chosen"),
                       QStringLiteral("6 channels where stereo was chosen")};
    QTest::newRow("stereo DSDIFF where multichannel was chosen")
        << stereoFlag + QStringList{QStringLiteral("-e")} << none << multichannel
        << QStringList{QStringLiteral("2 channels where multichannel was chosen")};
}

void FileCheckTest::simulatorFiles() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArrayList, environment);
    QFETCH(RipChannels, chosen);
    QFETCH(QStringList, verdicts);

    const QStringList files = rip(arguments, environment);
    // Compared before the loop, which indexes both lists with the same position.
    QCOMPARE(files.size(), verdicts.size());
    for (qsizetype i = 0; i < files.size(); ++i) {
        const FileVerdict verdict = checkRipFile(QFile::encodeName(files[i]), chosen);
        QCOMPARE(verdict.reason.text(), verdicts[i]);
        // The kind is derived from the expected text: empty means sound, a reason with the word
        // "chosen" means unexpected channels, and anything else means damaged. A new damage reason
        // with that word in it would be expected under the wrong kind.
        const bool warning = verdicts[i].contains(QStringLiteral("chosen"));
        QCOMPARE(verdict.kind, verdicts[i].isEmpty() ? FileVerdict::Kind::sound
                               : warning             ? FileVerdict::Kind::unexpectedChannels
                                                     : FileVerdict::Kind::damaged);
    }
}

// A row either names a base, and damages a file the simulator has just written, or leaves the base
// empty and gives a name and contents of its own. Each broken field stands alone, so the reason
// shows which rule of the check caught it.
void FileCheckTest::brokenFiles_data() {
    QTest::addColumn<QString>("base"); // "dsf", "dff" or "iso" from the simulator, else empty
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("contents"); // for a file of no base
    QTest::addColumn<QList<Patch>>("patches");
    QTest::addColumn<qint64>("size"); // cut to this size; -1 keeps it
    QTest::addColumn<QString>("reason");

    const QString dsf = QStringLiteral("dsf");
    const QString dff = QStringLiteral("dff");
    const QString iso = QStringLiteral("iso");
    const QList<Patch> unpatched;

    QTest::newRow("a .dsf holding text")
        << QString() << QStringLiteral("03 - Notes.dsf") << QByteArray("Just some words.\n")
        << unpatched << qint64(-1) << QStringLiteral("not a DSF file");
    // A sound file is 712,796 bytes: 92 bytes of headers and two channels of 356,352 bytes each.
    // One byte less is caught, and the reason gives exact bytes because both sizes would round to
    // the same 712.8 kB.
    QTest::newRow("DSF one byte short")
        << dsf << QString() << QByteArray() << unpatched << qint64(712795)
        << QStringLiteral("header promises 712,796 bytes, the file holds 712,795 bytes");
    // Offset 48 is the channel type in the format chunk and 7 stands for 5.1 channels there, while
    // the channel count in the next field still says 2.
    QTest::newRow("DSF channel type against its count")
        << dsf << QString() << QByteArray() << QList<Patch>{{48, little(7, 4)}} << qint64(-1)
        << QStringLiteral("the format header is damaged");
    // Offset 60 is the bits per sample.
    QTest::newRow("DSF of 8 bits a sample")
        << dsf << QString() << QByteArray() << QList<Patch>{{60, little(8, 4)}} << qint64(-1)
        << QStringLiteral("the format header is damaged");
    // Offset 56 is the sampling frequency. 44,100 Hz is a PCM rate; the file's own is 2,822,400
    // Hz, 64 times as much.
    QTest::newRow("DSF at 44.1 kHz")
        << dsf << QString() << QByteArray() << QList<Patch>{{56, little(44100, 4)}} << qint64(-1)
        << QStringLiteral("not a DSD sampling frequency: 44,100 Hz");
    // Offset 64 is the sample count per channel. Twice 2,822,400 one-bit samples need 705,600
    // bytes a channel, but the data holds only 356,352, so the count is refused although every
    // chunk size still fits the file.
    QTest::newRow("DSF samples past its data")
        << dsf << QString() << QByteArray() << QList<Patch>{{64, little(2 * 2822400, 8)}}
        << qint64(-1) << QStringLiteral("the audio data is shorter than its sample count says");
    // Offset 84 is the size of the data chunk, which counts its own 12-byte header. One extra
    // 4096-byte block makes the promise 80 + 12 + 712,704 + 4096 = 716,892 bytes, shown as 716.9
    // kB.
    QTest::newRow("DSF data chunk past the end")
        << dsf << QString() << QByteArray() << QList<Patch>{{84, little(12 + 2 * 356352 + 4096, 8)}}
        << qint64(-1) << QStringLiteral("header promises 716.9 kB, the file holds 712.8 kB");

    // The text begins with the right four letters, so matching those alone would not be enough to
    // refuse it.
    QTest::newRow("a .dff holding text")
        << QString() << QStringLiteral("Album.dff") << QByteArray("FRM8 but nothing else")
        << unpatched << qint64(-1) << QStringLiteral("not a DSDIFF file");
    // Offset 16 is the name of the first chunk inside the form. Changing one letter keeps all
    // sizes right, so the walk over the chunks still works and only the required one is missing.
    QTest::newRow("DSDIFF without a version")
        << dff << QString() << QByteArray() << QList<Patch>{{16, "FVEX"}} << qint64(-1)
        << QStringLiteral("the FVER chunk is missing");
    // Offset 68 is the size of the channel chunk. 1000 bytes still lie within the file of some 705
    // kB but not within the property chunk around it, so the limit has to be the container's and
    // not the file's.
    QTest::newRow("DSDIFF channel chunk past its container")
        << dff << QString() << QByteArray() << QList<Patch>{{68, big(1000, 8)}} << qint64(-1)
        << QStringLiteral("the CHNL chunk runs past the end of its container");
    // Offset 48 is the name of the sample-rate chunk, the first one inside the property chunk.
    QTest::newRow("DSDIFF without a sample rate")
        << dff << QString() << QByteArray() << QList<Patch>{{48, "XS  "}} << qint64(-1)
        << QStringLiteral("the FS chunk is missing");
    // Offset 98 is the compression type. The reason shows it without the space that pads it to
    // four letters.
    QTest::newRow("DSDIFF of unknown compression")
        << dff << QString() << QByteArray() << QList<Patch>{{98, "ZIP "}} << qint64(-1)
        << QStringLiteral("the compression type ZIP is unknown");
    // DST is a known compression type, so the type alone passes; the fault is that the sound chunk
    // that follows is still one of plain DSD.
    QTest::newRow("DSDIFF of DST compression holding DSD")
        << dff << QString() << QByteArray() << QList<Patch>{{98, "DST "}} << qint64(-1)
        << QStringLiteral("the audio data does not match its compression type");
    // Offset 118 is the name of the sound chunk. Turned into a comment chunk of the same size it
    // can be skipped, which leaves a well-formed file with no audio in it.
    QTest::newRow("DSDIFF without sound")
        << dff << QString() << QByteArray() << QList<Patch>{{118, "COMT"}} << qint64(-1)
        << QStringLiteral("the audio data is missing");

    // 2048 * 1024 + 1 is 1024 whole sectors and one byte.
    QTest::newRow("ISO a byte over whole sectors")
        << iso << QString() << QByteArray() << unpatched << qint64(2048 * 1024 + 1)
        << QStringLiteral("the size is not a whole number of 2048-byte sectors");
    // Overwrites the start of sector 510, at byte 1,044,480, while the size stays a whole number
    // of sectors, so the first rule for images passes and the second has to catch it.
    QTest::newRow("ISO of no SACD")
        << iso << QString() << QByteArray() << QList<Patch>{{510 * 2048, "CD001\0\0\0"}}
        << qint64(-1) << QStringLiteral("no SACD table of contents at sector 510");
    // 100 sectors are a whole number, but sector 510 lies past the end. The failed read has to
    // give the same reason as a wrong signature.
    QTest::newRow("ISO too short for its table of contents")
        << iso << QString() << QByteArray() << unpatched << qint64(2048 * 100)
        << QStringLiteral("no SACD table of contents at sector 510");
    QTest::newRow("empty cue sheet")
        << QString() << QStringLiteral("Album.cue") << QByteArray() << unpatched << qint64(-1)
        << QStringLiteral("the file is empty");
    // The upper-case extension and the empty reason go together: a cue sheet that is not empty is
    // sound.
    QTest::newRow("cue sheet") << QString() << QStringLiteral("Album.CUE")
                               << QByteArray("FILE \"01.dsf\" WAVE\n") << unpatched << qint64(-1)
                               << QString();
}

void FileCheckTest::brokenFiles() {
    QFETCH(QString, base);
    QFETCH(QString, name);
    QFETCH(QByteArray, contents);
    QFETCH(QList<Patch>, patches);
    QFETCH(qint64, size);
    QFETCH(QString, reason);

    // For a row with a base the name is empty and this is only the folder; the path is replaced
    // below by that of the ripped file.
    QString path = m_dir->filePath(name);
    if (base.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(contents), contents.size());
    } else {
        const QString flag = base == u"dsf"   ? QStringLiteral("-s")
                             : base == u"dff" ? QStringLiteral("-p")
                                              : QStringLiteral("-I");
        const QStringList files = rip({QStringLiteral("-2"), flag});
        QVERIFY(!files.isEmpty());
        // Of the two tracks of a DSF or DSDIFF rip only the first is patched and checked.
        path = files.first();
    }
    // The file made above is closed by now, as it went out of scope, so its contents are on disk
    // before it is reopened here.
    QVERIFY(patchFile(path, patches, size));
    const FileVerdict verdict = checkRipFile(QFile::encodeName(path), RipChannels::stereo);
    QCOMPARE(verdict.reason.text(), reason);
    QCOMPARE(verdict.kind,
             reason.isEmpty() ? FileVerdict::Kind::sound : FileVerdict::Kind::damaged);
}

// Names sha256sum writes escaped, a subfolder, and an older manifest that is replaced whole.
void FileCheckTest::manifestAcceptedBySha256sum() {
    const QString folder = m_dir->filePath(QStringLiteral("rip"));
    QStringList files =
        ripWithSimulator(m_simulator, {QStringLiteral("-s")}, folder,
                         {QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")});
    QCOMPARE(files.size(), 3);
    // In a checksum line sha256sum escapes a backslash, a line feed and a carriage return and
    // marks the line with a leading backslash. The double space in the third name is there because
    // two characters also part the hash from the name, so splitting a line at the wrong place
    // would lose part of it.
    const QStringList names{QStringLiteral("Back\\slash.dsf"), QStringLiteral("Line\nfeed.dsf"),
                            QStringLiteral("Carriage\rreturn  spaced .dsf")};
    for (qsizetype i = 0; i < files.size(); ++i) {
        QVERIFY(QFile::rename(files[i], folder + u'/' + names[i]));
        // The manifest is made from this list, so it has to follow the renames.
        files[i] = folder + u'/' + names[i];
    }
    QVERIFY(QDir(folder).mkdir(QStringLiteral("Artist")));
    QFile cue(folder + QStringLiteral("/Artist/Album.cue"));
    QVERIFY(cue.open(QIODevice::WriteOnly) && cue.write("FILE x\n") == 7);
    // Closing flushes the buffer. stamped() would otherwise record a size of 0 for a file that has
    // 7 bytes when it is hashed.
    cue.close();
    files.append(cue.fileName());
    const QString manifestPath = folder + QStringLiteral("/Test Pressing.sha256");
    QFile old(manifestPath);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("stale\n") == 6);
    old.close();

    QList<ManifestProgress> reports;
    // The paths are stamped just before the call, after all renames and writes, so the stamps
    // match the files that are hashed. The empty stop token never stops the work.
    const ManifestOutcome outcome =
        writeChecksumManifest(stamped(files), folder, QStringLiteral("Test Pressing"), {},
                              [&](const ManifestProgress &progress) { reports.append(progress); });
    QCOMPARE(outcome.kind, ManifestOutcome::Kind::written);
    QCOMPARE(outcome.path, manifestPath);
    QVERIFY(!reports.isEmpty());
    // Progress counts files from 1, not 0, and the last report has to stand at the full byte
    // count, or a display fed by it would end short of its goal.
    QCOMPARE(reports.first().file, 1);
    QCOMPARE(reports.last().file, 4);
    QCOMPARE(reports.last().files, 4);
    QCOMPARE(reports.last().bytesDone, reports.last().bytes);
    // Any leftover whose name contains "sha256" would appear here, so the list also shows that the
    // replacement left no second file behind.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("sha256")),
             QStringList{QStringLiteral("Test Pressing.sha256")});
    // Temporary files are usually created for their owner alone. A manifest that takes the place
    // of the old one by such a file must still be readable by others.
    QCOMPARE(QFileInfo(manifestPath).permissions() & QFile::ReadOther, QFile::ReadOther);

    QProcess check;
    check.setWorkingDirectory(folder);
    check.start(QStringLiteral("sha256sum"),
                {QStringLiteral("-c"), QStringLiteral("--strict"), manifestPath});
    QVERIFY(check.waitForFinished(60000));
    const QByteArray said = check.readAllStandardOutput() + check.readAllStandardError();
    QVERIFY2(check.exitCode() == 0, said.constData());
    // The exit code alone would also be 0 for a manifest that lacks a file. Three tracks and the
    // cue sheet make four lines.
    QCOMPARE(said.count(": OK\n"), 4);
}

// A stop while hashing leaves neither a manifest nor a temporary file, and an older manifest
// as it was.
void FileCheckTest::stopDuringHashingLeavesNoManifest() {
    const QStringList files = rip({QStringLiteral("-m"), QStringLiteral("-s")});
    QCOMPARE(files.size(), 2);
    const QString folder = m_dir->filePath(QStringLiteral("rip"));
    QFile old(folder + QStringLiteral("/Disc.sha256"));
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("older\n") == 6);
    old.close();

    std::stop_source stop;
    const ManifestOutcome outcome =
        writeChecksumManifest(stamped(files), folder, QStringLiteral("Disc"), stop.get_token(),
                              [&](const ManifestProgress &progress) {
                                  // A report that comes before any byte is hashed does not count,
                                  // so the stop falls into the hashing itself and not before its
                                  // start.
                                  if (progress.bytesDone > 0)
                                      stop.request_stop();
                              });
    QCOMPARE(outcome.kind, ManifestOutcome::Kind::stopped);
    QCOMPARE(filesUnder(folder), QStringList({QStringLiteral("Disc.sha256"),
                                              QStringLiteral("Test Pressing/01 - Opening.dsf"),
                                              QStringLiteral("Test Pressing/02 - Close.dsf")}));
    // The same QFile object is opened again, now for reading; it was closed after the old text was
    // written.
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("older\n"));
}

void FileCheckTest::unreadableFileWritesNoManifest() {
    const QString folder = m_dir->path();
    // The path has no stamp because the file never existed. The error names it relative to the
    // folder, as the manifest would.
    const ManifestOutcome outcome =
        writeChecksumManifest({{QFile::encodeName(folder + QStringLiteral("/gone.dsf"))}}, folder,
                              QStringLiteral("Disc"), {}, [](const ManifestProgress &) {});
    QCOMPARE(outcome.kind, ManifestOutcome::Kind::failed);
    QCOMPARE(outcome.error.text(), QStringLiteral("cannot read gone.dsf: the file is missing"));
    // The folder is still empty, hidden files included: the failure left no partial manifest and
    // no temporary file.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// The album wins over the source when it has more than blanks in it. Otherwise the name comes from
// the source, with only the last extension removed: "Some Album.v2.iso" gives "Some Album.v2".
void FileCheckTest::discName_data() {
    QTest::addColumn<std::optional<QString>>("album");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("name");

    const QString image = QStringLiteral("/discs/Some Album.v2.iso");
    QTest::newRow("the album") << std::optional<QString>(QStringLiteral(" Kind of Blue ")) << image
                               << QStringLiteral("Kind of Blue");
    QTest::newRow("slash and NUL replaced")
        << std::optional<QString>(QStringLiteral("AC/DC") + QChar(u'\0') + u'!') << image
        << QStringLiteral("AC-DC-!");
    QTest::newRow("no album: the image's base name")
        << std::optional<QString>() << image << QStringLiteral("Some Album.v2");
    QTest::newRow("blank album: the image's base name")
        << std::optional<QString>(QStringLiteral("  ")) << image << QStringLiteral("Some Album.v2");
    // A player's address has no extension to remove, so its dots stay; the blanks around it go and
    // the colon, which some file systems refuse, becomes a hyphen.
    QTest::newRow("a player") << std::optional<QString>() << QStringLiteral(" 192.168.1.5:2002 ")
                              << QStringLiteral("192.168.1.5-2002");
    QTest::newRow("nothing at all")
        << std::optional<QString>() << QString() << QStringLiteral("checksums");
    // The limit is 200 bytes of UTF-8, not 200 characters: each of these letters takes two bytes,
    // so 100 of the 200 remain.
    QTest::newRow("cut to a file name, whole characters")
        << std::optional<QString>(QString(200, QChar(0x00e9))) << image
        << QString(100, QChar(0x00e9));
    // Each symbol takes four bytes and two UTF-16 units. The letter and 49 symbols make 1 + 49 * 4
    // = 197 bytes; a fiftieth would make 201, and it is dropped whole because half a pair is no
    // character.
    QTest::newRow("cut before a whole surrogate pair")
        << std::optional<QString>(QStringLiteral("a") +
                                  QString::fromUcs4(U"\U0001F3B5").repeated(70))
        << image << QStringLiteral("a") + QString::fromUcs4(U"\U0001F3B5").repeated(49);
}

void FileCheckTest::discName() {
    QFETCH(std::optional<QString>, album);
    QFETCH(QString, source);
    QFETCH(QString, name);
    QCOMPARE(manifestDiscName(album, source), name);
}

void FileCheckTest::swappedBetweenWalkAndCheck_data() {
    QTest::addColumn<QString>("swap");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a FIFO") << QStringLiteral("fifo")
                            << QStringLiteral("is no longer a regular file");
    QTest::newRow("a link to /dev/zero")
        << QStringLiteral("zero") << QStringLiteral("is no longer a regular file");
    QTest::newRow("another file under its name")
        << QStringLiteral("file") << QStringLiteral("changed while it was checked");
}

// A written file that something else takes the place of after the walk is a finding of the
// check and of the manifest, found at once: the job neither waits on a FIFO nor hashes an
// endless device.
void FileCheckTest::swappedBetweenWalkAndCheck() {
    QFETCH(QString, swap);
    QFETCH(QString, reason);
    const DemoRips demo({});
    QVERIFY(demo.isValid());
    RipSettings settings;
    settings.inputPath = demo.disc();
    settings.outputDir = demo.output();
    settings.writeManifest = true;
    RipJob job(settings, QStringLiteral("Test Pressing"), {});
    const QByteArray track =
        QFile::encodeName(demo.output() + QStringLiteral("/Test Pressing/02 - Close.dsf"));
    QElapsedTimer sinceSwap;
    std::atomic<bool> swapped = false;
    // Added before the check and the manifest step, so that both meet the swapped file while the
    // paths they work on still describe the one that was ripped.
    job.addAfterRipStep(std::make_unique<ActionStep>([&] {
        // For the third kind the copy has the same bytes and size as the original, so contents
        // cannot give it away. rename() puts it in place in one move, and the name is never
        // missing.
        const QByteArray copy = track + ".copy";
        const bool done = swap == u"fifo" ? ::unlink(track) == 0 && ::mkfifo(track, 0644) == 0
                          : swap == u"zero"
                              ? ::unlink(track) == 0 && ::symlink("/dev/zero", track) == 0
                              : QFile::copy(QFile::decodeName(track), QFile::decodeName(copy)) &&
                                    ::rename(copy, track) == 0;
        // The timer is started before the flag is set. The test reads the flag first, and the
        // atomic store makes the started timer visible with it, whichever thread the step ran on.
        sinceSwap.start();
        swapped = done;
    }));
    job.addAfterRipStep(std::make_unique<CheckFilesStep>());
    job.addAfterRipStep(std::make_unique<WriteManifestStep>());
    // Made before start(), so that an early end cannot be missed.
    QSignalSpy ended(&job, &RipJob::ended);
    job.start();
    const bool endedInTime = ended.wait(20000);
    if (!endedInTime) {
        // Frees a job that hangs, so the test can end: a writer for its FIFO, a stop for its
        // hashing.
        const int writer = ::open(track, O_WRONLY | O_NONBLOCK);
        // With O_NONBLOCK the open fails at once when nobody is reading the FIFO, where a plain
        // open for writing would hang the test as well.
        if (writer >= 0)
            ::close(writer);
        job.stop();
        QVERIFY(ended.wait(20000));
    }
    QVERIFY(swapped);
    // The steps get one second from the swap, far less than the wait above, which also covers the
    // rip.
    QVERIFY2(endedInTime && sinceSwap.elapsed() < 1000, "the steps hung on the swapped file");
    const std::optional<WrittenFiles> &written = job.written();
    QVERIFY(written);
    // Only the swapped track is a finding; the first track stays sound.
    QCOMPARE(written->damaged.size(), 1);
    QCOMPARE(written->damaged[0].path, QFile::decodeName(track));
    QCOMPARE(written->damaged[0].reason.text(), reason);
    // The manifest step has to find the swap by itself: it reads the file again and gives the same
    // reason after its own prefix.
    QVERIFY(written->manifestError);
    QCOMPARE(written->manifestError->text(),
             QStringLiteral("cannot read 02 - Close.dsf: ") + reason);
}

// A track named in Latin-1, as disc text often is, is counted, checked and in the manifest
// under the very bytes of its name.
void FileCheckTest::nameThatIsNotUtf8() {
    const QString folder = m_dir->filePath(QStringLiteral("rip"));
    const QStringList files =
        ripWithSimulator(m_simulator, {QStringLiteral("-s")}, folder, twoTracks);
    QCOMPARE(files.size(), 2);
    const QString close = files.filter(QStringLiteral("/02 - Close.dsf")).value(0);
    // The byte E9 is a Latin-1 e with an acute accent and is not valid UTF-8 before a dot. The
    // path is therefore built from bytes, and the system's rename() is used because a QString
    // cannot carry that byte unchanged.
    const QByteArray latin1 = QFile::encodeName(QFileInfo(close).path()) + "/02 - Caf\xe9.dsf";
    QCOMPARE(::rename(QFile::encodeName(close), latin1), 0);

    const WrittenFiles written = afterRip(folder, QStringLiteral("Test Pressing"));
    QCOMPARE(written.files, 2);
    QVERIFY(written.checked);
    QCOMPARE(written.damaged, QList<FileFinding>());
    QCOMPARE(written.manifestError, std::nullopt);
    QCOMPARE(written.paths.last().path, latin1);
    // For display the byte turns into U+FFFD, so a shown path cannot be used to open the file. The
    // last eight characters are the three letters, the replacement and ".dsf".
    QCOMPARE(shownPath(latin1).right(8), QStringLiteral("Caf\ufffd.dsf"));
    const auto [accepted, said] = sha256sumCheck(folder, QStringLiteral("Test Pressing.sha256"));
    QVERIFY2(accepted, said.constData());
    QCOMPARE(said.count(": OK\n"), 2);
    QVERIFY(said.contains("02 - Caf\xe9.dsf: OK\n"));
}

// Two discs of one album into one folder: the second disc's manifest keeps the first's files,
// and names itself as every file system can.
void FileCheckTest::secondDiscKeepsTheFirstsEntries() {
    const QString folder = m_dir->filePath(QStringLiteral("rip"));
    const QString album = QStringLiteral("Title: Greatest Hits?");
    const QString manifest = QStringLiteral("Title- Greatest Hits-.sha256");
    QCOMPARE(ripWithSimulator(m_simulator, {QStringLiteral("-s")}, folder, twoTracks).size(), 2);
    // The first manifest has to exist before the second rip, as its entries are what the second
    // one must keep.
    QCOMPARE(afterRip(folder, album).manifestError, std::nullopt);
    // The second disc rewrites the first track's name and adds one of its own.
    const FolderSnapshot before = snapshotRipOutput(folder);
    QVERIFY(!ripWithSimulator(m_simulator, {QStringLiteral("-s")}, folder,
                              {QStringLiteral("Opening"), QStringLiteral("Finale")})
                 .isEmpty());
    // Three tracks are in the folder by now, but against the snapshot only the rewritten Opening
    // and the new Finale count as written by this disc.
    const WrittenFiles second = afterRip(folder, album, before);
    QCOMPARE(second.files, 2);
    QCOMPARE(second.manifestError, std::nullopt);

    const auto [accepted, said] = sha256sumCheck(folder, manifest);
    QVERIFY2(accepted, said.constData());
    // sha256sum answers in the order of the manifest's lines: first Close, kept from the first
    // disc, then the second disc's two files. Opening appears once, with its new hash; its old
    // line would fail the check.
    QCOMPARE(said, QByteArray("Test Pressing/02 - Close.dsf: OK\nTest Pressing/01 - Opening.dsf: "
                              "OK\nTest Pressing/02 - Finale.dsf: OK\n"));
    // The pattern for dot names would show a temporary file that stayed behind.
    QCOMPARE(QDir(folder).entryList({QStringLiteral("*.sha256"), QStringLiteral(".*")},
                                    QDir::Files | QDir::Hidden),
             QStringList{manifest});
}

// An album name near the file-name limit: the manifest's name is cut to 200 bytes, and its
// temporary file's name is short of its own.
void FileCheckTest::longAlbumName() {
    const QString folder = m_dir->filePath(QStringLiteral("rip"));
    QCOMPARE(ripWithSimulator(m_simulator, {QStringLiteral("-s")}, folder, twoTracks).size(), 2);
    const WrittenFiles written = afterRip(folder, QString(240, u'x'));
    QCOMPARE(written.manifestError, std::nullopt);
    // The 200 bytes are counted without the extension, so the whole name has 207, within the 255
    // bytes common file systems allow.
    const QString manifest = QString(200, u'x') + QStringLiteral(".sha256");
    QVERIFY(QFileInfo::exists(folder + u'/' + manifest));
    QVERIFY2(sha256sumCheck(folder, manifest).first, "sha256sum refused the manifest");
}

// The total of 1.4 MB is two files of 712,796 bytes. The cut row asks for a manifest as well: a
// damaged file is still hashed, so the manifest describes what is on disk.
void FileCheckTest::jobChecksWhatItWrote_data() {
    QTest::addColumn<QByteArrayList>("environment");
    QTest::addColumn<bool>("writeManifest");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("damaged"); // file names

    QTest::newRow("sound") << QByteArrayList() << false
                           << QStringLiteral("2 files \u00b7 1.4 MB \u00b7 checked")
                           << QStringList();
    QTest::newRow("sound, with checksums")
        << QByteArrayList() << true << QStringLiteral("2 files \u00b7 1.4 MB \u00b7 checked")
        << QStringList();
    QTest::newRow("the second track cut")
        << QByteArrayList{"TOLVANE_SIM_DAMAGE=2"} << true
        << QStringLiteral("1 of 2 files damaged: 02 - Close.dsf: header promises 712.8 kB, the "
                          "file holds 475.2 kB")
        << QStringList{QStringLiteral("02 - Close.dsf")};
}

// A done job checks every file it wrote, and writes the manifest when asked to, before it ends.
void FileCheckTest::jobChecksWhatItWrote() {
    QFETCH(QByteArrayList, environment);
    QFETCH(bool, writeManifest);
    QFETCH(QString, text);
    QFETCH(QStringList, damaged);

    const DemoRips demo(environment);
    QVERIFY(demo.isValid());
    RipController rip;
    rip.setInputPath(demo.disc());
    rip.setOutputDir(demo.output());
    rip.setWriteManifest(writeManifest);
    rip.start();
    QVERIFY(rip.job());
    // The job exists only after start(), so the spy is attached right after it, before the test
    // returns to the event loop.
    QSignalSpy ended(rip.job(), &RipJob::ended);
    QVERIFY(ended.wait(30000));
    QCOMPARE(rip.job()->phase().kind, RipPhase::Kind::done);
    const std::optional<WrittenFiles> &written = rip.job()->written();
    QVERIFY(written);
    QVERIFY(written->checked);
    QCOMPARE(written->text(), text);
    QStringList damagedNames;
    for (const QString &path : written->damagedPaths())
        damagedNames.append(QFileInfo(path).fileName());
    QCOMPARE(damagedNames, damaged);
    // An empty step text shows that the last step's progress is not left standing once the job has
    // ended.
    QVERIFY(rip.job()->stepText().isEmpty());

    const QString manifest = demo.output() + QStringLiteral("/Test Pressing.sha256");
    QCOMPARE(QFileInfo::exists(manifest), writeManifest);
    if (!writeManifest)
        return;
    QProcess check;
    check.setWorkingDirectory(demo.output());
    // With --quiet only failures are printed; the exit code carries the result.
    check.start(QStringLiteral("sha256sum"), {QStringLiteral("-c"), QStringLiteral("--strict"),
                                              QStringLiteral("--quiet"), manifest});
    QVERIFY(check.waitForFinished(60000));
    QCOMPARE(check.exitCode(), 0);
}

// The progress card tells the hashing file by file; a Stop then leaves no manifest behind.
void FileCheckTest::stopWhileHashingLeavesNoManifest() {
    // Large files keep the hashing busy long enough for the test to see the first file's step and
    // to stop in the middle of it.
    const DemoRips demo({"TOLVANE_SIM_FILE_BYTES=1500000000"});
    QVERIFY(demo.isValid());
    RipController rip;
    rip.setInputPath(demo.disc());
    rip.setOutputDir(demo.output());
    rip.setWriteManifest(true);
    rip.start();
    QVERIFY(rip.job());
    // Waits for the hashing by its visible text, as a stop sent earlier would cancel the rip
    // itself and test something else.
    QTRY_COMPARE_WITH_TIMEOUT(rip.job()->stepText(),
                              QStringLiteral("Writing checksums \u00b7 1 of 2"), 30000);
    QSignalSpy ended(rip.job(), &RipJob::ended);
    rip.stop();
    QVERIFY(ended.wait(30000));
    QVERIFY(rip.job()->stepText().isEmpty());
    // A Stop is never done, even after the extractor's own end; what was counted shows.
    QCOMPARE(rip.job()->phase().kind, RipPhase::Kind::cancelled);
    QVERIFY(rip.job()->written());
    QCOMPARE(rip.job()->written()->files, 2);
    // The tracks stay where they are, and neither the manifest nor a hidden temporary file is
    // among them.
    QCOMPARE(filesUnder(demo.output()),
             QStringList({QStringLiteral("Test Pressing/01 - Opening.dsf"),
                          QStringLiteral("Test Pressing/02 - Close.dsf")}));
}

// A queue row carries its damaged files, and the summary counts the disc apart.
void FileCheckTest::queueCountsDamagedDiscs() {
    const DemoRips demo({"TOLVANE_SIM_DAMAGE=1"});
    QVERIFY(demo.isValid());
    RipController rip;
    rip.setOutputDir(demo.output());
    rip.queue()->add({demo.disc()});
    rip.queue()->start();
    // Both conditions are needed: a queue that has not started is not running either.
    QTRY_VERIFY_WITH_TIMEOUT(rip.queue()->hasFinished() && !rip.queue()->running(), 30000);
    const QueueItem &item = rip.queue()->items().first();
    QCOMPARE(item.damaged(),
             QStringList{demo.output() + QStringLiteral("/Test Pressing/01 - Opening.dsf")});
    const QModelIndex row = rip.queue()->index(0);
    // Looks the role up by the name a view uses. An unknown name would give role 0, the display
    // role, so a renamed role fails the comparison here.
    QCOMPARE(row.data(rip.queue()->roleNames().key("damaged")).toStringList(), item.damaged());
    QCOMPARE(row.data(rip.queue()->roleNames().key("writtenKind")).toString(),
             QStringLiteral("damaged"));
    QCOMPARE(rip.queue()->summary(), QStringLiteral("1 damaged"));
}

// Supplies main() with a QCoreApplication, so the signals and timeouts above have an event loop
// while no display is needed. The include below it brings in the moc code for the class, which is
// needed because the class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(FileCheckTest)

#include "tst_filecheck.moc"
