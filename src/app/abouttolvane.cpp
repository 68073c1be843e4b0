// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "app/abouttolvane.h"

#include "common/childprocess.h"
#include "common/extractorlocation.h"

#include <QKeySequence>
#include <QTimer>

namespace {

// An extractor asked for nothing answers at once; one that does not is not waited for.
constexpr int bannerTimeoutMs = 3000;

QString keys(const QKeySequence &sequence) {
    return sequence.toString(QKeySequence::NativeText);
}

} // namespace

QString extractorBannerLine(const QByteArray &output) {
    for (const QByteArray &line : output.split('\n')) {
        // Trimming also drops the CR of a CRLF ending, so a line holding nothing but a CR counts
        // as blank and is passed over.
        const QString text = QString::fromUtf8(line).trimmed();
        if (!text.isEmpty())
            return text;
    }
    return {};
}

AboutTolvane::AboutTolvane(QObject *parent)
    : QObject(parent) {}

AboutTolvane::~AboutTolvane() {
    // Disconnected first, because waitForFinished() can emit finished(), which would run
    // takeBanner() on an object already being destroyed. The wait ends after one second at most.
    if (m_asking) {
        m_asking->disconnect(this);
        m_asking->kill();
        m_asking->waitForFinished(1000);
    }
}

QString AboutTolvane::version() const {
    return QStringLiteral(TOLVANE_VERSION);
}

QString AboutTolvane::licence() const {
    return tr("GNU General Public License, version 3 or later (GPL-3.0-or-later)");
}

QString AboutTolvane::extractorPath() const {
    return m_path.isEmpty() ? tr("not found") : m_path;
}

QStringList AboutTolvane::shortcuts() const {
    const QString line = QStringLiteral("%1 · %2");
    return {line.arg(keys(QKeySequence(Qt::CTRL | Qt::Key_Return)), tr("Start or stop")),
            line.arg(keys(QKeySequence(Qt::CTRL | Qt::Key_O)), tr("Browse for an ISO image")),
            line.arg(keys(QKeySequence(Qt::Key_F1)), tr("About Tolvane")),
            line.arg(keys(QKeySequence(Qt::CTRL | Qt::Key_Q)), tr("Quit"))};
}

// Only the newest process may set the banner: one left from an earlier call is cut off from
// takeBanner() before it is killed, so its end cannot overwrite the new result. The signal goes
// out here with the path and an empty banner, and again from takeBanner().
void AboutTolvane::refresh() {
    if (m_asking) {
        m_asking->disconnect(this);
        m_asking->kill();
    }
    m_path = locateExtractor();
    m_banner.clear();
    emit extractorChanged();
    if (m_path.isEmpty())
        return;
    auto *asking = new QProcess(this);
    m_asking = asking;
    // The banner is found whether the extractor prints it to standard output or to standard error.
    asking->setProcessChannelMode(QProcess::MergedChannels);
    asking->setStandardInputFile(QProcess::nullDevice());
    endWithParent(*asking);
    connect(asking, &QProcess::finished, this, &AboutTolvane::takeBanner);
    // A process that fails to start never emits finished(), so takeBanner() would not delete it.
    connect(asking, &QProcess::errorOccurred, asking, [asking](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            asking->deleteLater();
    });
    // A killed process still emits finished(), so takeBanner() uses whatever was printed by then.
    // With the process as context, the call is dropped if it is deleted earlier.
    QTimer::singleShot(bannerTimeoutMs, asking, [asking] { asking->kill(); });
    asking->start(m_path, {});
}

void AboutTolvane::takeBanner() {
    m_banner = extractorBannerLine(m_asking->readAll());
    m_asking->deleteLater();
    emit extractorChanged();
}
