#include "rip/ripcontroller.h"

bool RipController::scanning() const { return false; }
QVariantMap RipController::scanProgressForQml() const { return {}; }
QVariantList RipController::scanResultsForQml() const { return {}; }
bool RipController::lastScanFinished() const { return false; }
void RipController::startNetworkScan() {}
void RipController::cancelNetworkScan() {}
void RipController::applyScanHit(const QVariantMap &) {}
void RipController::dismissScanResults() {}
