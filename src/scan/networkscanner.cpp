// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "scan/networkscanner.h"

#include "common/decimal.h"
#include "scan/connectsweep.h"

#include <QSet>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace NetworkScanner {
namespace {

QStringList piecesOf(const QString &address) {
    return address.split(u'.', Qt::SkipEmptyParts);
}

bool isPrivate(const QString &address, long long secondPiece) {
    return address.startsWith(u"192.168.") || address.startsWith(u"10.") ||
           (address.startsWith(u"172.") && secondPiece >= 16 && secondPiece <= 31);
}

std::vector<long long> numbersOf(const QString &address) {
    std::vector<long long> numbers;
    for (const QString &piece : piecesOf(address)) {
        if (const auto number = parseDecimal(piece))
            numbers.push_back(*number);
    }
    return numbers;
}

std::optional<sockaddr_in> socketAddressOf(const QString &host, quint16 port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    if (::inet_pton(AF_INET, host.toLatin1().constData(), &address.sin_addr) != 1)
        return std::nullopt;
    return address;
}

} // namespace

bool isUsableIPv4(unsigned int interfaceFlags, const sockaddr *address) {
    return (interfaceFlags & (IFF_UP | IFF_LOOPBACK)) == IFF_UP && address != nullptr &&
           address->sa_family == AF_INET;
}

QStringList localIPv4Addresses() {
    ifaddrs *interfaces = nullptr;
    if (::getifaddrs(&interfaces) != 0)
        return {};
    QStringList addresses;
    for (const ifaddrs *entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
        if (!isUsableIPv4(entry->ifa_flags, entry->ifa_addr))
            continue;
        char host[NI_MAXHOST] = {};
        if (::getnameinfo(entry->ifa_addr, sizeof(sockaddr_in), host, sizeof host, nullptr, 0,
                          NI_NUMERICHOST) != 0)
            continue;
        addresses.append(QString::fromUtf8(host));
    }
    ::freeifaddrs(interfaces);
    return addresses;
}

QStringList subnetsOf(const QStringList &addresses) {
    QStringList subnets;
    QSet<QString> seen;
    for (const QString &address : addresses) {
        const QStringList pieces = piecesOf(address);
        if (pieces.size() != 4)
            continue;
        const auto second = parseDecimal(pieces[1]);
        if (!second || !isPrivate(address, *second))
            continue;
        const QString prefix = pieces.first(3).join(u'.');
        if (!seen.contains(prefix)) {
            seen.insert(prefix);
            subnets.append(prefix);
        }
    }
    return subnets;
}

QStringList localIPv4Subnets() {
    return subnetsOf(localIPv4Addresses());
}

bool compareIPv4(const QString &a, const QString &b) {
    // Lexicographic over the numbers: at the first difference the smaller wins, else the shorter.
    const std::vector<long long> left = numbersOf(a);
    const std::vector<long long> right = numbersOf(b);
    return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end());
}

QStringList hostsOf(const QStringList &subnets) {
    QStringList hosts;
    hosts.reserve(subnets.size() * hostsPerSubnet);
    for (const QString &prefix : subnets) {
        for (int host = 1; host <= hostsPerSubnet; ++host)
            hosts.append(prefix + u'.' + QString::number(host));
    }
    return hosts;
}

ScanOutcome scan(const QStringList &subnets, quint16 port, std::chrono::milliseconds timeout,
                 const ScanProgress &progress, std::stop_token stop) {
    const QStringList hosts = hostsOf(subnets);
    const int total = int(hosts.size());
    int done = 0;
    QList<ScanHit> hits;
    const auto reportOutcome = [&](const QString &host, bool accepted) {
        progress(++done, total);
        if (accepted)
            hits.append({host, port});
    };

    // A host text that is no IPv4 address cannot be a player; it still counts as probed.
    std::vector<sockaddr_in> targets;
    QStringList targetHosts;
    for (const QString &host : hosts) {
        if (const auto address = socketAddressOf(host, port)) {
            targets.push_back(*address);
            targetHosts.append(host);
        } else {
            reportOutcome(host, false);
        }
    }
    const int error = connectToAll(
        targets, timeout,
        [&](std::size_t index, bool accepted) {
            reportOutcome(targetHosts[qsizetype(index)], accepted);
        },
        stop);

    std::sort(hits.begin(), hits.end(),
              [](const ScanHit &a, const ScanHit &b) { return compareIPv4(a.host, b.host); });
    return {hits, error};
}

void raiseOpenFileLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == limit.rlim_max)
        return;
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);
}

} // namespace NetworkScanner
