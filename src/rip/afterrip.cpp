// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "rip/afterrip.h"

#include "rip/filecheck.h"
#include "rip/manifest.h"

#include <QCoreApplication>

// Builds up one WrittenFiles record: the folder's present snapshot is compared with the one from
// before the launch, and the paths found feed the other steps. The count therefore has to run
// first, and since it assigns the whole record, anything noted earlier would be lost.
void CountWrittenStep::run(const AfterRipInput &input, WrittenFiles &written,
                           const std::stop_token &stop, const AfterRipReport &) {
    written = writtenSince(input.before, snapshotRipOutput(input.folder, stop));
}

void NoteLeftBehindStep::run(const AfterRipInput &input, WrittenFiles &written,
                             const std::stop_token &, const AfterRipReport &) {
    written.leftBehind = leftFiles(written.paths, input.finishedFiles);
}

void CheckFilesStep::run(const AfterRipInput &input, WrittenFiles &written,
                         const std::stop_token &stop, const AfterRipReport &) {
    for (const WrittenPath &file : std::as_const(written.paths)) {
        // A stop between two files keeps the findings so far but leaves `checked` unset, so a
        // partial pass does not count as a full one.
        if (stop.stop_requested())
            return;
        FileVerdict verdict = checkRipFile(file.path, input.settings.channels, file.stamp);
        if (verdict.kind == FileVerdict::Kind::damaged)
            written.damaged.append({shownPath(file.path), std::move(verdict.reason)});
        else if (verdict.kind == FileVerdict::Kind::unexpectedChannels)
            written.unexpectedChannels.append({shownPath(file.path), std::move(verdict.reason)});
    }
    written.checked = true;
}

void WriteManifestStep::run(const AfterRipInput &input, WrittenFiles &written,
                            const std::stop_token &stop, const AfterRipReport &report) {
    if (written.paths.isEmpty())
        return;
    qsizetype reportedFile = 0;
    const ManifestOutcome outcome = writeChecksumManifest(
        written.paths, input.folder, manifestDiscName(input.album, input.settings.inputPath), stop,
        [&](const ManifestProgress &progress) {
            // The exchange yields the file number of the previous call, so progress for files 1,
            // 1, 2 reports twice, not three times.
            if (std::exchange(reportedFile, progress.file) != progress.file)
                report(QCoreApplication::translate("AfterRip", "Writing checksums \u00b7 %1 of %2")
                           .arg(progress.file)
                           .arg(progress.files));
        });
    // Any other outcome, a stop included, leaves manifestError as it was.
    if (outcome.kind == ManifestOutcome::Kind::failed)
        written.manifestError = outcome.error;
}
