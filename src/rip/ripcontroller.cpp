#include "rip/ripcontroller.h"

RipController::RipController(QObject *parent)
    : QObject(parent)
{
}

RipController::~RipController() = default;

QString RipController::inputPath() const { return {}; }
void RipController::setInputPath(const QString &) {}
QString RipController::outputDir() const { return {}; }
void RipController::setOutputDir(const QString &) {}
QString RipController::trackSelection() const { return {}; }
void RipController::setTrackSelection(const QString &) {}
QString RipController::format() const { return {}; }
void RipController::setFormat(const QString &) {}
QString RipController::channels() const { return {}; }
void RipController::setChannels(const QString &) {}
bool RipController::convertDSTtoDSD() const { return true; }
void RipController::setConvertDSTtoDSD(bool) {}
bool RipController::exportCUE() const { return false; }
void RipController::setExportCUE(bool) {}
bool RipController::includePauses() const { return false; }
void RipController::setIncludePauses(bool) {}
bool RipController::dsfNoPad() const { return false; }
void RipController::setDsfNoPad(bool) {}
bool RipController::artistInFolder() const { return false; }
void RipController::setArtistInFolder(bool) {}
bool RipController::performerInFile() const { return false; }
void RipController::setPerformerInFile(bool) {}
bool RipController::printOnly() const { return false; }
void RipController::setPrintOnly(bool) {}
bool RipController::concatenate() const { return false; }
void RipController::setConcatenate(bool) {}
QStringList RipController::buildArgs() const { return {}; }

bool RipController::isRunning() const { return false; }
QVariantMap RipController::phaseForQml() const { return {}; }
QVariant RipController::startDateForQml() const { return {}; }
QStringList RipController::tail() const { return {}; }
int RipController::filePercent() const { return 0; }
QVariant RipController::totalPercentForQml() const { return {}; }
QVariant RipController::currentTrackForQml() const { return {}; }
QVariant RipController::totalTracksForQml() const { return {}; }
QVariant RipController::currentFileForQml() const { return {}; }
double RipController::displayProgress() const { return 0; }
void RipController::start() {}
void RipController::stop() {}
