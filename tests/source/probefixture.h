// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include "qmlface.h"
#include "simulatedextractor.h"
#include "source/sourcecheck.h"

#include <QStringList>
#include <QTest>

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

// A private extractor for one test: each launch is logged ("pid args...") before it becomes
// the simulator, so tests can count and signal the extractor runs.
class ProbeFixture {
public:
    ProbeFixture() { QVERIFY(m_extractor.isValid()); }

    QString extractorDir() const { return m_extractor.extractorDir(); }
    QString path(const QString &name) const { return m_extractor.path(name); }

    // Makes the simulator run these script lines from its next launch on.
    void useScript(const QStringList &lines) { QVERIFY(m_extractor.useScript(lines)); }

    QString makeFile(const QString &name) const {
        const QString file = m_extractor.makeFile(name);
        if (file.isEmpty())
            qFatal("cannot create a test file");
        return file;
    }

    // Each launch as its argument line, oldest first.
    QStringList runs() const {
        QStringList lines;
        for (const QString &line : m_extractor.launches())
            lines << line.section(u' ', 1);
        return lines;
    }
    pid_t pidOfRun(int index) const {
        return m_extractor.launches().value(index).section(u' ', 0, 0).toInt();
    }
    static bool isAlive(pid_t pid) { return ::kill(pid, 0) == 0; }

private:
    SimulatedExtractor m_extractor{SimulatedExtractor::Launches::Logged};
};

// The check with a pause after typing short enough that a test waiting it out barely waits.
inline SourceCheck::Tuning shortTypingPause() {
    SourceCheck::Tuning tuning;
    tuning.typingPause = std::chrono::milliseconds(50);
    return tuning;
}

// Every status the check publishes, in order.
class StatusLog {
public:
    explicit StatusLog(SourceCheck &check)
        : m_check(check) {
        QObject::connect(&check, &SourceCheck::statusChanged, &check,
                         [this] { m_statuses << face(); });
    }

    QStringList kinds() const {
        QStringList names;
        for (const QVariantMap &status : m_statuses)
            names << status.value(QStringLiteral("kind")).toString();
        return names;
    }
    const QList<QVariantMap> &statuses() const { return m_statuses; }
    QString currentKind() const { return face().value(QStringLiteral("kind")).toString(); }
    QVariant current(const char *key) const { return face().value(QString::fromLatin1(key)); }

private:
    QVariantMap face() const { return qmlFace(m_check.status()); }

    SourceCheck &m_check;
    QList<QVariantMap> m_statuses;
};

// A loopback listener that never accepts: once its backlog of one is taken, the kernel drops
// further connection requests, so a connect to it neither succeeds nor fails.
class SilentListener {
public:
    SilentListener() {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(m_listener, reinterpret_cast<sockaddr *>(&address), length) != 0 ||
            ::listen(m_listener, 0) != 0 ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            qFatal("cannot set up the silent listener");
        m_port = ntohs(address.sin_port);
        for (int &filler : m_fillers) {
            filler = ::socket(AF_INET, SOCK_STREAM, 0);
            ::fcntl(filler, F_SETFL, O_NONBLOCK);
            ::connect(filler, reinterpret_cast<sockaddr *>(&address), sizeof address);
        }
    }
    ~SilentListener() {
        for (int filler : m_fillers)
            ::close(filler);
        ::close(m_listener);
    }
    quint16 port() const { return m_port; }

private:
    int m_listener = -1;
    int m_fillers[2] = {-1, -1};
    quint16 m_port = 0;
};
