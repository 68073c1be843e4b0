#include "source/inputkind.h"

#include "rip/whitespace.h"
#include "source/text.h"

#include <QDir>
#include <QFileInfo>

#include <optional>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace {

std::optional<QString> homeOfUser(const QString &user) {
    long bufferSize = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(bufferSize > 0 ? bufferSize : 16384);
    passwd entry{};
    passwd *found = nullptr;
    if (getpwnam_r(user.toLocal8Bit().constData(), &entry, buffer.data(), buffer.size(), &found) !=
            0 ||
        !found)
        return std::nullopt;
    return QFile::decodeName(found->pw_dir);
}

// "~" and "~/..." take the user's home, "~name/..." that user's home; an unknown user leaves
// the path as typed.
QString expandTilde(const QString &path) {
    if (!path.startsWith(u'~'))
        return path;
    const qsizetype slash = path.indexOf(u'/');
    const QString user = path.mid(1, slash < 0 ? -1 : slash - 1);
    const QString rest = slash < 0 ? QString() : path.mid(slash);
    if (user.isEmpty())
        return QDir::homePath() + rest;
    const std::optional<QString> home = homeOfUser(user);
    return home ? *home + rest : path;
}

// ASCII digits with an optional leading "+", 0 to 65535.
std::optional<quint16> parsePort(QStringView text) {
    if (text.startsWith(u'+'))
        text = text.sliced(1);
    if (text.isEmpty())
        return std::nullopt;
    uint value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        if (value > 0xFFFF)
            return std::nullopt;
    }
    return quint16(value);
}

} // namespace

InputKind classify(const QString &text) {
    const QString trimmed = trimSpacesAndTabs(text).toString();
    if (trimmed.isEmpty())
        return InputKind::empty();
    if (trimmed.startsWith(u'/') || trimmed.startsWith(u'~'))
        return InputKind::file(QUrl::fromLocalFile(expandTilde(trimmed)));

    const qsizetype colon = trimmed.lastIndexOf(u':');
    if (colon > 0) {
        if (const std::optional<quint16> port = parsePort(QStringView(trimmed).sliced(colon + 1)))
            return InputKind::network(trimmed.first(colon), *port);
    }

    const QFileInfo relative(trimmed);
    if (relative.exists())
        return InputKind::file(QUrl::fromLocalFile(relative.absoluteFilePath()));
    return InputKind::invalid();
}

QString localPath(const QUrl &location) {
    QString path = location.toLocalFile();
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}
