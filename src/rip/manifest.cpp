// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "rip/manifest.h"

#include "common/filedescriptor.h"
#include "common/partfile.h"
#include "rip/filecheck.h"
#include "source/sourcetext.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <openssl/evp.h>

#include <cctype>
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
// Room for ".sha256" and for the names other programs add (a ".bak", a copy's number).
constexpr qsizetype discNameBytes = 200;
// An older manifest larger than this is no manifest of ours; its lines are not kept.
constexpr qint64 olderManifestLimit = 64 * 1024 * 1024;

QString systemErrorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString fileNameOf(const QByteArray &path) {
    return shownPath(path.mid(path.lastIndexOf('/') + 1));
}

// What went wrong as data, made into text where it is shown.
Wording readError(const QByteArray &path, const Wording &reason) {
    return {QStringLiteral("Manifest"),
            QStringLiteral(QT_TRANSLATE_NOOP("Manifest", "cannot read %1: %2")),
            {},
            {fileNameOf(path), QVariant::fromValue(reason)}};
}

ManifestOutcome failure(const Wording &error) {
    return {ManifestOutcome::Kind::failed, {}, error};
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

    std::variant<QByteArray, ManifestOutcome> hash(const WrittenPath &file) const {
        auto opened = openWrittenFile(file.path, file.stamp);
        if (const auto *reason = std::get_if<Wording>(&opened))
            return failure(readError(file.path, *reason));
        const int fd = std::get<OpenedFile>(opened).fd.get();
        // The file's end as it is now: a file that keeps growing cannot keep the hashing going.
        const qint64 size = std::get<OpenedFile>(opened).size;
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
        const DigestContext context(EVP_MD_CTX_new());
        if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1)
            return failure(readError(file.path, systemErrorText(ENOMEM)));
        qint64 read = 0;
        while (read < size) {
            if (stop.stop_requested())
                return ManifestOutcome{ManifestOutcome::Kind::stopped, {}, {}};
            const ssize_t got = ::read(fd, buffer, std::size_t(qMin(readChunkSize, size - read)));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                return failure(readError(file.path, systemErrorText(errno)));
            if (got == 0)
                break;
            EVP_DigestUpdate(context.get(), buffer, std::size_t(got));
            read += got;
            done.bytesDone += got;
            progress(done);
        }
        // A checksum of a file that is not the one the walk saw would not verify.
        struct stat status {};
        if (size > file.stamp.size || (::fstat(fd, &status) == 0 && status.st_size > size))
            return failure(readError(file.path, grewReason()));
        if (size < file.stamp.size || read < size)
            return failure(readError(file.path, changedReason()));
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

// The name of a line sha256sum wrote or reads (text or binary mode), unescaped; nothing when
// the line is not one.
std::optional<QByteArray> lineName(QByteArrayView line) {
    const bool escaped = line.startsWith('\\');
    if (escaped)
        line = line.sliced(1);
    constexpr qsizetype hexDigits = 64;
    if (line.size() <= hexDigits + 2 || line[hexDigits] != ' ' ||
        (line[hexDigits + 1] != ' ' && line[hexDigits + 1] != '*'))
        return std::nullopt;
    for (const char c : line.first(hexDigits)) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    }
    const QByteArrayView name = line.sliced(hexDigits + 2);
    if (!escaped)
        return name.toByteArray();
    QByteArray plain;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name[i] != '\\') {
            plain += name[i];
            continue;
        }
        if (++i == name.size())
            return std::nullopt;
        plain += name[i] == 'n' ? '\n' : name[i] == 'r' ? '\r' : name[i];
    }
    return plain;
}

// The lines of the manifest at `path` (another disc's) that name files still in `folder` and
// not among `replaced`.
QByteArray keptLines(const QByteArray &path, const QByteArray &folder,
                     const QSet<QByteArray> &replaced) {
    auto opened = openWrittenFile(path);
    const auto *file = std::get_if<OpenedFile>(&opened);
    if (!file || file->size > olderManifestLimit)
        return {};
    QByteArray contents(file->size, Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < contents.size()) {
        const ssize_t got = ::pread(file->fd.get(), contents.data() + filled,
                                    std::size_t(contents.size() - filled), off_t(filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        filled += got;
    }
    contents.truncate(filled);
    QByteArray kept;
    for (const QByteArrayView line : contents.split('\n')) {
        const std::optional<QByteArray> name = lineName(line);
        struct stat status {};
        if (name && !replaced.contains(*name) &&
            ::stat(QByteArray(folder + *name).constData(), &status) == 0 && S_ISREG(status.st_mode))
            kept += line.toByteArray() + '\n';
    }
    return kept;
}

// Writes `contents` to `target` the way cp does; on any failure, or a stop before the rename,
// the target stays as it was.
ManifestOutcome writeAtomically(const QByteArray &target, const QByteArray &contents,
                                const std::stop_token &stop) {
    const auto failed = [&](int error) {
        return failure(Wording(QStringLiteral("Manifest"),
                               QStringLiteral(QT_TRANSLATE_NOOP("Manifest", "cannot write %1: %2")),
                               {}, {fileNameOf(target), systemErrorText(error)}));
    };
    PartFile file(folderOf(target), 0644);
    if (!file.isOpen())
        return failed(file.openError());
    if (!writeAll(file.get(), contents.constData(), std::size_t(contents.size())) ||
        ::fchmod(file.get(), 0644) != 0)
        return failed(errno);
    if (stop.stop_requested())
        return {ManifestOutcome::Kind::stopped, {}, {}};
    if (const int error = file.commit(target))
        return failed(error);
    return {ManifestOutcome::Kind::written, QFile::decodeName(target), {}};
}

// A name every common file system takes: FAT and exFAT refuse these characters, and a dot or
// space at the end.
QString portableName(QString name) {
    static const QString refused = QStringLiteral("/:*?\"<>|\\");
    for (QChar &c : name) {
        if (refused.contains(c) || c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = u'-';
    }
    const auto trimEnd = [&name] {
        while (name.endsWith(u'.') || name.endsWith(u' '))
            name.chop(1);
    };
    trimEnd();
    // Cut whole characters until the encoded name fits.
    while (name.toUtf8().size() > discNameBytes)
        name.chop(name.size() >= 2 && name.at(name.size() - 1).isLowSurrogate() ? 2 : 1);
    trimEnd();
    return name;
}

} // namespace

QString manifestDiscName(const std::optional<QString> &album, const QString &sourceText) {
    QString name = album.value_or(QString()).trimmed();
    if (name.isEmpty()) {
        const SourceText source(sourceText);
        name = source.isFile() ? QFileInfo(source.localPath()).completeBaseName()
                               : source.displayName();
    }
    name = portableName(name);
    if (name.trimmed().isEmpty())
        name = QStringLiteral("checksums");
    return name;
}

ManifestOutcome
writeChecksumManifest(const QList<WrittenPath> &files, const QString &folder,
                      const QString &discName, const std::stop_token &stop,
                      const std::function<void(const ManifestProgress &)> &progress) {
    ManifestProgress done{0, files.size(), 0, 0};
    for (const WrittenPath &file : files)
        done.bytes += file.stamp.size;
    QByteArray base = QFile::encodeName(folder);
    if (!base.endsWith('/'))
        base += '/';
    const auto relative = [&base](const QByteArray &path) {
        return path.startsWith(base) ? path.mid(base.size()) : path;
    };
    const auto buffer = std::make_unique_for_overwrite<char[]>(readChunkSize);
    const FileHasher hasher{stop, progress, done, buffer.get()};
    QByteArray contents;
    QSet<QByteArray> names;
    for (const WrittenPath &file : files) {
        ++done.file;
        progress(done);
        auto hashed = hasher.hash(file);
        if (auto *outcome = std::get_if<ManifestOutcome>(&hashed))
            return *outcome;
        names.insert(relative(file.path));
        contents += manifestLine(std::get<QByteArray>(hashed), relative(file.path));
    }
    const QByteArray target = base + QFile::encodeName(discName) + ".sha256";
    return writeAtomically(target, keptLines(target, base, names) + contents, stop);
}
