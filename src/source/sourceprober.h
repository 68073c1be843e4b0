// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include "source/sourcestatus.h"

#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

// Checks the source text on the GUI thread without blocking it: the file exists or the player
// accepts a TCP connection, then the extractor prints the disc. Each step is published as
// status(). A newer probe, supersede() or a cancel supersedes the running probe, which then writes
// nothing more; its socket or extractor still runs to its own end or timeout. An extractor that
// ignores SIGTERM at its time limit is killed killGrace later; one that prints more than
// printoutLimit is ended the same way.
class SourceProber : public QObject {
    Q_OBJECT

public:
    // The time limits of the steps; tests shorten them.
    struct Tuning {
        std::chrono::milliseconds connectTimeout{2500};
        std::chrono::milliseconds filePrintTimeout{10000};
        std::chrono::milliseconds networkPrintTimeout{12000};
        // How long a probe extractor may ignore SIGTERM before it is killed.
        std::chrono::milliseconds killGrace{2000};
    };
    // The most of a printout that is kept, far more than any disc listing.
    static constexpr qsizetype printoutLimit = 1024 * 1024;

    explicit SourceProber(QObject *parent = nullptr);

    const Tuning &tuning() const { return m_tuning; }
    // For the probes that start from now on.
    void setTuning(const Tuning &tuning) { m_tuning = tuning; }

    const SourceStatus &status() const { return m_status; }

    // Probes text now, in place of any running probe.
    void probe(const QString &text);
    // The running probe writes nothing more; it runs on to its own end.
    void supersede() { ++m_probeGeneration; }
    // Drops the pending or running probe and ends the extractor it launched last. A busy status
    // settles to what the probe's finished steps showed, so no spinner outlives the probe.
    void cancelActiveProbe();

signals:
    void statusChanged();
    // Every status a probe publishes, also one equal to the last.
    void statusPublished();

private:
    using Generation = quint64;
    using ConnectDone = std::function<void(bool reachable)>;
    using PrintDone = std::function<void(const std::optional<DiscInfo> &disc)>;

    void runProbe(Generation generation, const QString &text);
    // `path` and `address` are what the extractor reads, as the rip gives them to it.
    void probeFile(Generation generation, const QUrl &location, const QString &path);
    void probeNetwork(Generation generation, const QString &host, quint16 port,
                      const QString &address);
    void tcpProbe(const QString &host, quint16 port, const ConnectDone &done);
    void probeDisc(const QStringList &args, std::chrono::milliseconds timeout,
                   const PrintDone &done);
    bool isCurrent(Generation generation) const { return generation == m_probeGeneration; }
    void publish(const SourceStatus &status);

    Tuning m_tuning;
    SourceStatus m_status = SourceStatus::idle();
    // Bumped by every probe, supersede and cancel: a probe writes only while its generation is
    // current.
    Generation m_probeGeneration = 0;
    QPointer<QProcess> m_activeProbeProcess;
};
