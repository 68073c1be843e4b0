// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

// Sweeps SUBNETS /24 networks (10.90.0 upwards) whose hosts never answer, with the app's 0.6 s
// probe timeout, and prints the sweep time, the most descriptors open at once, the number of
// TCP connects the kernel started, and how long restarting a scan with every probe in flight
// holds the GUI thread. Run it inside the namespace bench/scan/run_bench makes.
//   scan_bench SUBNETS [NAME_SUFFIX]
#include "scan/networkscan.h"
#include "scan/networkscanner.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <atomic>
#include <filesystem>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

long openDescriptors() {
    std::error_code error;
    const std::filesystem::directory_iterator entries("/proc/self/fd", error);
    return error ? 0 : long(std::distance(begin(entries), end(entries)));
}

// The ActiveOpens counter of this network namespace: one per SYN-sending connect().
long long tcpActiveOpens() {
    QFile snmp(QStringLiteral("/proc/net/snmp"));
    if (!snmp.open(QIODevice::ReadOnly))
        return -1;
    // Files under /proc have no size, so the whole text is read in one go.
    QStringList names;
    for (const QByteArray &line : snmp.readAll().split('\n')) {
        const QStringList fields = QString::fromLatin1(line).simplified().split(u' ');
        if (fields.value(0) != u"Tcp:")
            continue;
        if (names.isEmpty()) {
            names = fields;
            continue;
        }
        return fields.value(names.indexOf(u"ActiveOpens"_qs)).toLongLong();
    }
    return -1;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    NetworkScanner::raiseOpenFileLimit();
    const int subnetCount = app.arguments().value(1).toInt();
    const QString suffix = app.arguments().value(2);
    QStringList subnets;
    for (int i = 0; i < subnetCount; ++i)
        subnets.append(u"10.90."_qs + QString::number(i));
    const int total = int(subnets.size()) * NetworkScanner::hostsPerSubnet;

    std::atomic<bool> sweeping = true;
    std::atomic<long> peakDescriptors = openDescriptors();
    std::jthread sampler([&] {
        while (sweeping) {
            peakDescriptors = std::max(peakDescriptors.load(), openDescriptors());
            std::this_thread::sleep_for(1ms);
        }
    });

    std::vector<int> timesReported(size_t(total) + 1);
    const long long opensBefore = tcpActiveOpens();
    const auto started = std::chrono::steady_clock::now();
    NetworkScanner::scan(subnets, 2002, 600ms,
                         [&](int done, int) { ++timesReported[size_t(done)]; });
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    const long long opens = tcpActiveOpens() - opensBefore;
    sweeping = false;
    sampler.join();

    // The restart waits for the cancelled sweep to close its probes.
    NetworkScan scan;
    scan.setTarget([subnets] { return subnets; });
    scan.start();
    std::this_thread::sleep_for(200ms);
    scan.cancel();
    const auto restartStarted = std::chrono::steady_clock::now();
    scan.start();
    const std::chrono::duration<double, std::milli> restart =
        std::chrono::steady_clock::now() - restartStarted;
    scan.cancel();

    const bool onceEach =
        std::all_of(timesReported.begin() + 1, timesReported.end(), [](int n) { return n == 1; });
    QTextStream out(stdout);
    out << "sweep_seconds" << suffix << ": " << QString::number(elapsed.count(), 'f', 3) << '\n'
        << "peak_open_fds" << suffix << ": " << peakDescriptors.load() << '\n'
        << "probes" << suffix << ": " << total << '\n'
        << "tcp_connects" << suffix << ": " << opens << '\n'
        << "progress_once_each" << suffix << ": " << (onceEach ? "yes" : "no") << '\n'
        << "restart_ms" << suffix << ": " << QString::number(restart.count(), 'f', 2) << '\n';
    return onceEach && opens == total ? 0 : 1;
}
