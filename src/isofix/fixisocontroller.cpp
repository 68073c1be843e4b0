#include "isofix/fixisocontroller.h"

FixISOController::FixISOController(QObject *parent)
    : QObject(parent)
{
}
