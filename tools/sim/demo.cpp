// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "demo.h"

#include "audiofiles.h"
#include "disc.h"
#include "network.h"
#include "posixio.h"

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sim {

namespace {

constexpr int playerConnectTimeoutMs = 3000;
constexpr std::size_t discDescriptionLimit = 64 * 1024;
constexpr double defaultRipSeconds = 4.0;
constexpr double longestRipSeconds = 3600.0;
constexpr int progressLinesPerFile = 5;
constexpr int stoppedStatus = 2; // what the extractor reports after an interrupt

std::optional<Disc> failWith(const std::string &message) {
    complain("sacd_extract: " + message);
    return std::nullopt;
}

std::optional<Disc> openDisc(const std::string &source) {
    if (source.empty())
        return failWith("no input given");
    struct stat info {};
    if (stat(source.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            return failWith(source + " is a directory, not a disc image");
        if (S_ISREG(info.st_mode) && std::size_t(info.st_size) <= discDescriptionLimit) {
            const std::optional<std::string> text = readFile(source, discDescriptionLimit);
            if (const std::optional<Disc> described = parseDiscDescription(text.value_or("")))
                return described;
        }
        return inventDisc(titleFromPath(source));
    }
    if (const std::optional<PlayerAddress> address = parsePlayerAddress(source)) {
        if (!canConnect(*address, playerConnectTimeoutMs))
            return failWith("cannot connect to " + source);
        return inventDisc("Disc at " + source);
    }
    return failWith("cannot open " + source + ": no such file");
}

void writeLines(const std::vector<std::string> &lines) {
    std::string text;
    for (const std::string &line : lines)
        text.append(line).push_back('\n');
    writeAll(STDOUT_FILENO, text);
}

// Track numbers (1-based) named by a selection such as "1,3 5", or all of them when empty.
std::optional<std::vector<std::size_t>> selectTracks(const std::string &selection,
                                                     std::size_t trackCount) {
    std::vector<std::size_t> tracks;
    if (selection.find_first_not_of(" \t,") == std::string::npos) {
        for (std::size_t track = 1; track <= trackCount; ++track)
            tracks.push_back(track);
        return tracks;
    }
    const char *cursor = selection.c_str();
    while (*cursor) {
        if (*cursor == ',' || *cursor == ' ' || *cursor == '\t') {
            ++cursor;
            continue;
        }
        char *end = nullptr;
        errno = 0;
        const unsigned long track = std::strtoul(cursor, &end, 10);
        if (end == cursor || errno != 0 || track < 1 || track > trackCount ||
            (*end && *end != ',' && *end != ' ' && *end != '\t'))
            return std::nullopt;
        tracks.push_back(track);
        cursor = end;
    }
    return tracks;
}

std::optional<double> ripSeconds() {
    const char *text = std::getenv("TOLVANE_SIM_SECONDS");
    if (!text || !*text)
        return defaultRipSeconds;
    char *end = nullptr;
    const double seconds = std::strtod(text, &end);
    if (*end || !std::isfinite(seconds) || seconds < 0 || seconds > longestRipSeconds)
        return std::nullopt;
    return seconds;
}

bool makeDirectories(const std::string &path) {
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string prefix = path.substr(0, slash);
        if (mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            break;
    }
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// TOLVANE_SIM_FILE_BYTES: about the size each file is given, its audio left a hole costing
// no disk space, for pictures of real-looking rips; unset, each track holds a second of silence.
std::optional<std::uint64_t> pictureFileBytes() {
    const char *text = std::getenv("TOLVANE_SIM_FILE_BYTES");
    if (!text || !*text)
        return std::nullopt;
    char *end = nullptr;
    const long long bytes = std::strtoll(text, &end, 10);
    if (*end || bytes <= 0)
        return std::nullopt;
    return std::uint64_t(bytes);
}

// TOLVANE_SIM_DAMAGE: the number, from 1, of the announced file whose end the rip cuts off;
// 0 or unset cuts none. Nothing when it is no such number.
std::optional<std::size_t> damagedFileNumber() {
    const char *text = std::getenv("TOLVANE_SIM_DAMAGE");
    if (!text || !*text)
        return 0;
    char *end = nullptr;
    errno = 0;
    const unsigned long number = std::strtoul(text, &end, 10);
    if (*end || errno != 0 || *text == '-')
        return std::nullopt;
    return std::size_t(number);
}

// What a rip writes: the files announced in progress lines, in the album's folder unless the
// rip is an image alone, and an image written at the top beside that folder.
struct RipPlan {
    std::vector<std::string> announcedFiles;
    // Empty when the announced files go straight into the output folder.
    std::string trackFolder;
    std::string imageBesideTracks;
};

RipPlan planRip(const Invocation &invocation, const Disc &disc,
                const std::vector<std::size_t> &tracks) {
    const std::string albumFile = fileNameFor(disc.title);
    RipPlan plan;
    if (invocation.isoImage && !invocation.isoWithTracks) {
        plan.announcedFiles.push_back(albumFile + ".iso");
        return plan;
    }
    // Each disc's tracks in a folder of their own, so two discs never write into each other.
    plan.trackFolder = albumFolderFor(disc, invocation.artistInFolder);
    if (invocation.isoWithTracks)
        plan.imageBesideTracks = albumFile + ".iso";
    if (invocation.editMaster) {
        plan.announcedFiles.push_back(albumFile + ".dff");
        return plan;
    }
    const char *extension = invocation.dsdiff ? ".dff" : ".dsf";
    for (const std::size_t track : tracks) {
        char number[24];
        std::snprintf(number, sizeof number, "%02zu - ", track);
        plan.announcedFiles.push_back(number + fileNameFor(disc.trackTitles[track - 1]) +
                                      extension);
    }
    return plan;
}

double secondsSince(const timespec &start) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec - start.tv_sec) + double(now.tv_nsec - start.tv_nsec) / 1e9;
}

volatile sig_atomic_t interrupted = 0;

void noteInterrupt(int) {
    interrupted = 1;
}

// SIGINT stays blocked except while pausing, so it can only land inside a pause and none is
// lost between a test of the flag and the next sleep. Returns the mask to pause with.
sigset_t catchInterrupt() {
    sigset_t interrupt;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    sigset_t pauseMask;
    sigprocmask(SIG_BLOCK, &interrupt, &pauseMask);
    sigdelset(&pauseMask, SIGINT);
    struct sigaction action {};
    action.sa_handler = noteInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    return pauseMask;
}

// Sleeps for seconds unless interrupted first; returns false on an interrupt.
bool pause(double seconds, const sigset_t &pauseMask) {
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    for (double left = seconds; !interrupted; left = seconds - secondsSince(start)) {
        if (left <= 0)
            return true;
        const timespec wait{time_t(left), long((left - std::floor(left)) * 1e9)};
        ppoll(nullptr, 0, &wait, &pauseMask);
    }
    return false;
}

std::string elapsedText(double seconds) {
    const long total = std::lround(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", total / 3600, total / 60 % 60,
                  total % 60);
    return text;
}

// The extractor rewrites its progress in place with CR; an image rip with tracks also reports
// the whole job.
std::string progressText(int fileLine, std::size_t linesDone, std::size_t lineCount,
                         bool withTotal) {
    std::string text =
        "Completed: " + std::to_string(fileLine * 100 / progressLinesPerFile) + "%\r";
    if (withTotal)
        text += "Total: " + std::to_string(linesDone * 100 / lineCount) + "%\r";
    return text;
}

// Everything a rip needs before it prints a line.
struct RipJob {
    RipPlan plan;
    double seconds = 0;
    std::string directory;
    int channels = 2;
    // Samples per channel in each audio file, unless the pictures' size decides.
    std::uint64_t samples = samplesPerSecond;
    std::optional<std::uint64_t> pictureBytes;
    std::size_t damagedFile = 0;
};

constexpr std::uint64_t defaultImageBytes = 1024 * 2048;

// Writes one file of the rip into `folder` (a path under the output folder, or empty), cut
// short when it is the one to damage; complains on failure.
bool writeRipFile(const RipJob &job, const std::string &folder, const std::string &name,
                  bool damage) {
    const std::string path = job.directory + (folder.empty() ? "" : "/" + folder) + "/" + name;
    bool written = false;
    if (name.ends_with(".iso")) {
        written = writeSacdImage(path, job.pictureBytes.value_or(defaultImageBytes));
    } else {
        const FileKind kind = name.ends_with(".dff") ? FileKind::dsdiff : FileKind::dsf;
        const std::uint64_t samples =
            job.pictureBytes ? samplesForSize(kind, job.channels, *job.pictureBytes) : job.samples;
        written = writeAudioFile(path, kind, {job.channels, samples}, job.pictureBytes.has_value());
    }
    if (written && damage)
        written = cutFile(path);
    if (!written)
        complain("sacd_extract: cannot write " + path);
    return written;
}

std::optional<RipJob> prepareRip(const Invocation &invocation, const Disc &disc) {
    const std::optional<std::vector<std::size_t>> tracks =
        selectTracks(invocation.trackSelection, disc.trackTitles.size());
    if (!tracks || tracks->empty()) {
        complain("sacd_extract: no such tracks on the disc: " + invocation.trackSelection);
        return std::nullopt;
    }
    const std::optional<double> seconds = ripSeconds();
    if (!seconds) {
        complain("sacd_extract: TOLVANE_SIM_SECONDS must be a number of seconds from 0 to 3600");
        return std::nullopt;
    }
    const std::optional<std::size_t> damaged = damagedFileNumber();
    if (!damaged) {
        complain("sacd_extract: TOLVANE_SIM_DAMAGE must be the number of a file, from 1");
        return std::nullopt;
    }
    RipJob job{planRip(invocation, disc, *tracks), *seconds,
               invocation.outputDir.empty() ? "." : invocation.outputDir,
               invocation.multichannel ? 6 : 2,
               // An edit master holds every selected track in one file.
               samplesPerSecond * (invocation.editMaster ? tracks->size() : 1), pictureFileBytes(),
               *damaged};
    const std::string trackDirectory =
        job.plan.trackFolder.empty() ? job.directory : job.directory + "/" + job.plan.trackFolder;
    if (!makeDirectories(trackDirectory)) {
        complain("sacd_extract: cannot create the output directory " + trackDirectory);
        return std::nullopt;
    }
    return job;
}

// Announces and writes each file with its progress lines; returns the exit status.
int writeAnnouncedFiles(const RipJob &job, bool withTotal, const sigset_t &pauseMask) {
    const std::vector<std::string> &files = job.plan.announcedFiles;
    const std::size_t lineCount = files.size() * progressLinesPerFile;
    const double pausePerLine = job.seconds / double(lineCount);
    for (std::size_t index = 0; index < files.size(); ++index) {
        if (!writeRipFile(job, job.plan.trackFolder, files[index], index + 1 == job.damagedFile))
            return 1;
        writeAll(STDOUT_FILENO, "Processing [" + files[index] + "] (" + std::to_string(index + 1) +
                                    "/" + std::to_string(files.size()) + ")\n");
        for (int line = 1; line <= progressLinesPerFile; ++line) {
            if (!pause(pausePerLine, pauseMask)) {
                writeAll(STDOUT_FILENO, "\nInterrupted, stopping the rip\n");
                return stoppedStatus;
            }
            const std::size_t linesDone = index * progressLinesPerFile + line;
            writeAll(STDOUT_FILENO, progressText(line, linesDone, lineCount, withTotal));
        }
        writeAll(STDOUT_FILENO, "\n");
    }
    return 0;
}

int rip(const Invocation &invocation, const Disc &disc) {
    const std::optional<RipJob> job = prepareRip(invocation, disc);
    if (!job)
        return 1;
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const sigset_t pauseMask = catchInterrupt();

    std::vector<std::string> opening = bannerLines();
    opening.push_back(invocation.multichannel ? "Area: Multichannel" : "Area: 2 Channel Stereo");
    const std::string &image = job->plan.imageBesideTracks;
    if (!image.empty())
        opening.push_back("Writing the disc image " + image);
    writeLines(opening);
    if (!image.empty() && !writeRipFile(*job, {}, image, false))
        return 1;

    if (const int status = writeAnnouncedFiles(*job, invocation.isoWithTracks, pauseMask))
        return status;
    writeAll(STDOUT_FILENO, "[elapsed: " + elapsedText(secondsSince(start)) + "]\n");
    return 0;
}

} // namespace

int runDemo(const Invocation &invocation) {
    const std::optional<Disc> disc = openDisc(invocation.source);
    if (!disc)
        return 1;
    if (invocation.printOnly) {
        std::vector<std::string> listing = bannerLines();
        listing.insert(listing.end(), disc->listing.begin(), disc->listing.end());
        writeLines(listing);
        return 0;
    }
    return rip(invocation, *disc);
}

} // namespace sim
