// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "scan/networkscan.h"

#include "common/setifchanged.h"

#include <QMetaObject>

#include <cstring>

namespace {

constexpr std::chrono::milliseconds probeTimeout{600};

} // namespace

NetworkScan::NetworkScan(QObject *parent)
    : QObject(parent) {}

NetworkScan::~NetworkScan() = default;

QVariantList NetworkScan::resultsForQml() const {
    QVariantList hits;
    for (const ScanHit &hit : m_results)
        hits.append(QVariant::fromValue(hit));
    return hits;
}

void NetworkScan::setTarget(std::function<QStringList()> subnetSource, quint16 port) {
    m_subnetSource = std::move(subnetSource);
    m_port = port;
}

void NetworkScan::setScanning(bool on) {
    if (!assignIfChanged(m_scanning, on))
        return;
    emit scanningChanged();
    updateView();
}

void NetworkScan::setProgress(const SweepProgress &progress) {
    if (assignIfChanged(m_progress, progress))
        emit progressChanged();
}

void NetworkScan::setResults(const QList<ScanHit> &hits) {
    if (!assignIfChanged(m_results, hits))
        return;
    emit resultsChanged();
    updateView();
}

void NetworkScan::setFinished(bool on) {
    if (!assignIfChanged(m_finished, on))
        return;
    emit finishedChanged();
    updateView();
}

void NetworkScan::setError(const QString &text) {
    if (!assignIfChanged(m_error, text))
        return;
    emit errorChanged();
    updateView();
}

void NetworkScan::updateView() {
    const View view = m_scanning             ? View::Progress
                      : !m_error.isEmpty()   ? View::Error
                      : !m_results.isEmpty() ? View::Results
                      : m_finished           ? View::Empty
                                             : View::Hidden;
    if (assignIfChanged(m_view, view))
        emit viewChanged();
}

void NetworkScan::start() {
    if (m_scanning || m_blocked)
        return;
    setError({});
    const QStringList subnets = m_subnetSource();
    if (subnets.isEmpty()) {
        setResults({});
        setFinished(true);
        return;
    }
    setScanning(true);
    setFinished(false);
    setResults({});
    setProgress({0, int(subnets.size()) * NetworkScanner::hostsPerSubnet});
    startSweep(subnets);
}

void NetworkScan::startSweep(const QStringList &subnets) {
    const Generation generation = ++m_generation;
    // The new sweep sizes its probe budget by the descriptors free, so the previous one,
    // stopped or ended, must have given its own back: a stopped sweep closes its probes at once.
    m_sweep.request_stop();
    if (m_sweep.joinable())
        m_sweep.join();
    m_sweep = std::jthread([this, subnets, port = m_port, generation](std::stop_token stop) {
        const auto progress = [this, generation](int done, int total) {
            QMetaObject::invokeMethod(
                this, [this, generation, done, total] { reportProgress(generation, done, total); },
                Qt::QueuedConnection);
        };
        const NetworkScanner::ScanOutcome outcome =
            NetworkScanner::scan(subnets, port, probeTimeout, progress, stop);
        if (stop.stop_requested())
            return;
        QMetaObject::invokeMethod(
            this, [this, generation, outcome] { finishSweep(generation, outcome); },
            Qt::QueuedConnection);
    });
}

void NetworkScan::reportProgress(Generation generation, int done, int total) {
    if (isCurrent(generation))
        setProgress({done, total});
}

void NetworkScan::finishSweep(Generation generation, const NetworkScanner::ScanOutcome &outcome) {
    if (!isCurrent(generation))
        return;
    setScanning(false);
    // A sweep cut short lists nothing: its hits would read as all the players there are.
    if (outcome.error != 0) {
        setError(QString::fromLocal8Bit(std::strerror(outcome.error)));
        setFinished(true);
        return;
    }
    setFinished(true);
    setResults(outcome.hits);
    if (outcome.hits.size() == 1)
        useResult(outcome.hits.first());
}

void NetworkScan::cancel() {
    ++m_generation;
    m_sweep.request_stop();
    setScanning(false);
}

void NetworkScan::useResult(const ScanHit &hit) {
    if (hit.host.isEmpty())
        return;
    emit hitChosen(hit.id());
    dismiss();
}

void NetworkScan::dismiss() {
    setResults({});
    setError({});
    setFinished(false);
}
