// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

// The queue file: every item and outcome comes back as it went, a rip cut off by the app's
// end comes back waiting, a file that cannot be read is set aside and never overwritten, and
// a save replaces the file whole.
#include "app/startup.h"
#include "rip/filecheck.h"
#include "rip/manifest.h"
#include "rip/queuestore.h"
#include "rip/ripcontroller.h"
#include "rip/ripqueue.h"
#include "smalldisk.h"
#include "source/sourcestatus.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

using State = QueueItem::State;

// Checks that a rip queue survives being written and read back as JSON, and what happens to the
// file when it cannot be read or saved. Most tests build items with the helpers here, pass them
// through queueToJson and queueFromJson or through a QueueStore on a temporary folder, and compare
// whole lists, so a field lost on the way shows up. Saves may reach the disk later than the call
// that asks for them, so a test waits, polls or ends the store's scope before it looks at the
// file. The language tests write in English and read with a German translator installed.
QueueItem item(const QString &source, State state) {
    QueueItem queued;
    queued.source = source;
    queued.state = state;
    return queued;
}

// One item in each state, with every field an outcome can fill.
QList<QueueItem> everyOutcome() {
    // No item here is in the ripping state: it would come back as waiting, and the lists compared
    // by the callers would not be equal.
    QueueItem done = item(u"/music/Nordic Nocturnes.iso"_s, State::done);
    done.elapsed = u"12:03"_s;
    done.exitCode = 0;
    done.format = u"DSF"_s;
    done.album = u"Nordic Nocturnes"_s;
    // The first path carries a record of four numbers and the second none, so both shapes are
    // stored. The second number is above 2^53 and odd: passed through a double it would be rounded
    // to a multiple of 256 and the comparison would fail. The lone byte e9 in the second path is
    // not valid UTF-8, so paths have to be kept as bytes, not as text.
    done.written =
        WrittenFiles{.files = 2,
                     .bytes = 1234567890,
                     .paths = {{"/music/out/01 - Aria.dsf", {123, 1700000000123456789, 42, 2049}},
                               {"/music/out/02 - Caf\xe9.dsf"}},
                     .checked = true,
                     .damaged = {{u"/music/out/02.dsf"_s, u"cut short"_s}},
                     .unexpectedChannels = {{u"/music/out/01 - Aria.dsf"_s, u"6 ch"_s}},
                     .manifestError = u"disk full"_s,
                     .replaced = {u"/music/out/01 - Aria.dsf"_s}};
    // Here the outcome is present but says that nothing was counted, which must not come back as
    // an absent outcome or as a count of zero files.
    QueueItem uncounted = item(u"/music/Big Shelf.iso"_s, State::done);
    uncounted.written = WrittenFiles{.counted = false};
    QueueItem failed = item(u"192.168.1.20:2002"_s, State::failed);
    // The line break inside the message and the negative exit code below are values a careless
    // text format could drop or change.
    failed.message = u"Cannot connect\nto the player"_s;
    failed.written = WrittenFiles{
        .files = 1,
        .bytes = 516000,
        .paths = {{"/music/out/05 - Serenade.dsf", {516000, 1700000000000000000, 43, 2049}}},
        .leftBehind = {{u"/music/out/05 - Serenade.dsf"_s, 516000, true}}};
    failed.exitCode = -1;
    QueueItem skipped = item(u"/music/gone.iso"_s, State::skipped);
    skipped.message = u"File not found"_s;
    return {done,
            uncounted,
            failed,
            skipped,
            item(u"/music/Ünïcode ♫.iso"_s, State::cancelled),
            item(u"/music/next.iso"_s, State::waiting)};
}

// A file that cannot be opened and an empty file both give an empty array, so a caller that must
// tell them apart checks for existence as well.
QByteArray contents(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces what the file held and creates no folders. The file is closed, and its buffer written
// out, when the function returns, so the bytes can be read by path afterwards.
bool writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Qt Test runs the private slots in this order and feeds each slot that has a _data partner once
// per row of its table. The tests share no state through the class; each makes the files it needs.
class RipQueueStoreTest : public QObject {
    Q_OBJECT

private slots:
    void everyOutcomeComesBack();
    void aCutOffRipComesBackWaiting();
    void corruptFileIsSetAside_data();
    void corruptFileIsSetAside();
    void entryThatIsNoFileIsSetAside_data();
    void entryThatIsNoFileIsSetAside();
    void linkedFileIsReadAndWrittenThrough();
    void failedSaveIsSaidAndRetried_data();
    void failedSaveIsSaidAndRetried();
    void noFileIsAnEmptyQueue();
    void saveReplacesTheFileWhole();
    void fileIsUnderTheStateHome_data();
    void fileIsUnderTheStateHome();
    void keptFindingsFollowTheLanguage();
    void keptSkipReasonFollowsTheLanguage();
    void keptManifestErrorFollowsTheLanguage();
};

void RipQueueStoreTest::everyOutcomeComesBack() {
    const QList<QueueItem> items = everyOutcome();
    // Comparing with an optional also fails when the reader gives nothing back, so a refused file
    // cannot pass for an equal one.
    QCOMPARE(queueFromJson(queueToJson(items)), std::optional(items));
    // An empty queue must come back as a list without items, not as the empty optional that stands
    // for an unreadable file.
    QCOMPARE(queueFromJson(queueToJson({})), std::optional(QList<QueueItem>()));
}

void RipQueueStoreTest::aCutOffRipComesBackWaiting() {
    QueueItem ripping = item(u"/music/b.iso"_s, State::ripping);
    ripping.format = u"DSF"_s;
    // A done item goes along to show that only the ripping one changes its state, and that the
    // order of the two is kept.
    const std::optional<QList<QueueItem>> restored =
        queueFromJson(queueToJson({item(u"/music/a.iso"_s, State::done), ripping}));
    QVERIFY(restored);
    QCOMPARE(restored->size(), 2);
    QCOMPARE(restored->at(1).state, State::waiting);
    QCOMPARE(restored->at(1).source, u"/music/b.iso"_s);
}

void RipQueueStoreTest::corruptFileIsSetAside_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = queueToJson(everyOutcome());
    // A file of zero bytes is a damaged queue, not an empty one. noFileIsAnEmptyQueue covers the
    // other case, where there is no file and nothing is set aside.
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not JSON") << QByteArray("queue: a.iso\n");
    // Half of a good file still begins like a queue, so the reader must refuse the whole instead
    // of returning the items that came before the cut.
    QTest::newRow("cut short") << good.left(good.size() / 2);
    QTest::newRow("a list, not a queue") << QByteArray(R"(["a.iso"])");
    // These rows are valid JSON and fail on one point each: the version is not 1, the item list is
    // missing, an item has no source, or its state is unknown. One bad item is enough to set the
    // whole file aside.
    QTest::newRow("another version") << QByteArray(R"({"version":2,"items":[]})");
    QTest::newRow("no items") << QByteArray(R"({"version":1})");
    QTest::newRow("an item without a source")
        << QByteArray(R"({"version":1,"items":[{"state":"waiting"}]})");
    QTest::newRow("an unknown state")
        << QByteArray(R"({"version":1,"items":[{"source":"a.iso","state":"paused"}]})");
    // The length is given because the first byte is zero: without it the array would end there and
    // the row would repeat the empty one.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe{", 4);
}

// The queue starts empty, and the file is kept aside for the user instead of being saved over.
void RipQueueStoreTest::corruptFileIsSetAside() {
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"queue.json"_s);
    QVERIFY(writeFile(path, bytes));
    // The name for the set-aside file is already taken, so the load has to replace an older bad
    // file instead of giving up or picking another name.
    QVERIFY(writeFile(path + u".bad"_s, "an older bad file"));
    QueueStore store(path);

    const StoredQueue stored = store.load();
    QVERIFY(stored.items.isEmpty());
    QCOMPARE(stored.setAside, path + u".bad"_s);
    // The bytes must be the unreadable ones just written, neither the older bad file nor a
    // repaired copy.
    QCOMPARE(contents(stored.setAside), bytes);
    QVERIFY(!QFile::exists(path));
    // Loaded once, the next launch finds nothing to complain about.
    QCOMPARE(store.load().setAside, QString());
}

void RipQueueStoreTest::entryThatIsNoFileIsSetAside_data() {
    QTest::addColumn<QString>("entry");
    QTest::newRow("a FIFO") << u"fifo"_s;
    QTest::newRow("a link to /dev/zero") << u"zero"_s;
    QTest::newRow("a file past 64 MiB") << u"huge"_s;
}

// What is no queue file is set aside at once: a FIFO does not hold the launch up, a device is
// not read without end.
void RipQueueStoreTest::entryThatIsNoFileIsSetAside() {
    QFETCH(QString, entry);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"queue.json"_s);
    const QByteArray name = QFile::encodeName(path);
    // The file system calls below need the encoded bytes of the path, not the QString. The last
    // case makes a file one byte over the limit by setting its length, so no 64 MiB have to be
    // written.
    if (entry == u"fifo")
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    else if (entry == u"zero")
        QCOMPARE(::symlink("/dev/zero", name.constData()), 0);
    else
        QVERIFY(QFile(path).open(QIODevice::WriteOnly) && QFile(path).resize(queueFileLimit + 1));
    QueueStore store(path);

    // The load runs on its own thread because opening a FIFO for reading blocks until a writer
    // comes, which would hang the test. The future of std::async waits for its thread when it is
    // destroyed, so even the failing path has to get the load to end. The store is declared first
    // and so outlives the thread that uses it.
    auto loading = std::async(std::launch::async, [&store] { return store.load(); });
    if (loading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        // Frees a load that waits on the FIFO, so the test can end.
        const int writer = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
        // With O_NONBLOCK the open fails at once when nobody reads the FIFO, so this end cannot
        // block in turn. A negative descriptor means there was no load to free.
        if (writer >= 0)
            ::close(writer);
        QFAIL("the load waited on the queue file");
    }
    const StoredQueue stored = loading.get();
    QVERIFY(stored.items.isEmpty());
    QCOMPARE(stored.setAside, path + u".bad"_s);
    struct stat status {};
    // lstat looks at the link itself. A plain stat would follow it to the device, and the test
    // could not tell that the link was moved rather than its target.
    QCOMPARE(::lstat(QFile::encodeName(stored.setAside).constData(), &status), 0);
    // For the oversized file both checks expect false: it is neither a FIFO nor a link.
    QCOMPARE(S_ISFIFO(status.st_mode), entry == u"fifo");
    QCOMPARE(S_ISLNK(status.st_mode), entry == u"zero");
    QVERIFY(!QFileInfo::exists(path));
}

// A queue file kept elsewhere through a link is read, and saved where the link points: the
// link stays.
void RipQueueStoreTest::linkedFileIsReadAndWrittenThrough() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(u"elsewhere"_s));
    const QString target = dir.filePath(u"elsewhere/queue.json"_s);
    const QString path = dir.filePath(u"queue.json"_s);
    QVERIFY(writeFile(target, queueToJson(everyOutcome())));
    QVERIFY(QFile::link(target, path));
    {
        // The scope ends before the file is read, because save may leave the write for later and
        // the store's destructor finishes it.
        QueueStore store(path);
        QCOMPARE(store.load().items, everyOutcome());
        store.save({item(u"/music/a.iso"_s, State::waiting)});
    }
    // A save that renamed a new file over the path would have replaced the link by a plain file,
    // and the target would still hold the old queue.
    QCOMPARE(QFileInfo(path).symLinkTarget(), target);
    QCOMPARE(queueFromJson(contents(target)),
             std::optional(QList<QueueItem>{item(u"/music/a.iso"_s, State::waiting)}));
    // Hidden files are listed too, since a temporary file left beside the target could begin with
    // a dot.
    QCOMPARE(QDir(dir.filePath(u"elsewhere"_s)).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"queue.json"_s});
}

void RipQueueStoreTest::failedSaveIsSaidAndRetried_data() {
    QTest::addColumn<bool>("full");
    // The two rows fail with different system errors, EROFS and ENOSPC, and the notice has to
    // carry the matching text.
    QTest::newRow("a read-only state folder") << false;
    QTest::newRow("a full file system") << true;
}

// A save that fails is said on the queue card; the queue stays whole in memory and is saved
// at the next change once the file system takes it again.
void RipQueueStoreTest::failedSaveIsSaidAndRetried() {
    QFETCH(bool, full);
    // A small file system of its own lets the test fill it or make it read-only without touching
    // the real disk. Where it cannot be mounted the test is skipped, not failed. It is declared
    // before the controller, so it is still there while the controller is destroyed.
    SmallDisk disk("1m");
    if (!disk.error().isEmpty())
        QSKIP(qPrintable(u"a tmpfs cannot be mounted here: "_s + disk.error()));
    const QString path = disk.path(u"tolvane/queue.json"_s);
    const QString filler = disk.path(u"filler"_s);
    RipController controller;
    RipQueue &queue = *controller.queue();
    queue.setFile(path);
    queue.add({u"/music/a.iso"_s});
    // The save happens behind the event loop, so the test polls for the file. Its bytes are kept
    // as the last good state to compare with after the failure.
    QTRY_VERIFY(QFile::exists(path));
    const QByteArray saved = contents(path);

    if (full) {
        QFile fill(filler);
        QVERIFY(fill.open(QIODevice::WriteOnly));
        // The loop writes until the file system takes no more. The flush is part of the condition
        // because a write may only reach the buffer of QFile and succeed on a full disk.
        while (fill.write(QByteArray(64 * 1024, 'x')) > 0 && fill.flush()) {
        }
    } else {
        QVERIFY(disk.setReadOnly(true));
    }
    queue.add({u"/music/b.iso"_s, u"/music/c.iso"_s});
    const QString reason = QString::fromLocal8Bit(std::strerror(full ? ENOSPC : EROFS));
    QTRY_COMPARE(queue.notice(),
                 u"The queue could not be saved: "_s + reason +
                     u". It is kept in memory and saved again at the next change"_s);
    // The three items are still in memory while the file holds the bytes of the one-item queue: a
    // failed save must leave the old file untouched.
    QCOMPARE(queue.count(), 3);
    QCOMPARE(contents(path), saved);

    if (full)
        QVERIFY(QFile::remove(filler));
    else
        QVERIFY(disk.setReadOnly(false));
    // Freeing the disk alone starts no save; the next change does. The file must then hold all
    // four items, including the two whose save failed.
    queue.add({u"/music/d.iso"_s});
    QTRY_COMPARE(queueFromJson(contents(path)), std::optional(queue.items()));
    QTRY_COMPARE(queue.notice(), QString());
    // Neither the failed save nor the good one may leave a temporary file behind.
    QCOMPARE(QDir(disk.path(u"tolvane"_s)).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"queue.json"_s});
}

void RipQueueStoreTest::noFileIsAnEmptyQueue() {
    QTemporaryDir dir;
    // Neither the file nor its folders exist, as at a first launch. That is no error, so nothing
    // is reported as set aside.
    QueueStore store(dir.filePath(u"state/tolvane/queue.json"_s));
    const StoredQueue stored = store.load();
    QVERIFY(stored.items.isEmpty());
    QCOMPARE(stored.setAside, QString());
}

// Saves come faster than a disk syncs: the last one wins, the file is always whole, and no
// temporary file is left beside it.
void RipQueueStoreTest::saveReplacesTheFileWhole() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"state/tolvane/queue.json"_s);
    QList<QueueItem> items = everyOutcome();
    {
        QueueStore store(path);
        // The list grows by one item before each save, so a stale save that landed last would show
        // as missing items: the file must hold 6 + 50 = 56.
        for (int i = 0; i < 50; ++i) {
            items.append(item(u"/music/%1.iso"_s.arg(i), State::waiting));
            store.save(items);
        }
        // Without the wait the second store could read an earlier save. It reads the path afresh,
        // so it sees the disk and not the first store's memory.
        store.waitForWrites();
        QCOMPARE(QueueStore(path).load().items, items);
        // This save is not waited for, and it drops an item so that the file read after the scope
        // differs from the one just checked.
        items.removeFirst();
        store.save(items);
    }
    // The destructor writes what is still waiting.
    QCOMPARE(queueFromJson(contents(path)), std::optional(items));
    QCOMPARE(QDir(dir.filePath(u"state/tolvane"_s)).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"queue.json"_s});
}

void RipQueueStoreTest::fileIsUnderTheStateHome_data() {
    QTest::addColumn<QByteArray>("stateHome");
    QTest::addColumn<QString>("file");
    QTest::newRow("XDG_STATE_HOME")
        << QByteArray("/tmp/state") << u"/tmp/state/tolvane/queue.json"_s;
    // An empty value stands for this case. On Unix qputenv then leaves the variable set but empty,
    // which must lead to the same default under the home folder.
    QTest::newRow("unset") << QByteArray()
                           << QDir::homePath() + u"/.local/state/tolvane/queue.json"_s;
    QTest::newRow("relative, so ignored")
        << QByteArray("state") << QDir::homePath() + u"/.local/state/tolvane/queue.json"_s;
}

void RipQueueStoreTest::fileIsUnderTheStateHome() {
    QFETCH(QByteArray, stateHome);
    QFETCH(QString, file);
    const QByteArray before = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", stateHome);
    const QString found = defaultQueueFile();
    // The old value goes back before the comparison, since a failing QCOMPARE leaves the function
    // and later tests would run with the changed variable.
    qputenv("XDG_STATE_HOME", before);
    QCOMPARE(found, file);
}

// A queue file written in an English window and read in a German one says what the check found
// in German; an older file that kept the sentence shows it as it is.
void RipQueueStoreTest::keptFindingsFollowTheLanguage() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"01 - Aria.dsf"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // These are 23 bytes, the size given in the outcome below. The file is closed before the check
    // so that the bytes are on disk when it is read.
    file.write("not a DSF header at all");
    file.close();
    QueueItem done = item(u"/music/a.iso"_s, State::done);
    // The reason is taken from the real check and not typed in, because only a reason kept as a
    // wording can be said again in another language.
    done.written = WrittenFiles{
        .files = 1,
        .bytes = 23,
        .paths = {{QFile::encodeName(path)}},
        .checked = true,
        .damaged = {{path, checkRipFile(QFile::encodeName(path), RipChannels::stereo).reason}}};
    const QByteArray english = queueToJson({done});
    QCOMPARE(queueFromJson(english)->at(0).written->text(),
             u"1 of 1 file damaged: 01 - Aria.dsf: not a DSF file"_s);
    // An older file: the reason as the sentence it was.
    QJsonObject older = QJsonDocument::fromJson(english).object();
    // Objects and arrays taken out of QJson are copies, so a change deep inside has to be put back
    // level by level: written, item, list, document.
    QJsonArray items = older[u"items"_s].toArray();
    QJsonObject oldItem = items[0].toObject();
    QJsonObject written = oldItem[u"written"_s].toObject();
    written[u"damaged"_s] =
        QJsonArray{QJsonObject{{u"path"_s, path}, {u"reason"_s, u"not a DSF file"_s}}};
    oldItem[u"written"_s] = written;
    items[0] = oldItem;
    older[u"items"_s] = items;

    QTranslator german;
    QVERIFY(tolvane::loadTranslation(german, QLocale(u"de"_s)));
    QCoreApplication::installTranslator(&german);
    const std::optional<QList<QueueItem>> read = queueFromJson(english);
    const std::optional<QList<QueueItem>> readOlder = queueFromJson(QJsonDocument(older).toJson());
    // The text is made when it is asked for, so both texts are taken while the German translator
    // is installed; after its removal they would be English again.
    const QString readText = read->at(0).written->text();
    const QString olderText = readOlder->at(0).written->text();
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(readText, u"1 von 1 Datei beschädigt: 01 - Aria.dsf: keine DSF-Datei"_s);
    // Only the sentence around the finding is translated. The reason was stored as finished text
    // and stays English.
    QCOMPARE(olderText, u"1 von 1 Datei beschädigt: 01 - Aria.dsf: not a DSF file"_s);
}

// A skipped row's reason is kept as what it is made of too: written in English, read in German.
void RipQueueStoreTest::keptSkipReasonFollowsTheLanguage() {
    // One message is a wording that can be translated, the other a plain sentence as an older file
    // would hold it.
    QueueItem skipped = item(u"/music/gone.iso"_s, State::skipped);
    skipped.message = SourceStatus::fileMissing().headlineWording();
    QueueItem older = item(u"/music/old.iso"_s, State::skipped);
    older.message = u"File not found"_s;
    const QByteArray english = queueToJson({skipped, older});
    QTranslator german;
    QVERIFY(tolvane::loadTranslation(german, QLocale(u"de"_s)));
    QCoreApplication::installTranslator(&german);
    const QList<QueueItem> read = *queueFromJson(english);
    // The property is read through the meta-object, the way QML reads a gadget, so the test sees
    // what a row would show and not just the field.
    const QVariant shown =
        QueueItem::staticMetaObject.property(QueueItem::staticMetaObject.indexOfProperty("message"))
            .readOnGadget(&read[0]);
    const QString olderText = read[1].message->text();
    const QString expected = SourceStatus::fileMissing().headline();
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(shown, QVariant(expected));
    // Guards the comparison above: if the translation were missing, the English text would equal
    // itself and the test would prove nothing.
    QVERIFY(expected != u"File not found"_s);
    QCOMPARE(olderText, u"File not found"_s);
}

// A checksum file's failure keeps the reason within it as what it is made of: the reason the
// safe open gave for a file that went is said in German too.
void RipQueueStoreTest::keptManifestErrorFollowsTheLanguage() {
    QTemporaryDir dir;
    // The file named here was never created, so the manifest fails on reading it and its error
    // holds a second wording, the reason, inside the first.
    const ManifestOutcome outcome =
        writeChecksumManifest({{QFile::encodeName(dir.filePath(u"gone.dsf"_s))}}, dir.path(),
                              u"Disc"_s, {}, [](const ManifestProgress &) {});
    QCOMPARE(outcome.kind, ManifestOutcome::Kind::failed);
    QueueItem done = item(u"/music/a.iso"_s, State::done);
    done.written = WrittenFiles{.files = 1, .bytes = 1, .manifestError = outcome.error};
    const QByteArray english = queueToJson({done});
    QTranslator german;
    QVERIFY(tolvane::loadTranslation(german, QLocale(u"de"_s)));
    QCoreApplication::installTranslator(&german);
    const std::optional<Wording> read = queueFromJson(english)->at(0).written->manifestError;
    // An error lost on the way gives an empty text, so the test fails at the comparison instead of
    // reading an empty optional.
    const QString readText = read ? read->text() : QString();
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(readText, u"gone.dsf ist nicht lesbar: die Datei fehlt"_s);
}

// Gives a main with a QCoreApplication and no GUI: enough for the event loop the polling checks
// need, without a display.
QTEST_GUILESS_MAIN(RipQueueStoreTest)
#include "tst_rip_queuestore.moc"
