// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "rip/queuestore.h"

#include "common/filedescriptor.h"
#include "common/partfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Turns the rip queue and its settings into JSON and back, and keeps them in one file through a
// worker thread. The helpers come in pairs that must agree on their keys. save() leaves a copy in
// m_pending under m_mutex and wakes writeLoop(), which serialises and writes it with the lock
// released, while m_writing marks the write under way. load() reads on the calling thread and
// takes no lock, so after a save() it can still find older contents unless waitForWrites() comes
// first.
constexpr int queueFileVersion = 1;

// States are stored by enumerator name, so reordering the enum is harmless. Renaming an enumerator
// makes itemFromJson() refuse files that hold the old name, and with them the whole queue.
const QMetaEnum stateEnum = QMetaEnum::fromType<QueueItem::State>();

// An unset value leaves its key out, which optionalString() reads back as unset; an empty string
// is written and stays distinct from that.
template<typename T>
void putOptional(QJsonObject &object, const char *key, const std::optional<T> &value) {
    if (value)
        object.insert(QLatin1String(key), *value);
}

// A value of another type counts as absent: a number under "format" gives nothing, where a bare
// toString() would give an empty string.
std::optional<QString> optionalString(const QJsonObject &object, const char *key) {
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

QJsonArray findingsToJson(const QList<FileFinding> &findings) {
    QJsonArray array;
    for (const FileFinding &finding : findings)
        array.append(QJsonObject{{QStringLiteral("path"), finding.path},
                                 {QStringLiteral("reason"), finding.reason.toJson()}});
    return array;
}

// Lenient, as are the other list readers: a missing key or a value that is no array gives an empty
// list, and an entry without a path stays, with an empty one.
QList<FileFinding> findingsFromJson(const QJsonValue &value) {
    QList<FileFinding> findings;
    for (const QJsonValue &finding : value.toArray())
        findings.append({finding[QLatin1String("path")].toString(),
                         Wording::fromJson(finding[QLatin1String("reason")])});
    return findings;
}

QJsonArray leftFilesToJson(const QList<LeftFile> &files) {
    QJsonArray array;
    for (const LeftFile &file : files)
        array.append(QJsonObject{{QStringLiteral("path"), file.path},
                                 {QStringLiteral("bytes"), file.bytes},
                                 {QStringLiteral("incomplete"), file.incomplete}});
    return array;
}

// Missing fields fall back to zero and false: an entry with only the path "a.dsf" comes back as 0
// bytes and not incomplete.
QList<LeftFile> leftFilesFromJson(const QJsonValue &value) {
    QList<LeftFile> files;
    for (const QJsonValue &file : value.toArray())
        files.append({file[QLatin1String("path")].toString(),
                      file[QLatin1String("bytes")].toInteger(),
                      file[QLatin1String("incomplete")].toBool()});
    return files;
}

// An entry that is not a string becomes an empty string instead of being dropped, so the list
// keeps its length.
QStringList stringsFromJson(const QJsonValue &value) {
    QStringList strings;
    for (const QJsonValue &string : value.toArray())
        strings << string.toString();
    return strings;
}

// Each written file with the version the walk found; a name that is not UTF-8 keeps its bytes
// beside the text shown.
QJsonArray pathsToJson(const QList<WrittenPath> &paths) {
    QJsonArray array;
    for (const WrittenPath &path : paths) {
        // The time, inode and device go as decimal text, since a JSON number read as a double is
        // exact only up to 2^53, about 9.0e15, and nanoseconds since 1970 are past 1.7e18.
        QJsonObject object{{QStringLiteral("path"), shownPath(path.path)},
                           {QStringLiteral("size"), path.stamp.size},
                           {QStringLiteral("modifiedNs"), QString::number(path.stamp.modifiedNs)},
                           {QStringLiteral("inode"), QString::number(path.stamp.inode)},
                           {QStringLiteral("device"), QString::number(path.stamp.device)}};
        // Tests whether the shown text leads back to the same bytes. A lone byte E9 cannot come
        // out of toUtf8(), so such a name also gets its real bytes in base64, and pathsFromJson()
        // prefers those.
        if (shownPath(path.path).toUtf8() != path.path)
            object.insert(QStringLiteral("bytes"), QString::fromLatin1(path.path.toBase64()));
        array.append(object);
    }
    return array;
}

// Also the plain texts an earlier version wrote.
QList<WrittenPath> pathsFromJson(const QJsonValue &value) {
    QList<WrittenPath> paths;
    for (const QJsonValue &entry : value.toArray()) {
        // For a plain text entry this object is empty, so every stamp field below comes out as 0
        // and only the path is known.
        const QJsonObject object = entry.toObject();
        const QJsonValue bytes = object.value(QStringLiteral("bytes"));
        const QString text =
            entry.isString() ? entry.toString() : object.value(QStringLiteral("path")).toString();
        paths.append(
            {bytes.isString() ? QByteArray::fromBase64(bytes.toString().toLatin1()) : text.toUtf8(),
             {object.value(QStringLiteral("size")).toInteger(),
              object.value(QStringLiteral("modifiedNs")).toString().toLongLong(),
              object.value(QStringLiteral("inode")).toString().toULongLong(),
              object.value(QStringLiteral("device")).toString().toULongLong()}});
    }
    return paths;
}

QJsonObject writtenToJson(const WrittenFiles &written) {
    QJsonObject object{
        {QStringLiteral("files"), written.files},
        {QStringLiteral("bytes"), written.bytes},
        {QStringLiteral("paths"), pathsToJson(written.paths)},
        {QStringLiteral("checked"), written.checked},
        {QStringLiteral("damaged"), findingsToJson(written.damaged)},
        {QStringLiteral("unexpectedChannels"), findingsToJson(written.unexpectedChannels)},
        {QStringLiteral("counted"), written.counted},
        {QStringLiteral("replaced"), QJsonArray::fromStringList(written.replaced)},
        {QStringLiteral("leftBehind"), leftFilesToJson(written.leftBehind)}};
    // Left out when there was no error, so that reading finds no key and leaves the field unset.
    if (written.manifestError)
        object.insert(QStringLiteral("manifestError"), written.manifestError->toJson());
    return object;
}

// Missing keys give zero, false or an empty list, apart from "counted", which has its own default.
WrittenFiles writtenFromJson(const QJsonObject &object) {
    WrittenFiles written;
    written.files = object.value(QStringLiteral("files")).toInteger();
    written.bytes = object.value(QStringLiteral("bytes")).toInteger();
    written.paths = pathsFromJson(object.value(QStringLiteral("paths")));
    written.checked = object.value(QStringLiteral("checked")).toBool();
    written.damaged = findingsFromJson(object.value(QStringLiteral("damaged")));
    written.unexpectedChannels =
        findingsFromJson(object.value(QStringLiteral("unexpectedChannels")));
    // Either a string or an object is handed to Wording; any other type, a missing key included,
    // means no manifest error.
    if (const QJsonValue error = object.value(QStringLiteral("manifestError"));
        error.isString() || error.isObject())
        written.manifestError = Wording::fromJson(error);
    // A file without this key is read as counted, unlike "checked", where absence means false.
    written.counted = object.value(QStringLiteral("counted")).toBool(true);
    written.replaced = stringsFromJson(object.value(QStringLiteral("replaced")));
    written.leftBehind = leftFilesFromJson(object.value(QStringLiteral("leftBehind")));
    return written;
}

QJsonObject itemToJson(const QueueItem &item) {
    QJsonObject object{
        {QStringLiteral("source"), item.source},
        {QStringLiteral("state"), QLatin1String(stateEnum.valueToKey(int(item.state)))}};
    if (item.message)
        object.insert(QStringLiteral("message"), item.message->toJson());
    if (item.exitCode)
        object.insert(QStringLiteral("exitCode"), *item.exitCode);
    putOptional(object, "elapsed", item.elapsed);
    if (item.written)
        object.insert(QStringLiteral("written"), writtenToJson(*item.written));
    putOptional(object, "format", item.format);
    putOptional(object, "album", item.album);
    // An empty list needs no key, as stringsFromJson() makes an empty list of a missing one.
    if (!item.overwritten.isEmpty())
        object.insert(QStringLiteral("overwritten"), QJsonArray::fromStringList(item.overwritten));
    putOptional(object, "overwrittenBy", item.overwrittenBy);
    return object;
}

// Strict about what an item cannot do without, a non-empty source and a known state, and lenient
// about the rest: an outcome field of the wrong type is left unset or empty.
std::optional<QueueItem> itemFromJson(const QJsonValue &value) {
    const QJsonObject object = value.toObject();
    const QJsonValue source = object.value(QStringLiteral("source"));
    bool known = false;
    const int state =
        stateEnum.keyToValue(object.value(QStringLiteral("state")).toString().toLatin1(), &known);
    // The lookups above may run before this check because toObject() on anything else gives an
    // empty object, whose state name is empty and so not known.
    if (!value.isObject() || !source.isString() || source.toString().isEmpty() || !known)
        return std::nullopt;
    QueueItem item;
    item.source = source.toString();
    item.state = QueueItem::State(state);
    // Its rip was cut off with the app: it has yet to be ripped.
    if (item.state == QueueItem::State::ripping)
        item.state = QueueItem::State::waiting;
    if (const QJsonValue message = object.value(QStringLiteral("message"));
        message.isString() || message.isObject())
        item.message = Wording::fromJson(message);
    // A stored 0 comes back as exit code 0, while a missing code stays unset; the two must not be
    // confused.
    if (const QJsonValue code = object.value(QStringLiteral("exitCode")); code.isDouble())
        item.exitCode = qint32(code.toInteger());
    item.elapsed = optionalString(object, "elapsed");
    if (const QJsonValue written = object.value(QStringLiteral("written")); written.isObject())
        item.written = writtenFromJson(written.toObject());
    item.format = optionalString(object, "format");
    item.album = optionalString(object, "album");
    item.overwritten = stringsFromJson(object.value(QStringLiteral("overwritten")));
    item.overwrittenBy = optionalString(object, "overwrittenBy");
    return item;
}

// The settings go by the names the screen knows them by: a format and a channel choice by their
// display names, the options by their properties.
QJsonObject settingsToJson(const RipSettings &settings) {
    QJsonObject object{{QStringLiteral("outputDir"), settings.outputDir},
                       {QStringLiteral("format"), displayName(settings.format)},
                       {QStringLiteral("channels"), displayName(settings.channels)},
                       {QStringLiteral("trackSelection"), settings.trackSelection}};
    // Goes through the option table, so an option added there is stored and read without a change
    // here. Its property name is the key: once renamed, older files fall back to the default for
    // it.
    for (const RipOption &option : ripOptions)
        object.insert(QLatin1String(option.property), settings.*option.field);
    return object;
}

// Starts from default settings and replaces what the file holds in usable form, so an unknown
// format or channel name keeps the default instead of failing the read.
RipSettings settingsFromJson(const QJsonObject &object) {
    RipSettings settings;
    settings.outputDir = optionalString(object, "outputDir").value_or(settings.outputDir);
    settings.format = ripFormatFromDisplayName(object.value(QStringLiteral("format")).toString())
                          .value_or(settings.format);
    settings.channels =
        ripChannelsFromDisplayName(object.value(QStringLiteral("channels")).toString())
            .value_or(settings.channels);
    // Has no fallback to the default settings: a missing selection becomes an empty string.
    settings.trackSelection = object.value(QStringLiteral("trackSelection")).toString();
    for (const RipOption &option : ripOptions)
        settings.*option.field =
            object.value(QLatin1String(option.property)).toBool(settings.*option.field);
    return settings;
}

// The file's top object, when the bytes are a queue file of this version.
std::optional<QJsonObject> queueFileObject(const QByteArray &json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    const QJsonObject file = document.object();
    // A missing version, or one written as the text "1", reads as 0 and is refused. The document
    // may be queried before its parse error is checked, since a failed parse leaves it empty.
    if (error.error != QJsonParseError::NoError || !document.isObject() ||
        file.value(QStringLiteral("version")).toInt() != queueFileVersion ||
        !file.value(QStringLiteral("items")).isArray())
        return std::nullopt;
    return file;
}

} // namespace

QByteArray queueToJson(const QList<QueueItem> &items, const std::optional<RipSettings> &settings) {
    QJsonArray array;
    for (const QueueItem &item : items)
        array.append(itemToJson(item));
    QJsonObject file{{QStringLiteral("version"), queueFileVersion},
                     {QStringLiteral("items"), array}};
    if (settings)
        file.insert(QStringLiteral("settings"), settingsToJson(*settings));
    return QJsonDocument(file).toJson(QJsonDocument::Compact);
}

std::optional<RipSettings> queueSettingsFromJson(const QByteArray &json) {
    const std::optional<QJsonObject> file = queueFileObject(json);
    // A null value stands for a refused file here, so the one test below covers both that and a
    // file without settings.
    const QJsonValue settings = file ? file->value(QStringLiteral("settings")) : QJsonValue();
    if (!settings.isObject())
        return std::nullopt;
    return settingsFromJson(settings.toObject());
}

// One bad item refuses the whole queue instead of being skipped: with three items and an unknown
// state in the second, nothing is returned. load() then sets the file aside, rather than letting
// the next save drop the item for good. An empty array is a valid, empty queue.
std::optional<QList<QueueItem>> queueFromJson(const QByteArray &json) {
    const std::optional<QJsonObject> file = queueFileObject(json);
    if (!file)
        return std::nullopt;
    const QJsonValue items = file->value(QStringLiteral("items"));
    QList<QueueItem> queue;
    for (const QJsonValue &value : items.toArray()) {
        std::optional<QueueItem> item = itemFromJson(value);
        if (!item)
            return std::nullopt;
        queue.append(std::move(*item));
    }
    return queue;
}

QString defaultQueueFile() {
    // Only an absolute XDG_STATE_HOME counts, as the base directory rules say.
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // An unset variable gives an empty string, which is not absolute either and takes the same
    // fallback.
    if (!QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/tolvane/queue.json");
}

std::optional<QString> writeQueueFile(const QString &path, const QByteArray &bytes) {
    const auto failure = [](int error) {
        return std::optional(QString::fromLocal8Bit(std::strerror(error)));
    };
    // mkpath() only tells success from failure, so the reason comes from errno. EACCES stands in
    // when that is 0, as the message would otherwise be the text for no error.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return failure(errno ? errno : EACCES);
    if (const int error = writeFileAtomically(QFile::encodeName(path), bytes, 0666))
        return failure(error);
    return std::nullopt;
}

namespace {

// The bytes of the queue file when it is a regular file (or a link to one) of a queue's size;
// nothing when there is none at all. A FIFO or a device in its place is opened without waiting
// and not read.
std::optional<std::optional<QByteArray>> readQueueFile(const QString &path) {
    const FileDescriptor fd(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    // The outer optional is empty only here, for no file; a link whose target is missing ends here
    // too. The returns below for a file that cannot be used fill the outer one and leave the inner
    // one empty, which makes load() set the file aside.
    if (!fd.isOpen() && errno == ENOENT)
        return std::nullopt;
    struct stat status {};
    // Asks the open descriptor rather than the path, so type and size belong to the very file read
    // below. A file of exactly queueFileLimit bytes still passes.
    if (!fd.isOpen() || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_size > queueFileLimit)
        return std::optional<QByteArray>();
    QByteArray bytes(qsizetype(status.st_size), Qt::Uninitialized);
    qsizetype filled = 0;
    // read() may return less than asked, so it repeats until the size seen above is reached. An
    // empty file skips the loop, and its empty bytes then fail to parse.
    while (filled < bytes.size()) {
        const ssize_t got =
            ::read(fd.get(), bytes.data() + filled, std::size_t(bytes.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::optional<QByteArray>();
        // The file became shorter since its size was taken; truncate() below cuts off the part of
        // the buffer that was never filled.
        if (got == 0)
            break;
        filled += got;
    }
    bytes.truncate(filled);
    return std::optional(bytes);
}

} // namespace

QueueStore::QueueStore(QString path, SaveReport saved)
    : m_path(std::move(path))
    , m_saved(std::move(saved))
    , m_writer([this](const std::stop_token &stop) { writeLoop(stop); }) {}

// Only asks the thread to stop; the join comes when m_writer is destroyed, after this body. A last
// write may still run then and call the save report, so whatever that uses must outlive the store.
QueueStore::~QueueStore() {
    m_writer.request_stop();
    m_changed.notify_all();
}

StoredQueue QueueStore::load() const {
    const auto read = readQueueFile(m_path);
    if (!read)
        return {};
    // Bytes that could not be read and bytes that are no queue both fall through to the set-aside
    // below.
    if (*read) {
        if (std::optional<QList<QueueItem>> items = queueFromJson(**read))
            return {std::move(*items), queueSettingsFromJson(**read), {}};
    }
    // The entry itself moves aside, a link as a link: what it points to stays as it is.
    const QString setAside = m_path + QStringLiteral(".bad");
    ::unlink(QFile::encodeName(setAside).constData());
    ::rename(QFile::encodeName(m_path).constData(), QFile::encodeName(setAside).constData());
    // A non-empty setAside tells this outcome from a missing file, for which all three members are
    // empty.
    return {{}, std::nullopt, setAside};
}

void QueueStore::save(const QList<QueueItem> &items, const std::optional<RipSettings> &settings) {
    {
        const std::lock_guard lock(m_mutex);
        // Replaces contents still waiting: of three saves during one long write, only the third is
        // written after it.
        m_pending = Contents{items, settings};
    }
    // Wakes all, because waitForWrites() sleeps on the same condition and a single wake-up could
    // reach it instead of the writer.
    m_changed.notify_all();
}

// Needs both conditions, as m_pending is emptied before its contents reach the file. A failed
// write counts as done. Must not be called from the save report: m_writing stays set until that
// returns, so the writer would wait for itself.
void QueueStore::waitForWrites() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_pending && !m_writing; });
}

// Runs until stopped, and then on until the newest items are written.
void QueueStore::writeLoop(const std::stop_token &stop) {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, stop, [this] { return m_pending.has_value(); });
        // Nothing pending after the wait means a stop was requested. Contents pending at the stop
        // are written first, and the next round ends here.
        if (!m_pending)
            return;
        const Contents contents = *std::exchange(m_pending, std::nullopt);
        // Set under the same lock that emptied m_pending, so waitForWrites() cannot find both
        // clear before the write.
        m_writing = true;
        // Serialising, writing and reporting run unlocked, so save() does not wait for the disk
        // and the report may itself call save().
        lock.unlock();
        // The contents have left m_pending by now, so a failed write is reported but not repeated;
        // the next save() tries again.
        const std::optional<QString> error =
            writeQueueFile(m_path, queueToJson(contents.items, contents.settings));
        if (m_saved)
            m_saved(error);
        lock.lock();
        m_writing = false;
        m_changed.notify_all();
    }
}
