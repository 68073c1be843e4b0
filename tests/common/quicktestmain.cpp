// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include <QQmlEngine>
#include <QtQuickTest>

#include "app/startup.h"
#include "quicktest.h"

// Gives every Qt Quick Test engine the app's set-up, then the suite's own.
class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable() {
        tolvane::prepareProcess();
        prepareQuickTest();
    }
    void qmlEngineAvailable(QQmlEngine *engine) { tolvane::prepareEngine(*engine); }
};

int main(int argc, char **argv) {
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    return quick_test_main_with_setup(argc, argv, TOLVANE_QUICK_TEST_NAME, QUICK_TEST_SOURCE_DIR,
                                      &setup);
}

#include "quicktestmain.moc"
