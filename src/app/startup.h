// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

class QLocale;
class QQmlEngine;
class QTranslator;

namespace tolvane {

// Process-wide set-up that must happen before any window exists.
void prepareProcess();

// Loads Tolvane's catalogue for the first of the locale's languages that has one: the installed
// one beside the app's data, else the one embedded in the library.
bool loadTranslation(QTranslator &translator, const QLocale &locale);

// Installs Tolvane's and Qt's own catalogues for the locale, where there are any, for the
// rest of the process. English needs none: its plural forms install with the application.
void installTranslations(const QLocale &locale);

// Makes the Tolvane module and its image providers available to an engine.
void prepareEngine(QQmlEngine &engine);

} // namespace tolvane
