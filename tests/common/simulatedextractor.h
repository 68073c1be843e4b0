// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QByteArrayList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

// The extractor simulator in place of sacd_extract for as long as this object lives: a folder
// of its own holds it, TOLVANE_RESOURCE_DIR points the app there, and a script given to
// useScript plays at every launch (TOLVANE_SIM_SCRIPT). The destructor puts both variables
// back as they were, also when a check fails early and leaves the test.
class SimulatedExtractor {
public:
    // How launches are seen: the simulator itself, or a wrapper that first logs each launch
    // ("pid args…") so tests can count and signal the runs.
    enum class Launches { Unlogged, Logged };

    // The simulator named by $TOLVANE_SIMULATOR, else sacd_extract_sim beside the executable.
    explicit SimulatedExtractor(Launches launches = Launches::Unlogged);
    SimulatedExtractor(const QString &simulator, Launches launches = Launches::Unlogged);
    ~SimulatedExtractor();
    SimulatedExtractor(const SimulatedExtractor &) = delete;
    SimulatedExtractor &operator=(const SimulatedExtractor &) = delete;

    // False when the simulator is missing or could not be put in place.
    bool isValid() const { return m_valid; }
    // The folder that holds sacd_extract.
    QString extractorDir() const;
    // A path in a scratch folder beside it, for scripts, discs and output.
    QString path(const QString &name) const;
    // Writes a file of these bytes there; its path, or an empty string when it could not be.
    QString makeFile(const QString &name, const QByteArray &bytes = {}) const;

    // Makes every launch from now on play these script steps, one a line.
    bool useScript(const QStringList &steps);
    bool useScript(const QByteArray &text);
    void clearScript();

    // Each logged launch as "pid args…", oldest first.
    QStringList launches() const;

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
    int m_scripts = 0;
    std::optional<QByteArray> m_previousResourceDir;
    std::optional<QByteArray> m_previousScript;
};

// Runs a demo rip of the simulator at `simulator` to its end, with no pause between progress
// lines: `arguments` choose format, channels and tracks; the disc has `trackTitles`, its album
// is "Test Pressing"; the files go into `folder`. `environment` adds NAME=VALUE entries (such
// as TOLVANE_SIM_DAMAGE=2). The written files, sorted by path; none when the rip failed.
QStringList ripWithSimulator(const QString &simulator, const QStringList &arguments,
                             const QString &folder, const QStringList &trackTitles,
                             const QByteArrayList &environment = {});
