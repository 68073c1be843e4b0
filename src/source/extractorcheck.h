// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>

// Whether sacd_extract is there to run, and where it was looked for, so that a missing one is
// said before a rip is started rather than by its failure. The lookup is a few file tests;
// refresh() runs it again, as when the user comes back to the window after installing one.
class ExtractorCheck : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The source check owns the extractor check")

    Q_PROPERTY(bool found READ found NOTIFY changed)
    // What holds back a rip, for a headline and the disabled buttons' readers; empty when found.
    Q_PROPERTY(QString missingText READ missingText NOTIFY changed)
    // How to provide an extractor, in one line.
    Q_PROPERTY(QString advice READ advice CONSTANT)
    // Every place looked in, one a line, then how to provide one at length; empty when found.
    Q_PROPERTY(QString details READ details NOTIFY changed)

public:
    explicit ExtractorCheck(QObject *parent = nullptr);

    bool found() const { return !m_path.isEmpty(); }
    QString path() const { return m_path; }
    // Every place looked in, in lookup order; empty when one was found.
    QStringList placesLooked() const { return m_placesLooked; }
    QString missingText() const;
    QString advice() const;
    QString details() const;

    // Looks again, with the environment as it is now.
    Q_INVOKABLE void refresh();

signals:
    void changed();

private:
    QString m_path;
    QStringList m_placesLooked;
};
