// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "isofix/fixiso.h"

#include "common/filedescriptor.h"
#include "common/partfile.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FixISOFailed systemError(int code) {
    return {QStringLiteral("posix"), code, QString::fromLocal8Bit(std::strerror(code))};
}

FixISOFailed inputEmpty() {
    return {QStringLiteral("fixiso"), inputEmptyCode,
            QCoreApplication::translate("FixISO", "Input is empty")};
}

FixISOFailed outputNotRegular() {
    return {QStringLiteral("fixiso"), outputNotRegularCode,
            QCoreApplication::translate("FixISO", "Output exists and is not a regular file")};
}

FixISOFailed outputIsInput() {
    return {QStringLiteral("fixiso"), outputIsInputCode,
            QCoreApplication::translate("FixISO", "Output must differ from input")};
}

FixISOFailed inputChanged() {
    return {QStringLiteral("fixiso"), inputChangedCode,
            QCoreApplication::translate("FixISO", "Input changed while it was read")};
}

FixISOFailed alreadyStandard() {
    return {QStringLiteral("fixiso"), alreadyStandardCode,
            QCoreApplication::translate(
                "FixISO", "Input is already a standard ISO image with 2048-byte sectors")};
}

double mebibytes(std::uint64_t bytes) {
    return double(bytes) / (1024.0 * 1024.0);
}

QString progressText(std::uint64_t consumed, std::uint64_t size) {
    return QString::asprintf("%.1f / %.1f MiB", mebibytes(consumed), mebibytes(size));
}

// Fills `buffer` unless the file ends first, so a short count always means end of file.
ssize_t readChunk(int fd, char *buffer, std::size_t capacity) {
    std::size_t filled = 0;
    while (filled < capacity) {
        const ssize_t got = ::read(fd, buffer + filled, capacity - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        filled += std::size_t(got);
    }
    return ssize_t(filled);
}

// Pushes the output to the disk in windows while the conversion goes on: each full window
// starts its writeback, then the window before it is waited for and dropped from the page
// cache. The disk stays busy, the final fsync finds at most two windows left, and the image
// never holds more than that in memory (fresh page-cache pages for a whole image cost more
// than the copy itself and make the run erratic). Only hints: a failure shows at the fsync.
class Writeback {
public:
    // Enough in flight to keep a disk streaming; small enough that waiting for a window on slow
    // media does not hold up a cancel for long.
    static constexpr std::uint64_t writebackWindow = 16 * 1024 * 1024;

    explicit Writeback(int fd)
        : m_fd(fd) {}

    // Called after every write with the length of the output so far.
    void advance(std::uint64_t written) {
        if (written - m_started < writebackWindow)
            return;
        ::sync_file_range(m_fd, off_t(m_started), off_t(written - m_started),
                          SYNC_FILE_RANGE_WRITE);
        if (m_settled < m_started) {
            const auto offset = off_t(m_settled);
            const auto length = off_t(m_started - m_settled);
            ::sync_file_range(m_fd, offset, length,
                              SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE |
                                  SYNC_FILE_RANGE_WAIT_AFTER);
            ::posix_fadvise(m_fd, offset, length, POSIX_FADV_DONTNEED);
        }
        m_settled = m_started;
        m_started = written;
    }

private:
    int m_fd;
    std::uint64_t m_started = 0; // writeback was started up to here
    std::uint64_t m_settled = 0; // on the disk and out of the page cache up to here
};

// Whether a finished image may take the place of what is at `path`: nothing, a regular file,
// or a link (to a regular file, or dangling). A directory, a device node, a FIFO, a socket, or a
// link to one, is left alone.
std::optional<FixISOFailed> refuseOutput(const char *path) {
    struct stat entry;
    if (::lstat(path, &entry) != 0)
        return errno == ENOENT ? std::nullopt : std::optional(systemError(errno));
    struct stat target;
    const bool targetExists = ::stat(path, &target) == 0;
    const bool replaceable = (S_ISREG(entry.st_mode) || S_ISLNK(entry.st_mode)) &&
                             (!targetExists || S_ISREG(target.st_mode));
    if (!replaceable)
        return outputNotRegular();
    return std::nullopt;
}

// A replaced image keeps the permissions it had, as an overwrite by cp keeps them.
void keepModeOf(const QByteArray &output, int fd) {
    struct stat existing;
    if (::stat(output.constData(), &existing) == 0 && S_ISREG(existing.st_mode))
        ::fchmod(fd, existing.st_mode & 07777);
}

// The bytes an open input holds: a block device's from the device, a file's from its size.
std::optional<std::uint64_t> inputSize(int fd, const struct stat &status) {
    if (!S_ISBLK(status.st_mode))
        return std::uint64_t(status.st_size);
    std::uint64_t size = 0;
    if (::ioctl(fd, BLKGETSIZE64, &size) != 0)
        return std::nullopt;
    return size;
}

// The output is only written once the open input is known to be readable data that the output
// path does not name: a folder as input, or the input under a second name, would otherwise
// cost the file at the output path, or the input itself.
std::optional<FixISOFailed> refuseToReplace(int in, const char *outputPath) {
    struct stat opened;
    if (::fstat(in, &opened) != 0)
        return systemError(errno);
    if (S_ISDIR(opened.st_mode))
        return systemError(EISDIR);
    struct stat output;
    if (::stat(outputPath, &output) == 0 && output.st_dev == opened.st_dev &&
        output.st_ino == opened.st_ino)
        return outputIsInput();
    return std::nullopt;
}

// Whether `signature` stands at `offset` of the open input.
bool holdsAt(int fd, std::uint64_t offset, std::string_view signature) {
    char found[16];
    return ::pread(fd, found, signature.size(), off_t(offset)) == ssize_t(signature.size()) &&
           std::string_view(found, signature.size()) == signature;
}

// The ISO 9660 volume descriptor ("CD001" after its type byte, sector 16) or the SACD master
// TOC (sector 510), found where sectors of `sectorSize` bytes put it.
bool hasDiscSignature(int fd, std::uint64_t sectorSize, std::uint64_t dataOffset) {
    return holdsAt(fd, 16 * sectorSize + dataOffset + 1, "CD001") ||
           holdsAt(fd, 510 * sectorSize + dataOffset, "SACDMTOC");
}

// A standard image shows its signatures at the 2048-byte positions and not at the raw ones
// (where a raw image has them); stripping it would shift every sector by 12 bytes.
bool isStandardImage(int fd) {
    return hasDiscSignature(fd, isoSectorSize, 0) &&
           !hasDiscSignature(fd, rawSectorSize, rawSectorHeaderSize);
}

// Header and tail of every sector are dropped; the user data is packed back to back.
void stripSectors(const char *raw, std::uint64_t sectors, char *iso) {
    for (std::uint64_t i = 0; i < sectors; ++i)
        std::memcpy(iso + i * isoSectorSize, raw + i * rawSectorSize + rawSectorHeaderSize,
                    isoSectorSize);
}

FixISOOutcome copyUserData(int in, int out, std::uint64_t size, const FixISOReport &report,
                           const std::stop_token &cancellation) {
    const auto raw = std::make_unique_for_overwrite<char[]>(rawChunkSize);
    const auto iso = std::make_unique_for_overwrite<char[]>(isoChunkSize);
    Writeback writeback(out);
    // Only the whole sectors of the size at the start are read: bytes that grow on later are
    // not part of the image, and fewer bytes mean the input changed.
    const std::uint64_t wanted = size - size % rawSectorSize;
    std::uint64_t consumed = 0;
    std::uint64_t written = 0;
    while (consumed < wanted) {
        const std::size_t request = std::min(rawChunkSize, wanted - consumed);
        const ssize_t got = readChunk(in, raw.get(), request);
        if (got < 0)
            return systemError(errno);
        if (std::size_t(got) < request)
            return inputChanged();
        const std::uint64_t sectors = request / rawSectorSize;
        stripSectors(raw.get(), sectors, iso.get());
        if (!writeAll(out, iso.get(), std::size_t(sectors * isoSectorSize)))
            return systemError(errno);
        written += sectors * isoSectorSize;
        writeback.advance(written);
        consumed += request;
        report(double(consumed) / double(size), progressText(consumed, size));
        if (consumed < wanted && cancellation.stop_requested())
            return FixISOCancelled{};
    }
    return FixISOSucceeded{};
}

// Links and dot segments resolved as far as the path exists; the rest taken as written.
std::filesystem::path canonicalForm(const QString &path) {
    const std::filesystem::path written(QFile::encodeName(path).toStdString());
    std::error_code error;
    const auto absolute = std::filesystem::absolute(written, error);
    const auto canonical = std::filesystem::weakly_canonical(absolute, error);
    return error ? absolute.lexically_normal() : canonical;
}

} // namespace

FixISOOutcome fixISO(const QString &input, const QString &output, const FixISOReport &report,
                     std::stop_token cancellation) {
    const QByteArray inputName = QFile::encodeName(input);
    const QByteArray outputName = QFile::encodeName(output);

    // Without waiting, so a FIFO as input reads as empty instead of holding the run.
    const FileDescriptor in(::open(inputName.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat inputStat;
    if (!in.isOpen() || ::fstat(in.get(), &inputStat) != 0)
        return systemError(errno);
    const std::optional<std::uint64_t> size = inputSize(in.get(), inputStat);
    if (!size)
        return systemError(errno);
    if (*size == 0 ||
        (!S_ISREG(inputStat.st_mode) && !S_ISBLK(inputStat.st_mode) && !S_ISDIR(inputStat.st_mode)))
        return inputEmpty();
    ::fcntl(in.get(), F_SETFL, ::fcntl(in.get(), F_GETFL) & ~O_NONBLOCK);
    if (*size % rawSectorSize != 0)
        report(0.0, QCoreApplication::translate(
                        "FixISO", "Warning: size not multiple of %1; trailing bytes ignored")
                        .arg(rawSectorSize));

    if (const auto refusal = refuseToReplace(in.get(), outputName.constData()))
        return *refusal;
    if (isStandardImage(in.get()))
        return alreadyStandard();
    if (const auto refusal = refuseOutput(outputName.constData()))
        return *refusal;
    // The image is written under a short hidden name beside the output and takes the output's
    // name only once it is whole and on the disk: the output name never holds a partial image,
    // and a repair that ends any other way leaves it as it was. Two repairs into one output each
    // write a file of their own; the last to finish holds the name. Declared after the input,
    // so it is closed (and, unless committed, removed) first.
    PartFile out(folderOf(outputName), 0666);
    if (!out.isOpen())
        return systemError(out.openError());
    keepModeOf(outputName, out.get());
    if (cancellation.stop_requested())
        return FixISOCancelled{};
    const FixISOOutcome outcome = copyUserData(in.get(), out.get(), *size, report, cancellation);
    if (!std::holds_alternative<FixISOSucceeded>(outcome))
        return outcome;
    if (const int error = out.commit(outputName))
        return systemError(error);
    return outcome;
}

bool namesSameFile(const QString &first, const QString &second) {
    struct stat a;
    struct stat b;
    if (::stat(QFile::encodeName(first).constData(), &a) == 0 &&
        ::stat(QFile::encodeName(second).constData(), &b) == 0)
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    return canonicalForm(first) == canonicalForm(second);
}

QString mebibyteText(std::uint64_t bytes) {
    return QString::asprintf("%.1f MiB", mebibytes(bytes));
}
