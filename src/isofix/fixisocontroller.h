#pragma once

#include <QObject>
#include <QQmlEngine>

// Controller behind the ISO repair screen.
class FixISOController : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit FixISOController(QObject *parent = nullptr);
};
