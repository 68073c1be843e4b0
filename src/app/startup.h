#pragma once

class QQmlEngine;

namespace tolvane {

// Process-wide set-up that must happen before any window exists.
void prepareProcess();

// Makes the Tolvane module and its image providers available to an engine.
void prepareEngine(QQmlEngine &engine);

} // namespace tolvane
