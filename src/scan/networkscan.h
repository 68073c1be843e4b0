// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include "scan/networkscanner.h"

#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

#include <functional>
#include <thread>

// How far a sweep has got: probes finished out of all it makes.
struct SweepProgress {
    Q_GADGET
    QML_VALUE_TYPE(scanProgress)
    Q_PROPERTY(int done MEMBER done)
    Q_PROPERTY(int total MEMBER total)

public:
    int done = 0;
    int total = 0;

    friend bool operator==(const SweepProgress &, const SweepProgress &) = default;
};

// The network scan behind the scan button: sweeps the local subnets for players on a worker
// thread and lists those that answered. The sweep reports back through queued calls, each
// tagged with the generation it was started in, so a cancelled sweep writes nothing more.
class NetworkScan : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The rip controller owns the network scan")

    Q_PROPERTY(bool scanning READ scanning NOTIFY scanningChanged)
    Q_PROPERTY(SweepProgress progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QVariantList results READ resultsForQml NOTIFY resultsChanged)
    Q_PROPERTY(bool finished READ finished NOTIFY finishedChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    // What the scan area shows.
    Q_PROPERTY(View view READ view NOTIFY viewChanged)

public:
    static constexpr quint16 playerPort = 2002;

    // Nothing; a sweep under way; why it stopped early; the players found; that none answered.
    enum class View { Hidden, Progress, Error, Results, Empty };
    Q_ENUM(View)

    explicit NetworkScan(QObject *parent = nullptr);
    ~NetworkScan() override;

    bool scanning() const { return m_scanning; }
    SweepProgress progress() const { return m_progress; }
    const QList<ScanHit> &results() const { return m_results; }
    QVariantList resultsForQml() const;
    // A sweep that ended and has not been dismissed; false while one runs.
    bool finished() const { return m_finished; }
    // Why the last sweep stopped before every host was probed (the system's text), else empty.
    QString error() const { return m_error; }
    View view() const { return m_view; }

    // Where sweeps look: the subnet prefixes to sweep and the port to probe.
    void setTarget(std::function<QStringList()> subnetSource, quint16 port = playerPort);
    // While blocked, start() does nothing.
    void setBlocked(bool blocked) { m_blocked = blocked; }

    Q_INVOKABLE void start();
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void dismiss();
    // Hands on the hit as the source and clears the outcome.
    Q_INVOKABLE void useResult(const ScanHit &hit);

signals:
    void scanningChanged();
    void progressChanged();
    void resultsChanged();
    void finishedChanged();
    void errorChanged();
    void viewChanged();
    // A player to use as the source, as "host:port".
    void hitChosen(const QString &source);

private:
    using Generation = quint64;

    void setScanning(bool on);
    void setProgress(const SweepProgress &progress);
    void setResults(const QList<ScanHit> &hits);
    void setFinished(bool on);
    void setError(const QString &text);
    void updateView();
    void startSweep(const QStringList &subnets);
    void reportProgress(Generation generation, int done, int total);
    void finishSweep(Generation generation, const NetworkScanner::ScanOutcome &outcome);
    bool isCurrent(Generation generation) const { return m_scanning && generation == m_generation; }

    std::function<QStringList()> m_subnetSource = NetworkScanner::localIPv4Subnets;
    quint16 m_port = playerPort;
    bool m_blocked = false;
    bool m_scanning = false;
    SweepProgress m_progress;
    QList<ScanHit> m_results;
    bool m_finished = false;
    QString m_error;
    View m_view = View::Hidden;
    // Bumped by every start and cancel, so that reports of an older sweep are dropped.
    Generation m_generation = 0;
    // Last member: on destruction it stops and joins the sweep before the rest goes.
    std::jthread m_sweep;
};
