// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "app/filehandover.h"

#include "common/setifchanged.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

namespace {

bool isUtf8(QByteArrayView bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(bytes);
    Q_UNUSED(decoded);
    return !decoder.hasError();
}

// Why `url` cannot be opened; empty when it can.
QString refusalReason(const QUrl &url) {
    if (!url.isLocalFile())
        return FileHandOver::tr("not a local file");
    // Paths are text here; a name whose bytes are not UTF-8 would be a different file.
    if (!isUtf8(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1())))
        return FileHandOver::tr("name is not valid UTF-8");
    const QFileInfo info(url.toLocalFile());
    if (!info.exists())
        return FileHandOver::tr("not found");
    if (!info.isFile() && !info.isDir())
        return FileHandOver::tr("not a file or folder");
    return {};
}

// How the refusal names a URL: a local file by its name, anything else as written.
QString shownName(const QUrl &url) {
    if (!url.isLocalFile())
        return url.toDisplayString();
    const QString name = QFileInfo(url.toLocalFile()).fileName();
    return name.isEmpty() ? url.toLocalFile() : name;
}

} // namespace

QUrl commandLineUrl(const QByteArray &argument, const QByteArray &currentFolder) {
    if (isUtf8(argument))
        return QUrl::fromUserInput(QString::fromUtf8(argument), QString::fromUtf8(currentFolder),
                                   QUrl::AssumeLocalFile);
    const QByteArray path = argument.startsWith('/') ? argument : currentFolder + '/' + argument;
    return QUrl::fromEncoded("file://" + path.toPercentEncoding("/"));
}

QStringList FileHandOver::take(const QList<QUrl> &urls) {
    QStringList paths;
    QStringList refused;
    for (const QUrl &url : urls) {
        const QString reason = refusalReason(url);
        if (reason.isEmpty())
            paths.append(url.toLocalFile());
        else
            refused.append(shownName(url) + QStringLiteral(" (") + reason + QLatin1Char(')'));
    }
    setRefusal(refused.isEmpty()
                   ? QString()
                   : tr("%n file(s) could not be opened: %1", nullptr, int(refused.size()))
                         .arg(refused.join(QStringLiteral(", "))));
    return paths;
}

void FileHandOver::dismiss() {
    setRefusal({});
}

void FileHandOver::setRefusal(const QString &refusal) {
    if (assignIfChanged(m_refusal, refusal))
        emit refusalChanged();
}
