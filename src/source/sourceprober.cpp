// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "source/sourceprober.h"

#include "common/childprocess.h"
#include "common/extractorlocation.h"
#include "common/setifchanged.h"
#include "source/sourcetext.h"

#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkProxy>
#include <QTcpSocket>

#include <algorithm>
#include <climits>
#include <memory>

namespace {

const char *const invalidReason =
    QT_TRANSLATE_NOOP("SourceStatus", "use /path/to.iso or host:port");

QStringList printArguments(const QString &source) {
    return {QStringLiteral("-P"), QStringLiteral("-i"), source};
}

// "[::1]" is how an IPv6 address is written beside a port; the socket takes it bare, and would
// otherwise look the bracketed text up as a host name.
QString connectableHost(const QString &host) {
    if (host.startsWith(u'[') && host.endsWith(u']')) {
        const QHostAddress address(host.mid(1, host.size() - 2));
        if (address.protocol() == QAbstractSocket::IPv6Protocol)
            return address.toString();
    }
    return host;
}

// SIGTERM first, so the extractor can end in good order; SIGKILL when it is still running
// killGrace later.
void endProbeProcess(QProcess *process, std::chrono::milliseconds killGrace) {
    if (process->state() == QProcess::NotRunning)
        return;
    process->terminate();
    QTimer::singleShot(killGrace, process, [process] {
        if (process->state() != QProcess::NotRunning)
            process->kill();
    });
}

} // namespace

SourceProber::SourceProber(QObject *parent)
    : QObject(parent) {}

void SourceProber::probe(const QString &text) {
    runProbe(++m_probeGeneration, text);
}

void SourceProber::cancelActiveProbe() {
    ++m_probeGeneration;
    if (m_activeProbeProcess)
        endProbeProcess(m_activeProbeProcess, m_tuning.killGrace);
    m_activeProbeProcess = nullptr;
    publish(m_status.withoutBusyStep());
}

void SourceProber::publish(const SourceStatus &status) {
    if (assignIfChanged(m_status, status))
        emit statusChanged();
    emit statusPublished();
}

void SourceProber::runProbe(Generation generation, const QString &text) {
    const SourceText source(text);
    const InputKind &input = source.kind();
    switch (input.kind) {
    case InputKind::Case::empty:
        publish(SourceStatus::idle());
        break;
    case InputKind::Case::invalid:
        publish(SourceStatus::invalid(SourceStatus::tr(invalidReason)));
        break;
    case InputKind::Case::file:
        probeFile(generation, input.location, source.extractorInput());
        break;
    case InputKind::Case::network:
        probeNetwork(generation, input.host, input.port, source.address());
        break;
    }
}

void SourceProber::probeFile(Generation generation, const QUrl &location, const QString &path) {
    if (!QFileInfo::exists(path)) {
        publish(SourceStatus::fileMissing());
        return;
    }
    publish(SourceStatus::fileScanning(location));
    probeDisc(printArguments(path), m_tuning.filePrintTimeout,
              [this, generation, location](const std::optional<DiscInfo> &disc) {
                  if (isCurrent(generation))
                      publish(SourceStatus::fileReady(location, disc));
              });
}

void SourceProber::probeNetwork(Generation generation, const QString &host, quint16 port,
                                const QString &address) {
    publish(SourceStatus::netProbing(address));
    tcpProbe(host, port, [this, generation, address](bool reachable) {
        if (!isCurrent(generation))
            return;
        if (!reachable) {
            publish(SourceStatus::netUnreachable(address));
            return;
        }
        publish(SourceStatus::netConnected(address));
        probeDisc(printArguments(address), m_tuning.networkPrintTimeout,
                  [this, generation, address](const std::optional<DiscInfo> &disc) {
                      if (isCurrent(generation))
                          publish(SourceStatus::netReady(address, disc));
                  });
    });
}

void SourceProber::tcpProbe(const QString &host, quint16 port, const ConnectDone &done) {
    auto *socket = new QTcpSocket(this);
    // The check is about the player itself: a proxy from the environment would be the one that
    // answered, and it would be sent a request.
    socket->setProxy(QNetworkProxy::NoProxy);
    auto *timeout = new QTimer(socket);
    timeout->setSingleShot(true);
    timeout->setTimerType(Qt::PreciseTimer); // coarse timers may fire 5 % early
    // The first of connected, error and timeout decides; the connection is dropped right away,
    // on success too, and nothing is ever sent.
    const auto finish = [socket, timeout, done](bool reachable) {
        timeout->stop();
        socket->disconnect();
        socket->abort();
        socket->deleteLater();
        done(reachable);
    };
    connect(socket, &QTcpSocket::connected, this, [finish] { finish(true); });
    connect(socket, &QTcpSocket::errorOccurred, this, [finish] { finish(false); });
    connect(timeout, &QTimer::timeout, this, [finish] { finish(false); });
    // Started before the connect, which may report an error at once.
    timeout->start(m_tuning.connectTimeout);
    socket->connectToHost(connectableHost(host), port);
}

void SourceProber::probeDisc(const QStringList &args, std::chrono::milliseconds timeout,
                             const PrintDone &done) {
    const QString extractor = locateExtractor();
    if (extractor.isEmpty()) {
        done(std::nullopt);
        return;
    }
    makeExecutable(extractor);

    auto *process = new QProcess(this);
    process->setProgram(extractor);
    process->setArguments(args);
    process->setStandardInputFile(QProcess::nullDevice());
    // Nothing on standard error is used, and a pipe nobody reads could stall the child.
    process->setStandardErrorFile(QProcess::nullDevice());
    endWithParent(*process);

    // Read as it arrives and kept up to printoutLimit: an extractor that prints without end is
    // ended as at the time limit, and what was kept is its printout. Bytes past the limit are
    // read and dropped, so neither the child nor QProcess's buffer waits on them.
    const auto printout = std::make_shared<QByteArray>();
    const auto keep = [process, printout, killGrace = m_tuning.killGrace] {
        const QByteArray chunk = process->readAllStandardOutput();
        const qsizetype room = printoutLimit - printout->size();
        if (room <= 0)
            return;
        printout->append(chunk.first(std::min(room, chunk.size())));
        if (printout->size() == printoutLimit)
            endProbeProcess(process, killGrace);
    };
    connect(process, &QProcess::readyReadStandardOutput, this, keep);
    connect(process, &QProcess::finished, this, [process, printout, keep, done] {
        keep();
        process->deleteLater();
        // Only whole lines of a printout cut at the limit count: the cut may split a character.
        if (printout->size() == printoutLimit)
            printout->truncate(printout->lastIndexOf('\n') + 1);
        done(discInfoFromPrintout(*printout));
    });
    connect(process, &QProcess::errorOccurred, this, [process, done](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        process->deleteLater();
        done(std::nullopt);
    });

    auto *deadline = new QTimer(process);
    deadline->setSingleShot(true);
    deadline->setTimerType(Qt::PreciseTimer);
    connect(deadline, &QTimer::timeout, process,
            [process, killGrace = m_tuning.killGrace] { endProbeProcess(process, killGrace); });

    process->start();
    if (process->state() == QProcess::NotRunning)
        return;
    m_activeProbeProcess = process;
    deadline->start(timeout);
}
