// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

// Helper of the child-process tests: `riphost EXTRACTOR` starts a rip with EXTRACTOR and then
// runs until it is killed, so a test can kill it while its extractor still runs.
#include "rip/extractorrun.h"

#include <QCoreApplication>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (app.arguments().size() != 2)
        return 2;
    ExtractorRun run;
    run.begin();
    run.launch(app.arguments().at(1), {QStringLiteral("-i"), QStringLiteral("/discs/a.iso")});
    return run.isRunning() ? app.exec() : 1;
}
