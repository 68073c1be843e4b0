// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QStringView>

// Strips space characters (the Unicode space separators) and tabs, never line ends, from both
// ends: the white space that source texts, track selections and output lines are trimmed of.
QStringView trimSpacesAndTabs(QStringView text);

// True when nothing but spaces and tabs is in the text; line breaks count as content.
bool isBlank(QStringView text);
