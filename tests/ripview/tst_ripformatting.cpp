/*
 * Checks the functions that turn elapsed seconds, progress fractions and device counts into
 * display text, and the one that tells whether a line is blank. The first three tests take their
 * rows from a _data slot of the same name, while the device counts are compared directly. The
 * tests share no state, so each can run alone or in any order.
 */
#include <QTest>

#include "ui/ripformatting.h"

using namespace tolvane;

class TestRipFormatting : public QObject {
    Q_OBJECT

private slots:
    void formatElapsed_data() {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << QStringLiteral("0:00");
        QTest::newRow("fraction cut off") << 59.9 << QStringLiteral("0:59");
        QTest::newRow("minute and a second") << 61.0 << QStringLiteral("1:01");
        QTest::newRow("just under an hour") << 3599.99 << QStringLiteral("59:59");
        QTest::newRow("one hour") << 3600.0 << QStringLiteral("1:00:00");
        // 3725 seconds are 3600 + 120 + 5. Minutes get a leading zero only when hours are shown:
        // 61 seconds gives "1:01", not "01:01".
        QTest::newRow("hours minutes seconds") << 3725.0 << QStringLiteral("1:02:05");
        QTest::newRow("over ten hours") << 36610.0 << QStringLiteral("10:10:10");
        QTest::newRow("negative") << -5.0 << QStringLiteral("0:00");
        // NaN compares false with every number, so a plain "below zero" check would let it through
        // to the conversion.
        QTest::newRow("not a number") << qQNaN() << QStringLiteral("0:00");
    }
    void formatElapsed() {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(tolvane::formatElapsed(seconds), text);
    }

    void percentText_data() {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << 0.0 << QStringLiteral("0%");
        // Rounding 99.9 would show 100% before the work is complete.
        QTest::newRow("truncated, not rounded") << 0.999 << QStringLiteral("99%");
        QTest::newRow("half") << 0.5 << QStringLiteral("50%");
        QTest::newRow("full") << 1.0 << QStringLiteral("100%");
        QTest::newRow("above one clamps") << 1.7 << QStringLiteral("100%");
        QTest::newRow("negative clamps") << -0.25 << QStringLiteral("0%");
    }
    void percentText() {
        QFETCH(double, fraction);
        QFETCH(QString, text);
        QCOMPARE(tolvane::percentText(fraction), text);
    }

    void blankOnOneLine_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("blank");
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("spaces and tabs") << QStringLiteral("  \t ") << true;
        QTest::newRow("no-break and em spaces") << QStringLiteral("\u00a0\u2003") << true;
        QTest::newRow("one character") << QStringLiteral("  x ") << false;
        QTest::newRow("a line break is content") << QStringLiteral(" \n ") << false;
    }
    void blankOnOneLine() {
        QFETCH(QString, text);
        QFETCH(bool, blank);
        QCOMPARE(isBlankOnOneLine(text), blank);
    }

    void foundDevices() {
        QCOMPARE(foundDevicesText(1), QStringLiteral("Found 1 device"));
        QCOMPARE(foundDevicesText(3), QStringLiteral("Found 3 devices"));
        QCOMPARE(foundDevicesText(0), QStringLiteral("Found 0 devices"));
    }
};

// Creates no application object, so the functions under test have to work without one.
QTEST_APPLESS_MAIN(TestRipFormatting)

#include "tst_ripformatting.moc"
