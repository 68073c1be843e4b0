// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "isofix/fixiso.h"
#include "rawimage.h"

namespace {

// Tests fixISO, which turns images of 2064-byte raw sectors into ISO images of 2048-byte ones. The
// tests write their input into a temporary folder, run the conversion and compare the outcome,
// then variously the output bytes, the progress reports and the files left behind. init gives each
// run a new folder, an empty report list and a new stop source, so nothing carries over. convert
// records progress in m_reports and passes the token of m_stop; tests that must act in the middle
// of a run call fixISO with a callback of their own.
struct Report {
    double fraction;
    QString text;
};

const QString trailingBytesWarning =
    QStringLiteral("Warning: size not multiple of 2064; trailing bytes ignored");

// The text comes from strerror at run time, so the expected words follow the system and its locale
// instead of being fixed here.
FixISOFailed posixError(int code) {
    return {QStringLiteral("posix"), code, QString::fromLocal8Bit(std::strerror(code))};
}

const FixISOFailed inputEmpty{QStringLiteral("fixiso"), 1, QStringLiteral("Input is empty")};
const FixISOFailed notRegular{QStringLiteral("fixiso"), 2,
                              QStringLiteral("Output exists and is not a regular file")};

} // namespace

// QCOMPARE prints outcomes through this overload and frees the text with delete[], so it must come
// from QTest::toString or qstrdup, not from a literal.
char *toString(const FixISOOutcome &outcome) {
    if (const auto *failure = std::get_if<FixISOFailed>(&outcome))
        return QTest::toString(failure->domain + QLatin1Char(' ') + QString::number(failure->code) +
                               QLatin1Char(' ') + failure->description);
    return qstrdup(std::holds_alternative<FixISOCancelled>(outcome) ? "cancelled" : "succeeded");
}

// Lets an outcome travel through QVariant, which the "expected" columns of the data tables need.
Q_DECLARE_METATYPE(FixISOOutcome)

class FixISOTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QList<Report> m_reports;
    std::stop_source m_stop;

    QString path(const QString &name) const { return m_dir->filePath(name); }

    // Goes through the shared stop source, so a test can request the stop before calling this and
    // the conversion starts with the request already made.
    FixISOOutcome convert(const QString &input, const QString &output) {
        return fixISO(
            input, output,
            [this](double fraction, const QString &text) {
                m_reports.append({fraction, text});
            },
            m_stop.get_token());
    }

    // Files the conversion left in the folder under hidden names.
    QStringList leftovers() const {
        // Without QDir::Hidden the listing would drop the very names sought here. Subfolders are
        // not searched.
        return QDir(m_dir->path())
            .entryList(QDir::Hidden | QDir::Files | QDir::NoDotAndDotDot)
            .filter(QRegularExpression(QStringLiteral("^\\.")));
    }

    // Lets one QCOMPARE check the wording, order and number of the reports together.
    QStringList reportTexts() const {
        QStringList texts;
        for (const Report &report : m_reports)
            texts.append(report.text);
        return texts;
    }

private slots:
    void init() {
        // Qt Test calls init before every test function and every data row. Replacing the pointer
        // deletes the previous folder with all its files.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_reports.clear();
        // A stop request cannot be withdrawn, so the source of a cancelled test would cancel every
        // conversion after it.
        m_stop = std::stop_source();
    }

    void sizes_data() {
        QTest::addColumn<int>("sectors");
        QTest::addColumn<int>("trailing");
        QTest::addColumn<QStringList>("texts");

        // Fewer than 2064 bytes hold no whole sector. That is still a success: the warning is the
        // only report and the output has no bytes.
        QTest::newRow("1 byte") << 0 << 1 << QStringList{trailingBytesWarning};
        QTest::newRow("2063 bytes") << 0 << 2063 << QStringList{trailingBytesWarning};
        QTest::newRow("one sector") << 1 << 0 << QStringList{QStringLiteral("0.0 / 0.0 MiB")};
        QTest::newRow("7 sectors and 2063 bytes")
            << 7 << 2063 << QStringList{trailingBytesWarning, QStringLiteral("0.0 / 0.0 MiB")};
        // A chunk is 512 sectors, and 512 * 2048 bytes of user data are exactly 1 MiB.
        QTest::newRow("one full chunk") << 512 << 0 << QStringList{QStringLiteral("1.0 / 1.0 MiB")};
        QTest::newRow("one full chunk and 1 byte")
            << 512 << 1 << QStringList{trailingBytesWarning, QStringLiteral("1.0 / 1.0 MiB")};
        // 1025 sectors are two full chunks and one sector. The last report adds too little to
        // change the rounded figure, so the same text comes twice.
        QTest::newRow("1025 sectors")
            << 1025 << 0
            << QStringList{QStringLiteral("1.0 / 2.0 MiB"), QStringLiteral("2.0 / 2.0 MiB"),
                           QStringLiteral("2.0 / 2.0 MiB")};
        // 2032 sectors are three full chunks and one of 496, so the fourth step is slightly short
        // of 1 MiB but still rounds to 4.0.
        QTest::newRow("1 MiB steps of 4 MiB")
            << 2032 << 100
            << QStringList{trailingBytesWarning, QStringLiteral("1.0 / 4.0 MiB"),
                           QStringLiteral("2.0 / 4.0 MiB"), QStringLiteral("3.0 / 4.0 MiB"),
                           QStringLiteral("4.0 / 4.0 MiB")};
    }

    // Output is exactly the user data of the whole sectors; one report per chunk, the warning
    // first, fractions of consumed whole sectors.
    void sizes() {
        QFETCH(int, sectors);
        QFETCH(int, trailing);
        QFETCH(QStringList, texts);
        const QByteArray input = rawimage::raw(sectors, trailing);
        QVERIFY(rawimage::write(path(QStringLiteral("in.raw")), input));

        const FixISOOutcome outcome =
            convert(path(QStringLiteral("in.raw")), path(QStringLiteral("out.iso")));

        QCOMPARE(outcome, FixISOOutcome(FixISOSucceeded{}));
        const QByteArray output = rawimage::read(path(QStringLiteral("out.iso")));
        QCOMPARE(output.size(), qsizetype(sectors) * 2048);
        QVERIFY(!output.contains(rawimage::marker));
        QVERIFY(output == rawimage::iso(sectors));

        QCOMPARE(reportTexts(), texts);
        // Also used as a number below: when there is a warning it is report 0, and the chunk
        // reports start at index 1.
        const bool warned = trailing != 0;
        if (warned)
            QCOMPARE(m_reports.first().fraction, 0.0);
        for (qsizetype chunk = 0; chunk < m_reports.size() - warned; ++chunk) {
            // The last chunk may be partial, so the count stops at the number of sectors. For 1025
            // sectors the three reports stand for 512, 1024 and 1025 consumed sectors.
            const qsizetype consumed = qMin<qsizetype>((chunk + 1) * 512, sectors) * 2064;
            // The divisor is the whole input, trailing bytes included. For 7 sectors and 2063
            // bytes this gives 14448 / 16511, about 0.875, as the final fraction.
            QCOMPARE(m_reports[chunk + warned].fraction, double(consumed) / double(input.size()));
        }
        // Ignored trailing bytes are never counted as consumed, so only an input of whole sectors
        // ends at exactly 1.0.
        if (sectors > 0)
            QCOMPARE(m_reports.last().fraction == 1.0, trailing == 0);
    }

    // Zero bytes are an error, unlike the 1 to 2063 bytes in sizes_data, which succeed with a
    // warning.
    void emptyInputCreatesNothing() {
        QVERIFY(rawimage::write(path(QStringLiteral("empty.raw")), {}));
        const FixISOOutcome outcome =
            convert(path(QStringLiteral("empty.raw")), path(QStringLiteral("empty.iso")));
        QCOMPARE(outcome, FixISOOutcome(inputEmpty));
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("empty.iso"))));
        QVERIFY(m_reports.isEmpty());
    }

    void replacesLargerOutput() {
        QVERIFY(rawimage::write(path(QStringLiteral("in.raw")), rawimage::raw(3)));
        // The old file is 3 MiB of marker and the new image only 6144 bytes, so any old content
        // that survived would make the comparison fail.
        QVERIFY(rawimage::write(path(QStringLiteral("old.iso")),
                                QByteArray(3 * 1024 * 1024, rawimage::marker)));
        QCOMPARE(convert(path(QStringLiteral("in.raw")), path(QStringLiteral("old.iso"))),
                 FixISOOutcome(FixISOSucceeded{}));
        QVERIFY(rawimage::read(path(QStringLiteral("old.iso"))) == rawimage::iso(3));
    }

    // The stop is requested before the call, so no chunk may be reported and the file already at
    // the output path must keep its content.
    void cancelBeforeFirstChunk() {
        QVERIFY(rawimage::write(path(QStringLiteral("in.raw")), rawimage::raw(1024)));
        QVERIFY(rawimage::write(path(QStringLiteral("out.iso")), "left from before"));
        m_stop.request_stop();
        QCOMPARE(convert(path(QStringLiteral("in.raw")), path(QStringLiteral("out.iso"))),
                 FixISOOutcome(FixISOCancelled{}));
        QCOMPARE(rawimage::read(path(QStringLiteral("out.iso"))), QByteArray("left from before"));
        QCOMPARE(leftovers(), QStringList());
        QVERIFY(m_reports.isEmpty());
    }

    // A request seen after a chunk leaves nothing behind: the output name never held a part.
    void cancelAfterSecondChunk() {
        // Five chunks leave three undone when the callback requests the stop at the second report.
        // A third report would mean the request was noticed too late.
        QVERIFY(rawimage::write(path(QStringLiteral("in.raw")), rawimage::raw(5 * 512)));
        const FixISOOutcome outcome = fixISO(
            path(QStringLiteral("in.raw")), path(QStringLiteral("out.iso")),
            [this](double fraction, const QString &text) {
                m_reports.append({fraction, text});
                if (m_reports.size() == 2)
                    m_stop.request_stop();
            },
            m_stop.get_token());
        QCOMPARE(outcome, FixISOOutcome(FixISOCancelled{}));
        QCOMPARE(m_reports.size(), 2);
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("out.iso"))));
        QCOMPARE(leftovers(), QStringList());
    }

    // leavesOutput says whether something stands at the output path afterwards. It is true for the
    // rows where errors() puts a folder, FIFO, link or device there beforehand.
    void errors_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::addColumn<FixISOOutcome>("expected");
        QTest::addColumn<bool>("leavesOutput");

        QTest::newRow("missing input") << QStringLiteral("missing.raw") << QStringLiteral("out.iso")
                                       << FixISOOutcome(posixError(ENOENT)) << false;
        QTest::newRow("output folder missing")
            << QStringLiteral("in.raw") << QStringLiteral("nowhere/out.iso")
            << FixISOOutcome(posixError(ENOENT)) << false;
        QTest::newRow("input is a folder") << QStringLiteral("folder") << QStringLiteral("out.iso")
                                           << FixISOOutcome(posixError(EISDIR)) << false;
        QTest::newRow("input not readable")
            << QStringLiteral("locked.raw") << QStringLiteral("out.iso")
            << FixISOOutcome(posixError(EACCES)) << false;
        QTest::newRow("output is a folder") << QStringLiteral("in.raw") << QStringLiteral("folder")
                                            << FixISOOutcome(notRegular) << true;
        // Opening a FIFO for writing normally waits for a reader, and there is none here. A
        // conversion that opened the output before checking its type could hang instead of
        // failing.
        QTest::newRow("output is a FIFO") << QStringLiteral("in.raw") << QStringLiteral("fifo")
                                          << FixISOOutcome(notRegular) << true;
        QTest::newRow("output is a link to a FIFO")
            << QStringLiteral("in.raw") << QStringLiteral("fifo-link") << FixISOOutcome(notRegular)
            << true;
        QTest::newRow("output is a device node")
            << QStringLiteral("in.raw") << QStringLiteral("null-device")
            << FixISOOutcome(notRegular) << true;
    }

    // Failures carry the system's words; whatever stands at a non-file output stays there, and
    // no failure leaves a file of its own.
    void errors() {
        QFETCH(QString, input);
        QFETCH(QString, output);
        QFETCH(FixISOOutcome, expected);
        QFETCH(bool, leavesOutput);
        QVERIFY(rawimage::write(path(QStringLiteral("in.raw")), rawimage::raw(4)));
        // The inner folder makes "folder" non-empty, and the check at the end shows that its
        // contents survived too.
        QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("folder/kept")));
        QCOMPARE(::mkfifo(QFile::encodeName(path(QStringLiteral("fifo"))).constData(), 0600), 0);
        QVERIFY(QFile::link(path(QStringLiteral("fifo")), path(QStringLiteral("fifo-link"))));
        // An input of size 0 can be reported as empty, so the EISDIR this row expects needs a
        // folder with a size of its own.
        if (input == QStringLiteral("folder") && QFileInfo(path(input)).size() == 0)
            QSKIP("this file system gives folders a size of 0");
        if (input == QStringLiteral("locked.raw")) {
            if (::geteuid() == 0)
                QSKIP("permissions do not stop root from reading");
            QVERIFY(rawimage::write(path(input), rawimage::raw(1)));
            // With no permission bits, opening the file gives EACCES. The temporary folder can
            // still be deleted, since removing a file needs rights on its folder only.
            QVERIFY(QFile::setPermissions(path(input), {}));
        }
        // Making a device node takes a privilege that ordinary users lack, so this row is usually
        // skipped outside root.
        if (output == QStringLiteral("null-device") &&
            ::mknod(QFile::encodeName(path(output)).constData(), S_IFCHR | 0600, makedev(1, 3)) !=
                0)
            QSKIP("device nodes cannot be made here");
        struct stat before;
        // lstat looks at a link itself where stat would follow it. For fifo-link this notices a
        // replaced link even if the FIFO behind it is untouched.
        const bool outputExisted =
            ::lstat(QFile::encodeName(path(output)).constData(), &before) == 0;

        QCOMPARE(convert(path(input), path(output)), expected);

        struct stat after;
        QCOMPARE(::lstat(QFile::encodeName(path(output)).constData(), &after) == 0, leavesOutput);
        if (outputExisted) {
            // A new object under the same name would normally have another inode number, and
            // st_mode holds the file type as well as the permissions.
            QCOMPARE(after.st_ino, before.st_ino);
            QCOMPARE(after.st_mode, before.st_mode);
        }
        QVERIFY(QFileInfo::exists(path(QStringLiteral("folder/kept"))));
        QCOMPARE(leftovers(), QStringList());
    }

    // Refused before the output path is cleared, so neither the input nor the file already at
    // the output path is lost.
    void refusalsKeepInputAndOutput_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::addColumn<FixISOOutcome>("expected");
        const FixISOOutcome sameFile(FixISOFailed{QStringLiteral("fixiso"), outputIsInputCode,
                                                  QStringLiteral("Output must differ from input")});
        // The two paths differ as text but lead to the same file. The system resolves ".." through
        // sub, so the test must create that folder.
        QTest::newRow("input under a second name")
            << u"in.raw"_qs << u"sub/../in.raw"_qs << sameFile;
        // No clean-up of the paths can show that these two names are one file; only the file's
        // identity, such as its device and inode numbers, can.
        QTest::newRow("output is a hard link to the input")
            << u"in.raw"_qs << u"hard.raw"_qs << sameFile;
        // Here the output is an ordinary file that could be replaced, so the bad input must be
        // noticed before old.iso is touched.
        QTest::newRow("input is a folder")
            << u"folder"_qs << u"old.iso"_qs << FixISOOutcome(posixError(EISDIR));
    }

    void refusalsKeepInputAndOutput() {
        QFETCH(QString, input);
        QFETCH(QString, output);
        const QByteArray image = rawimage::raw(4);
        QVERIFY(rawimage::write(path(u"in.raw"_qs), image));
        // Both files start with the same bytes, so one image serves for both comparisons at the
        // end.
        QVERIFY(rawimage::write(path(u"old.iso"_qs), image));
        QVERIFY(QDir(m_dir->path()).mkpath(u"folder/kept"_qs));
        QVERIFY(QDir(m_dir->path()).mkpath(u"sub"_qs));
        QCOMPARE(::link(QFile::encodeName(path(u"in.raw"_qs)).constData(),
                        QFile::encodeName(path(u"hard.raw"_qs)).constData()),
                 0);

        // QTEST fetches the "expected" column itself, which is why there is no QFETCH for it
        // above.
        QTEST(convert(path(input), path(output)), "expected");
        QVERIFY(rawimage::read(path(u"in.raw"_qs)) == image);
        QVERIFY(rawimage::read(path(u"old.iso"_qs)) == image);
    }

    // Recognised by their signatures at the 2048-byte positions, before the output is cleared.
    // 516 sectors of 2048 bytes are also 512 of 2064, so the size alone cannot tell.
    void standardImagesRefused_data() {
        QTest::addColumn<QByteArray>("image");
        // The image must also reach past sector 510, where withMasterToc writes its signature.
        const QByteArray plain = rawimage::iso(516);
        QTest::newRow("ISO 9660") << rawimage::withVolumeDescriptor(plain, 2048, 0);
        QTest::newRow("SACD master TOC") << rawimage::withMasterToc(plain, 2048, 0);
    }

    void standardImagesRefused() {
        QFETCH(QByteArray, image);
        // Guards the premise of the rows: an image that left a remainder could be told apart by
        // its size alone.
        QCOMPARE(image.size() % 2064, 0);
        QVERIFY(rawimage::write(path(u"in.iso"_qs), image));
        QVERIFY(rawimage::write(path(u"out.iso"_qs), "left from before"));
        QCOMPARE(convert(path(u"in.iso"_qs), path(u"out.iso"_qs)),
                 FixISOOutcome(FixISOFailed{
                     u"fixiso"_qs, alreadyStandardCode,
                     u"Input is already a standard ISO image with 2048-byte sectors"_qs}));
        QCOMPARE(rawimage::read(path(u"out.iso"_qs)), QByteArray("left from before"));
        QVERIFY(m_reports.isEmpty());
    }

    // A raw image has the same signatures at the 2064-byte positions, and is repaired.
    void rawImagesWithSignaturesRepaired_data() {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<QByteArray>("expected");
        // 600 sectors include sector 510 for the master TOC and go beyond one chunk of 512, so the
        // repair also crosses a chunk boundary.
        const QByteArray raw = rawimage::raw(600);
        const QByteArray iso = rawimage::iso(600);
        // The signature moves with its sector: it starts at byte 16 * 2064 + 12 + 1 = 33037 in the
        // raw image and must end up at 16 * 2048 + 1 = 32769 in the output.
        QTest::newRow("ISO 9660") << rawimage::withVolumeDescriptor(raw, 2064, 12)
                                  << rawimage::withVolumeDescriptor(iso, 2048, 0);
        QTest::newRow("SACD master TOC")
            << rawimage::withMasterToc(raw, 2064, 12) << rawimage::withMasterToc(iso, 2048, 0);
        QTest::newRow("both")
            << rawimage::withMasterToc(rawimage::withVolumeDescriptor(raw, 2064, 12), 2064, 12)
            << rawimage::withMasterToc(rawimage::withVolumeDescriptor(iso, 2048, 0), 2048, 0);
    }

    void rawImagesWithSignaturesRepaired() {
        QFETCH(QByteArray, image);
        QVERIFY(rawimage::write(path(u"in.raw"_qs), image));
        QCOMPARE(convert(path(u"in.raw"_qs), path(u"out.iso"_qs)),
                 FixISOOutcome(FixISOSucceeded{}));
        // Compares the whole image, so the signatures must arrive in place and the user data
        // around them unchanged.
        QTEST(rawimage::read(path(u"out.iso"_qs)), "expected");
    }

    // Cut short after the first chunk: an error, not a short image reported as done, and the
    // progress never reaches the end.
    void inputShrinkingMidRun() {
        QVERIFY(rawimage::write(path(u"in.raw"_qs), rawimage::raw(3 * 512)));
        const FixISOOutcome outcome = fixISO(
            path(u"in.raw"_qs), path(u"out.iso"_qs),
            [this](double fraction, const QString &text) {
                m_reports.append({fraction, text});
                // 768 sectors are one and a half chunks, so after the first report the second
                // chunk finds only 256 of its 512 sectors. A failing QVERIFY here leaves only the
                // callback, not the test.
                QVERIFY(QFile::resize(path(u"in.raw"_qs), 768 * 2064));
            },
            m_stop.get_token());
        QCOMPARE(outcome, FixISOOutcome(FixISOFailed{u"fixiso"_qs, inputChangedCode,
                                                     u"Input changed while it was read"_qs}));
        // The half chunk must not be reported. The one report stands at 512 of 1536 sectors, a
        // third of the way.
        QCOMPARE(m_reports.size(), 1);
        QVERIFY(m_reports.last().fraction < 1.0);
    }

    // A full disk, made small by a file-size limit: the short write and then the refusal; the
    // partial image goes.
    void writeFailure() {
        // Written before the limit is set, because the input itself is larger than the limit
        // allows.
        QVERIFY(rawimage::write(path(QStringLiteral("in.raw")), rawimage::raw(4 * 512)));
        struct rlimit saved;
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
        // write fail with EFBIG, the error expected below.
        const auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved;
        // 1.5 MiB lets the first 1 MiB chunk through and stops the second halfway, hence the
        // single report below. Only the soft limit changes, so the process can raise it again.
        small.rlim_cur = 1536 * 1024;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        // The outcome is kept and compared only after the limit and the handler are back: a
        // failing QCOMPARE leaves the function at once, and later tests would run under the small
        // limit.
        const FixISOOutcome outcome =
            convert(path(QStringLiteral("in.raw")), path(QStringLiteral("out.iso")));
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, savedHandler);

        QCOMPARE(outcome, FixISOOutcome(posixError(EFBIG)));
        QCOMPARE(m_reports.size(), 1);
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("out.iso"))));
        QCOMPARE(leftovers(), QStringList());
    }
};

// Runs the tests under a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(FixISOTest)
#include "tst_fixiso.moc"
