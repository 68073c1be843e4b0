#include "rip/ripcontroller.h"

QVariantMap RipController::sourceStatusForQml() const { return {}; }
void RipController::scheduleProbe(qulonglong) {}
void RipController::cancelActiveProbe() {}
