// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

// Saves a 1,000-item queue, every item with an outcome, into a scratch state folder: how long
// the GUI thread spends on a change and its save (the change copies the list the worker
// shares), and how long until the file is written, synced and renamed into place.
#include "rip/queuestore.h"
#include "spread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

constexpr int itemCount = 1000;
constexpr int rounds = 25;

QList<QueueItem> shelf() {
    QList<QueueItem> items;
    for (int i = 0; i < itemCount; ++i) {
        QueueItem item;
        item.source = QStringLiteral("/home/me/Music/SACD/Disc %1 - Nordic Nocturnes.iso").arg(i);
        item.state = i % 10 == 9 ? QueueItem::State::failed : QueueItem::State::done;
        item.elapsed = QStringLiteral("12:%1").arg(i % 60, 2, 10, QChar(u'0'));
        item.exitCode = item.state == QueueItem::State::failed ? 1 : 0;
        item.format = QStringLiteral("DSF");
        item.album = QStringLiteral("Nordic Nocturnes, volume %1").arg(i);
        if (item.state == QueueItem::State::failed)
            item.message = QStringLiteral("Cannot read sector 1234567");
        else
            item.written = WrittenFiles{.files = 12, .bytes = 1234567890};
        items.append(item);
    }
    return items;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir state;
    const QString path = state.filePath(QStringLiteral("tolvane/queue.json"));
    QueueStore store(path);
    QList<QueueItem> items = shelf();
    std::vector<double> guiThread;
    std::vector<double> total;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        // A change, as every save has one: it copies the list the worker still shares.
        items[round].state = QueueItem::State::waiting;
        store.save(items);
        guiThread.push_back(clock.nsecsElapsed() / 1e6);
        store.waitForWrites();
        total.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::printf("queue_save_items: %d\n", itemCount);
    std::printf("queue_save_file_kib: %.1f\n", QFileInfo(path).size() / 1024.0);
    printSpread("queue_save_gui_thread_ms", guiThread);
    printSpread("queue_save_total_ms", total);
    return 0;
}
