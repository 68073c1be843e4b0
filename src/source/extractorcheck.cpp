// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "source/extractorcheck.h"

#include "common/extractorlocation.h"

ExtractorCheck::ExtractorCheck(QObject *parent)
    : QObject(parent) {
    refresh();
}

QString ExtractorCheck::missingText() const {
    return found() ? QString() : tr("sacd_extract is not installed");
}

QString ExtractorCheck::advice() const {
    return tr("Put it in a folder on PATH, or set TOLVANE_RESOURCE_DIR to its folder");
}

QString ExtractorCheck::details() const {
    return found() ? QString()
                   : (m_placesLooked + QStringList{QString(), extractorAdvice()}).join(u'\n');
}

void ExtractorCheck::refresh() {
    const ExtractorSearch search = ExtractorSearch::forThisProcess();
    const QString path = findExtractor(search).path;
    const QStringList places = path.isEmpty() ? extractorPlacesLooked(search) : QStringList();
    if (path == m_path && places == m_placesLooked)
        return;
    m_path = path;
    m_placesLooked = places;
    emit changed();
}
