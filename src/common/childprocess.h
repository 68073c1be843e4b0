// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QtGlobal>

class QProcess;

// Whether the child starts a process group of its own, so that a signal to the group reaches
// whatever the child starts in turn, as a terminal's Ctrl+C does.
enum class ChildGroup { inherited, own };

// Makes the child that `process` starts begin as a console program expects, whatever Tolvane
// was handed or catches itself: every signal with its default action and none blocked. And
// it makes the child die by SIGKILL when Tolvane dies without stopping it (a crash, kill -9),
// so no extractor is left running for init to adopt; an orderly quit stops the child itself.
// A child whose parent is gone by the time it asks exits at once. The parent-death signal
// follows the thread that starts the child: start it on a thread that lives as long as the
// app (the GUI thread). With ChildGroup::own the child leads a new process group, whose id is
// its process id.
void endWithParent(QProcess &process, ChildGroup group = ChildGroup::inherited);

// Sends `signal` to every process of the group; nothing happens for a group of 0.
void signalProcessGroup(qint64 group, int signal);

// Whether any process of the group is still alive. Zombies do not count: where nobody reaps
// an orphan (a container's init may not), it stays a zombie that writes nothing.
bool processGroupHasLiveMembers(qint64 group);
