// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "rip/manifest.h"

#include "common/filedescriptor.h"
#include "source/sourcetext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <openssl/evp.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <variant>

namespace {

// Large enough that a read costs little next to hashing it, small enough to stay in cache.
constexpr qsizetype readChunkSize = 1 << 20;
// A file name may hold 255 bytes; ".sha256" takes 7 of them.
constexpr qsizetype discNameBytes = 248;

QString systemErrorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// What went wrong as data, made into text where it is shown.
Wording readError(const QString &path, int error) {
    return {QStringLiteral("Manifest"),
            QStringLiteral(QT_TRANSLATE_NOOP("Manifest", "cannot read %1: %2")),
            {},
            {QFileInfo(path).fileName(), systemErrorText(error)}};
}

struct DigestContextFree {
    void operator()(EVP_MD_CTX *context) const { EVP_MD_CTX_free(context); }
};
using DigestContext = std::unique_ptr<EVP_MD_CTX, DigestContextFree>;

// One file's SHA-256 in lower-case hex, read in chunks with a stop test after each.
struct FileHasher {
    const std::stop_token &stop;
    const std::function<void(const ManifestProgress &)> &progress;
    ManifestProgress &done;
    char *buffer;

    std::variant<QByteArray, ManifestOutcome> hash(const QString &path) const {
        const FileDescriptor fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC));
        if (!fd.isOpen())
            return ManifestOutcome{ManifestOutcome::Kind::failed, {}, readError(path, errno)};
        ::posix_fadvise(fd.get(), 0, 0, POSIX_FADV_SEQUENTIAL);
        const DigestContext context(EVP_MD_CTX_new());
        if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1)
            return ManifestOutcome{ManifestOutcome::Kind::failed, {}, readError(path, ENOMEM)};
        for (;;) {
            if (stop.stop_requested())
                return ManifestOutcome{ManifestOutcome::Kind::stopped, {}, {}};
            const ssize_t got = ::read(fd.get(), buffer, readChunkSize);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                return ManifestOutcome{ManifestOutcome::Kind::failed, {}, readError(path, errno)};
            if (got == 0)
                break;
            EVP_DigestUpdate(context.get(), buffer, std::size_t(got));
            done.bytesDone += got;
            progress(done);
        }
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        EVP_DigestFinal_ex(context.get(), digest, &length);
        return QByteArray(reinterpret_cast<const char *>(digest), int(length)).toHex();
    }
};

// A line as sha256sum writes it: a name holding a backslash, a line feed or a carriage return
// has them escaped and the line starts with a backslash.
QByteArray manifestLine(const QByteArray &hash, const QByteArray &name) {
    QByteArray escaped;
    escaped.reserve(name.size());
    for (const char c : name) {
        if (c == '\\')
            escaped += "\\\\";
        else if (c == '\n')
            escaped += "\\n";
        else if (c == '\r')
            escaped += "\\r";
        else
            escaped += c;
    }
    const QByteArray prefix = escaped.size() == name.size() ? QByteArray() : QByteArray("\\");
    return prefix + hash + "  " + escaped + '\n';
}

bool writeAll(int fd, const QByteArray &bytes) {
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t put = ::write(fd, bytes.constData() + written, bytes.size() - written);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        written += put;
    }
    return true;
}

// Writes `contents` to `target` the way cp does: a temporary file beside it, synced, then
// renamed over it; on any failure, or a stop before the rename, the target stays as it was.
ManifestOutcome writeAtomically(const QString &target, const QByteArray &contents,
                                const std::stop_token &stop) {
    const QFileInfo info(target);
    QByteArray temporary =
        QFile::encodeName(info.absolutePath() + u"/." + info.fileName() + u".XXXXXX");
    const FileDescriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    const auto failed = [&](int error) {
        return ManifestOutcome{
            ManifestOutcome::Kind::failed,
            {},
            Wording(QStringLiteral("Manifest"),
                    QStringLiteral(QT_TRANSLATE_NOOP("Manifest", "cannot write %1: %2")), {},
                    {info.fileName(), systemErrorText(error)})};
    };
    if (!fd.isOpen())
        return failed(errno);
    const auto fail = [&](int error) {
        ::unlink(temporary.constData());
        return failed(error);
    };
    if (!writeAll(fd.get(), contents) || ::fchmod(fd.get(), 0644) != 0 || ::fsync(fd.get()) != 0)
        return fail(errno);
    if (stop.stop_requested()) {
        ::unlink(temporary.constData());
        return {ManifestOutcome::Kind::stopped, {}, {}};
    }
    if (::rename(temporary.constData(), QFile::encodeName(target).constData()) != 0)
        return fail(errno);
    // The rename lasts only once the folder's entry is on the disk too.
    const FileDescriptor folder(
        ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_CLOEXEC));
    if (folder.isOpen())
        ::fsync(folder.get());
    return {ManifestOutcome::Kind::written, target, {}};
}

} // namespace

QString manifestDiscName(const std::optional<QString> &album, const QString &sourceText) {
    QString name = album.value_or(QString()).trimmed();
    if (name.isEmpty()) {
        const SourceText source(sourceText);
        name = source.isFile() ? QFileInfo(source.localPath()).completeBaseName()
                               : source.displayName();
    }
    name.replace(u'/', u'-').replace(QChar(u'\0'), u'-');
    if (name.trimmed().isEmpty())
        name = QStringLiteral("checksums");
    // Cut whole characters until the encoded name fits.
    while (QFile::encodeName(name).size() > discNameBytes)
        name.chop(name.size() >= 2 && name.at(name.size() - 1).isLowSurrogate() ? 2 : 1);
    return name;
}

ManifestOutcome
writeChecksumManifest(const QStringList &files, const QString &folder, const QString &discName,
                      const std::stop_token &stop,
                      const std::function<void(const ManifestProgress &)> &progress) {
    ManifestProgress done{0, files.size(), 0, 0};
    for (const QString &file : files)
        done.bytes += QFileInfo(file).size();
    const auto buffer = std::make_unique_for_overwrite<char[]>(readChunkSize);
    const FileHasher hasher{stop, progress, done, buffer.get()};
    const QDir base(folder);
    QByteArray contents;
    for (const QString &file : files) {
        ++done.file;
        progress(done);
        auto hashed = hasher.hash(file);
        if (auto *outcome = std::get_if<ManifestOutcome>(&hashed))
            return *outcome;
        contents += manifestLine(std::get<QByteArray>(hashed),
                                 QFile::encodeName(base.relativeFilePath(file)));
    }
    return writeAtomically(base.filePath(discName + u".sha256"), contents, stop);
}
