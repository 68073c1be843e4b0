// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "source/sourcecheck.h"

SourceCheck::SourceCheck(QObject *parent)
    : QObject(parent) {
    connect(&m_prober, &SourceProber::statusChanged, this, &SourceCheck::statusChanged);
    connect(&m_prober, &SourceProber::statusPublished, this, &SourceCheck::statusPublished);
}

void SourceCheck::schedule(qulonglong delayMs) {
    if (!m_blocked)
        m_prober.schedule(m_source, delayMs);
}

void SourceCheck::cancel() {
    m_prober.cancelActiveProbe();
}
