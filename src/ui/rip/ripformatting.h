#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

#include "rip/ripsettings.h"

namespace tolvane {

// A clock text for a duration: "m:ss", or "h:mm:ss" from one hour on. Fractions of a second
// are cut off and negative durations read 0:00.
QString formatElapsed(double seconds);

// The whole percent of a fraction clamped to 0…1, cut off rather than rounded (0.999 is 99%).
QString percentText(double fraction);

// "Found 1 device", "Found 3 devices".
QString foundDevicesText(int count);

// The symbol beside the source field for a source status kind.
QString sourceIcon(QStringView statusKind);

// How the progress card shows a run phase. Colors are theme role names.
struct PhaseLook {
    QString icon;
    QString color;
    QString title;
    QString subtitle; // empty when the phase has none
    QString progressTint;
};

PhaseLook phaseLook(QStringView kind, bool hasTotalPercent, const QString &elapsed);

// How a choice shows in the format list and the channel picker.
struct ChoiceLook {
    QString title;
    QString symbol;
};
ChoiceLook formatLook(RipFormat format);
ChoiceLook channelLook(RipChannels channels);

// How many of the eight rip options are switched on, whether or not their boxes are enabled.
int enabledOptionsCount(const RipSettings &settings);

// "DSF no-pad" only means something when DSF files are written.
bool dsfNoPadApplies(QStringView formatName);

// The folder "Browse ISO…" opens in: that of the source when it is an absolute path,
// otherwise empty (the dialog's own default).
QString isoBrowseFolder(QStringView source);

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
    // {icon, color, title, subtitle (or null), progressTint} for a controller's phase map.
    Q_INVOKABLE QVariantMap phaseLook(const QVariantMap &phase, const QVariant &totalPercent) const;
    // {value, title, symbol} per format and {value, label, symbol} per channel choice, in order.
    Q_INVOKABLE QVariantList formats() const;
    Q_INVOKABLE QVariantList channelChoices() const;
    // The count of switched-on options among the eight flags given by name.
    Q_INVOKABLE int enabledOptionsCount(const QVariantMap &flags) const;
    Q_INVOKABLE bool dsfNoPadApplies(const QString &formatName) const;
    Q_INVOKABLE QUrl isoBrowseFolder(const QString &source) const;
    // The one regular file among dropped URLs, or empty when there is not exactly one.
    Q_INVOKABLE QString droppedFile(const QList<QUrl> &urls) const;
};
