// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <stop_token>

struct sockaddr;

// One answering player, as the scan lists it.
struct ScanHit {
    Q_GADGET
    QML_VALUE_TYPE(scanHit)
    Q_PROPERTY(QString host MEMBER host)
    Q_PROPERTY(quint16 port MEMBER port)
    Q_PROPERTY(QString id READ id)

public:
    QString host;
    quint16 port = 0;

    // "host:port", the text that names the player as a source.
    QString id() const { return host + u':' + QString::number(port); }
    friend bool operator==(const ScanHit &, const ScanHit &) = default;
};

// Finding players on the local private /24 networks: which networks to sweep, the sweep itself
// and the order in which its hits are listed. Stateless functions only.
namespace NetworkScanner {

// Every /24 is swept as its hosts 1 to 254; 0 and 255 are never probed.
inline constexpr int hostsPerSubnet = 254;

using ::ScanHit;

// What a sweep found. When the system let it probe no further, `error` is the errno of that
// shortage and the hosts not probed are neither done nor among the hits.
struct ScanOutcome {
    QList<ScanHit> hits;
    int error = 0;
};

// Receives (done, total) once for every finished probe; called on the sweeping thread.
using ScanProgress = std::function<void(int done, int total)>;

// Whether an interface address with these flags can be swept from: up, not the loopback, IPv4.
bool isUsableIPv4(unsigned int interfaceFlags, const sockaddr *address);

// The numeric IPv4 addresses of the usable interfaces, in the order the system lists them.
QStringList localIPv4Addresses();

// The distinct /24 prefixes ("192.168.1") of the private addresses among `addresses`, in
// first-seen order.
QStringList subnetsOf(const QStringList &addresses);

// subnetsOf(localIPv4Addresses()).
QStringList localIPv4Subnets();

// True when address text a sorts strictly before b, number by number.
bool compareIPv4(const QString &a, const QString &b);

// Hosts 1 to 254 of every prefix, prefix by prefix.
QStringList hostsOf(const QStringList &subnets);

// Connects to `port` on every host of `subnets`, each probe with its own `timeout`, as many at
// once as the open-file limit allows, and returns the hosts that accepted, sorted with
// compareIPv4. Blocks until every probe has ended, or returns early (without further progress)
// once `stop` is requested or when no descriptor could be had for a while.
ScanOutcome scan(const QStringList &subnets, quint16 port, std::chrono::milliseconds timeout,
                 const ScanProgress &progress, std::stop_token stop = {});

// Raises the soft limit of open files to the hard limit, so that a sweep of several subnets
// can keep all of its probes in flight at once.
void raiseOpenFileLimit();

} // namespace NetworkScanner
