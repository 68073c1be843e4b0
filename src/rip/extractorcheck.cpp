// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "rip/extractorcheck.h"

#include "common/extractorlocation.h"

// Searches for the extractor at construction and on each refresh(), and signals only when the
// result differs from the stored one.
ExtractorCheck::ExtractorCheck(QObject *parent)
    : QObject(parent) {
    refresh();
}

QString ExtractorCheck::missingText() const {
    return found() ? QString() : tr("sacd_extract is not installed");
}

QString ExtractorCheck::advice() const {
    return extractorAdvice();
}

void ExtractorCheck::refresh() {
    const ExtractorSearch search = ExtractorSearch::forThisProcess();
    const QString path = findExtractor(search).path;
    const QStringList places = path.isEmpty() ? extractorPlacesLooked(search) : QStringList();
    // Two failed searches both give an empty path, so a change in the places looked must count
    // too.
    if (path == m_path && places == m_placesLooked)
        return;
    m_path = path;
    m_placesLooked = places;
    emit changed();
}
