// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <QStringView>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

// Where a rip stands. The payload fields mean something only for their own kind: `elapsed`
// for done, `message` and `exitCode` for failed (-1 when no child ran). QML reads the kind as
// its name ("done") and a missing elapsed time as null.
struct RipPhase {
    Q_GADGET
    Q_DECLARE_TR_FUNCTIONS(RipPhase)
    QML_VALUE_TYPE(ripPhase)
    Q_PROPERTY(QString kind READ kindText)
    Q_PROPERTY(QVariant elapsed READ elapsedForQml)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(qint32 exitCode MEMBER exitCode)

public:
    enum class Kind { idle, starting, ripping, done, failed, cancelled };
    Q_ENUM(Kind)

    Kind kind = Kind::idle;
    std::optional<QString> elapsed;
    QString message;
    qint32 exitCode = 0;

    static RipPhase starting() { return {Kind::starting, {}, {}, 0}; }
    static RipPhase ripping() { return {Kind::ripping, {}, {}, 0}; }
    static RipPhase done(std::optional<QString> elapsed) { return {Kind::done, elapsed, {}, 0}; }
    static RipPhase failed(const QString &message, qint32 exitCode) {
        return {Kind::failed, {}, message, exitCode};
    }
    static RipPhase cancelled() { return {Kind::cancelled, {}, {}, 0}; }

    QString kindText() const;
    QVariant elapsedForQml() const;

    friend bool operator==(const RipPhase &, const RipPhase &) = default;
};

QString kindName(RipPhase::Kind kind);

// The progress the extractor has reported so far in the current run. QML reads what was not
// reported as null, and `fraction` as the bar shows it.
struct RipProgress {
    Q_GADGET
    QML_VALUE_TYPE(ripProgress)
    Q_PROPERTY(int filePercent MEMBER filePercent)
    Q_PROPERTY(QVariant totalPercent READ totalPercentForQml)
    Q_PROPERTY(QVariant currentTrack READ currentTrackForQml)
    Q_PROPERTY(QVariant totalTracks READ totalTracksForQml)
    Q_PROPERTY(QVariant currentFile READ currentFileForQml)
    Q_PROPERTY(double fraction READ fraction)

public:
    int filePercent = 0;
    std::optional<int> totalPercent;
    std::optional<qint64> currentTrack;
    std::optional<qint64> totalTracks;
    std::optional<QString> currentFile;

    // The share of the rip that is done, within 0…1.
    double fraction() const;

    friend bool operator==(const RipProgress &, const RipProgress &) = default;

private:
    QVariant totalPercentForQml() const;
    QVariant currentTrackForQml() const;
    QVariant totalTracksForQml() const;
    QVariant currentFileForQml() const;
};

// The progress and the log as the window draws them. They are taken on the run's clock tick,
// once a second, so a rip costs the frame the clock draws anyway, whatever the extractor
// prints; the first of each, a new phase, a stall and the end are taken at once.
struct ShownRun {
    Q_GADGET
    QML_VALUE_TYPE(shownRun)
    Q_PROPERTY(RipProgress progress MEMBER progress)
    Q_PROPERTY(QStringList tail MEMBER tail)
    Q_PROPERTY(int tailLength READ tailLength)

public:
    RipProgress progress;
    QStringList tail;

    int tailLength() const { return int(tail.size()); }

    friend bool operator==(const ShownRun &, const ShownRun &) = default;
};

// One fraction for the progress bar (may dip below 0 for a track number of 0).
double displayProgress(const RipProgress &progress);

// What one output line (already trimmed) tells about the run.
struct LineFacts {
    struct Processing {
        QString file;
        qint64 track = 0;
        qint64 trackCount = 0;
    };
    std::optional<Processing> processing;
    std::optional<int> completedPercent;
    std::optional<int> totalPercent;

    bool showsRipping() const { return processing || completedPercent; }
    // A total line never goes to the log, whatever else the line holds.
    bool belongsInTail() const { return !showsRipping() && !totalPercent; }
};

// The line without terminal escape sequences (CSI, OSC and the short ones) and without C0
// control characters other than tab, which would defeat the patterns and show on screen.
QString withoutControls(QStringView line);

// The longest a line shown in the tail or a failure message gets; longer ones are cut and end
// in "…", so one endless line cannot hold up the layout.
inline constexpr qsizetype shownLineLimit = 500;
QString boundedForDisplay(QStringView line);

// Matches the line without its control characters.
LineFacts parseLine(QStringView line);
void applyLineFacts(RipProgress &progress, const LineFacts &facts);

// The extractor's "[elapsed: …]" text in the newest tail line that has one.
std::optional<QString> lastElapsedText(const QStringList &tail);

// Adds a line to the log tail without its control characters and bounded for display; a line
// left blank is dropped. The tail holds at most 80 lines and drops back to 60 each time it
// reaches 81, so trimming happens in batches.
void appendTail(QStringList &tail, const QString &line);

// How the extractor ended, beyond its status.
struct ExitContext {
    // A signal ended it, and the status is the signal's number.
    bool bySignal = false;
    // The user had asked it to stop.
    bool stopRequested = false;
};

// The end phase for the extractor's exit status: cancelled whatever the status once a stop was
// asked for (an extractor that finishes its file and exits 0 on SIGINT has not ripped the
// disc); else 0 done, 2, 15 or -15 cancelled when a signal ended it, and failed with the
// tail's last lines, each bounded for display. A usage error exits with 2 too, and must not
// read as the user's Stop.
RipPhase phaseAfterExit(qint32 exitCode, const QStringList &tail, ExitContext context = {});

// Whether a log line is the extractor's banner, which names the program and its makers: it
// begins with "Enhanced by", or with "sacd_extract" not followed by the colon of an error.
bool isBannerLine(QStringView line);

// The line that says best why a rip failed, for the places that show one line: for a run
// whose child ran, the newest log line that is not the banner (progress lines are not in the
// log), else the newest line of the message; for one that never started (exit code -1), the
// message's first line. Empty unless the phase is failed.
QString failureLine(const RipPhase &phase, const QStringList &tail);

// Decodes the extractor's output as UTF-8 chunk by chunk. A character split between chunks is
// carried over; finish() turns one that the end of the output cut short into U+FFFD.
class OutputDecoder : public QStringDecoder {
public:
    OutputDecoder()
        : QStringDecoder(QStringDecoder::Utf8) {}
    QString finish() {
        const bool cutShort = state.remainingChars > 0;
        resetState();
        return cutShort ? QString(QChar::ReplacementCharacter) : QString();
    }
};

// Cuts the extractor's output into lines at every CR and every LF. The extractor rewrites
// its progress line with a bare CR, so CR ends a line as LF does; the empty line between the
// two halves of CR LF is dropped. Text without a line end waits for the next chunk, unless
// it has grown past flushThreshold characters, when it is handed over whole.
class LineCutter {
public:
    static constexpr qsizetype flushThreshold = 4096;

    template<typename OnLine> void feed(QStringView chunk, OnLine &&onLine);
    // The output has ended: text still waiting for a line end is the last line.
    template<typename OnLine> void finish(OnLine &&onLine) {
        const QString line = std::exchange(m_pending, QString());
        if (!line.isEmpty())
            onLine(QStringView(line));
    }
    void clear() { m_pending.clear(); }
    const QString &pending() const { return m_pending; }

private:
    QString m_pending;
};

template<typename OnLine> void LineCutter::feed(QStringView chunk, OnLine &&onLine) {
    qsizetype lineStart = 0;
    const qsizetype size = chunk.size();
    const QChar *text = chunk.data();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text[i].unicode();
        if (c != u'\r' && c != u'\n')
            continue;
        const QStringView piece = chunk.sliced(lineStart, i - lineStart);
        lineStart = i + 1;
        if (!m_pending.isEmpty()) {
            m_pending += piece;
            const QString line = std::exchange(m_pending, QString());
            onLine(QStringView(line));
        } else if (!piece.isEmpty()) {
            onLine(piece);
        }
    }
    m_pending += chunk.sliced(lineStart);
    if (m_pending.size() > flushThreshold) {
        const QString line = std::exchange(m_pending, QString());
        onLine(QStringView(line));
    }
}
