// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "common/tildeexpansion.h"

#include <QDir>
#include <QFile>

#include <optional>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace {

// Replaces a leading tilde with a home folder. expandTilde() cuts the path at its first slash, and
// a name before it is looked up in the password database.
std::optional<QString> homeOfUser(const QString &user) {
    long bufferSize = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(bufferSize > 0 ? bufferSize : 16384);
    passwd entry{};
    passwd *found = nullptr;
    // An unknown name returns 0 with `found` left null, so both are tested.
    if (getpwnam_r(user.toLocal8Bit().constData(), &entry, buffer.data(), buffer.size(), &found) !=
            0 ||
        !found)
        return std::nullopt;
    return QFile::decodeName(found->pw_dir);
}

} // namespace

QString expandTilde(const QString &path) {
    if (!path.startsWith(u'~'))
        return path;
    const qsizetype slash = path.indexOf(u'/');
    // "~ann/x" gives the user "ann" and the rest "/x"; without a slash, length -1 takes everything
    // after the tilde.
    const QString user = path.mid(1, slash < 0 ? -1 : slash - 1);
    const QString rest = slash < 0 ? QString() : path.mid(slash);
    if (user.isEmpty())
        return QDir::homePath() + rest;
    const std::optional<QString> home = homeOfUser(user);
    return home ? *home + rest : path;
}
