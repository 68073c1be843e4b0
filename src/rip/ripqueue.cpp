// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "rip/ripqueue.h"

#include "common/qmlnull.h"
#include "common/setifchanged.h"
#include "rip/queuestore.h"
#include "source/sourcetext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMetaEnum>
#include <QSet>

#include <algorithm>
#include <array>

namespace {

int countIn(const QList<QueueItem> &items, QueueItem::State state) {
    return int(std::count_if(items.begin(), items.end(),
                             [state](const QueueItem &item) { return item.state == state; }));
}

// The outcomes the summary names, in its order.
struct Outcome {
    const char *text;
    bool (*counts)(const QueueItem &);
};

constexpr std::array outcomes = {
    Outcome{QT_TRANSLATE_N_NOOP("RipQueue", "%n ripped"),
            [](const QueueItem &item) {
                return item.state == QueueItem::State::done && !item.wroteNothing() &&
                       item.damaged().isEmpty();
            }},
    Outcome{QT_TRANSLATE_N_NOOP("RipQueue", "%n damaged"),
            [](const QueueItem &item) {
                return item.state == QueueItem::State::done && !item.damaged().isEmpty();
            }},
    Outcome{QT_TRANSLATE_N_NOOP("RipQueue", "%n wrote nothing"),
            [](const QueueItem &item) { return item.wroteNothing(); }},
    Outcome{QT_TRANSLATE_N_NOOP("RipQueue", "%n failed"),
            [](const QueueItem &item) { return item.state == QueueItem::State::failed; }},
    Outcome{QT_TRANSLATE_N_NOOP("RipQueue", "%n cancelled"),
            [](const QueueItem &item) { return item.state == QueueItem::State::cancelled; }},
    Outcome{QT_TRANSLATE_N_NOOP("RipQueue", "%n skipped"),
            [](const QueueItem &item) { return item.state == QueueItem::State::skipped; }},
};

// A source that waits to be ripped, with no outcome yet.
QueueItem waitingItem(const QString &source) {
    QueueItem item;
    item.source = source;
    return item;
}

// The images directly inside a folder, in name order.
QStringList imagesIn(const QString &folder) {
    const QDir dir(folder);
    QStringList images;
    for (const QString &name :
         dir.entryList({QStringLiteral("*.iso")}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        images << dir.filePath(name);
    return images;
}

} // namespace

QString QueueItem::stateName() const {
    return QString::fromLatin1(QMetaEnum::fromType<State>().valueToKey(int(state)));
}

QString sourceName(const QString &source) {
    return SourceText(source).displayName();
}

QString QueueItem::name() const {
    return sourceName(source);
}

bool QueueItem::wroteNothing() const {
    return state == State::done && written && written->wroteNothing();
}

bool QueueItem::canRetry() const {
    return state == State::failed || state == State::cancelled || state == State::skipped ||
           wroteNothing();
}

QStringList QueueItem::damaged() const {
    return written ? written->damagedPaths() : QStringList();
}

void QueueItem::finish(const RipJob &job) {
    const RipPhase &phase = job.phase();
    switch (phase.kind) {
    case RipPhase::Kind::done:
        state = State::done;
        break;
    case RipPhase::Kind::cancelled:
        state = State::cancelled;
        break;
    default:
        state = State::failed;
        break;
    }
    // A row has room for the one telling line of a failure.
    message = phase.kind == RipPhase::Kind::failed ? job.failureLine() : phase.message;
    exitCode = phase.exitCode;
    elapsed = phase.elapsed;
    written = job.written();
}

QVariant QueueItem::messageForQml() const {
    return orNull(message);
}
QVariant QueueItem::exitCodeForQml() const {
    return orNull(exitCode);
}
QVariant QueueItem::elapsedForQml() const {
    return orNull(elapsed);
}
// A folder too big to walk leaves the count unknown: null, as before any count.
QVariant QueueItem::filesWrittenForQml() const {
    return written && written->counted ? QVariant(written->files) : QVariant::fromValue(nullptr);
}
QVariant QueueItem::bytesWrittenForQml() const {
    return written && written->counted ? QVariant(written->bytes) : QVariant::fromValue(nullptr);
}
QVariant QueueItem::writtenTextForQml() const {
    if (!written)
        return QVariant::fromValue(nullptr);
    // A plain count says "written" in the progress card only, where it stands alone.
    return written->kind() == WrittenFiles::Kind::files && !written->checked ? written->countText()
                                                                             : written->text();
}
QVariant QueueItem::writtenKindForQml() const {
    return written ? QVariant(written->kindName()) : QVariant::fromValue(nullptr);
}
QVariant QueueItem::replacedTextForQml() const {
    const QString text = written ? written->replacedText() : QString();
    return text.isEmpty() ? QVariant::fromValue(nullptr) : QVariant(text);
}
QVariant QueueItem::formatForQml() const {
    return orNull(format);
}
QVariant QueueItem::albumForQml() const {
    return orNull(album);
}

QString queueSummary(const QList<QueueItem> &items) {
    QStringList parts;
    for (const Outcome &outcome : outcomes) {
        const int n = int(std::count_if(items.begin(), items.end(), outcome.counts));
        if (n > 0)
            parts << QCoreApplication::translate("RipQueue", outcome.text, nullptr, n);
    }
    return parts.join(QStringLiteral(", "));
}

RipQueue::RipQueue(QObject *parent)
    : QAbstractListModel(parent) {
    connect(this, &RipQueue::contentsChanged, this, [this] {
        if (m_store)
            m_store->save(m_items);
    });
}

// The store writes what it still holds before it goes.
RipQueue::~RipQueue() = default;

QString RipQueue::file() const {
    return m_store ? m_store->path() : QString();
}

void RipQueue::setFile(const QString &path) {
    if (path == file())
        return;
    m_store = path.isEmpty() ? nullptr : std::make_unique<QueueStore>(path);
    if (m_store) {
        const StoredQueue stored = m_store->load();
        restore(
            stored.items,
            stored.setAside.isEmpty()
                ? QString()
                : tr("The saved queue could not be read. It is kept as %1").arg(stored.setAside));
    }
    emit fileChanged();
}

int RipQueue::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : count();
}

// Each role is one property of QueueItem, by its index.
QVariant RipQueue::data(const QModelIndex &index, int role) const {
    const int property = role - Qt::UserRole;
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        property < 0 || property >= QueueItem::staticMetaObject.propertyCount())
        return {};
    return QueueItem::staticMetaObject.property(property).readOnGadget(&m_items[index.row()]);
}

QHash<int, QByteArray> RipQueue::roleNames() const {
    QHash<int, QByteArray> names;
    const QMetaObject &item = QueueItem::staticMetaObject;
    for (int i = 0; i < item.propertyCount(); ++i)
        names.insert(Qt::UserRole + i, item.property(i).name());
    return names;
}

QVariant RipQueue::currentIndexForQml() const {
    return m_current ? QVariant(int(*m_current)) : QVariant::fromValue(nullptr);
}

void RipQueue::updateCounts() {
    if (assignIfChanged(m_waitingCount, countIn(m_items, QueueItem::State::waiting)))
        emit waitingCountChanged();
    const bool finished = std::any_of(m_items.begin(), m_items.end(),
                                      [](const QueueItem &item) { return item.isFinished(); });
    if (assignIfChanged(m_hasFinished, finished))
        emit hasFinishedChanged();
}

double RipQueue::runProgress(double currentFraction) const {
    const int total = m_finishedInRun + waitingCount() + (m_ripping ? 1 : 0);
    if (total == 0)
        return 0;
    const double current = m_ripping ? std::clamp(currentFraction, 0.0, 1.0) : 0;
    return (m_finishedInRun + current) / total;
}

void RipQueue::add(const QStringList &sources) {
    append(sources);
}

void RipQueue::addHandedOver(const QStringList &sources) {
    const qsizetype added = append(sources);
    if (added == 0)
        return;
    QStringList names;
    for (qsizetype i = count() - added; i < count(); ++i)
        names << m_items[i].name();
    setNotice(tr("Added to the queue: %1").arg(names.join(QStringLiteral(", "))));
}

qsizetype RipQueue::append(const QStringList &sources) {
    QSet<QString> waiting;
    for (const QueueItem &item : std::as_const(m_items)) {
        if (item.isWaiting())
            waiting.insert(item.source);
    }
    QList<QueueItem> added;
    QString notice;
    const auto take = [&](const QString &source) {
        if (source.isEmpty() || waiting.contains(source))
            return;
        waiting.insert(source);
        added.append(waitingItem(source));
    };
    for (const QString &raw : sources) {
        const SourceText text(raw);
        if (!text.isFile() || !QFileInfo(text.localPath()).isDir()) {
            take(text.text());
            continue;
        }
        const QStringList images = imagesIn(text.localPath());
        if (images.isEmpty())
            notice = tr("No ISO images in “%1”").arg(text.displayName());
        std::for_each(images.begin(), images.end(), take);
    }
    setNotice(notice);
    if (added.isEmpty())
        return 0;
    beginInsertRows({}, count(), count() + int(added.size()) - 1);
    m_items.append(added);
    endInsertRows();
    emit countChanged();
    updateCounts();
    emit contentsChanged();
    return added.size();
}

void RipQueue::remove(int index) {
    if (index < 0 || index >= m_items.size() || m_items[index].state != QueueItem::State::waiting ||
        m_current == index)
        return;
    beginRemoveRows({}, index, index);
    m_items.removeAt(index);
    endRemoveRows();
    if (m_current && *m_current > index)
        setCurrent(*m_current - 1);
    emit countChanged();
    updateCounts();
    emit contentsChanged();
}

void RipQueue::retry(int index) {
    if (index < 0 || index >= m_items.size() || !m_items[index].canRetry())
        return;
    const QString source = m_items[index].source;
    if (std::any_of(m_items.cbegin(), m_items.cend(), [&source](const QueueItem &item) {
            return item.isWaiting() && item.source == source;
        }))
        return;
    m_items[index] = waitingItem(source);
    const QModelIndex row = this->index(index);
    emit dataChanged(row, row);
    updateCounts();
    emit contentsChanged();
}

void RipQueue::restore(const QList<QueueItem> &items, const QString &notice) {
    if (m_running)
        return;
    beginResetModel();
    m_items = items;
    endResetModel();
    emit countChanged();
    updateCounts();
    setNotice(notice);
}

void RipQueue::clearFinished() {
    if (!hasFinished())
        return;
    beginResetModel();
    m_items.removeIf([](const QueueItem &item) { return item.isFinished(); });
    endResetModel();
    if (m_current) {
        // The current item is the one ripping, or while its source is checked the first
        // waiting one.
        const auto isCurrent = [this](const QueueItem &item) {
            return item.state ==
                   (m_ripping ? QueueItem::State::ripping : QueueItem::State::waiting);
        };
        setCurrent(std::find_if(m_items.cbegin(), m_items.cend(), isCurrent) - m_items.cbegin());
    }
    emit countChanged();
    updateCounts();
    emit contentsChanged();
    if (!m_running)
        setSummary({});
}

void RipQueue::start() {
    if (m_running || waitingCount() == 0)
        return;
    if (m_held) {
        setStartPending(true);
        setNotice(tr("The queue starts when the current rip ends"));
        return;
    }
    m_running = true;
    m_stopRequested = false;
    m_finishedInRun = 0;
    setSummary({});
    setNotice({});
    emit runningChanged();
    advance();
}

void RipQueue::stop() {
    if (m_startPending) {
        setStartPending(false);
        setNotice({});
    }
    if (!m_running)
        return;
    m_stopRequested = true;
    if (m_ripping) {
        if (m_job)
            m_job->stop();
        return;
    }
    // Stopped while its source is checked: the item never started, and waits as it did.
    endRun();
}

void RipQueue::setHeld(bool held) {
    m_held = held;
    if (held || !m_startPending)
        return;
    setStartPending(false);
    start();
}

void RipQueue::advance() {
    if (m_stopRequested) {
        endRun();
        return;
    }
    const auto next = std::find_if(m_items.begin(), m_items.end(), [](const QueueItem &item) {
        return item.state == QueueItem::State::waiting;
    });
    if (next == m_items.end()) {
        endRun();
        return;
    }
    setCurrent(next - m_items.begin());
    emit checkRequested(next->source);
}

void RipQueue::sourceChecked(const std::optional<QString> &skipReason) {
    if (!m_running || !m_current || m_ripping)
        return;
    QueueItem &item = m_items[*m_current];
    if (skipReason) {
        item.state = QueueItem::State::skipped;
        item.message = *skipReason;
        ++m_finishedInRun;
        currentItemChanged();
        advance();
        return;
    }
    item.state = QueueItem::State::ripping;
    m_ripping = true;
    currentItemChanged();
    emit ripRequested(item.source);
}

void RipQueue::takeJob(RipJob *job) {
    if (!m_running || !m_current || !m_ripping || m_job)
        return;
    m_job = job;
    QueueItem &item = m_items[*m_current];
    item.format = displayName(job->settings().format);
    item.album = job->album();
    currentItemChanged();
    connect(job, &RipJob::ended, this, &RipQueue::jobEnded);
}

void RipQueue::jobEnded() {
    RipJob *job = std::exchange(m_job, nullptr);
    if (!job || !m_current)
        return;
    job->disconnect(this);
    m_ripping = false;
    QueueItem &item = m_items[*m_current];
    // Stopped with the queue, or on its own, the disc has yet to be ripped, however the
    // extractor took the stop: the next start begins with it, and this run ends. One that was
    // done meanwhile stays done.
    if ((m_stopRequested || job->stopRequested()) && job->phase().kind != RipPhase::Kind::done) {
        m_stopRequested = true;
        item = waitingItem(item.source);
    } else {
        item.finish(*job);
        ++m_finishedInRun;
    }
    currentItemChanged();
    advance();
}

void RipQueue::endRun() {
    m_running = false;
    m_ripping = false;
    m_job = nullptr;
    setCurrent(std::nullopt);
    setSummary(queueSummary(m_items));
    emit runningChanged();
    emit finished();
}

void RipQueue::setCurrent(std::optional<qsizetype> index) {
    if (assignIfChanged(m_current, index))
        emit currentIndexChanged();
}

void RipQueue::setSummary(const QString &summary) {
    if (assignIfChanged(m_summary, summary))
        emit summaryChanged();
}

void RipQueue::setStartPending(bool pending) {
    if (assignIfChanged(m_startPending, pending))
        emit startPendingChanged();
}

void RipQueue::setNotice(const QString &notice) {
    if (assignIfChanged(m_notice, notice))
        emit noticeChanged();
}

void RipQueue::currentItemChanged() {
    const QModelIndex row = index(int(*m_current));
    emit dataChanged(row, row);
    updateCounts();
    emit contentsChanged();
}
