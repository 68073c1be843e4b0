#include "ui/rip/ripformatting.h"

#include "common/whitespace.h"
#include "ui/kit/desktopfiles.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace tolvane {

QString formatElapsed(double seconds) {
    const qint64 whole = std::isfinite(seconds) ? std::max<qint64>(qint64(seconds), 0) : 0;
    const auto twoDigits = [](qint64 n) {
        return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    };
    if (whole >= 3600)
        return QString::number(whole / 3600) % u':' % twoDigits(whole / 60 % 60) % u':' %
               twoDigits(whole % 60);
    return QString::number(whole / 60) % u':' % twoDigits(whole % 60);
}

QString percentText(double fraction) {
    const double clamped = std::isnan(fraction) ? 0.0 : std::clamp(fraction, 0.0, 1.0);
    // Rounded to millionths first: 0.29 * 100 is 28.999… in binary and must still read 29.
    const qint64 millionths = std::llround(clamped * 1e6);
    return QString::number(millionths / 10000) % u'%';
}

QString foundDevicesText(int count) {
    return QStringLiteral("Found ") % QString::number(count) % QStringLiteral(" device") %
           (count == 1 ? QString() : QStringLiteral("s"));
}

QString sourceIcon(QStringView statusKind) {
    if (statusKind == u"invalid")
        return QStringLiteral("exclamationmark.triangle");
    if (statusKind.startsWith(u"file"))
        return QStringLiteral("doc");
    if (statusKind.startsWith(u"net"))
        return QStringLiteral("network");
    return QStringLiteral("arrow.down.doc");
}

PhaseLook phaseLook(QStringView kind, bool hasTotalPercent, const QString &elapsed) {
    if (kind == u"starting")
        return {QStringLiteral("hourglass"), QStringLiteral("accent"), QStringLiteral("Starting…"),
                QStringLiteral("Waking the ripper…"), QStringLiteral("accent")};
    if (kind == u"ripping")
        return {QStringLiteral("waveform"), QStringLiteral("accent"), QStringLiteral("Ripping"),
                hasTotalPercent ? QStringLiteral("Concurrent ISO + track output") : QString(),
                QStringLiteral("accent")};
    if (kind == u"done")
        return {QStringLiteral("checkmark.seal.fill"), QStringLiteral("green"),
                QStringLiteral("Done"),
                elapsed.isEmpty() ? QStringLiteral("Finished")
                                  : QStringLiteral("Finished in ") % elapsed,
                QStringLiteral("green")};
    if (kind == u"failed")
        return {QStringLiteral("xmark.octagon.fill"), QStringLiteral("red"),
                QStringLiteral("Failed"), QStringLiteral("Check details below"),
                QStringLiteral("red")};
    if (kind == u"cancelled")
        return {QStringLiteral("stop.circle.fill"), QStringLiteral("orange"),
                QStringLiteral("Cancelled"), QStringLiteral("Stopped by user"),
                QStringLiteral("orange")};
    return {QStringLiteral("pause.circle"), QStringLiteral("secondary"), QStringLiteral("Idle"),
            QStringLiteral("Configure source and press Start"), QStringLiteral("accent")};
}

ChoiceLook formatLook(RipFormat format) {
    const auto symbol = [format] {
        switch (format) {
        case RipFormat::dsf:
            return QStringLiteral("waveform");
        case RipFormat::dsdiff:
            return QStringLiteral("waveform.path");
        case RipFormat::dsdiffEM:
            return QStringLiteral("waveform.path.ecg");
        case RipFormat::iso:
            return QStringLiteral("opticaldisc");
        case RipFormat::isoPlusDSF:
        case RipFormat::isoPlusDSDIFF:
            return QStringLiteral("square.stack.3d.up");
        }
        Q_UNREACHABLE();
    };
    return {displayName(format), symbol()};
}

ChoiceLook channelLook(RipChannels channels) {
    return {displayName(channels), channels == RipChannels::stereo
                                       ? QStringLiteral("speaker.wave.2")
                                       : QStringLiteral("hifispeaker.2")};
}

int enabledOptionsCount(const RipSettings &settings) {
    const bool flags[] = {settings.convertDSTtoDSD, settings.exportCUE,
                          settings.includePauses,   settings.dsfNoPad,
                          settings.artistInFolder,  settings.performerInFile,
                          settings.printOnly,       settings.concatenate};
    return int(std::count(std::begin(flags), std::end(flags), true));
}

bool dsfNoPadApplies(QStringView formatName) {
    const std::optional<RipFormat> format = ripFormatFromDisplayName(formatName);
    return format == RipFormat::dsf || format == RipFormat::isoPlusDSF;
}

QString isoBrowseFolder(QStringView source) {
    const QString path = source.trimmed().toString();
    if (!path.startsWith(u'/'))
        return {};
    return QFileInfo(path).path();
}

} // namespace tolvane

QString RipFormatting::formatElapsed(double seconds) const {
    return tolvane::formatElapsed(seconds);
}

QString RipFormatting::percentText(double fraction) const {
    return tolvane::percentText(fraction);
}

bool RipFormatting::isBlank(const QString &text) const {
    return ::isBlank(text);
}

QString RipFormatting::foundDevicesText(int count) const {
    return tolvane::foundDevicesText(count);
}

QString RipFormatting::sourceIcon(const QString &statusKind) const {
    return tolvane::sourceIcon(statusKind);
}

QVariantMap RipFormatting::phaseLook(const QVariantMap &phase, const QVariant &totalPercent) const {
    const QVariant elapsed = phase.value(QStringLiteral("elapsed"));
    const tolvane::PhaseLook look =
        tolvane::phaseLook(phase.value(QStringLiteral("kind")).toString(),
                           totalPercent.isValid() && !totalPercent.isNull(),
                           elapsed.isNull() ? QString() : elapsed.toString());
    return {{QStringLiteral("icon"), look.icon},
            {QStringLiteral("color"), look.color},
            {QStringLiteral("title"), look.title},
            {QStringLiteral("subtitle"),
             look.subtitle.isEmpty() ? QVariant::fromValue(nullptr) : QVariant(look.subtitle)},
            {QStringLiteral("progressTint"), look.progressTint}};
}

namespace {

// {value, <titleKey>, symbol} for every choice, in declaration order.
template<typename Choice, std::size_t N>
QVariantList choiceList(const std::array<Choice, N> &choices, tolvane::ChoiceLook (*look)(Choice),
                        const QString &titleKey) {
    QVariantList list;
    for (Choice choice : choices) {
        const tolvane::ChoiceLook shown = look(choice);
        list.append(QVariantMap{{QStringLiteral("value"), displayName(choice)},
                                {titleKey, shown.title},
                                {QStringLiteral("symbol"), shown.symbol}});
    }
    return list;
}

} // namespace

QVariantList RipFormatting::formats() const {
    return choiceList(allRipFormats, tolvane::formatLook, QStringLiteral("title"));
}

QVariantList RipFormatting::channelChoices() const {
    return choiceList(allRipChannels, tolvane::channelLook, QStringLiteral("label"));
}

int RipFormatting::enabledOptionsCount(const QVariantMap &flags) const {
    const auto flag = [&flags](const char *name) {
        return flags.value(QLatin1String(name)).toBool();
    };
    RipSettings settings;
    settings.convertDSTtoDSD = flag("convertDSTtoDSD");
    settings.exportCUE = flag("exportCUE");
    settings.includePauses = flag("includePauses");
    settings.dsfNoPad = flag("dsfNoPad");
    settings.artistInFolder = flag("artistInFolder");
    settings.performerInFile = flag("performerInFile");
    settings.printOnly = flag("printOnly");
    settings.concatenate = flag("concatenate");
    return tolvane::enabledOptionsCount(settings);
}

bool RipFormatting::dsfNoPadApplies(const QString &formatName) const {
    return tolvane::dsfNoPadApplies(formatName);
}

QUrl RipFormatting::isoBrowseFolder(const QString &source) const {
    const QString folder = tolvane::isoBrowseFolder(source);
    return folder.isEmpty() ? QUrl() : QUrl::fromLocalFile(folder);
}

QString RipFormatting::droppedFile(const QList<QUrl> &urls) const {
    if (urls.size() != 1)
        return {};
    const QString path = DesktopFiles::localPath(urls.first());
    return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
}
