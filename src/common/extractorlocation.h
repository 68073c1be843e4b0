// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QString>

// The absolute path of the sacd_extract executable, or an empty string when none is found.
// Looks in $TOLVANE_RESOURCE_DIR (read on every call), else beside the running executable,
// else in the installed libexec folder.
QString locateExtractor();

// Makes the extractor runnable (mode 0755) before a launch; failure is left to the launch.
void makeExecutable(const QString &path);
