// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

// Helper of the child-process tests: `probehost SOURCE` checks SOURCE with a SourceProber and
// then runs until it is killed, so a test can kill it while its extractor still runs.
#include "source/sourceprober.h"

#include <QCoreApplication>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (app.arguments().size() != 2)
        return 2;
    SourceProber prober;
    prober.probe(app.arguments().at(1));
    return app.exec();
}
