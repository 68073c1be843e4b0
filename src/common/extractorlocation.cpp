// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "common/extractorlocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Finds the extractor and tells the user where it was sought. shippedFolders() and pathFolders()
// turn an ExtractorSearch into folder lists, and findExtractor() and extractorPlacesLooked() both
// walk these, so the report matches the lookup. A shipped copy wins over one on PATH, and the
// shipped flag later decides whether makeExecutable() may change the file.
const QString extractorName = QStringLiteral("sacd_extract");

// Works on the text alone: /opt/app/bin gives /opt/app/libexec/tolvane.
QString libexecBeside(const QString &executableDir) {
    return QDir::cleanPath(executableDir + QStringLiteral("/../libexec/tolvane"));
}

// The folders Tolvane ships its copy in, in lookup order.
QStringList shippedFolders(const ExtractorSearch &search) {
    if (!search.resourceDir.isEmpty())
        return {search.resourceDir};
    // QDir takes an empty folder name as the current directory, which must not be searched.
    if (search.executableDir.isEmpty())
        return {};
    return {search.executableDir, libexecBeside(search.executableDir)};
}

QStringList pathFolders(const ExtractorSearch &search) {
    if (!search.resourceDir.isEmpty())
        return {};
    // Empty entries are dropped, so "/usr/bin::/bin" gives two folders.
    return search.pathVariable.split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

// A shipped copy need not be executable yet: the launch makes it so.
QString shippedCopyIn(const QString &folder) {
    const QFileInfo candidate(QDir(folder).filePath(extractorName));
    return candidate.exists() && !candidate.isDir() ? candidate.absoluteFilePath() : QString();
}

} // namespace

ExtractorSearch ExtractorSearch::forThisProcess() {
    // applicationDirPath() needs an application object; without one, the places beside the
    // executable are left out.
    return {qEnvironmentVariable("TOLVANE_RESOURCE_DIR"),
            QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString(),
            qEnvironmentVariable("PATH")};
}

ExtractorLookup findExtractor(const ExtractorSearch &search) {
    for (const QString &folder : shippedFolders(search)) {
        const QString copy = shippedCopyIn(folder);
        if (!copy.isEmpty())
            return {copy, true};
    }
    const QStringList onPath = pathFolders(search);
    // Given an empty list, findExecutable() would search the environment's PATH by itself, even
    // when a resource folder is set.
    if (onPath.isEmpty())
        return {};
    return {QStandardPaths::findExecutable(extractorName, onPath), false};
}

QString locateExtractor() {
    return findExtractor(ExtractorSearch::forThisProcess()).path;
}

void makeExecutable(const QString &path) {
    // The lookup is repeated to learn whether the path is the shipped copy; the texts must match
    // exactly.
    const ExtractorLookup lookup = findExtractor(ExtractorSearch::forThisProcess());
    if (!lookup.shipped || lookup.path != path)
        return;
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                    QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                    QFileDevice::ExeOther);
}

QStringList extractorPlacesLooked(const ExtractorSearch &search) {
    QStringList places;
    for (const QString &folder : shippedFolders(search))
        places << QDir(folder).filePath(extractorName);
    const QStringList onPath = pathFolders(search);
    // Tested before the empty list, since pathFolders() is empty in this case too and the message
    // would wrongly blame PATH.
    if (!search.resourceDir.isEmpty())
        places << QCoreApplication::translate("ExtractorLocation",
                                              "(only there, as TOLVANE_RESOURCE_DIR is set)");
    else if (onPath.isEmpty())
        places << QCoreApplication::translate("ExtractorLocation",
                                              "the folders on PATH (PATH is empty)");
    else
        places << QCoreApplication::translate("ExtractorLocation", "the folders on PATH: %1")
                      .arg(onPath.join(QLatin1Char(':')));
    return places;
}

QString extractorAdvice() {
    return QCoreApplication::translate(
        "ExtractorLocation",
        "Install sacd_extract into a folder on PATH, such as /usr/local/bin or "
        "~/.local/bin, or set TOLVANE_RESOURCE_DIR to the folder that holds it.");
}

QStringList extractorSearchReport(const ExtractorSearch &search) {
    QStringList lines{
        QCoreApplication::translate("ExtractorLocation", "Tolvane looked for sacd_extract in:")};
    for (const QString &place : extractorPlacesLooked(search))
        lines << QStringLiteral("  ") + place;
    lines << extractorAdvice();
    return lines;
}
