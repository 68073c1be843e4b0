// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "simulatedextractor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

std::optional<QByteArray> environmentValue(const char *name) {
    if (!qEnvironmentVariableIsSet(name))
        return std::nullopt;
    return qgetenv(name);
}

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
    qunsetenv("TOLVANE_SIM_SCRIPT");
    const QString absolute = QFileInfo(simulator).absoluteFilePath();
    if (!m_dir.isValid() || !QFileInfo(absolute).isExecutable() ||
        !QDir(m_dir.path()).mkpath(QStringLiteral("extractor")))
        return;
    const QString extractor = extractorDir() + QStringLiteral("/sacd_extract");
    if (launches == Launches::Logged) {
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
    if (!writeFile(script, text))
        return false;
    qputenv("TOLVANE_SIM_SCRIPT", QFile::encodeName(script));
    return true;
}

void SimulatedExtractor::clearScript() {
    qunsetenv("TOLVANE_SIM_SCRIPT");
}

QStringList SimulatedExtractor::launches() const {
    QFile file(path(QStringLiteral("launches.log")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}
