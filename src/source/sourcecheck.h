// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include "source/sourceprober.h"
#include "source/sourcestatus.h"

#include <QObject>
#include <QQmlEngine>

// The check of the source text behind the status card: what the text names and, once found,
// the disc there. Each step shows as status.
class SourceCheck : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The rip controller owns the source check")

    Q_PROPERTY(SourceStatus status READ status NOTIFY statusChanged)

public:
    explicit SourceCheck(QObject *parent = nullptr);

    const SourceStatus &status() const { return m_prober.status(); }

    // The text that the next check looks at.
    void setSource(const QString &text) { m_source = text; }
    // While blocked, schedule() does nothing.
    void setBlocked(bool blocked) { m_blocked = blocked; }

    // Checks the source delayMs from now, in place of any pending or running check.
    Q_INVOKABLE void schedule(qulonglong delayMs);
    // Drops the pending or running check; a busy status settles to what its finished steps
    // showed.
    Q_INVOKABLE void cancel();

signals:
    void statusChanged();
    // Each step of a check, also one that shows as before: a new check of a source that is
    // still missing tells so without changing the status.
    void statusPublished();

private:
    SourceProber m_prober;
    QString m_source;
    bool m_blocked = false;
};
