// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include "rip/queueitem.h"
#include "rip/ripsettings.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// The queue as its file holds it: its items in order, each with its outcome, and the settings
// it rips its waiting items with (all but the source), when it has them.
QByteArray queueToJson(const QList<QueueItem> &items,
                       const std::optional<RipSettings> &settings = std::nullopt);
// The items of a queue file; an item that was ripping when it was written comes back waiting,
// as its rip never ended. Nothing when the bytes are not a queue file.
std::optional<QList<QueueItem>> queueFromJson(const QByteArray &json);
// The settings a queue file keeps, on the defaults where it leaves one out; nothing when it
// keeps none, as an older file does.
std::optional<RipSettings> queueSettingsFromJson(const QByteArray &json);

// Where the queue is kept: $XDG_STATE_HOME/tolvane/queue.json, by default under
// ~/.local/state.
QString defaultQueueFile();

// Writes `bytes` to `path` so that it holds either its old or its new contents, whatever
// happens meanwhile: a temporary file in the same folder, synced and renamed over it. The
// folder is made when it is missing. Why it failed, as the system says it; nothing on success.
std::optional<QString> writeQueueFile(const QString &path, const QByteArray &bytes);

// The most a queue file may hold; a larger one is no queue of ours.
inline constexpr qint64 queueFileLimit = 64 * 1024 * 1024;

// What a launch finds in the queue file.
struct StoredQueue {
    QList<QueueItem> items;
    std::optional<RipSettings> settings;
    // Where an unreadable file was moved, so that the next save does not destroy it; empty
    // when the file was read or there was none.
    QString setAside;
};

// Keeps the queue in its file across launches. A save hands a copy of the items (shared, so
// it costs the calling thread next to nothing) to a worker thread, which turns them into bytes
// and writes them; while it writes, only the newest items wait. The destructor waits until
// the newest items are written.
class QueueStore {
public:
    // Called on the writer thread after each write: why it failed, or nothing.
    using SaveReport = std::function<void(const std::optional<QString> &error)>;

    explicit QueueStore(QString path, SaveReport saved = {});
    ~QueueStore();
    QueueStore(const QueueStore &) = delete;
    QueueStore &operator=(const QueueStore &) = delete;

    const QString &path() const { return m_path; }
    // Reads the file without waiting on it: a FIFO, a device or a file past queueFileLimit is
    // not read. A corrupt or unreadable one is renamed to its name with ".bad" added,
    // replacing an older one, and the queue starts empty. A link to a queue file is read.
    StoredQueue load() const;
    void save(const QList<QueueItem> &items,
              const std::optional<RipSettings> &settings = std::nullopt);
    // Blocks until every save so far is written.
    void waitForWrites();

private:
    void writeLoop(const std::stop_token &stop);

    QString m_path;
    SaveReport m_saved;
    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    struct Contents {
        QList<QueueItem> items;
        std::optional<RipSettings> settings;
    };
    std::optional<Contents> m_pending;
    bool m_writing = false;
    // Declared last: it is stopped and joined before what it uses goes.
    std::jthread m_writer;
};
