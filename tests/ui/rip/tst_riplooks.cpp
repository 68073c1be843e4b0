// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include <QMetaEnum>
#include <QSet>
#include <QTest>

#include "rip/ripoutput.h"
#include "rip/ripqueue.h"
#include "rip/ripsettings.h"
#include "source/sourcestatus.h"
#include "ui/kit/symboltable.h"
#include "ui/rip/riplooks.h"

using namespace tolvane;

// Checks the tables that turn rip and source states into pictures, theme tints, titles and flags
// for the interface. One test walks the enums and format lists to prove that each entry has a
// drawable symbol and, where tested, a known tint. The table-driven tests then pin exact values,
// pairing each slot with a data function of the same name plus "_data". Most calls go through a
// fresh RipLooks, others straight to the free functions such as statusLook(), and the status test
// compares the two routes. No test keeps state for the next, so they can run singly or in any
// order.
Q_DECLARE_METATYPE(SourceStatus)
Q_DECLARE_METATYPE(RipPhase)

namespace {

// The roles Theme.tint() knows; any other name falls back to secondary.
const QSet<QString> themeTints = {QStringLiteral("secondary"), QStringLiteral("red"),
                                  QStringLiteral("yellow"),    QStringLiteral("green"),
                                  QStringLiteral("orange"),    QStringLiteral("accent"),
                                  QStringLiteral("primary"),   QStringLiteral("tertiary")};

// Lists the values of an enum from Qt's meta-object data, so a newly added enumerator is tested
// without touching this code. The enum must be registered with Qt's meta-object system, or
// QMetaEnum::fromType() will not compile.
template<typename Kind> QList<Kind> allKinds() {
    const QMetaEnum kinds = QMetaEnum::fromType<Kind>();
    QList<Kind> all;
    // The index is a position, not the enum value. value(i) translates it, so enums with gaps or
    // explicit values are still walked correctly.
    for (int i = 0; i < kinds.keyCount(); ++i)
        all.append(Kind(kinds.value(i)));
    return all;
}

// Serves the failure messages. A value without a key makes valueToKey() return null, which becomes
// an empty string here rather than a crash.
template<typename Kind> QString nameOf(Kind kind) {
    return QString::fromLatin1(QMetaEnum::fromType<Kind>().valueToKey(int(kind)));
}

// QVERIFY2 returns only from this helper when it fails, not from the calling test. The caller's
// loops therefore go on, and a single run can report several missing pictures; "where" tells them
// apart.
void verifySymbol(const QString &symbol, const QString &where) {
    QVERIFY2(embeddedSymbolTable().contains(symbol),
             qPrintable(where + QStringLiteral(": no picture for \"") + symbol + u'"'));
}

// Compares by name because of the fallback described at themeTints: a misspelled role would still
// draw in a plausible colour, so nobody would notice it on screen. As in verifySymbol(), a failure
// does not stop the caller.
void verifyTint(const QString &tint, const QString &where) {
    QVERIFY2(themeTints.contains(tint),
             qPrintable(where + QStringLiteral(": no theme role \"") + tint + u'"'));
}

// Wraps raw extractor-style text, lines parted by newlines, as the first member of a DiscInfo. The
// text is read as UTF-8, so rows may hold accented titles.
DiscInfo disc(const char *raw) {
    return DiscInfo{QString::fromUtf8(raw)};
}

} // namespace

// Qt Test finds the tests through the meta-object, so a test must be a private slot. A column name
// in a data function has to match the variable name in QFETCH, and its type must match too; the
// compiler checks neither.
class TestRipLooks : public QObject {
    Q_OBJECT

private slots:
    // Every kind of every family has a row: a symbol the icon set draws and a theme role.
    void everyKindHasALook() {
        for (SourceStatus::Case kind : allKinds<SourceStatus::Case>()) {
            const KindLook look = statusLook(kind);
            verifySymbol(look.symbol, nameOf(kind));
            verifyTint(look.tintName(), nameOf(kind));
        }
        // Only the symbol is checked for sources, formats and channels; their tints are not part
        // of this test.
        for (SourceStatus::Source source : allKinds<SourceStatus::Source>())
            verifySymbol(sourceLook(source).symbol, nameOf(source));
        for (RipPhase::Kind kind : allKinds<RipPhase::Kind>()) {
            // The flag is an input of the look in its own right, so each phase is tried both ways,
            // even those whose phaseLooks() rows use just one value.
            for (bool reportsTotal : {false, true}) {
                // The other members are left empty or zero. A phase must have its icon, tints and
                // title from its kind alone, without a time or a message to lean on.
                const PhaseLook look = phaseLook(RipPhase{kind, {}, {}, 0}, reportsTotal);
                verifySymbol(look.icon, nameOf(kind));
                verifyTint(look.colorName(), nameOf(kind));
                verifyTint(look.progressTintName(), nameOf(kind));
                QVERIFY(!look.title.isEmpty());
            }
        }
        for (QueueItem::State state : allKinds<QueueItem::State>()) {
            // Walks the full product of state, written kind and flag. This covers pairs the
            // queueLooks() rows leave out, such as a waiting item with damaged files, which must
            // still give a complete look.
            for (WrittenFiles::Kind written : allKinds<WrittenFiles::Kind>()) {
                for (bool overwritten : {false, true}) {
                    const KindLook look = queueLook(state, written, overwritten);
                    // The message names the state but not the written kind or the flag, so a gap
                    // that affects a whole state shows up once for each combination.
                    verifySymbol(look.symbol, nameOf(state));
                    verifyTint(look.tintName(), nameOf(state));
                    QVERIFY(!look.title.isEmpty());
                }
            }
        }
        for (WrittenFiles::Kind kind : allKinds<WrittenFiles::Kind>()) {
            verifySymbol(writtenLook(kind).symbol, nameOf(kind));
            verifyTint(writtenLook(kind).tintName(), nameOf(kind));
        }
        // Formats and channels come from their own lists instead of the meta-object, so a new
        // value is covered here only once it is in allRipFormats or allRipChannels.
        for (RipFormat format : allRipFormats)
            verifySymbol(formatLook(format).symbol, displayName(format));
        for (RipChannels channels : allRipChannels)
            verifySymbol(channelLook(channels).symbol, displayName(channels));
    }

    // A number outside the enum, which QML could pass, must give a default-constructed look
    // instead of another kind's row or a read past the table.
    void unknownKindsLookEmpty() {
        const RipLooks looks;
        QCOMPARE(looks.status(SourceStatus::Case(99)), KindLook{});
        // The negative value is a case of its own: a lookup that checked only the upper end would
        // stop 99 but let -1 through.
        QCOMPARE(looks.status(SourceStatus::Case(-1)), KindLook{});
        QCOMPARE(looks.source(SourceStatus::Source(99)), KindLook{});
        QCOMPARE(looks.queueItem(QueueItem::State(99), false), KindLook{});
    }

    // Rows hold whole statuses made by the factory functions, so the kind each factory sets is
    // tested along with its look. Rows that differ only in path, address or disc expect the same
    // look, since the lookup sees nothing but the kind.
    void statusLooks_data() {
        QTest::addColumn<SourceStatus>("status");
        QTest::addColumn<QString>("tint");
        QTest::addColumn<QString>("icon");

        const QUrl iso = QUrl::fromLocalFile(QStringLiteral("/music/Kind of Blue.iso"));
        const QString address = QStringLiteral("10.0.0.5:2002");
        const DiscInfo twoTracks = disc("sacd_extract 0.3\nKind of Blue\nTrack 1 So What\nTrack 2 "
                                        "Freddie Freeloader");
        const DiscInfo oneTrack = disc("Album\nTrack 1 Intro");
        const DiscInfo noTracks = disc("Album title only");

        QTest::newRow("idle") << SourceStatus::idle() << QStringLiteral("secondary")
                              << QStringLiteral("tray");
        QTest::newRow("invalid") << SourceStatus::invalid(
                                        QStringLiteral("use /path/to.iso or host:port"))
                                 << QStringLiteral("red")
                                 << QStringLiteral("exclamationmark.triangle");
        QTest::newRow("fileMissing") << SourceStatus::fileMissing() << QStringLiteral("red")
                                     << QStringLiteral("exclamationmark.triangle");
        QTest::newRow("fileScanning") << SourceStatus::fileScanning(iso) << QStringLiteral("yellow")
                                      << QStringLiteral("doc.text.magnifyingglass");
        // QUrl::fileName() is empty for a path ending in a slash. The look must nevertheless equal
        // that of an ordinary file being scanned.
        QTest::newRow("fileScanning, directory with trailing slash")
            << SourceStatus::fileScanning(QUrl::fromLocalFile(QStringLiteral("/music/rips/")))
            << QStringLiteral("yellow") << QStringLiteral("doc.text.magnifyingglass");
        QTest::newRow("fileReady with tracks")
            << SourceStatus::fileReady(iso, twoTracks) << QStringLiteral("green")
            << QStringLiteral("opticaldisc");
        QTest::newRow("fileReady with one track")
            << SourceStatus::fileReady(iso, oneTrack) << QStringLiteral("green")
            << QStringLiteral("opticaldisc");
        QTest::newRow("fileReady without tracks")
            << SourceStatus::fileReady(iso, noTracks) << QStringLiteral("green")
            << QStringLiteral("opticaldisc");
        // No disc information at all is a different input from a disc without tracks, yet both
        // count as ready and stay green.
        QTest::newRow("fileReady without disc")
            << SourceStatus::fileReady(iso, std::nullopt) << QStringLiteral("green")
            << QStringLiteral("opticaldisc");
        QTest::newRow("netProbing") << SourceStatus::netProbing(address) << QStringLiteral("yellow")
                                    << QStringLiteral("antenna.radiowaves.left.and.right");
        QTest::newRow("netUnreachable")
            << SourceStatus::netUnreachable(address) << QStringLiteral("red")
            << QStringLiteral("wifi.exclamationmark");
        QTest::newRow("netConnected") << SourceStatus::netConnected(address)
                                      << QStringLiteral("yellow") << QStringLiteral("network");
        QTest::newRow("netReady with tracks")
            << SourceStatus::netReady(address, twoTracks) << QStringLiteral("green")
            << QStringLiteral("opticaldisc.fill");
        QTest::newRow("netReady without tracks")
            << SourceStatus::netReady(address, noTracks) << QStringLiteral("green")
            << QStringLiteral("opticaldisc.fill");
        QTest::newRow("netReady without disc")
            << SourceStatus::netReady(address, std::nullopt) << QStringLiteral("green")
            << QStringLiteral("opticaldisc.fill");
        // Taking away the busy step turns yellow into secondary and the magnifying glass into the
        // info sign. The player row below ends with the same look, so only the source, tested in
        // sourceLooks(), still tells the two apart.
        QTest::newRow("unchecked file")
            << SourceStatus::fileScanning(iso).withoutBusyStep() << QStringLiteral("secondary")
            << QStringLiteral("info.circle");
        QTest::newRow("unchecked player")
            << SourceStatus::netConnected(address).withoutBusyStep() << QStringLiteral("secondary")
            << QStringLiteral("info.circle");
    }
    // QML asks by the kind, as the status gives it.
    void statusLooks() {
        QFETCH(SourceStatus, status);
        QFETCH(QString, tint);
        QFETCH(QString, icon);
        const KindLook look = RipLooks().status(status.kind());
        QCOMPARE(look.tintName(), tint);
        QCOMPARE(look.symbol, icon);
        // Holds the two entry points together: C++ callers of statusLook() and QML callers of
        // RipLooks must get equal looks, including the members the rows do not spell out.
        QCOMPARE(look, statusLook(status.kind()));
    }

    // Pins both the source's name and its symbol. The states of a file share one pair and those of
    // a player another, while idle and invalid each have their own.
    void sourceLooks_data() {
        QTest::addColumn<SourceStatus>("status");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("symbol");

        const QUrl iso = QUrl::fromLocalFile(QStringLiteral("/music/a.iso"));
        const QString address = QStringLiteral("10.0.0.5:2002");
        const QString doc = QStringLiteral("doc");
        const QString network = QStringLiteral("network");
        const QString file = QStringLiteral("file");
        const QString player = QStringLiteral("player");

        QTest::newRow("idle") << SourceStatus::idle() << QStringLiteral("none")
                              << QStringLiteral("arrow.down.doc");
        QTest::newRow("invalid") << SourceStatus::invalid(QStringLiteral("x"))
                                 << QStringLiteral("invalid")
                                 << QStringLiteral("exclamationmark.triangle");
        QTest::newRow("fileMissing") << SourceStatus::fileMissing() << file << doc;
        QTest::newRow("fileScanning") << SourceStatus::fileScanning(iso) << file << doc;
        QTest::newRow("fileReady") << SourceStatus::fileReady(iso, std::nullopt) << file << doc;
        QTest::newRow("netProbing") << SourceStatus::netProbing(address) << player << network;
        QTest::newRow("netUnreachable")
            << SourceStatus::netUnreachable(address) << player << network;
        QTest::newRow("netConnected") << SourceStatus::netConnected(address) << player << network;
        QTest::newRow("netReady") << SourceStatus::netReady(address, std::nullopt) << player
                                  << network;
        // Unlike the status look, the source survives withoutBusyStep(): a scanned file is still
        // "file" with the doc symbol after it.
        QTest::newRow("unchecked file")
            << SourceStatus::fileScanning(iso).withoutBusyStep() << file << doc;
        QTest::newRow("unchecked player")
            << SourceStatus::netProbing(address).withoutBusyStep() << player << network;
    }
    void sourceLooks() {
        QFETCH(SourceStatus, status);
        QFETCH(QString, source);
        QFETCH(QString, symbol);
        // The name and the enum value are two separate answers of the status, so each is checked:
        // the name directly, the value through the symbol it leads to.
        QCOMPARE(status.sourceName(), source);
        QCOMPARE(RipLooks().source(status.source()).symbol, symbol);
    }

    // In these rows reportsTotal changes one thing only, the subtitle while ripping: empty without
    // it, "Concurrent ISO + track output" with it.
    void phaseLooks_data() {
        QTest::addColumn<RipPhase>("phase");
        QTest::addColumn<bool>("reportsTotal");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("color");
        QTest::addColumn<QString>("progressTint");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        // clockRuns, showsFinalTime, showsFailure, showsWrittenFiles, showsExitCode, one letter
        // each.
        QTest::addColumn<QString>("shows");

        const QString accent = QStringLiteral("accent");
        // The one row where the two tints differ: the icon is secondary while the progress tint is
        // already accent. This is why the look keeps them as separate members.
        QTest::newRow("idle") << RipPhase{} << false << QStringLiteral("pause.circle")
                              << QStringLiteral("secondary") << accent << QStringLiteral("Idle")
                              << QStringLiteral("Configure source and press Start")
                              << QStringLiteral("-----");
        QTest::newRow("starting") << RipPhase::starting() << false << QStringLiteral("hourglass")
                                  << accent << accent << QStringLiteral("Starting…")
                                  << QStringLiteral("Waking the ripper…")
                                  << QStringLiteral("c----");
        QTest::newRow("ripping tracks")
            << RipPhase::ripping() << false << QStringLiteral("waveform") << accent << accent
            << QStringLiteral("Ripping") << QString() << QStringLiteral("c----");
        QTest::newRow("ripping an ISO and tracks at once")
            << RipPhase::ripping() << true << QStringLiteral("waveform") << accent << accent
            << QStringLiteral("Ripping") << QStringLiteral("Concurrent ISO + track output")
            << QStringLiteral("c----");
        QTest::newRow("done in a known time")
            << RipPhase::done(QStringLiteral("1:02")) << false
            << QStringLiteral("checkmark.seal.fill") << QStringLiteral("green")
            << QStringLiteral("green") << QStringLiteral("Done")
            << QStringLiteral("Finished in 1:02") << QStringLiteral("-f-w-");
        QTest::newRow("done without a time")
            << RipPhase::done(std::nullopt) << false << QStringLiteral("checkmark.seal.fill")
            << QStringLiteral("green") << QStringLiteral("green") << QStringLiteral("Done")
            << QStringLiteral("Finished") << QStringLiteral("---w-");
        // The optional holds a value here, but an empty one. It must be treated like no time at
        // all, or the subtitle would end after "Finished in" and an empty final time would be
        // shown.
        QTest::newRow("done with an empty time")
            << RipPhase::done(QString()) << true << QStringLiteral("checkmark.seal.fill")
            << QStringLiteral("green") << QStringLiteral("green") << QStringLiteral("Done")
            << QStringLiteral("Finished") << QStringLiteral("---w-");
        QTest::newRow("failed") << RipPhase::failed(QStringLiteral("boom"), 3) << false
                                << QStringLiteral("xmark.octagon.fill") << QStringLiteral("red")
                                << QStringLiteral("red") << QStringLiteral("Failed")
                                << QStringLiteral("Check details below") << QStringLiteral("--x-e");
        // Expects the same look as the row above, including the exit code flag, although the
        // second argument is -1 instead of 3. The message does not reach the subtitle either.
        QTest::newRow("failed before the extractor ran")
            << RipPhase::failed(QStringLiteral("sacd_extract was not found"), -1) << false
            << QStringLiteral("xmark.octagon.fill") << QStringLiteral("red")
            << QStringLiteral("red") << QStringLiteral("Failed")
            << QStringLiteral("Check details below") << QStringLiteral("--x-e");
        QTest::newRow("cancelled")
            << RipPhase::cancelled() << true << QStringLiteral("stop.circle.fill")
            << QStringLiteral("orange") << QStringLiteral("orange") << QStringLiteral("Cancelled")
            << QStringLiteral("Stopped by user") << QStringLiteral("-----");
    }
    void phaseLooks() {
        QFETCH(RipPhase, phase);
        QFETCH(bool, reportsTotal);
        QFETCH(QString, icon);
        QFETCH(QString, color);
        QFETCH(QString, progressTint);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        QFETCH(QString, shows);

        const PhaseLook look = RipLooks().phase(phase, reportsTotal);
        QCOMPARE(look.icon, icon);
        QCOMPARE(look.colorName(), color);
        QCOMPARE(look.progressTintName(), progressTint);
        QCOMPARE(look.title, title);
        QCOMPARE(look.subtitle, subtitle);
        // QCOMPARE treats null and empty strings as equal, so the line above cannot tell them
        // apart. This one demands null for QML exactly when there is no subtitle, as in the
        // "ripping tracks" row.
        QCOMPARE(look.subtitleForQml().isNull(), subtitle.isEmpty());
        // Each position stands for one flag, and anything but a dash means true. For "-f-w-",
        // positions 1 and 3 are set, so showsFinalTime and showsWrittenFiles must be true and the
        // other three false. The letters themselves are not compared, but every row needs all five
        // characters.
        QCOMPARE(look.clockRuns, shows[0] != u'-');
        QCOMPARE(look.showsFinalTime, shows[1] != u'-');
        QCOMPARE(look.showsFailure, shows[2] != u'-');
        QCOMPARE(look.showsWrittenFiles, shows[3] != u'-');
        QCOMPARE(look.showsExitCode, shows[4] != u'-');
    }

    // The state travels as an enum key and the written kind as a variant, either a name or null.
    // In the rows the written kind and the flag vary only for done; the other states are tried
    // with null and false.
    void queueLooks_data() {
        QTest::addColumn<QString>("stateName");
        QTest::addColumn<QVariant>("written");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("tint");
        // Whether a later rip replaced some of its files.
        QTest::addColumn<bool>("overwritten");

        // A valid variant that holds a null pointer, the form a JavaScript null takes in C++. It
        // differs from a default-constructed QVariant, which is invalid.
        const QVariant none = QVariant::fromValue(nullptr);
        const QVariant files(QStringLiteral("files"));
        QTest::newRow("waiting") << QStringLiteral("waiting") << none << QStringLiteral("Waiting")
                                 << QStringLiteral("circle") << QStringLiteral("secondary")
                                 << false;
        QTest::newRow("ripping") << QStringLiteral("ripping") << none << QStringLiteral("Ripping")
                                 << QStringLiteral("waveform") << QStringLiteral("accent") << false;
        QTest::newRow("done") << QStringLiteral("done") << files << QStringLiteral("Done")
                              << QStringLiteral("checkmark.circle.fill") << QStringLiteral("green")
                              << false;
        // Done, but nothing written: the row warns as the progress card does.
        QTest::newRow("done, nothing written")
            << QStringLiteral("done") << QVariant(QStringLiteral("nothing"))
            << QStringLiteral("Done") << QStringLiteral("exclamationmark.triangle.fill")
            << QStringLiteral("orange") << false;
        // Damage gives a done item the same symbol and red as a failed one, but the title stays
        // "Done", because the title follows the state.
        QTest::newRow("done, a file damaged")
            << QStringLiteral("done") << QVariant(QStringLiteral("damaged"))
            << QStringLiteral("Done") << QStringLiteral("xmark.octagon.fill")
            << QStringLiteral("red") << false;
        QTest::newRow("done, a warning")
            << QStringLiteral("done") << QVariant(QStringLiteral("warning"))
            << QStringLiteral("Done") << QStringLiteral("exclamationmark.triangle.fill")
            << QStringLiteral("orange") << false;
        // A later rip replaced some of its files: the row warns, below damage.
        QTest::newRow("done, overwritten later")
            << QStringLiteral("done") << files << QStringLiteral("Done")
            << QStringLiteral("exclamationmark.triangle.fill") << QStringLiteral("orange") << true;
        // Both causes apply at once: overwriting alone would give the orange triangle, damage
        // alone the red octagon. Red must win, so the flag may raise a look but never soften it.
        QTest::newRow("done, damaged and overwritten later")
            << QStringLiteral("done") << QVariant(QStringLiteral("damaged"))
            << QStringLiteral("Done") << QStringLiteral("xmark.octagon.fill")
            << QStringLiteral("red") << true;
        QTest::newRow("failed") << QStringLiteral("failed") << none << QStringLiteral("Failed")
                                << QStringLiteral("xmark.octagon.fill") << QStringLiteral("red")
                                << false;
        QTest::newRow("cancelled")
            << QStringLiteral("cancelled") << none << QStringLiteral("Cancelled")
            << QStringLiteral("stop.circle.fill") << QStringLiteral("orange") << false;
        QTest::newRow("skipped") << QStringLiteral("skipped") << none << QStringLiteral("Skipped")
                                 << QStringLiteral("exclamationmark.triangle.fill")
                                 << QStringLiteral("yellow") << false;
    }
    void queueLooks() {
        QFETCH(QString, stateName);
        bool known = false;
        // keyToValue() returns -1 for an unknown key. Without the check of "known", a typo in a
        // row would quietly test the look of State(-1).
        const auto state = QueueItem::State(
            QMetaEnum::fromType<QueueItem::State>().keyToValue(qPrintable(stateName), &known));
        QVERIFY(known);
        QFETCH(QVariant, written);
        QFETCH(QString, title);
        QFETCH(QString, icon);
        QFETCH(QString, tint);
        // Also decides whether the last check runs. Without overwriting, the two tints may rightly
        // differ: a done item with files is green, while its line of written files is secondary,
        // as writtenLooks() shows.
        QFETCH(bool, overwritten);
        const KindLook look = RipLooks().queueItem(state, written, overwritten);
        QCOMPARE(look.title, title);
        QCOMPARE(look.symbol, icon);
        QCOMPARE(look.tintName(), tint);
        // The line of what it wrote warns alike.
        if (overwritten)
            QCOMPARE(RipLooks().queueWritten(written, true).tintName(), tint);
    }

    // Null, meaning not counted, and "files" share the quiet doc look, so nothing warns before
    // there is a result.
    void writtenLooks_data() {
        QTest::addColumn<QVariant>("kind");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("tint");
        QTest::newRow("not counted")
            << QVariant::fromValue(nullptr) << QStringLiteral("doc") << QStringLiteral("secondary");
        QTest::newRow("nothing written")
            << QVariant(QStringLiteral("nothing"))
            << QStringLiteral("exclamationmark.triangle.fill") << QStringLiteral("orange");
        QTest::newRow("files written") << QVariant(QStringLiteral("files")) << QStringLiteral("doc")
                                       << QStringLiteral("secondary");
        QTest::newRow("a file damaged")
            << QVariant(QStringLiteral("damaged")) << QStringLiteral("xmark.octagon.fill")
            << QStringLiteral("red");
        QTest::newRow("whole, with a warning")
            << QVariant(QStringLiteral("warning"))
            << QStringLiteral("exclamationmark.triangle.fill") << QStringLiteral("orange");
        // An unrecognised name is not treated like null: it gives an empty symbol and an empty
        // tint instead of the doc look.
        QTest::newRow("unknown") << QVariant(QStringLiteral("fine")) << QString() << QString();
    }
    void writtenLooks() {
        QFETCH(QVariant, kind);
        QFETCH(QString, symbol);
        QFETCH(QString, tint);
        const KindLook look = RipLooks().written(kind);
        QCOMPARE(look.symbol, symbol);
        QCOMPARE(look.tintName(), tint);
    }

    void formatLooks_data() {
        QTest::addColumn<RipFormat>("format");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("symbol");
        QTest::newRow("dsf") << RipFormat::dsf << QStringLiteral("DSF")
                             << QStringLiteral("waveform");
        QTest::newRow("dsdiff") << RipFormat::dsdiff << QStringLiteral("DSDIFF")
                                << QStringLiteral("waveform.path");
        // The middle dot is written as an escape, so the expected title does not depend on the
        // encoding the source is read in.
        QTest::newRow("edit master")
            << RipFormat::dsdiffEM << QStringLiteral("DSDIFF \u00b7 Edit Master")
            << QStringLiteral("waveform.path.ecg");
        QTest::newRow("iso") << RipFormat::iso << QStringLiteral("ISO")
                             << QStringLiteral("opticaldisc");
        // The two combined formats share a symbol, so only the title tells them apart.
        QTest::newRow("iso + dsf") << RipFormat::isoPlusDSF << QStringLiteral("ISO + DSF")
                                   << QStringLiteral("square.stack.3d.up");
        QTest::newRow("iso + dsdiff") << RipFormat::isoPlusDSDIFF << QStringLiteral("ISO + DSDIFF")
                                      << QStringLiteral("square.stack.3d.up");
    }
    void formatLooks() {
        QFETCH(RipFormat, format);
        QFETCH(QString, title);
        QFETCH(QString, symbol);
        QCOMPARE(formatLook(format).title, title);
        QCOMPARE(formatLook(format).symbol, symbol);
    }

    void channelLooks_data() {
        QTest::addColumn<RipChannels>("channels");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("symbol");
        QTest::newRow("stereo") << RipChannels::stereo << QStringLiteral("2 ch")
                                << QStringLiteral("speaker.wave.2");
        QTest::newRow("multichannel") << RipChannels::multichannel << QStringLiteral("Multichannel")
                                      << QStringLiteral("hifispeaker.2");
    }
    void channelLooks() {
        QFETCH(RipChannels, channels);
        QFETCH(QString, label);
        QFETCH(QString, symbol);
        // The expected label is compared with the title member; channels use the same look type
        // members as formats do.
        QCOMPARE(channelLook(channels).title, label);
        QCOMPARE(channelLook(channels).symbol, symbol);
    }

    // A missing extractor outranks every outcome of the check, a ready one included.
    void statusCardLooks_data() {
        // The four rows are the complete truth table of the two flags, so no combination is left
        // to chance.
        QTest::addColumn<bool>("found");
        QTest::addColumn<bool>("ready");
        QTest::newRow("found, ready") << true << true;
        QTest::newRow("found, not ready") << true << false;
        QTest::newRow("missing, ready") << false << true;
        QTest::newRow("missing, not ready") << false << false;
    }
    void statusCardLooks() {
        QFETCH(bool, found);
        QFETCH(bool, ready);
        // The look is that of fileReady even in rows where ready is false. The card must therefore
        // take readiness from the flag and cannot derive it from the look.
        const StatusFacts status{statusLook(SourceStatus::Case::fileReady), ready,
                                 QStringLiteral("Nordic Nocturnes"), QStringLiteral("3 tracks")};
        // The texts about a missing extractor are filled in even when it is found, so the found
        // rows prove that none of them leaks onto the card.
        const ExtractorFacts extractor{found, QStringLiteral("sacd_extract is not installed"),
                                       QStringLiteral("Install it"), QStringLiteral("/usr/bin")};
        const StatusCardLook card = statusCardLook(status, extractor);
        QCOMPARE(card.extractorMissing, !found);
        // Both must hold. With found false and ready true the card is not ready, and the look,
        // headline and detail below all come from the extractor's side.
        QCOMPARE(card.isReady, found && ready);
        QCOMPARE(card.look, found ? status.look : missingExtractorLook());
        QCOMPARE(card.headline, found ? status.headline : extractor.missingText);
        QCOMPARE(card.detail, found ? status.detail : extractor.advice);
        QCOMPARE(card.missingDetails, found ? QString() : extractor.details);
    }
};

// Runs with a QCoreApplication and no GUI application, so tests added here must not need fonts,
// pixmaps or windows. The moc file has to be included after it because the Q_OBJECT class is
// defined in a source file, not a header.
QTEST_GUILESS_MAIN(TestRipLooks)
#include "tst_riplooks.moc"
