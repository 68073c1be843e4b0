// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "rip/filecheck.h"

#include "common/filedescriptor.h"
#include "common/sizetext.h"

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <variant>

namespace {

// The context of the check's texts.
struct FileCheck {
    Q_DECLARE_TR_FUNCTIONS(FileCheck)
};

// A reason as data, made into text where it is shown.
Wording checkText(const char *source, QVariantList args = {}, std::optional<int> count = {}) {
    // The source text is stored untranslated beside its context name, which has to be the same
    // "FileCheck" that the QT_TRANSLATE_NOOP marks give, or the later lookup finds no translation.
    // The count travels apart from the arguments because it picks the plural form for %n.
    return {QStringLiteral("FileCheck"), QString::fromUtf8(source), count, std::move(args)};
}

FileVerdict damaged(const Wording &reason) {
    return {FileVerdict::Kind::damaged, reason};
}

// Both sizes as the screen shows them; in bytes when the rounded sizes would read the same.
FileVerdict sizeMismatch(qint64 promised, qint64 held) {
    QString promisedText = decimalSizeText(promised);
    QString heldText = decimalSizeText(held);
    if (promisedText == heldText) {
        promisedText = FileCheck::tr("%1 bytes").arg(QLocale().toString(promised));
        heldText = FileCheck::tr("%1 bytes").arg(QLocale().toString(held));
    }
    // The sizes go in as finished text, while the sentence around them stays data until it is
    // shown.
    return damaged(
        checkText(QT_TRANSLATE_NOOP("FileCheck", "header promises %1, the file holds %2"),
                  {promisedText, heldText}));
}

FileVerdict channelVerdict(int count, RipChannels chosen) {
    // Multichannel accepts 5 as well as 6 channels; stereo accepts exactly 2. A mono file is
    // therefore unexpected under either choice.
    const bool expected = chosen == RipChannels::stereo ? count == 2 : (count == 5 || count == 6);
    if (expected)
        return {};
    return {
        FileVerdict::Kind::unexpectedChannels,
        checkText(
            chosen == RipChannels::stereo
                ? QT_TRANSLATE_N_NOOP("FileCheck", "%n channel(s) where stereo was chosen")
                : QT_TRANSLATE_N_NOOP("FileCheck", "%n channel(s) where multichannel was chosen"),
            {}, count)};
}

// An open file read at offsets, never further than its headers.
class HeaderReader {
public:
    // The descriptor is borrowed, not owned: whoever builds the reader must keep the file open
    // while it is in use. The size is fixed here, so bytes appended later stay out of reach.
    HeaderReader(int fd, qint64 size)
        : m_fd(fd)
        , m_size(size) {}

    qint64 size() const { return m_size; }

    // The `length` bytes at `offset`, or nothing when the file ends before them.
    template<std::size_t length> std::optional<std::array<char, length>> read(qint64 offset) const {
        std::array<char, length> bytes{};
        // The bound is tested by subtraction, so a huge offset from a header cannot overflow. With
        // a 10-byte file and a length of 12 the limit is -2, and even offset 0 is refused. A short
        // read counts as a failure, so callers never see a partly filled array.
        if (offset < 0 || offset > m_size - qint64(length) ||
            ::pread(m_fd, bytes.data(), length, off_t(offset)) != ssize_t(length))
            return std::nullopt;
        return bytes;
    }

private:
    int m_fd;
    qint64 m_size;
};

template<std::size_t length>
std::string_view idAt(const std::array<char, length> &bytes, std::size_t offset) {
    // The view points into the caller's array and must not outlive it. Nothing checks the range:
    // offset + 4 has to fit the array.
    return {bytes.data() + offset, 4};
}

template<typename Value, std::size_t length>
Value littleAt(const std::array<char, length> &bytes, std::size_t offset) {
    // Reads from a raw address without needing alignment, which matters because 64-bit fields sit
    // at offsets such as 12 and 84.
    return qFromLittleEndian<Value>(bytes.data() + offset);
}

template<typename Value, std::size_t length>
Value bigAt(const std::array<char, length> &bytes, std::size_t offset) {
    return qFromBigEndian<Value>(bytes.data() + offset);
}

// DSF: a 28-byte DSD chunk, a 52-byte fmt chunk and the data chunk, all little-endian.
constexpr qint64 dsfHeaderSize = 28 + 52 + 12;
constexpr quint32 dsfBlockSize = 4096;
constexpr quint32 dsd64Rate = 2822400;

// The channel count each DSF channel type stands for, by type (1 mono … 7 5.1).
constexpr std::array<quint32, 8> dsfChannelsOfType = {0, 1, 2, 3, 4, 4, 5, 6};

FileVerdict checkDsf(const HeaderReader &file, RipChannels channels) {
    const auto header = file.read<dsfHeaderSize>(0);
    // A file shorter than the 92 header bytes gives no header and ends here too, so the offsets
    // used below are all inside the array.
    if (!header || idAt(*header, 0) != "DSD " || littleAt<quint64>(*header, 4) != 28)
        return damaged(checkText(QT_TRANSLATE_NOOP("FileCheck", "not a DSF file")));
    // The total size in the header must match exactly. This comes before the format fields, so a
    // truncated file is reported with its two sizes.
    if (const auto promised = qint64(littleAt<quint64>(*header, 12)); promised != file.size())
        return sizeMismatch(promised, file.size());

    const auto type = littleAt<quint32>(*header, 48);
    const auto channelCount = littleAt<quint32>(*header, 52);
    // The type's range is tested before it indexes the table. Type 7, for example, must come with
    // 6 channels. Past this test the channel count is between 1 and 6, which the division by it
    // below relies on.
    if (idAt(*header, 28) != "fmt " || littleAt<quint64>(*header, 32) != 52 ||
        littleAt<quint32>(*header, 40) != 1 || littleAt<quint32>(*header, 44) != 0 || type == 0 ||
        type >= dsfChannelsOfType.size() || dsfChannelsOfType[type] != channelCount ||
        littleAt<quint32>(*header, 60) != 1 || littleAt<quint32>(*header, 72) != dsfBlockSize)
        return damaged(checkText(QT_TRANSLATE_NOOP("FileCheck", "the format header is damaged")));
    const auto rate = littleAt<quint32>(*header, 56);
    // Accepts 2822400, 5644800 and 11289600 Hz.
    if (rate != dsd64Rate && rate != 2 * dsd64Rate && rate != 4 * dsd64Rate)
        return damaged(
            checkText(QT_TRANSLATE_NOOP("FileCheck", "not a DSD sampling frequency: %L1 Hz"),
                      {qint64(rate)}));

    if (idAt(*header, 80) != "data")
        return damaged(checkText(QT_TRANSLATE_NOOP("FileCheck", "the audio data is missing")));
    const auto dataSize = littleAt<quint64>(*header, 84);
    // Each channel's samples fill whole blocks of 4096 bytes, one bit a sample.
    const quint64 blocks = (littleAt<quint64>(*header, 64) / 8 + dsfBlockSize - 1) / dsfBlockSize;
    // The data size includes its own 12-byte chunk header, so the first test keeps the subtraction
    // from wrapping below zero. Dividing the size down, rather than multiplying the blocks up,
    // keeps a huge sample count from overflowing. For 87 blocks in stereo the size must be at
    // least 712716.
    if (dataSize < 12 || (dataSize - 12) / channelCount / dsfBlockSize < blocks)
        return damaged(checkText(QT_TRANSLATE_NOOP(
            "FileCheck", "the audio data is shorter than its sample count says")));
    // The data chunk starts at byte 80 and may end before the file does, but not after it. The cap
    // leaves room to add the 80 back without overflow.
    if (dataSize > quint64(file.size() - 80))
        return sizeMismatch(qint64(qMin<quint64>(dataSize, INT64_MAX - 80)) + 80, file.size());
    return channelVerdict(int(channelCount), channels);
}

// DSDIFF: nested chunks of a four-character id and a 64-bit big-endian size, each padded to
// an even length.
struct Chunk {
    QByteArray id;
    qint64 data = 0; // where its contents start
    // Counts the contents alone, without the 12-byte header or the padding byte.
    qint64 size = 0;
};

// So a crafted file of empty chunks cannot keep the check reading for long.
constexpr int dsdiffChunkLimit = 4096;

// Makes an id read from the file fit to show: padding spaces go, so "FS  " reads "FS", and
// unprintable characters become question marks.
QString chunkName(const QByteArray &id) {
    QString name = QString::fromLatin1(id).trimmed();
    for (QChar &c : name) {
        if (!c.isPrint())
            c = u'?';
    }
    return name;
}

// The chunks between `begin` and `end`, or the reason they are not whole.
std::variant<QList<Chunk>, FileVerdict> chunksBetween(const HeaderReader &file, qint64 begin,
                                                      qint64 end) {
    QList<Chunk> chunks;
    for (qint64 offset = begin; offset < end;) {
        const auto header = file.read<12>(offset);
        // Both tests are needed: the read is bounded by the file, while the container may end
        // sooner.
        if (end - offset < 12 || !header)
            return damaged(
                checkText(QT_TRANSLATE_NOOP("FileCheck", "the chunk structure is damaged")));
        Chunk chunk{QByteArray(header->data(), 4), offset + 12, qint64(bigAt<quint64>(*header, 4))};
        // A 64-bit size too large for the signed type has turned negative and is caught first. The
        // header fitted, so end - chunk.data is not negative, and comparing against it avoids an
        // overflowing sum.
        if (chunk.size < 0 || chunk.size > end - chunk.data)
            return damaged(checkText(
                QT_TRANSLATE_NOOP("FileCheck", "the %1 chunk runs past the end of its container"),
                {chunkName(chunk.id)}));
        // The limit counts one container's direct children: 4096 are accepted, and the next one
        // fails the check.
        if (chunks.size() == dsdiffChunkLimit)
            return damaged(
                checkText(QT_TRANSLATE_NOOP("FileCheck", "the chunk structure is damaged")));
        // Odd contents are followed by a padding byte: a chunk at 16 with size 5 has its data at
        // 28 and the next chunk at 34. If the last chunk's padding is absent, the offset passes
        // the end by one and the loop simply stops. An empty chunk still advances 12 bytes.
        offset = chunk.data + chunk.size + (chunk.size & 1);
        chunks.append(std::move(chunk));
    }
    return chunks;
}

// Returns the first match, so later duplicates are ignored. The pointer is into the list and lasts
// as long as the list is unchanged. The id must be given with its padding, all four characters.
const Chunk *findChunk(const QList<Chunk> &chunks, std::string_view id) {
    const auto found = std::find_if(chunks.cbegin(), chunks.cend(), [id](const Chunk &chunk) {
        return std::string_view(chunk.id.constData(), 4) == id;
    });
    return found == chunks.cend() ? nullptr : &*found;
}

// Also used for a chunk that is present but too short to hold the value needed from it.
FileVerdict missingChunk(const char *id) {
    return damaged(checkText(QT_TRANSLATE_NOOP("FileCheck", "the %1 chunk is missing"),
                             {QString::fromLatin1(id)}));
}

FileVerdict checkDsdiff(const HeaderReader &file, RipChannels channels) {
    const auto form = file.read<16>(0);
    if (!form || idAt(*form, 0) != "FRM8" || idAt(*form, 12) != "DSD ")
        return damaged(checkText(QT_TRANSLATE_NOOP("FileCheck", "not a DSDIFF file")));
    const auto formSize = bigAt<quint64>(*form, 4);
    // The form size leaves out its own 12-byte header. The cap keeps both this sum and the padding
    // byte added below within range.
    const qint64 promised = qint64(qMin<quint64>(formSize, INT64_MAX - 13)) + 12;
    // An odd form may or may not have its padding byte: a form size of 101 promises 113 bytes, and
    // a file of 113 or 114 passes.
    if (promised != file.size() && promised + qint64(formSize & 1) != file.size())
        return sizeMismatch(promised, file.size());

    // The children start after the form type at 12 to 15. They end at the promised size, not the
    // file's, so a trailing padding byte is not taken for a chunk.
    const auto top = chunksBetween(file, 16, promised);
    if (const auto *fault = std::get_if<FileVerdict>(&top))
        return *fault;
    const auto &chunks = std::get<QList<Chunk>>(top);
    if (!findChunk(chunks, "FVER"))
        return missingChunk("FVER");
    const Chunk *properties = findChunk(chunks, "PROP");
    const auto propertyType = properties ? file.read<4>(properties->data) : std::nullopt;
    // The read is bounded by the file alone, so the size test makes sure these four bytes belong
    // to PROP and not to what follows. A missing PROP leaves propertyType empty, which stops the
    // test before the null pointer is used.
    if (!propertyType || properties->size < 4 || idAt(*propertyType, 0) != "SND ")
        return missingChunk("PROP");

    const auto inner =
        chunksBetween(file, properties->data + 4, properties->data + properties->size);
    if (const auto *fault = std::get_if<FileVerdict>(&inner))
        return *fault;
    const auto &soundProperties = std::get<QList<Chunk>>(inner);
    // Checks that the chunk is there with room for a 32-bit value; the rate itself is not read.
    if (const Chunk *rate = findChunk(soundProperties, "FS  "); !rate || rate->size < 4)
        return missingChunk("FS");
    const Chunk *channelChunk = findChunk(soundProperties, "CHNL");
    const auto channelCount =
        channelChunk && channelChunk->size >= 2 ? file.read<2>(channelChunk->data) : std::nullopt;
    if (!channelCount)
        return missingChunk("CHNL");
    const Chunk *compressionChunk = findChunk(soundProperties, "CMPR");
    const auto compression = compressionChunk && compressionChunk->size >= 4
                                 ? file.read<4>(compressionChunk->data)
                                 : std::nullopt;
    if (!compression)
        return missingChunk("CMPR");
    const std::string_view compressionType(compression->data(), 4);
    if (compressionType != "DSD " && compressionType != "DST ")
        return damaged(
            checkText(QT_TRANSLATE_NOOP("FileCheck", "the compression type %1 is unknown"),
                      {chunkName(QByteArray(compression->data(), 4))}));

    // Plain audio is looked for first, so it is the one compared when both chunks exist.
    const Chunk *sound = findChunk(chunks, "DSD ");
    if (!sound)
        sound = findChunk(chunks, "DST ");
    if (!sound)
        return damaged(checkText(QT_TRANSLATE_NOOP("FileCheck", "the audio data is missing")));
    if (std::string_view(sound->id.constData(), 4) != compressionType)
        return damaged(checkText(
            QT_TRANSLATE_NOOP("FileCheck", "the audio data does not match its compression type")));
    // Comes last, so a file is called unexpected only after the structure tests have passed.
    return channelVerdict(bigAt<quint16>(*channelCount, 0), channels);
}

FileVerdict checkIso(const HeaderReader &file) {
    constexpr qint64 sector = 2048;
    if (file.size() % sector != 0)
        return damaged(checkText(
            QT_TRANSLATE_NOOP("FileCheck", "the size is not a whole number of 2048-byte sectors")));
    // Reads at byte 1044480. An empty file passes the sector test above, but has nothing to read
    // here and fails.
    const auto mark = file.read<8>(510 * sector);
    if (!mark || std::string_view(mark->data(), mark->size()) != "SACDMTOC")
        return damaged(
            checkText(QT_TRANSLATE_NOOP("FileCheck", "no SACD table of contents at sector 510")));
    return {};
}

FileVerdict checkCue(const HeaderReader &file) {
    if (file.size() == 0)
        return damaged(checkText(QT_TRANSLATE_NOOP("FileCheck", "the file is empty")));
    return {};
}

} // namespace

Wording changedReason() {
    return checkText(QT_TRANSLATE_NOOP("FileCheck", "changed while it was checked"));
}

Wording grewReason() {
    return checkText(QT_TRANSLATE_NOOP("FileCheck", "grew while it was checked"));
}

std::variant<OpenedFile, Wording> openWrittenFile(const QByteArray &path,
                                                  const std::optional<FileStamp> &expected) {
    // Non-blocking, so a FIFO that took the file's place cannot hold the open up; a link that
    // took it fails to open.
    FileDescriptor fd(::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    // fstat() asks about the open descriptor, not the path, so the type, identity and size below
    // belong to the very file that will be read, even if the path is replaced meanwhile.
    if (!fd.isOpen() || ::fstat(fd.get(), &status) != 0) {
        // Read before any other call may change it.
        const int error = errno;
        if (error == ENOENT)
            return checkText(QT_TRANSLATE_NOOP("FileCheck", "the file is missing"));
        if (error == ELOOP)
            return checkText(QT_TRANSLATE_NOOP("FileCheck", "is no longer a regular file"));
        return checkText(QT_TRANSLATE_NOOP("FileCheck", "cannot be read: %1"),
                         {QString::fromLocal8Bit(std::strerror(error))});
    }
    // Opening for reading also succeeds on directories and FIFOs, so the type needs its own test.
    if (!S_ISREG(status.st_mode))
        return checkText(QT_TRANSLATE_NOOP("FileCheck", "is no longer a regular file"));
    // An inode number is unique only within its device, so both are compared. Size is left to the
    // caller.
    if (expected &&
        (quint64(status.st_dev) != expected->device || quint64(status.st_ino) != expected->inode))
        return changedReason();
    // A regular file's reads end at its end: from here on they may block as usual.
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
    return OpenedFile{std::move(fd), qint64(status.st_size)};
}

FileVerdict checkRipFile(const QByteArray &path, RipChannels channels,
                         const std::optional<FileStamp> &expected) {
    auto opened = openWrittenFile(path, expected);
    if (const auto *reason = std::get_if<Wording>(&opened))
        return damaged(*reason);
    const auto &file = std::get<OpenedFile>(opened);
    // Tested before the headers, so a file still being written is reported as grown and not as a
    // size mismatch. One that shrank goes on to the checks of its kind.
    if (expected && file.size > expected->size)
        return damaged(grewReason());
    // The reader uses the descriptor that `opened` owns, which stays open until this function
    // returns.
    const HeaderReader reader(file.fd.get(), file.size);
    if (hasSuffix(path, ".dsf"))
        return checkDsf(reader, channels);
    if (hasSuffix(path, ".dff"))
        return checkDsdiff(reader, channels);
    if (hasSuffix(path, ".iso"))
        return checkIso(reader);
    if (hasSuffix(path, ".cue"))
        return checkCue(reader);
    // Other kinds have still passed the opening and growth tests above.
    return {};
}
