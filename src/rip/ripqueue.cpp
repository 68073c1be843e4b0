// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "rip/ripqueue.h"

#include "common/setifchanged.h"
#include "source/sourcetext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

// The roles beside the properties of QueueItem.
enum ExtraRole { removableRole = Qt::UserRole + 1000, removeRefusalRole };

int countIn(const QList<QueueItem> &items, QueueItem::State state) {
    return int(std::count_if(items.begin(), items.end(),
                             [state](const QueueItem &item) { return item.state == state; }));
}

// The images directly inside a folder, in name order.
QStringList imagesIn(const QString &folder) {
    const QDir dir(folder);
    QStringList images;
    // Name filters ignore case unless QDir::CaseSensitive is given, so "ALBUM.ISO" is found as
    // well. Subfolders are not searched.
    for (const QString &name :
         dir.entryList({QStringLiteral("*.iso")}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        images << dir.filePath(name);
    return images;
}

} // namespace

RipQueue::RipQueue(QObject *parent)
    : QAbstractListModel(parent)
    , m_run(new QueueRun(m_items, this)) {
    // A row change reported by the run goes through setItem(), which stores the item and then
    // tells the views, the counts and the listeners of contentsChanged.
    connect(m_run, &QueueRun::itemChanged, this, &RipQueue::setItem);
    connect(m_run, &QueueRun::noticed, this, &RipQueue::setNotice);
    connect(m_run, &QueueRun::runningChanged, this, &RipQueue::runningChanged);
    // Connected ahead of the relay below, and slots run in the order of their connection: the
    // rows' removable roles are refreshed before anyone outside hears that the current row moved.
    connect(m_run, &QueueRun::currentIndexChanged, this, &RipQueue::currentMoved);
    connect(m_run, &QueueRun::currentIndexChanged, this, &RipQueue::currentIndexChanged);
    connect(m_run, &QueueRun::summaryChanged, this, &RipQueue::summaryChanged);
    connect(m_run, &QueueRun::startPendingChanged, this, &RipQueue::startPendingChanged);
    connect(m_run, &QueueRun::checkRequested, this, &RipQueue::checkRequested);
    connect(m_run, &QueueRun::ripRequested, this, &RipQueue::ripRequested);
    connect(m_run, &QueueRun::finished, this, &RipQueue::finished);
}

void RipQueue::setFile(const QString &path) {
    if (assignIfChanged(m_file, path))
        emit fileChanged();
}

// The failure text is remembered so that a later successful save takes down only its own notice;
// if another message has replaced it, that one stays.
void RipQueue::saveEnded(const std::optional<QString> &error) {
    if (error) {
        m_saveFailure = tr("The queue could not be saved: %1. It is kept in memory and saved "
                           "again at the next change")
                            .arg(*error);
        setNotice(m_saveFailure);
    } else if (!m_saveFailure.isEmpty() && m_notice == m_saveFailure) {
        setNotice({});
    }
}

int RipQueue::rowCount(const QModelIndex &parent) const {
    // The list is flat: only the invalid root index has rows, an item has none.
    return parent.isValid() ? 0 : count();
}

// Each role is one property of QueueItem, by its index.
QVariant RipQueue::data(const QModelIndex &index, int role) const {
    const int property = role - Qt::UserRole;
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // These two depend on where the run is as well as on the item, so they are no properties of
    // QueueItem and are answered before the lookup by index.
    if (role == removableRole)
        return isRemovable(index.row());
    if (role == removeRefusalRole)
        return removeRefusal(index.row());
    // Also turns away the built-in roles: Qt::DisplayRole is 0 and gives a negative index.
    if (property < 0 || property >= QueueItem::staticMetaObject.propertyCount())
        return {};
    return QueueItem::staticMetaObject.property(property).readOnGadget(&m_items[index.row()]);
}

QHash<int, QByteArray> RipQueue::roleNames() const {
    QHash<int, QByteArray> names;
    const QMetaObject &item = QueueItem::staticMetaObject;
    // The offset from Qt::UserRole must stay the same as in data(), which subtracts it again to
    // find the property.
    for (int i = 0; i < item.propertyCount(); ++i)
        names.insert(Qt::UserRole + i, item.property(i).name());
    names.insert(removableRole, "removable");
    names.insert(removeRefusalRole, "removeRefusal");
    return names;
}

// The run can be at a row that still counts as waiting, and that row must stay. Without a current
// row the empty optional equals no index, so each waiting row can go.
bool RipQueue::isRemovable(qsizetype index) const {
    return index >= 0 && index < m_items.size() && m_items[index].isWaiting() &&
           currentIndex() != index;
}

QString RipQueue::removeRefusal(qsizetype index) const {
    if (index < 0 || index >= m_items.size() || isRemovable(index))
        return {};
    const QueueItem &item = m_items[index];
    // The texts keep the context of the list that says them.
    const QString title = item.title();
    // Any row that is neither removable nor finished gets the second text, including a waiting one
    // the run is already at.
    return item.isFinished()
               ? QCoreApplication::translate("QueueCard",
                                             "%1 is finished; Clear finished removes it")
                     .arg(title)
               : QCoreApplication::translate("QueueCard",
                                             "%1 is being ripped and stays in the queue")
                     .arg(title);
}

void RipQueue::currentMoved() {
    // Both the row left behind and the new one may change their answer, so the old position is
    // kept here for comparison.
    const std::optional<qsizetype> left = std::exchange(m_shownCurrent, currentIndex());
    // Only a waiting row's removal hangs on whether the run is at it.
    for (const std::optional<qsizetype> &moved : {left, m_shownCurrent}) {
        // The position left may lie past the end by now, as rows can have been removed since it
        // was stored.
        if (moved && *moved < m_items.size() && m_items[*moved].isWaiting()) {
            const QModelIndex row = index(int(*moved));
            emit dataChanged(row, row, {removableRole, removeRefusalRole});
        }
    }
}

QVariant RipQueue::currentIndexForQml() const {
    const std::optional<qsizetype> current = currentIndex();
    // A null pointer in the variant reaches QML as null; an empty QVariant would read as
    // undefined.
    return current ? QVariant(int(*current)) : QVariant::fromValue(nullptr);
}

// Has to follow each change to the rows or their states, as the two values are stored and not
// computed on reading.
void RipQueue::updateCounts() {
    if (assignIfChanged(m_waitingCount, countIn(m_items, QueueItem::State::waiting)))
        emit waitingCountChanged();
    const bool finished = std::any_of(m_items.begin(), m_items.end(),
                                      [](const QueueItem &item) { return item.isFinished(); });
    if (assignIfChanged(m_hasFinished, finished))
        emit hasFinishedChanged();
}

void RipQueue::add(const QStringList &sources) {
    append(sources);
}

void RipQueue::addHandedOver(const QStringList &sources) {
    const qsizetype added = append(sources);
    // With nothing added, the notice that append() has set stays, such as the one about a folder
    // without images. Otherwise it is replaced below.
    if (added == 0)
        return;
    QStringList names;
    // New rows are at the end: with 5 rows of which 2 are new, the names come from rows 3 and 4.
    for (qsizetype i = count() - added; i < count(); ++i)
        names << m_items[i].name();
    setNotice(tr("Added to the queue: %1").arg(names.join(QStringLiteral(", "))));
}

qsizetype RipQueue::append(const QStringList &sources) {
    // Holds waiting sources only, so one that is finished or being ripped can be queued again.
    // take() adds to it as it goes, which also drops duplicates within the same call.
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
        added.append(QueueItem::waitingFor(source));
    };
    for (const QString &raw : sources) {
        const SourceText text(raw);
        // Only an existing folder is expanded into its images. Anything else is queued as it
        // stands, without a check that it exists.
        if (!text.isFile() || !QFileInfo(text.localPath()).isDir()) {
            take(text.text());
            continue;
        }
        const QStringList images = imagesIn(text.localPath());
        if (images.isEmpty())
            notice = tr("No ISO images in “%1”").arg(text.displayName());
        std::for_each(images.begin(), images.end(), take);
    }
    // Set even when empty, which clears an older notice. If several folders had no images, only
    // the last one is named.
    setNotice(notice);
    // Must return before beginInsertRows(), as an insertion of no rows would announce a last row
    // before the first. With 5 rows and 2 added, rows 5 to 6 are announced.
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
    if (!isRemovable(index))
        return;
    beginRemoveRows({}, index, index);
    m_items.removeAt(index);
    endRemoveRows();
    // Told once the list is shorter and before the listeners are: rows behind `index` have moved
    // up, so after removing row 2 the former row 4 is row 3.
    m_run->rowRemoved(index);
    emit countChanged();
    updateCounts();
    emit contentsChanged();
}

void RipQueue::retry(int index) {
    if (index < 0 || index >= m_items.size() || !m_items[index].canRetry())
        return;
    // A copy, since the item it comes from is overwritten below.
    const QString source = m_items[index].source;
    // Refused when the same source already waits in another row, which keeps the rule of append()
    // that a source is not queued twice. Otherwise the row is reset in place and keeps its
    // position.
    if (std::any_of(m_items.cbegin(), m_items.cend(), [&source](const QueueItem &item) {
            return item.isWaiting() && item.source == source;
        }))
        return;
    m_items[index] = QueueItem::waitingFor(source);
    const QModelIndex row = this->index(index);
    emit dataChanged(row, row);
    updateCounts();
    emit contentsChanged();
}

// Replaces the whole list, so it is refused during a run, whose positions refer to the present
// rows. Unlike the other edits to the rows, it does not emit contentsChanged.
void RipQueue::restore(const QList<QueueItem> &items, const QString &notice) {
    if (running())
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
    // Finished rows may lie anywhere in the list, so the views are reset once instead of being
    // told of each gap.
    beginResetModel();
    m_items.removeIf([](const QueueItem &item) { return item.isFinished(); });
    endResetModel();
    m_run->finishedCleared();
    emit countChanged();
    updateCounts();
    emit contentsChanged();
}

void RipQueue::setNotice(const QString &notice) {
    if (assignIfChanged(m_notice, notice))
        emit noticeChanged();
}

// `index` must be a present row; it is used unchecked. The dataChanged names no roles and so
// covers them all, the two removal roles included.
void RipQueue::setItem(qsizetype index, const QueueItem &item) {
    m_items[index] = item;
    const QModelIndex row = this->index(int(index));
    emit dataChanged(row, row);
    updateCounts();
    emit contentsChanged();
}
