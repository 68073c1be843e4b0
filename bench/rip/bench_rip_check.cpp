// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

// The after-rip check and the checksum manifest on a rip of 7 DSF tracks of 300 MB, their audio
// fresh random data: the check of all 7, the manifest against sha256sum on the same files, and
// Qt's own SHA-256 on them too (the figure that picked libcrypto), contenders alternated.
#include "rip/filecheck.h"
#include "rip/manifest.h"
#include "simulatedextractor.h"
#include "spread.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <random>
#include <unistd.h>
#include <vector>

namespace {

constexpr int trackCount = 7;
constexpr qint64 trackBytes = 300'000'000;
// In a DSF file the audio follows a 28-byte DSD chunk, a 52-byte fmt chunk and the 12-byte head of
// the data chunk: 28 + 52 + 12 = 92.
constexpr qint64 dsfAudioStart = 92;
constexpr int rounds = 3;

// Overwrites everything after the headers with random bytes from a fresh seed.
bool fillWithNoise(const QString &path) {
    // Opened without O_TRUNC, so the headers and the file's length survive, and without O_CREAT,
    // so a missing track is a failure.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const qint64 size = QFileInfo(path).size();
    std::mt19937_64 noise(std::random_device{}());
    // 131,072 words of 8 bytes make a 1 MiB block, refilled before each write so that no block is
    // written twice.
    std::vector<std::uint64_t> block(1 << 17);
    bool written = true;
    for (qint64 offset = dsfAudioStart; written && offset < size;) {
        for (std::uint64_t &word : block)
            word = noise();
        // The last block is cut to what is left, so the file never grows. For 300,000,000 bytes,
        // 286 full blocks follow the headers and the last write is 107,172 bytes.
        const auto length = std::size_t(std::min<qint64>(qint64(block.size() * 8), size - offset));
        // A short write counts as a failure and ends the loop.
        written = ::pwrite(fd, block.data(), length, off_t(offset)) == ssize_t(length);
        offset += qint64(length);
    }
    // close comes first in the expression so that the descriptor is released even after a failed
    // write.
    return ::close(fd) == 0 && written;
}

// Times one call of `run` and folds its result into `ok`. The call stands left of && so that it
// still runs after an earlier failure, and a false `ok` can never turn true again.
double secondsOf(const std::function<bool()> &run, bool &ok) {
    QElapsedTimer timer;
    timer.start();
    ok = run() && ok;
    return double(timer.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SIMULATOR\n", argv[0]);
        return 2;
    }
    QTemporaryDir dir;
    QStringList titles;
    for (int i = 1; i <= trackCount; ++i)
        titles.append(QStringLiteral("Movement %1").arg(i));
    const QString folder = dir.filePath(QStringLiteral("rip"));
    const QStringList files =
        ripWithSimulator(QString::fromLocal8Bit(argv[1]), {QStringLiteral("-s")}, folder, titles,
                         {"TOLVANE_SIM_FILE_BYTES=" + QByteArray::number(trackBytes)});
    qint64 bytes = 0;
    for (const QString &file : files) {
        // The noise has to be in place before the snapshot below, because the check is handed the
        // stamps that snapshot records.
        if (!fillWithNoise(file))
            return 2;
        bytes += QFileInfo(file).size();
    }
    // The files as a done rip's walk records them.
    const QList<WrittenPath> written = writtenSince({}, snapshotRipOutput(folder)).paths;
    // With a track missing from either list, the contenders would be timed on different amounts of
    // data.
    if (files.size() != trackCount || written.size() != trackCount)
        return 2;

    bool ok = true;
    // Each vector gains one entry per round, so equal indexes belong to the same round.
    std::vector<double> checkMs, manifestSeconds, sha256sumSeconds, qtSeconds;
    for (int round = 0; round < rounds; ++round) {
        // secondsOf returns seconds, and the factor turns them into milliseconds. all_of stops at
        // the first file that is not sound, which shortens the time but also clears `ok`.
        checkMs.push_back(
            1000 *
            secondsOf(
                [&] {
                    return std::all_of(written.cbegin(), written.cend(), [](const WrittenPath &f) {
                        return checkRipFile(f.path, RipChannels::stereo, f.stamp).kind ==
                               FileVerdict::Kind::sound;
                    });
                },
                ok));
        manifestSeconds.push_back(secondsOf(
            [&] {
                return writeChecksumManifest(written, folder, QStringLiteral("Bench"), {},
                                             [](const ManifestProgress &) {})
                           .kind == ManifestOutcome::Kind::written;
            },
            ok));
        // One process hashes all the files, and its launch is part of the time. The -1 lifts
        // QProcess's default 30-second limit on the wait.
        sha256sumSeconds.push_back(secondsOf(
            [&] {
                QProcess sha256sum;
                sha256sum.setStandardOutputFile(QProcess::nullDevice());
                sha256sum.start(QStringLiteral("sha256sum"), files);
                return sha256sum.waitForFinished(-1) && sha256sum.exitCode() == 0;
            },
            ok));
        qtSeconds.push_back(secondsOf(
            [&] {
                return std::all_of(files.cbegin(), files.cend(), [](const QString &path) {
                    QFile file(path);
                    QCryptographicHash hash(QCryptographicHash::Sha256);
                    return file.open(QIODevice::ReadOnly) && hash.addData(&file);
                });
            },
            ok));
    }
    // Checked before anything is printed, so times cut short by a failure are never reported.
    if (!ok) {
        std::fprintf(stderr, "a contender failed\n");
        return 1;
    }
    std::vector<double> ratio, qtRatio;
    for (int round = 0; round < rounds; ++round) {
        // Times are divided within a round, and above 1 means faster than sha256sum: 6 s against 2
        // s gives 3.
        ratio.push_back(sha256sumSeconds[round] / manifestSeconds[round]);
        qtRatio.push_back(sha256sumSeconds[round] / qtSeconds[round]);
    }
    std::printf("checked_gb: %.2f\n", double(bytes) / 1e9);
    printSpread("check_7_tracks_ms", checkMs);
    printSpread("manifest_seconds", manifestSeconds);
    printSpread("sha256sum_seconds", sha256sumSeconds);
    printSpread("manifest_speed_vs_sha256sum", ratio);
    printSpread("qcryptographichash_speed_vs_sha256sum", qtRatio);
    return 0;
}
