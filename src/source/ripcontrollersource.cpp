#include "rip/ripcontroller.h"

#include "source/sourceprober.h"

SourceProber *RipController::makeSourceProber(RipController *controller) {
    auto *prober = new SourceProber(controller);
    connect(prober, &SourceProber::statusChanged, controller, &RipController::sourceStatusChanged);
    return prober;
}

QVariantMap RipController::sourceStatusForQml() const {
    return m_sourceProber->status().toVariantMap();
}

void RipController::scheduleProbe(qulonglong delayMs) {
    if (isRunning())
        return;
    m_sourceProber->schedule(inputPath(), delayMs);
}

void RipController::cancelActiveProbe() {
    m_sourceProber->cancelActiveProbe();
}
