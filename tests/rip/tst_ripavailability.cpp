// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

// What the rip screen's controls may do and why not, and the table of rip options behind the
// controller's properties, the extractor's flags and the badge count.
#include "rip/ripavailability.h"
#include "rip/ripcontroller.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class RipAvailabilityTest : public QObject {
    Q_OBJECT

private slots:
    void availability_data();
    void availability();
    void buttons_data();
    void buttons();
    void optionsTable();
    void choicesAsValues();
};

void RipAvailabilityTest::availability_data() {
    QTest::addColumn<bool>("queueRuns");
    QTest::addColumn<bool>("ripRuns");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("missingExtractor");
    // canStart, canStartQueue, canQueueSource, canCheckAgain
    QTest::addColumn<QList<bool>>("can");
    // startReason, startQueueReason, queueSourceReason, scanReason, lockReason
    QTest::addColumn<QStringList>("reasons");

    const QString missing = u"sacd_extract was not found"_s;
    const QString locked = u"Locked while the queue runs"_s;
    QTest::newRow("idle with a source")
        << false << false << u"/a.iso"_s << QString() << QList<bool>{true, true, true, true}
        << QStringList{{}, {}, {}, {}, {}};
    QTest::newRow("idle without a source")
        << false << false << u"  "_s << QString() << QList<bool>{false, true, false, true}
        << QStringList{u"Needs a source"_s, {}, u"Needs a source"_s, {}, {}};
    // The missing extractor is said before the missing source.
    QTest::newRow("no extractor, no source")
        << false << false << QString() << missing << QList<bool>{false, false, false, true}
        << QStringList{missing, missing, u"Needs a source"_s, {}, {}};
    QTest::newRow("no extractor") << false << false << u"/a.iso"_s << missing
                                  << QList<bool>{false, false, true, true}
                                  << QStringList{missing, missing, {}, {}, {}};
    // The action button stops a running rip, with a source or not.
    QTest::newRow("a rip runs") << false << true << QString() << QString()
                                << QList<bool>{true, true, false, false}
                                << QStringList{
                                       {}, {}, u"Needs a source"_s, u"Not during a rip"_s, {}};
    QTest::newRow("the queue runs")
        << true << true << u"/a.iso"_s << missing << QList<bool>{true, false, false, false}
        << QStringList{{}, missing, locked, locked, locked};
}

// Each control's rule and reason come from what runs, the source and the extractor.
void RipAvailabilityTest::availability() {
    QFETCH(bool, queueRuns);
    QFETCH(bool, ripRuns);
    QFETCH(QString, source);
    QFETCH(QString, missingExtractor);
    QFETCH(QList<bool>, can);
    QFETCH(QStringList, reasons);
    RipSettings settings;
    settings.inputPath = source;
    const RipAvailability shown = ripAvailability({queueRuns, ripRuns, missingExtractor}, settings);
    QCOMPARE((QList<bool>{shown.canStart, shown.canStartQueue, shown.canQueueSource,
                          shown.canCheckAgain}),
             can);
    QCOMPARE(shown.canScan, shown.canCheckAgain);
    QCOMPARE(shown.settingsLocked, queueRuns);
    QCOMPARE((QStringList{shown.startReason, shown.startQueueReason, shown.queueSourceReason,
                          shown.scanReason, shown.lockReason}),
             reasons);

    // The options' own rules follow the settings alone.
    QVERIFY(shown.dsfNoPadApplies);
    QCOMPARE(shown.dsfNoPadReason, QString());
    QVERIFY(!shown.concatenateApplies);
    settings.format = RipFormat::dsdiff;
    settings.trackSelection = u"1-3"_s;
    settings.exportCUE = true;
    const RipAvailability dsdiff =
        ripAvailability({queueRuns, ripRuns, missingExtractor}, settings);
    QVERIFY(!dsdiff.dsfNoPadApplies);
    QCOMPARE(dsdiff.dsfNoPadReason, u"Applies to DSF output only"_s);
    QVERIFY(dsdiff.concatenateApplies);
    QCOMPARE(dsdiff.optionCount, shown.optionCount + 1);
}

void RipAvailabilityTest::buttons_data() {
    QTest::addColumn<bool>("queueRuns");
    QTest::addColumn<bool>("ripRuns");
    QTest::addColumn<bool>("scanRuns");
    QTest::addColumn<bool>("queueStartPending");
    QTest::addColumn<int>("waitingCount");
    QTest::addColumn<QString>("missingExtractor");
    QTest::addColumn<RipAvailability::Action>("action");
    QTest::addColumn<QString>("actionText");
    // showsQueueButton, queueButtonStops, canUseQueueButton
    QTest::addColumn<QList<bool>>("queueButton");
    QTest::addColumn<QString>("queueButtonText");
    QTest::addColumn<bool>("canBrowse");
    QTest::addColumn<QString>("browseReason");

    using Action = RipAvailability::Action;
    const QString missing = u"sacd_extract was not found"_s;
    const QString locked = u"Locked while the queue runs"_s;
    const QString scanning = u"Not during a network scan"_s;
    QTest::newRow("idle") << false << false << false << false << 0 << QString() << Action::start
                          << u"Start Rip"_s << QList<bool>{false, false, true} << u"Rip all (0)"_s
                          << true << QString();
    QTest::newRow("discs wait") << false << false << false << false << 3 << QString()
                                << Action::start << u"Start Rip"_s << QList<bool>{true, false, true}
                                << u"Rip all (3)"_s << true << QString();
    QTest::newRow("discs wait, no extractor")
        << false << false << false << false << 2 << missing << Action::start << u"Start Rip"_s
        << QList<bool>{true, false, false} << u"Rip all (2)"_s << true << QString();
    QTest::newRow("a rip runs") << false << true << false << false << 0 << QString() << Action::stop
                                << u"Stop"_s << QList<bool>{false, false, true} << u"Rip all (0)"_s
                                << true << QString();
    // A start that waits for the rip can be called off, even once the extractor is gone.
    QTest::newRow("a queue start waits for the rip")
        << false << true << false << true << 2 << missing << Action::stop << u"Stop"_s
        << QList<bool>{true, true, true} << u"Stop queue"_s << true << QString();
    QTest::newRow("a queue start waits, nothing else does")
        << false << true << false << true << 0 << QString() << Action::stop << u"Stop"_s
        << QList<bool>{true, true, true} << u"Stop queue"_s << true << QString();
    QTest::newRow("the queue runs")
        << true << true << false << false << 2 << QString() << Action::stopQueue << u"Stop Queue"_s
        << QList<bool>{false, false, true} << u"Rip all (2)"_s << false << locked;
    QTest::newRow("a scan runs") << false << false << true << false << 1 << QString()
                                 << Action::start << u"Start Rip"_s
                                 << QList<bool>{true, false, true} << u"Rip all (1)"_s << false
                                 << scanning;
    // The queue's lock is the reason that lasts longer.
    QTest::newRow("a scan runs during the queue")
        << true << true << true << false << 0 << QString() << Action::stopQueue << u"Stop Queue"_s
        << QList<bool>{false, false, true} << u"Rip all (0)"_s << false << locked;
}

// The action button, the queue button and Browse follow what runs, what waits and the
// extractor.
void RipAvailabilityTest::buttons() {
    QFETCH(bool, queueRuns);
    QFETCH(bool, ripRuns);
    QFETCH(bool, scanRuns);
    QFETCH(bool, queueStartPending);
    QFETCH(int, waitingCount);
    QFETCH(QString, missingExtractor);
    QFETCH(RipAvailability::Action, action);
    QFETCH(QString, actionText);
    QFETCH(QList<bool>, queueButton);
    QFETCH(QString, queueButtonText);
    QFETCH(bool, canBrowse);
    QFETCH(QString, browseReason);
    RipSettings settings;
    settings.inputPath = u"/a.iso"_s;
    const RipAvailability shown = ripAvailability(
        {queueRuns, ripRuns, missingExtractor, scanRuns, queueStartPending, waitingCount},
        settings);
    QCOMPARE(shown.action, action);
    QCOMPARE(shown.actionStops(), action != RipAvailability::Action::start);
    QCOMPARE(shown.actionText, actionText);
    QCOMPARE((QList<bool>{shown.showsQueueButton, shown.queueButtonStops, shown.canUseQueueButton}),
             queueButton);
    QCOMPARE(shown.queueButtonText, queueButtonText);
    QCOMPARE(shown.canBrowse, canBrowse);
    QCOMPARE(shown.browseReason, browseReason);
}

// Every row of the table is a controller property that edits its field, counts in the badge,
// and adds its flag to the extractor's arguments where it applies.
void RipAvailabilityTest::optionsTable() {
    RipController rip;
    rip.setInputPath(u"/a.iso"_s);
    rip.setTrackSelection(u"2"_s);
    for (const RipOption &option : ripOptions) {
        const char *name = option.property;
        // Off, on and off again, whatever its default.
        for (bool on : {false, true, false}) {
            QVERIFY2(rip.setProperty(name, on), name);
            QCOMPARE(rip.property(name).toBool(), on);
            const bool flagged =
                *option.flag && rip.buildArgs().contains(QLatin1String(option.flag));
            QCOMPARE(flagged, on && *option.flag);
        }
    }
    QCOMPARE(rip.availability().optionCount, 0);
    for (const RipOption &option : ripOptions)
        rip.setProperty(option.property, true);
    QCOMPARE(rip.availability().optionCount, int(ripOptions.size()));
    const QStringList args = rip.buildArgs();
    // Concatenation works on the selection it follows.
    QCOMPARE(args.indexOf(u"-k"_s), args.indexOf(u"-t"_s) + 2);
    rip.setFormat(u"DSDIFF"_s);
    QVERIFY(!rip.buildArgs().contains(u"-z"_s));

    // Each box is enabled where its flag applies, and tells a reader why not, or what it does.
    rip.setTrackSelection(QString());
    const RipAvailability &shown = rip.availability();
    QCOMPARE(shown.optionApplies.size(), qsizetype(ripOptions.size()));
    QCOMPARE(shown.optionDescriptions.size(), qsizetype(ripOptions.size()));
    for (std::size_t i = 0; i < ripOptions.size(); ++i) {
        const QString name = QString::fromLatin1(ripOptions[i].property);
        const bool applies = name != u"dsfNoPad"_s && name != u"concatenate"_s;
        QCOMPARE(shown.optionApplies[qsizetype(i)], applies);
        const QString description =
            name == u"dsfNoPad"_s ? u"Applies to DSF output only"_s
            : name == u"concatenate"_s
                ? u"Merge selected tracks (-t) into a single file. Needs Tracks set."_s
            : name == u"writeManifest"_s
                ? u"After the rip, a SHA-256 list of the written files for sha256sum -c"_s
                : QString();
        QCOMPARE(shown.optionDescriptions[qsizetype(i)], description);
    }
}

// A format and a channel choice cross as enum values beside their display names; either
// property edits the same setting.
void RipAvailabilityTest::choicesAsValues() {
    RipController rip;
    for (RipFormat format : allRipFormats) {
        QVERIFY(rip.setProperty("formatKind", QVariant::fromValue(format)));
        QCOMPARE(rip.format(), displayName(format));
        rip.setFormat(displayName(RipFormat::dsf));
        QCOMPARE(rip.property("formatKind").value<RipFormat>(), RipFormat::dsf);
    }
    for (RipChannels channels : allRipChannels) {
        QVERIFY(rip.setProperty("channelsKind", QVariant::fromValue(channels)));
        QCOMPARE(rip.channels(), displayName(channels));
    }
}

QTEST_GUILESS_MAIN(RipAvailabilityTest)
#include "tst_ripavailability.moc"
