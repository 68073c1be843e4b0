// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstring>

// Test images of 2064-byte sectors whose headers, tails and trailing bytes are all marker,
// a byte the user data never holds, so any of them reaching an output shows at once.
namespace rawimage {

inline constexpr char marker = char(0xFF);

inline char userByte(qsizetype sector, qsizetype offset) {
    return char((sector * 31 + offset) % 251);
}

inline QByteArray raw(qsizetype sectors, qsizetype trailing = 0) {
    QByteArray image(sectors * 2064 + trailing, marker);
    for (qsizetype s = 0; s < sectors; ++s) {
        char *data = image.data() + s * 2064 + 12;
        for (qsizetype i = 0; i < 2048; ++i)
            data[i] = userByte(s, i);
    }
    return image;
}

// What a converter must make of raw(sectors, ...): the user data only.
inline QByteArray iso(qsizetype sectors) {
    QByteArray image(sectors * 2048, Qt::Uninitialized);
    for (qsizetype s = 0; s < sectors; ++s)
        for (qsizetype i = 0; i < 2048; ++i)
            image[s * 2048 + i] = userByte(s, i);
    return image;
}

// `image` with `signature` written into the user data of `sector`, for sectors of `sectorSize`
// bytes whose user data starts `dataOffset` bytes in.
inline QByteArray withSignature(QByteArray image, qsizetype sectorSize, qsizetype dataOffset,
                                qsizetype sector, qsizetype offset, const QByteArray &signature) {
    image.replace(sector * sectorSize + dataOffset + offset, signature.size(), signature);
    return image;
}

// The ISO 9660 volume descriptor and the SACD master TOC where a disc has them.
inline QByteArray withVolumeDescriptor(QByteArray image, qsizetype sectorSize,
                                       qsizetype dataOffset) {
    return withSignature(std::move(image), sectorSize, dataOffset, 16, 1, "CD001");
}
inline QByteArray withMasterToc(QByteArray image, qsizetype sectorSize, qsizetype dataOffset) {
    return withSignature(std::move(image), sectorSize, dataOffset, 510, 0, "SACDMTOC");
}

inline bool write(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

inline QByteArray read(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace rawimage
