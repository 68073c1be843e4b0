// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include "app/tolvaneapp.h"

// The quit policy and the opening of files, without a window: the app object's signals are
// what the window answers.
class TestTolvaneApp : public QObject {
    Q_OBJECT

private slots:
    void idleClosesAtOnce() {
        TolvaneApp app;
        QSignalSpy asked(&app, &TolvaneApp::quitQuestionRequested);
        QVERIFY(app.mayClose());
        QCOMPARE(asked.count(), 0);
    }

    void quitWhileIdleClosesAtOnce() {
        TolvaneApp app;
        QSignalSpy quit(&app, &TolvaneApp::quitRequested);
        app.quitWhenStopped();
        QVERIFY(app.quitting());
        QCOMPARE(quit.count(), 1);
    }

    // A file that is there goes to the rip and the window shows the rip screen; one that is
    // not is named, and the screen is still shown.
    void openTakesTheFilesItCan() {
        TolvaneApp app;
        QSignalSpy opened(&app, &TolvaneApp::openRequested);
        const QString missing = QDir::temp().filePath(QStringLiteral("no-such-disc-here.iso"));
        QVERIFY(!app.open({QUrl::fromLocalFile(missing)}));
        QCOMPARE(opened.count(), 1);
        QVERIFY(!app.handOver()->refusal().isEmpty());
        QVERIFY(app.ripController()->inputPath().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestTolvaneApp)

#include "tst_tolvaneapp.moc"
