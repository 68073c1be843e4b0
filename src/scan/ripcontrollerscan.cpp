#include "rip/ripcontroller.h"

#include "scan/networkscanner.h"

#include <QMetaObject>

#include <cstring>
#include <thread>

using NetworkScanner::ScanHit;

namespace {

constexpr quint16 kPlayerPort = 2002;
constexpr std::chrono::milliseconds kProbeTimeout{600};

QVariantMap hitForQml(const ScanHit &hit) {
    return {{QStringLiteral("host"), hit.host},
            {QStringLiteral("port"), hit.port},
            {QStringLiteral("id"), hit.id()}};
}

} // namespace

// The scan's fields and its sweep. The sweep runs on its own thread and reports back through
// queued calls on the controller, each tagged with the generation it was started in.
struct RipController::ScanState {
    explicit ScanState(RipController &owner)
        : owner(owner) {}

    void setScanning(bool on) {
        if (scanning == on)
            return;
        scanning = on;
        emit owner.scanningChanged();
    }

    void setProgress(int doneCount, int totalCount) {
        if (done == doneCount && total == totalCount)
            return;
        done = doneCount;
        total = totalCount;
        emit owner.scanProgressChanged();
    }

    void setResults(const QList<ScanHit> &hits) {
        if (results == hits)
            return;
        results = hits;
        emit owner.scanResultsChanged();
    }

    void setLastScanFinished(bool on) {
        if (lastScanFinished == on)
            return;
        lastScanFinished = on;
        emit owner.lastScanFinishedChanged();
    }

    void setError(const QString &text) {
        if (error == text)
            return;
        error = text;
        emit owner.scanErrorChanged();
    }

    bool isCurrent(quint64 sweepGeneration) const {
        return scanning && sweepGeneration == generation;
    }

    void startSweep(const QStringList &subnets) {
        const quint64 sweepGeneration = ++generation;
        RipController *controller = &owner;
        // The new sweep sizes its probe budget by the descriptors free, so the previous one,
        // stopped or ended, must have given its own back: a stopped sweep closes its probes at
        // once.
        task.request_stop();
        if (task.joinable())
            task.join();
        task = std::jthread(
            [controller, subnets, sweepPort = port, sweepGeneration](std::stop_token stop) {
                const auto reportProgress = [&](int doneCount, int totalCount) {
                    QMetaObject::invokeMethod(
                        controller,
                        [controller, sweepGeneration, doneCount, totalCount] {
                            if (controller->m_scan->isCurrent(sweepGeneration))
                                controller->m_scan->setProgress(doneCount, totalCount);
                        },
                        Qt::QueuedConnection);
                };
                const NetworkScanner::ScanOutcome outcome =
                    NetworkScanner::scan(subnets, sweepPort, kProbeTimeout, reportProgress, stop);
                if (stop.stop_requested())
                    return;
                QMetaObject::invokeMethod(
                    controller,
                    [controller, sweepGeneration, outcome] {
                        controller->m_scan->finishSweep(sweepGeneration, outcome);
                    },
                    Qt::QueuedConnection);
            });
    }

    void finishSweep(quint64 sweepGeneration, const NetworkScanner::ScanOutcome &outcome) {
        if (!isCurrent(sweepGeneration))
            return;
        setScanning(false);
        // A sweep cut short lists nothing: its hits would read as all the players there are.
        if (outcome.error != 0) {
            setError(QString::fromLocal8Bit(std::strerror(outcome.error)));
            setLastScanFinished(true);
            return;
        }
        setLastScanFinished(true);
        setResults(outcome.hits);
        if (outcome.hits.size() == 1)
            owner.applyScanHit(hitForQml(outcome.hits.first()));
    }

    void cancelSweep() {
        ++generation;
        task.request_stop();
        setScanning(false);
    }

    RipController &owner;
    std::function<QStringList()> subnetSource = NetworkScanner::localIPv4Subnets;
    quint16 port = kPlayerPort;
    bool scanning = false;
    int done = 0;
    int total = 0;
    QList<ScanHit> results;
    bool lastScanFinished = false;
    QString error;
    // Bumped by every start and cancel, so that reports of an older sweep are dropped.
    quint64 generation = 0;
    // Last member: on destruction it stops and joins the sweep before the rest goes.
    std::jthread task;
};

std::shared_ptr<RipController::ScanState> RipController::makeScanState(RipController &owner) {
    return std::make_shared<ScanState>(owner);
}

bool RipController::scanning() const {
    return m_scan->scanning;
}

QVariantMap RipController::scanProgressForQml() const {
    return {{QStringLiteral("done"), m_scan->done}, {QStringLiteral("total"), m_scan->total}};
}

QVariantList RipController::scanResultsForQml() const {
    QVariantList hits;
    for (const ScanHit &hit : m_scan->results)
        hits.append(hitForQml(hit));
    return hits;
}

bool RipController::lastScanFinished() const {
    return m_scan->lastScanFinished;
}

QString RipController::scanError() const {
    return m_scan->error;
}

void RipController::setScanTarget(std::function<QStringList()> subnetSource, quint16 port) {
    m_scan->subnetSource = std::move(subnetSource);
    m_scan->port = port;
}

void RipController::startNetworkScan() {
    ScanState &scan = *m_scan;
    if (scan.scanning || isRunning())
        return;
    scan.setError({});
    const QStringList subnets = scan.subnetSource();
    if (subnets.isEmpty()) {
        scan.setResults({});
        scan.setLastScanFinished(true);
        return;
    }
    scan.setScanning(true);
    scan.setLastScanFinished(false);
    scan.setResults({});
    scan.setProgress(0, int(subnets.size()) * NetworkScanner::hostsPerSubnet);
    scan.startSweep(subnets);
}

void RipController::cancelNetworkScan() {
    m_scan->cancelSweep();
}

void RipController::applyScanHit(const QVariantMap &hit) {
    const QString host = hit.value(QStringLiteral("host")).toString();
    if (host.isEmpty())
        return;
    setInputPath(ScanHit{host, quint16(hit.value(QStringLiteral("port")).toUInt())}.id());
    dismissScanResults();
}

void RipController::dismissScanResults() {
    m_scan->setResults({});
    m_scan->setError({});
    m_scan->setLastScanFinished(false);
}
