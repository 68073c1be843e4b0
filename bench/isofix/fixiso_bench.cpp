// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

// What a user waits for when repairing an image: the app's window shows the repair screen, its
// FixISOController converts a 1 GiB image with every report delivered to the screen, and dd
// copies the same input, alternating which goes first, with a sync before each. The input is
// fresh random bytes on every run (storage can treat content it has seen before specially);
// a patterned image gives a second figure, and fixISO called directly with a no-op report a
// third. A 1 ms timer on the GUI thread records its longest stall during a repair.
//   fixiso_bench WORK_DIR [ROUNDS]

#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/random.h>
#include <sys/wait.h>
#include <unistd.h>

#include "appwindow.h"
#include "isofix/fixiso.h"
#include "isofix/fixisocontroller.h"
#include "peakmemory.h"
#include "spread.h"
#include "stallwatch.h"

extern char **environ;

namespace {

constexpr std::uint64_t imageChunks = 1024; // 1024 × 512 sectors of 2064 bytes ≈ 1 GiB

[[noreturn]] void fail(const char *what) {
    std::perror(what);
    std::exit(1);
}

double seconds(std::chrono::steady_clock::duration elapsed) {
    return std::chrono::duration<double>(elapsed).count();
}

// Writes imageChunks chunks, each filled by `fill`, and puts them on the disk.
void writeImage(const std::string &path, const std::function<void(std::uint64_t, char *)> &fill) {
    std::vector<char> chunk(rawChunkSize);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        fail("input");
    for (std::uint64_t i = 0; i < imageChunks; ++i) {
        fill(i, chunk.data());
        if (::write(fd, chunk.data(), rawChunkSize) != ssize_t(rawChunkSize))
            fail("input");
    }
    if (::fsync(fd) != 0)
        fail("input");
    ::close(fd);
}

void fillRandom(std::uint64_t, char *chunk) {
    for (std::uint64_t filled = 0; filled < rawChunkSize;) {
        const ssize_t got = ::getrandom(chunk + filled, rawChunkSize - filled, 0);
        if (got < 0)
            fail("getrandom");
        filled += std::uint64_t(got);
    }
}

// Sectors that differ from each other but repeat a short word inside: data that compresses.
void fillPatterned(std::uint64_t chunkIndex, char *chunk) {
    for (std::uint64_t s = 0; s < sectorsPerChunk; ++s) {
        const std::uint64_t word = (chunkIndex * sectorsPerChunk + s) * 0x0101010101010101ull;
        for (std::uint64_t at = 0; at + sizeof word <= rawSectorSize; at += sizeof word)
            std::memcpy(chunk + s * rawSectorSize + at, &word, sizeof word);
    }
}

struct RepairRun {
    double seconds = 0;
    double rssGrowthMiB = 0;
    double longestStallMs = 0;
};

// One repair through the window's controller, the event loop running as in the app.
RepairRun runController(FixISOController &controller, const std::string &input,
                        const std::string &output) {
    ::unlink(output.c_str());
    ::sync();
    controller.setInputPath(QString::fromStdString(input));
    controller.setOutputPath(QString::fromStdString(output));
    restartPeakResident();
    const qint64 residentBefore = statusKiB("VmRSS");

    QEventLoop loop;
    double shown = 0; // what the screen reads on each change
    const auto watch = QObject::connect(&controller, &FixISOController::progressChanged,
                                        [&] { shown = std::max(shown, controller.progress()); });
    const auto finish = QObject::connect(&controller, &FixISOController::isRunningChanged, [&] {
        if (!controller.isRunning())
            loop.quit();
    });
    StallWatch stalls(1);

    const auto begin = std::chrono::steady_clock::now();
    stalls.start();
    controller.start();
    // Each round writes over the last one's image.
    controller.replaceAndStart();
    if (controller.isRunning())
        loop.exec();
    const auto elapsed = std::chrono::steady_clock::now() - begin;
    stalls.stop();
    QObject::disconnect(watch);
    QObject::disconnect(finish);
    if (controller.status() != QStringLiteral("Done") || shown != 1.0) {
        std::fprintf(stderr, "repair ended as \"%s\"\n", qPrintable(controller.status()));
        std::exit(1);
    }
    return {seconds(elapsed), double(statusKiB("VmHWM") - residentBefore) / 1024.0,
            stalls.longestStallMs()};
}

// fixISO on this thread with a report that does nothing: the conversion alone.
double runInProcess(const std::string &input, const std::string &output) {
    ::unlink(output.c_str());
    ::sync();
    const auto begin = std::chrono::steady_clock::now();
    const FixISOOutcome outcome = fixISO(
        QString::fromStdString(input), QString::fromStdString(output),
        [](double, const QString &) {}, std::stop_token());
    const auto elapsed = std::chrono::steady_clock::now() - begin;
    if (!std::holds_alternative<FixISOSucceeded>(outcome)) {
        std::fprintf(stderr, "fixISO failed\n");
        std::exit(1);
    }
    return seconds(elapsed);
}

double runDD(const std::string &input, const std::string &output) {
    ::unlink(output.c_str());
    ::sync();
    const std::string in = "if=" + input;
    const std::string out = "of=" + output;
    char *argv[] = {const_cast<char *>("dd"),         const_cast<char *>(in.c_str()),
                    const_cast<char *>(out.c_str()),  const_cast<char *>("bs=1056768"),
                    const_cast<char *>("conv=fsync"), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto begin = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, "dd", &actions, nullptr, argv, environ) != 0)
        fail("dd");
    int status = 0;
    ::waitpid(pid, &status, 0);
    const auto elapsed = std::chrono::steady_clock::now() - begin;
    posix_spawn_file_actions_destroy(&actions);
    ::unlink(output.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "dd failed\n");
        std::exit(1);
    }
    return seconds(elapsed);
}

// Per-round times of a contender and of dd, run alternately on one input after a warm-up.
struct Rounds {
    std::vector<double> ours;
    std::vector<double> dd;

    double ratio() const {
        std::vector<double> ratios;
        for (std::size_t i = 0; i < ours.size(); ++i)
            ratios.push_back(dd[i] / ours[i]);
        return median(ratios);
    }
};

Rounds alternate(int rounds, const std::function<double()> &ours,
                 const std::function<double()> &dd) {
    Rounds times;
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0) {
            times.ours.push_back(ours());
            times.dd.push_back(dd());
        } else {
            times.dd.push_back(dd());
            times.ours.push_back(ours());
        }
    }
    return times;
}

} // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: fixiso_bench WORK_DIR [ROUNDS]\n");
        return 2;
    }
    const std::string dir = argv[1];
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
    const std::string input = dir + "/image.raw";
    const std::string repaired = dir + "/repaired.iso";
    const std::string copied = dir + "/dd.iso";

    QQmlApplicationEngine engine;
    QQuickWindow *window = loadAppWindow(engine);
    if (!window)
        return 1;
    window->setProperty("selection", QStringLiteral("fixISO"));
    auto *controller = window->property("fixController").value<FixISOController *>();

    std::vector<double> growth;
    std::vector<double> stalls;
    const auto repair = [&] {
        const RepairRun run = runController(*controller, input, repaired);
        growth.push_back(run.rssGrowthMiB);
        stalls.push_back(run.longestStallMs);
        ::unlink(repaired.c_str());
        return run.seconds;
    };
    const auto inProcess = [&] {
        const double elapsed = runInProcess(input, repaired);
        ::unlink(repaired.c_str());
        return elapsed;
    };
    const auto dd = [&] { return runDD(input, copied); };

    writeImage(input, fillRandom);
    repair(); // the first run also builds the screen's frames and warms the caches
    dd();
    growth.clear();
    stalls.clear();
    const Rounds random = alternate(rounds, repair, dd);
    const Rounds direct = alternate(rounds, inProcess, dd);
    writeImage(input, fillPatterned);
    const Rounds patterned = alternate(rounds, repair, dd);
    ::unlink(input.c_str());

    printSpread("repair_seconds", random.ours);
    printSpread("dd_seconds", random.dd);
    std::printf("throughput_ratio_vs_dd: %.3f\n", random.ratio());
    std::printf("slowest_round_vs_dd_slowest: %.3f\n", largest(random.ours) / largest(random.dd));
    std::printf("patterned_ratio_vs_dd: %.3f\n", patterned.ratio());
    std::printf("inprocess_ratio_vs_dd: %.3f\n", direct.ratio());
    std::printf("longest_main_thread_stall_ms: %.1f\n", largest(stalls));
    std::printf("peak_rss_growth_mib: %.2f\n", largest(growth));
    return 0;
}
