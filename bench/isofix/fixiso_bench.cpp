// fixISO against dd on the same 1 GiB image, alternating which goes first, several rounds.
// Prints the median throughput ratio (ours over dd; both over the same input bytes) and the
// peak resident memory growth of one conversion.
//   fixiso_bench WORK_DIR [ROUNDS]

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "isofix/fixiso.h"

extern char **environ;

namespace {

constexpr std::uint64_t kChunks = 1024; // 1024 × 512 sectors of 2064 bytes ≈ 1 GiB
constexpr double kMebibyte = 1024.0 * 1024.0;

double seconds(std::chrono::steady_clock::duration elapsed) {
    return std::chrono::duration<double>(elapsed).count();
}

void writeImage(const std::string &path) {
    std::vector<std::uint64_t> chunk(kRawChunkSize / sizeof(std::uint64_t));
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        std::perror("input");
        std::exit(1);
    }
    for (std::uint64_t i = 0; i < kChunks; ++i) {
        for (auto &word : chunk) {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            word = state;
        }
        if (::write(fd, chunk.data(), kRawChunkSize) != ssize_t(kRawChunkSize)) {
            std::perror("input");
            std::exit(1);
        }
    }
    ::fsync(fd);
    ::close(fd);
}

// Resident figures of this process in KiB, from /proc/self/status.
long statusKiB(const std::string &field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0)
            return std::stol(line.substr(field.size() + 1));
    return 0;
}

struct OurRun {
    double seconds;
    double rssGrowthMiB;
};

OurRun runFixISO(const std::string &input, const std::string &output) {
    ::unlink(output.c_str());
    ::sync();
    std::ofstream("/proc/self/clear_refs") << "5"; // restarts the peak resident figure
    const long residentBefore = statusKiB("VmRSS");
    const auto begin = std::chrono::steady_clock::now();
    const FixISOOutcome outcome = fixISO(
        QString::fromStdString(input), QString::fromStdString(output),
        [](double, const QString &) {}, std::stop_token());
    const auto elapsed = std::chrono::steady_clock::now() - begin;
    if (!std::holds_alternative<FixISOSucceeded>(outcome)) {
        std::fprintf(stderr, "fixISO failed\n");
        std::exit(1);
    }
    return {seconds(elapsed), double(statusKiB("VmHWM") - residentBefore) / 1024.0};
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
    if (posix_spawnp(&pid, "dd", &actions, nullptr, argv, environ) != 0) {
        std::perror("dd");
        std::exit(1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    const auto elapsed = std::chrono::steady_clock::now() - begin;
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "dd failed\n");
        std::exit(1);
    }
    return seconds(elapsed);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: fixiso_bench WORK_DIR [ROUNDS]\n");
        return 2;
    }
    const std::string dir = argv[1];
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const std::string input = dir + "/image.raw";
    const std::string ours = dir + "/fixiso.iso";
    const std::string theirs = dir + "/dd.iso";
    writeImage(input);
    runFixISO(input, ours); // warms the page cache for both contenders

    std::vector<double> ratios;
    std::vector<double> ourRates;
    std::vector<double> ddRates;
    double growth = 0;
    const double inputMiB = double(kChunks * kRawChunkSize) / kMebibyte;
    for (int round = 0; round < rounds; ++round) {
        OurRun our;
        double dd = 0;
        if (round % 2 == 0) {
            our = runFixISO(input, ours);
            dd = runDD(input, theirs);
        } else {
            dd = runDD(input, theirs);
            our = runFixISO(input, ours);
        }
        ratios.push_back(dd / our.seconds);
        ourRates.push_back(inputMiB / our.seconds);
        ddRates.push_back(inputMiB / dd);
        growth = std::max(growth, our.rssGrowthMiB);
        ::unlink(ours.c_str());
        ::unlink(theirs.c_str());
    }
    std::printf("fixiso_mib_per_s: %.0f\n", median(ourRates));
    std::printf("dd_mib_per_s: %.0f\n", median(ddRates));
    std::printf("throughput_ratio_vs_dd: %.3f\n", median(ratios));
    std::printf("peak_rss_growth_mib: %.2f\n", growth);
    return 0;
}
