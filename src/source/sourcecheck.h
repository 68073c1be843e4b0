// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include "source/extractorcheck.h"
#include "source/sourceprober.h"
#include "source/sourcestatus.h"

#include <QObject>
#include <QQmlEngine>
#include <QTimer>

#include <chrono>
#include <optional>

// The check of the source text behind the status card: what the text names and, once found,
// the disc there. Each step shows as status. A changed text is checked once typing pauses.
//
// While blocked (a rip reads the source itself) nothing is checked, and the status never
// claims more than was checked of the text the rip uses: a check cut short, or not yet run,
// shows that source as not checked. Unblocking checks again at once whatever was left open.
class SourceCheck : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The rip controller owns the source check")

    Q_PROPERTY(SourceStatus status READ status NOTIFY statusChanged)
    // Whether the extractor that prints the disc, and rips it, is there at all.
    Q_PROPERTY(ExtractorCheck *extractor READ extractor CONSTANT)

public:
    // How patient the check is; tests shorten it.
    struct Tuning {
        SourceProber::Tuning probe;
        // How long a changed text waits for typing to pause.
        std::chrono::milliseconds typingPause{400};
        // How long past the connect's time limit a verdict waits for the check to tell anything
        // of a source: a missing file shows at once, an unreachable player once the connect
        // times out.
        std::chrono::milliseconds verdictMargin{2000};
        // How long past a player's print time limit and kill it waits for a printout under
        // way, which the print's own time limit ends: so the rip that follows knows the album.
        std::chrono::milliseconds printoutMargin{1000};

        std::chrono::milliseconds verdictBound() const {
            return probe.connectTimeout + verdictMargin;
        }
        std::chrono::milliseconds printoutBound() const {
            return probe.networkPrintTimeout + probe.killGrace + printoutMargin;
        }
    };

    explicit SourceCheck(QObject *parent = nullptr);

    const Tuning &tuning() const { return m_tuning; }
    // For the checks and verdicts asked for from now on.
    void setTuning(const Tuning &tuning);

    const SourceStatus &status() const { return m_status; }
    ExtractorCheck *extractor() const { return m_extractor; }

    // A new text is checked once typing pauses, unless blocked.
    void setSource(const QString &text);
    void setBlocked(bool blocked);

    // Checks the source delayMs from now, in place of any pending or running check.
    Q_INVOKABLE void schedule(qulonglong delayMs);
    // Drops the pending or running check; a busy status settles to what its finished steps
    // showed.
    Q_INVOKABLE void cancel();

    // Checks `source` at once, in place of the text, and answers with verdictReached once the
    // check has told whether it can be ripped and, when it can, has printed the disc. The answer
    // comes from the check's result whenever there is one; only when the check told nothing within
    // the verdict bound (the printout bound for a printout under way) the source counts as
    // rippable.
    void requestVerdict(const QString &source);
    // Forgets a requested verdict.
    void dropVerdict();
    // Whether the last check that finished was of `text`.
    bool hasChecked(const QString &text) const { return m_checked == text; }

signals:
    void statusChanged();
    // Each step of a check, also one that shows as before: a new check of a source that is
    // still missing tells so without changing the status.
    void statusPublished();
    // Whether the source can be ripped; a check that tells nothing in time leaves it to the
    // extractor. skipReason is set when it cannot.
    void verdictReached(const std::optional<Wording> &skipReason);

private:
    void takeProberStatus();
    void setStatus(const SourceStatus &status);
    // A finished check of exactly the current text stays; anything else gives way to the
    // source shown as not checked.
    void holdForRip();
    void settleVerdict(bool boundReached);

    Tuning m_tuning;
    ExtractorCheck *const m_extractor;
    SourceProber m_prober;
    // The pause after the last keystroke, and a check asked for with a delay.
    QTimer m_typingPause;
    SourceStatus m_status;
    QString m_source;
    bool m_blocked = false;
    bool m_cancelling = false;
    // The text of the check under way, and of the last one that finished.
    QString m_checking;
    std::optional<QString> m_checked;
    bool m_verdictPending = false;
    // The latest step of the check the verdict asked for; none before its first.
    std::optional<SourceStatus> m_verdictResult;
    QTimer m_verdictBound;
};
