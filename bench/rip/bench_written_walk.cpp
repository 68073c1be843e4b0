// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

// Walks an output folder of 1,000,000 entries, the walk's bound: 1,000 album folders of 999
// files each, half of them of the kinds a rip writes. Prints how long one walk of the record
// takes (it runs off the GUI thread before a launch and after a done rip) and the memory the
// record holds.
#include "peakmemory.h"
#include "rip/writtenfiles.h"
#include "spread.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int folders = 1000;
constexpr int filesPerFolder = 999;
constexpr int rounds = 3;

bool makeShelf(const QString &root) {
    for (int f = 0; f < folders; ++f) {
        const QString folder = root + QStringLiteral("/Album %1").arg(f);
        if (!QDir().mkpath(folder))
            return false;
        for (int i = 0; i < filesPerFolder; ++i) {
            const QString name = folder + (i % 2 ? QStringLiteral("/%1 - Track.dsf")
                                                 : QStringLiteral("/%1 - Notes.txt"))
                                              .arg(i);
            const int fd =
                ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            if (fd < 0)
                return false;
            ::close(fd);
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir shelf;
    QElapsedTimer clock;
    clock.start();
    if (!shelf.isValid() || !makeShelf(shelf.path())) {
        std::fputs("bench_written_walk: cannot make the folder\n", stderr);
        return 1;
    }
    std::printf("written_walk_setup_s: %.1f\n", clock.elapsed() / 1000.0);
    std::vector<double> walks;
    qsizetype recorded = 0;
    bool complete = false;
    for (int round = 0; round < rounds; ++round) {
        clock.restart();
        const FolderSnapshot snapshot = snapshotRipOutput(shelf.path());
        walks.push_back(clock.nsecsElapsed() / 1e6);
        recorded = snapshot.files.size();
        complete = snapshot.complete;
    }
    std::printf("written_walk_entries: %d\n", folders * (filesPerFolder + 1));
    std::printf("written_walk_recorded_files: %lld\n", qlonglong(recorded));
    std::printf("written_walk_complete: %d\n", complete ? 1 : 0);
    printSpread("written_walk_ms", walks);
    std::printf("written_walk_peak_rss_mib: %.1f\n", peakResidentKiB() / 1024.0);
    return 0;
}
