// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "simulatedextractor.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

// Puts a simulator where the app looks for sacd_extract, or runs it directly for a finished rip.
// The constructors save two environment variables, then place a link or logging wrapper in a
// temporary folder and point TOLVANE_RESOURCE_DIR there. useScript and clearScript change only
// what later launches inherit, and the destructor restores both variables. The environment is
// shared by the whole process, so objects whose lives overlap must end in reverse order.
// ripWithSimulator leaves that environment alone and hands its process a changed copy.
std::optional<QByteArray> environmentValue(const char *name) {
    if (!qEnvironmentVariableIsSet(name))
        return std::nullopt;
    return qgetenv(name);
}

// An empty optional means the variable was not set, so it is removed again; setting it to an empty
// value would leave it set.
void restoreEnvironment(const char *name, const std::optional<QByteArray> &value) {
    if (value)
        qputenv(name, *value);
    else
        qunsetenv(name);
}

QString builtSimulator() {
    const QString named = qEnvironmentVariable("TOLVANE_SIMULATOR");
    if (!named.isEmpty())
        return named;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/sacd_extract_sim");
}

// A short write counts as a failure too, not just a file that cannot be opened.
bool writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

} // namespace

SimulatedExtractor::SimulatedExtractor(Launches launches)
    : SimulatedExtractor(builtSimulator(), launches) {}

SimulatedExtractor::SimulatedExtractor(const QString &simulator, Launches launches)
    : m_previousResourceDir(environmentValue("TOLVANE_RESOURCE_DIR"))
    , m_previousScript(environmentValue("TOLVANE_SIM_SCRIPT")) {
    // The initializers have already saved the old value. Without this, a script from the
    // surrounding environment would play before any useScript.
    qunsetenv("TOLVANE_SIM_SCRIPT");
    // A relative link target would be looked up from the link's own folder, and the wrapper's exec
    // from the app's working folder.
    const QString absolute = QFileInfo(simulator).absoluteFilePath();
    if (!m_dir.isValid() || !QFileInfo(absolute).isExecutable() ||
        !QDir(m_dir.path()).mkpath(QStringLiteral("extractor")))
        return;
    const QString extractor = extractorDir() + QStringLiteral("/sacd_extract");
    if (launches == Launches::Logged) {
        // $$ is the shell's pid, and exec keeps it for the simulator, so a test can signal the
        // logged pid. "$@" passes arguments on unchanged, while $* joins them for the log line.
        m_valid =
            writeFile(extractor, "#!/bin/sh\necho \"$$ $*\" >> '" +
                                     QFile::encodeName(path(QStringLiteral("launches.log"))) +
                                     "'\nexec '" + QFile::encodeName(absolute) + "' \"$@\"\n") &&
            QFile::setPermissions(extractor,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    } else {
        m_valid = QFile::link(absolute, extractor);
    }
    qputenv("TOLVANE_RESOURCE_DIR", QFile::encodeName(extractorDir()));
}

SimulatedExtractor::~SimulatedExtractor() {
    restoreEnvironment("TOLVANE_RESOURCE_DIR", m_previousResourceDir);
    restoreEnvironment("TOLVANE_SIM_SCRIPT", m_previousScript);
}

QString SimulatedExtractor::extractorDir() const {
    return m_dir.path() + QStringLiteral("/extractor");
}

QString SimulatedExtractor::path(const QString &name) const {
    return m_dir.path() + u'/' + name;
}

QString SimulatedExtractor::makeFile(const QString &name, const QByteArray &bytes) const {
    const QString file = path(name);
    return writeFile(file, bytes) ? file : QString();
}

bool SimulatedExtractor::useScript(const QStringList &steps) {
    return useScript(steps.join(u'\n').toUtf8() + '\n');
}

bool SimulatedExtractor::useScript(const QByteArray &text) {
    // A new file each time: a launch still running keeps reading the script it was given.
    const QString script = path(QStringLiteral("script%1.txt").arg(++m_scripts));
    // The variable changes only once the file is written, so a failure leaves the previous script
    // in force.
    if (!writeFile(script, text))
        return false;
    qputenv("TOLVANE_SIM_SCRIPT", QFile::encodeName(script));
    return true;
}

void SimulatedExtractor::clearScript() {
    qunsetenv("TOLVANE_SIM_SCRIPT");
}

// Without a log, as before the first launch or with Launches::Unlogged, the list is empty.
QStringList SimulatedExtractor::launches() const {
    QFile file(path(QStringLiteral("launches.log")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

QStringList ripWithSimulator(const QString &simulator, const QStringList &arguments,
                             const QString &folder, const QStringList &trackTitles,
                             const QByteArrayList &environment) {
    if (!QDir().mkpath(folder))
        return {};
    QByteArray disc = "#tolvane-sim-disc\nTitle: Test Pressing\n";
    for (qsizetype i = 0; i < trackTitles.size(); ++i)
        disc += "Track " + QByteArray::number(i + 1) + ": " + trackTitles[i].toUtf8() + '\n';
    const QString discPath = folder + QStringLiteral("/.disc.txt");
    if (!writeFile(discPath, disc))
        return {};

    // Inherited simulator settings go first and the caller's entries come last, so these can
    // override even the zero TOLVANE_SIM_SECONDS.
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"TOLVANE_SIM_SCRIPT", "TOLVANE_SIM_FILE_BYTES", "TOLVANE_SIM_DAMAGE"})
        variables.remove(QString::fromLatin1(name));
    variables.insert(QStringLiteral("TOLVANE_SIM_SECONDS"), QStringLiteral("0"));
    for (const QByteArray &entry : environment) {
        // Only the first '=' separates: A=b=c sets A to b=c.
        const qsizetype equals = entry.indexOf('=');
        variables.insert(QString::fromUtf8(entry.left(equals)),
                         QString::fromUtf8(entry.mid(equals + 1)));
    }
    QProcess rip;
    rip.setProcessEnvironment(variables);
    rip.start(simulator, arguments + QStringList{QStringLiteral("-o"), folder, QStringLiteral("-i"),
                                                 discPath});
    // A simulator that cannot start or takes over 60 seconds fails here, and a crash shows in the
    // exit status.
    const bool ripped = rip.waitForFinished(60000) && rip.exitStatus() == QProcess::NormalExit &&
                        rip.exitCode() == 0;
    // Removed after failures too, and before the listing below.
    QFile::remove(discPath);
    if (!ripped)
        return {};
    QStringList files;
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files.append(it.next());
    files.sort();
    return files;
}
