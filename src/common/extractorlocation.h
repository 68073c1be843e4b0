// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QString>
#include <QStringList>

// Where sacd_extract is looked for, in this order: the folder named by $TOLVANE_RESOURCE_DIR
// alone when it is set; otherwise the folder of the running executable, then
// ../libexec/tolvane from there (so an installed tree works wherever it was installed), then
// the folders on $PATH.
struct ExtractorSearch {
    QString resourceDir;
    QString executableDir;
    QString pathVariable;

    // The search as this process makes it now: the environment is read on every call.
    static ExtractorSearch forThisProcess();
};

struct ExtractorLookup {
    // The absolute path of the extractor, empty when none was found.
    QString path;
    // Tolvane's own copy (the first three places), whose permissions it may set; a program
    // on PATH belongs to someone else.
    bool shipped = false;
};

ExtractorLookup findExtractor(const ExtractorSearch &search);

// The absolute path of the extractor this process would run, or an empty string.
QString locateExtractor();

// Makes Tolvane's own copy of the extractor runnable (mode 0755) before a launch; leaves any
// other file alone. A failure is left to the launch.
void makeExecutable(const QString &path);

// Every place looked in, in lookup order, for the user. Translated.
QStringList extractorPlacesLooked(const ExtractorSearch &search);
// How to provide an extractor. Translated.
QString extractorAdvice();
// Lines for the user when no extractor was found: every place looked in, and how to provide
// one. Translated.
QStringList extractorSearchReport(const ExtractorSearch &search);
