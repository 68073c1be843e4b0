// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

class QProcess;

// Makes the child that `process` starts receive SIGTERM when Tolvane dies, also by SIGKILL, so
// no extractor is left running for init to adopt. A child whose parent is gone by the time it
// asks exits at once. The signal follows the thread that starts the child: start it on a thread
// that lives as long as the app (the GUI thread).
void endWithParent(QProcess &process);
