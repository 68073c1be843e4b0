// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "audiofiles.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace sim {

namespace {

constexpr std::uint64_t dsfBlockBytes = 4096;
constexpr std::uint64_t dsfHeaderBytes = 28 + 52 + 12;
constexpr std::uint64_t sectorBytes = 2048;
constexpr std::uint64_t masterTocSector = 510;
// The byte DSD encoders write for silence: as many ones as zeros, no tone the ear can hear.
constexpr char dsdSilence = 0x69;

void putLittle(std::string &bytes, std::uint64_t value, int width) {
    for (int i = 0; i < width; ++i)
        bytes.push_back(char((value >> (8 * i)) & 0xff));
}

void putBig(std::string &bytes, std::uint64_t value, int width) {
    for (int i = width - 1; i >= 0; --i)
        bytes.push_back(char((value >> (8 * i)) & 0xff));
}

// The DSF channel type of a channel count: 2 is stereo, 5 is five channels, 6 is 5.1.
std::uint32_t dsfChannelType(int channels) {
    switch (channels) {
    case 1:
        return 1;
    case 2:
        return 2;
    case 3:
        return 3;
    case 5:
        return 6;
    case 6:
        return 7;
    default:
        return 4; // quad
    }
}

std::uint64_t dsfChannelBytes(std::uint64_t samples) {
    return (samples / 8 + dsfBlockBytes - 1) / dsfBlockBytes * dsfBlockBytes;
}

// Every header of a DSF file up to its audio, which follows as `channels` interleaved runs of
// 4096-byte blocks.
std::string dsfHeader(const AudioShape &shape) {
    const std::uint64_t audio = dsfChannelBytes(shape.samples) * std::uint64_t(shape.channels);
    std::string bytes = "DSD ";
    putLittle(bytes, 28, 8);
    putLittle(bytes, dsfHeaderBytes + audio, 8);
    putLittle(bytes, 0, 8); // no metadata chunk
    bytes += "fmt ";
    putLittle(bytes, 52, 8);
    putLittle(bytes, 1, 4); // format version
    putLittle(bytes, 0, 4); // DSD raw
    putLittle(bytes, dsfChannelType(shape.channels), 4);
    putLittle(bytes, std::uint64_t(shape.channels), 4);
    putLittle(bytes, samplesPerSecond, 4);
    putLittle(bytes, 1, 4); // bits per sample
    putLittle(bytes, shape.samples, 8);
    putLittle(bytes, dsfBlockBytes, 4);
    putLittle(bytes, 0, 4);
    bytes += "data";
    putLittle(bytes, 12 + audio, 8);
    return bytes;
}

void putChunk(std::string &bytes, std::string_view id, const std::string &contents) {
    bytes += id;
    putBig(bytes, contents.size(), 8);
    bytes += contents;
    if (contents.size() % 2)
        bytes.push_back('\0');
}

// Every header of a DSDIFF file up to its audio, the samples of all channels interleaved
// byte by byte in the DSD chunk that ends the file.
std::string dsdiffHeader(const AudioShape &shape) {
    static constexpr std::string_view stereoIds[] = {"SLFT", "SRGT"};
    static constexpr std::string_view surroundIds[] = {"MLFT", "MRGT", "C   ",
                                                       "LFE ", "LS  ", "RS  "};
    std::string properties = "SND ";
    std::string rate;
    putBig(rate, samplesPerSecond, 4);
    putChunk(properties, "FS  ", rate);
    std::string channels;
    putBig(channels, std::uint64_t(shape.channels), 2);
    for (int i = 0; i < shape.channels; ++i)
        channels += shape.channels == 2 ? stereoIds[i] : surroundIds[std::min(i, 5)];
    putChunk(properties, "CHNL", channels);
    const std::string_view name = "not compressed";
    putChunk(properties, "CMPR", "DSD " + std::string(1, char(name.size())) + std::string(name));

    std::string version;
    putBig(version, 0x01050000, 4);
    std::string form;
    putChunk(form, "FVER", version);
    putChunk(form, "PROP", properties);
    const std::uint64_t audio = shape.samples / 8 * std::uint64_t(shape.channels);
    const std::uint64_t formSize = 4 + form.size() + 12 + audio;

    std::string bytes = "FRM8";
    putBig(bytes, formSize, 8);
    bytes += "DSD ";
    bytes += form;
    bytes += "DSD ";
    putBig(bytes, audio, 8);
    return bytes;
}

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data.remove_prefix(std::size_t(written));
    }
    return true;
}

bool writeSilence(int fd, std::uint64_t bytes) {
    const std::string block(64 * 1024, dsdSilence);
    for (; bytes > 0; bytes -= std::min<std::uint64_t>(bytes, block.size())) {
        if (!writeAll(fd, std::string_view(block).substr(
                              0, std::min<std::uint64_t>(bytes, block.size()))))
            return false;
    }
    return true;
}

// Opens a file for writing from scratch, runs `write` on it and closes it; false on a failure.
template<typename Write> bool withNewFile(const std::string &path, Write write) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written = write(fd);
    const int error = errno;
    if (::close(fd) != 0 && written)
        return false;
    errno = error;
    return written;
}

} // namespace

std::uint64_t samplesForSize(FileKind kind, int channels, std::uint64_t bytes) {
    const std::uint64_t headers = kind == FileKind::dsf ? dsfHeaderBytes : 256;
    const std::uint64_t perChannel =
        bytes > headers ? (bytes - headers) / std::uint64_t(channels) : 0;
    // Whole DSF blocks; an even DSDIFF sound chunk, which then needs no pad byte.
    const std::uint64_t samples = kind == FileKind::dsf
                                      ? perChannel / dsfBlockBytes * dsfBlockBytes * 8
                                      : perChannel / 2 * 2 * 8;
    return std::max(samples, samplesPerSecond);
}

bool writeAudioFile(const std::string &path, FileKind kind, const AudioShape &shape,
                    bool audioAsHole) {
    const std::string header = kind == FileKind::dsf ? dsfHeader(shape) : dsdiffHeader(shape);
    const std::uint64_t audio = kind == FileKind::dsf
                                    ? dsfChannelBytes(shape.samples) * std::uint64_t(shape.channels)
                                    : shape.samples / 8 * std::uint64_t(shape.channels);
    return withNewFile(path, [&](int fd) {
        if (!writeAll(fd, header))
            return false;
        if (audioAsHole)
            return ::ftruncate(fd, off_t(header.size() + audio)) == 0;
        return writeSilence(fd, audio);
    });
}

bool writeSacdImage(const std::string &path, std::uint64_t bytes) {
    const std::uint64_t sectors = std::max(bytes / sectorBytes, masterTocSector + 1);
    return withNewFile(path, [&](int fd) {
        return ::pwrite(fd, "SACDMTOC", 8, off_t(masterTocSector * sectorBytes)) == 8 &&
               ::ftruncate(fd, off_t(sectors * sectorBytes)) == 0;
    });
}

bool cutFile(const std::string &path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return false;
    return ::truncate(path.c_str(), off_t(std::uint64_t(info.st_size) * 2 / 3 | 1)) == 0;
}

} // namespace sim
