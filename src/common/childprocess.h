// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

class QProcess;

// Makes the child that `process` starts begin as a console program expects, whatever Tolvane
// was handed or catches itself: every signal with its default action and none blocked. And
// it makes the child die by SIGKILL when Tolvane dies without stopping it (a crash, kill -9),
// so no extractor is left running for init to adopt; an orderly quit stops the child itself.
// A child whose parent is gone by the time it asks exits at once. The parent-death signal
// follows the thread that starts the child: start it on a thread that lives as long as the
// app (the GUI thread).
void endWithParent(QProcess &process);
