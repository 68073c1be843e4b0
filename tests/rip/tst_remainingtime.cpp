// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include <QList>
#include <QPointF>
#include <QTest>

#include <cmath>
#include <optional>

#include "rip/remainingtime.h"

namespace {

// A run's pace as segments of (seconds, percent per second), from 0 % at 0 s; the extractor
// prints whole percents, sampled four times a second as the controller does.
struct Pace {
    QList<QPointF> segments;

    double percentAt(double t) const {
        double percent = 0;
        for (const QPointF &segment : segments) {
            const double span = std::min(t, segment.x());
            percent += span * segment.y();
            t -= span;
        }
        return std::min(std::floor(percent + 1e-9), 100.0);
    }
    // Seconds from `t` until 100 %, or none when the run never gets there.
    std::optional<double> secondsLeft(double t) const {
        double percent = 0, at = 0;
        for (const QPointF &segment : segments) {
            if (percent + segment.x() * segment.y() >= 100)
                return at + (100 - percent) / segment.y() - t;
            percent += segment.x() * segment.y();
            at += segment.x();
        }
        return std::nullopt;
    }
    double length() const {
        double total = 0;
        for (const QPointF &segment : segments)
            total += segment.x();
        return total;
    }
};

} // namespace

Q_DECLARE_METATYPE(Pace)

class RemainingTimeTest : public QObject {
    Q_OBJECT

private slots:
    void followsThePace_data();
    void followsThePace();
};

// From `checkFrom` on, until the run ends, every estimate is there and lies within `tolerance`
// of the truth (plus the second the screen rounds to); where the run never ends, it never
// reads more than "less than a minute" (below 59.5 s, as the screen rounds).
void RemainingTimeTest::followsThePace_data() {
    QTest::addColumn<Pace>("pace");
    QTest::addColumn<double>("checkFrom");
    QTest::addColumn<double>("tolerance");

    QTest::newRow("steady, 1 %/s") << Pace{{{100, 1}}} << 10.0 << 0.2;
    QTest::newRow("steady, 1 % every 6 s") << Pace{{{600, 1 / 6.0}}} << 20.0 << 0.2;
    QTest::newRow("steady, 1 % every 45 s") << Pace{{{4500, 1 / 45.0}}} << 100.0 << 0.2;
    // 1 %/s to 20 %, 40 s of silence, then 5 %/s: checked from 10 s after the burst starts.
    QTest::newRow("stall then burst") << Pace{{{20, 1}, {40, 0}, {16, 5}}} << 70.0 << 0.5;
    QTest::newRow("stall then a slower pace")
        << Pace{{{30, 1}, {45, 0}, {280, 0.25}}} << 85.0 << 0.5;
    QTest::newRow("stuck at 99 %") << Pace{{{99, 1}, {300, 0}}} << 99.0 << 0.0;
    QTest::newRow("stuck at 99 % after a slow pace")
        << Pace{{{594, 1 / 6.0}, {300, 0}}} << 594.0 << 0.0;
}

void RemainingTimeTest::followsThePace() {
    QFETCH(Pace, pace);
    QFETCH(double, checkFrom);
    QFETCH(double, tolerance);
    RemainingTimeEstimator estimator;
    for (double t = 0.25; t <= pace.length(); t += 0.25) {
        const double percent = pace.percentAt(t);
        estimator.addSample(t, percent / 100);
        if (t < checkFrom || percent >= 100)
            continue;
        const std::optional<double> estimate = estimator.remainingSeconds();
        const std::optional<double> truth = pace.secondsLeft(t);
        const QString at = QStringLiteral("at %1 s (%2 %): %3 s, the truth %4 s")
                               .arg(t)
                               .arg(percent)
                               .arg(estimate ? QString::number(*estimate) : QStringLiteral("none"))
                               .arg(truth ? QString::number(*truth) : QStringLiteral("never"));
        if (!truth) {
            QVERIFY2(!estimate || *estimate < 59.5, qPrintable(at));
            continue;
        }
        QVERIFY2(estimate && std::abs(*estimate - *truth) <= tolerance * *truth + 1,
                 qPrintable(at));
    }
}

QTEST_APPLESS_MAIN(RemainingTimeTest)

#include "tst_remainingtime.moc"
