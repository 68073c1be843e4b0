// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "common/extractorlocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString extractorName = QStringLiteral("sacd_extract");

QString resourceDirectory() {
    const QString fromEnvironment = qEnvironmentVariable("TOLVANE_RESOURCE_DIR");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    if (QCoreApplication::instance()) {
        const QString besideExecutable = QCoreApplication::applicationDirPath();
        if (QFileInfo::exists(QDir(besideExecutable).filePath(extractorName)))
            return besideExecutable;
    }
    return QStringLiteral(TOLVANE_LIBEXEC_DIR);
}

} // namespace

QString locateExtractor() {
    const QFileInfo extractor(QDir(resourceDirectory()).filePath(extractorName));
    if (!extractor.exists() || extractor.isDir())
        return {};
    return extractor.absoluteFilePath();
}

void makeExecutable(const QString &path) {
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                    QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                    QFileDevice::ExeOther);
}
