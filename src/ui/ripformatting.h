#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

namespace tolvane {

// A clock text for a duration: "m:ss", or "h:mm:ss" from one hour on. Fractions of a second
// are cut off and negative durations read 0:00.
QString formatElapsed(double seconds);

// The whole percent of a fraction clamped to 0…1, cut off rather than rounded (0.999 is 99%).
QString percentText(double fraction);

// True when nothing but spaces, tabs and other space separators is in the text; line breaks
// count as content.
bool isBlankOnOneLine(QStringView text);

// "Found 1 device", "Found 3 devices".
QString foundDevicesText(int count);

// The symbol beside the source field for a source status kind.
QString sourceIcon(QStringView statusKind);

// How the progress card shows a run phase. Colours are theme role names.
struct PhaseLook {
    QString icon;
    QString colour;
    QString title;
    QString subtitle; // empty when the phase has none
    QString progressTint;
};

PhaseLook phaseLook(QStringView kind, bool hasTotalPercent, const QString &elapsed);

} // namespace tolvane

// The rip screen's derived texts, for QML.
class RipFormatting : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE QString formatElapsed(double seconds) const;
    Q_INVOKABLE QString percentText(double fraction) const;
    Q_INVOKABLE bool isBlank(const QString &text) const;
    Q_INVOKABLE QString foundDevicesText(int count) const;
    Q_INVOKABLE QString sourceIcon(const QString &statusKind) const;
    // {icon, colour, title, subtitle (or null), progressTint} for a controller's phase map.
    Q_INVOKABLE QVariantMap phaseLook(const QVariantMap &phase, const QVariant &totalPercent) const;
    // The one regular file among dropped URLs, or empty when there is not exactly one.
    Q_INVOKABLE QString droppedFile(const QList<QUrl> &urls) const;
};
