// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "rip/queuestore.h"

#include "common/filedescriptor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QSaveFile>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int queueFileVersion = 1;

const QMetaEnum stateEnum = QMetaEnum::fromType<QueueItem::State>();

template<typename T>
void putOptional(QJsonObject &object, const char *key, const std::optional<T> &value) {
    if (value)
        object.insert(QLatin1String(key), *value);
}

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

QList<FileFinding> findingsFromJson(const QJsonValue &value) {
    QList<FileFinding> findings;
    for (const QJsonValue &finding : value.toArray())
        findings.append({finding[QLatin1String("path")].toString(),
                         Wording::fromJson(finding[QLatin1String("reason")])});
    return findings;
}

QStringList stringsFromJson(const QJsonValue &value) {
    QStringList strings;
    for (const QJsonValue &string : value.toArray())
        strings << string.toString();
    return strings;
}

QJsonObject writtenToJson(const WrittenFiles &written) {
    QJsonObject object{
        {QStringLiteral("files"), written.files},
        {QStringLiteral("bytes"), written.bytes},
        {QStringLiteral("paths"), QJsonArray::fromStringList(written.paths)},
        {QStringLiteral("checked"), written.checked},
        {QStringLiteral("damaged"), findingsToJson(written.damaged)},
        {QStringLiteral("unexpectedChannels"), findingsToJson(written.unexpectedChannels)},
        {QStringLiteral("counted"), written.counted},
        {QStringLiteral("replaced"), QJsonArray::fromStringList(written.replaced)}};
    if (written.manifestError)
        object.insert(QStringLiteral("manifestError"), written.manifestError->toJson());
    return object;
}

WrittenFiles writtenFromJson(const QJsonObject &object) {
    WrittenFiles written;
    written.files = object.value(QStringLiteral("files")).toInteger();
    written.bytes = object.value(QStringLiteral("bytes")).toInteger();
    written.paths = stringsFromJson(object.value(QStringLiteral("paths")));
    written.checked = object.value(QStringLiteral("checked")).toBool();
    written.damaged = findingsFromJson(object.value(QStringLiteral("damaged")));
    written.unexpectedChannels =
        findingsFromJson(object.value(QStringLiteral("unexpectedChannels")));
    if (const QJsonValue error = object.value(QStringLiteral("manifestError"));
        error.isString() || error.isObject())
        written.manifestError = Wording::fromJson(error);
    written.counted = object.value(QStringLiteral("counted")).toBool(true);
    written.replaced = stringsFromJson(object.value(QStringLiteral("replaced")));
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
    if (!item.overwritten.isEmpty())
        object.insert(QStringLiteral("overwritten"), QJsonArray::fromStringList(item.overwritten));
    putOptional(object, "overwrittenBy", item.overwrittenBy);
    return object;
}

std::optional<QueueItem> itemFromJson(const QJsonValue &value) {
    const QJsonObject object = value.toObject();
    const QJsonValue source = object.value(QStringLiteral("source"));
    bool known = false;
    const int state =
        stateEnum.keyToValue(object.value(QStringLiteral("state")).toString().toLatin1(), &known);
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
    for (const RipOption &option : ripOptions)
        object.insert(QLatin1String(option.property), settings.*option.field);
    return object;
}

RipSettings settingsFromJson(const QJsonObject &object) {
    RipSettings settings;
    settings.outputDir = optionalString(object, "outputDir").value_or(settings.outputDir);
    settings.format = ripFormatFromDisplayName(object.value(QStringLiteral("format")).toString())
                          .value_or(settings.format);
    settings.channels =
        ripChannelsFromDisplayName(object.value(QStringLiteral("channels")).toString())
            .value_or(settings.channels);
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
    const QJsonValue settings = file ? file->value(QStringLiteral("settings")) : QJsonValue();
    if (!settings.isObject())
        return std::nullopt;
    return settingsFromJson(settings.toObject());
}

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
    if (!QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/tolvane/queue.json");
}

bool writeFileAtomically(const QString &path, const QByteArray &bytes) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    // QSaveFile writes beside the target, syncs the file and renames it over the target.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return false;
    // The rename itself lasts once the folder is synced too.
    const FileDescriptor directory(
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return directory.isOpen() && ::fsync(directory.get()) == 0;
}

QueueStore::QueueStore(QString path)
    : m_path(std::move(path))
    , m_writer([this](const std::stop_token &stop) { writeLoop(stop); }) {}

QueueStore::~QueueStore() {
    m_writer.request_stop();
    m_changed.notify_all();
}

StoredQueue QueueStore::load() const {
    QFile file(m_path);
    if (!file.exists())
        return {};
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray json = file.readAll();
        if (std::optional<QList<QueueItem>> items = queueFromJson(json))
            return {std::move(*items), queueSettingsFromJson(json), {}};
        file.close();
    }
    const QString setAside = m_path + QStringLiteral(".bad");
    QFile::remove(setAside);
    QFile::rename(m_path, setAside);
    return {{}, std::nullopt, setAside};
}

void QueueStore::save(const QList<QueueItem> &items, const std::optional<RipSettings> &settings) {
    {
        const std::lock_guard lock(m_mutex);
        m_pending = Contents{items, settings};
    }
    m_changed.notify_all();
}

void QueueStore::waitForWrites() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_pending && !m_writing; });
}

// Runs until stopped, and then on until the newest items are written.
void QueueStore::writeLoop(const std::stop_token &stop) {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, stop, [this] { return m_pending.has_value(); });
        if (!m_pending)
            return;
        const Contents contents = *std::exchange(m_pending, std::nullopt);
        m_writing = true;
        lock.unlock();
        writeFileAtomically(m_path, queueToJson(contents.items, contents.settings));
        lock.lock();
        m_writing = false;
        m_changed.notify_all();
    }
}
