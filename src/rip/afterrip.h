// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include "rip/ripsettings.h"
#include "rip/writtenfiles.h"

#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <stop_token>

// What the steps after a done rip work on: the job's own copy of its inputs, never the screen's.
struct AfterRipInput {
    // The folder the extractor wrote into, and the rip output files it held before the launch.
    QString folder;
    FolderSnapshot before;
    RipSettings settings;
    // The album the check of the source found.
    std::optional<QString> album;
    // The names of the files the extractor said it finished.
    QSet<QString> finishedFiles = {};
};

// What a step at work has to say, for the progress card ("Writing checksums · 3 of 7"); called
// on the worker, and only when the text changes.
using AfterRipReport = std::function<void(const QString &text)>;

// One step that follows a done rip. The job runs its steps in order on a worker thread; each
// reads what the steps before it put into `written` and adds its own, and ends early when
// `stop` is requested.
class AfterRipStep {
public:
    virtual ~AfterRipStep() = default;
    virtual void run(const AfterRipInput &input, WrittenFiles &written, const std::stop_token &stop,
                     const AfterRipReport &report) = 0;
};

// Counts the rip output files that are new or changed since before the launch.
class CountWrittenStep : public AfterRipStep {
public:
    void run(const AfterRipInput &input, WrittenFiles &written, const std::stop_token &stop,
             const AfterRipReport &report) override;
};

// Names what a failed or stopped rip left behind, after the count: each file with its size,
// and which of them the extractor never finished. Whether a file is whole is not checked.
class NoteLeftBehindStep : public AfterRipStep {
public:
    void run(const AfterRipInput &input, WrittenFiles &written, const std::stop_token &stop,
             const AfterRipReport &report) override;
};

// Reads the headers of every written file and notes the damaged ones and those with another
// channel count than the rip asked for.
class CheckFilesStep : public AfterRipStep {
public:
    void run(const AfterRipInput &input, WrittenFiles &written, const std::stop_token &stop,
             const AfterRipReport &report) override;
};

// Writes the sha256sum manifest of every written file into the output folder, named for the
// disc; a stop leaves none, a failure is noted.
class WriteManifestStep : public AfterRipStep {
public:
    void run(const AfterRipInput &input, WrittenFiles &written, const std::stop_token &stop,
             const AfterRipReport &report) override;
};
