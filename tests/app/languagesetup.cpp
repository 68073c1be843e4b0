// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLocale>
#include <QQmlEngine>
#include <QTranslator>

#include <memory>

#include "app/startup.h"
#include "picturefont.h"
#include "quicktest.h"
#include "ripviewsupport.h"

namespace {

// Switches Tolvane's texts between English and one of its catalogues; windows made after a
// switch read the new language.
class Language : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    // Returns whether the language has a catalogue; English always does.
    Q_INVOKABLE bool use(const QString &code) {
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
        if (code == QLatin1String("en"))
            return true;
        auto translator = std::make_unique<QTranslator>();
        if (!tolvane::loadTranslation(*translator, QLocale(code)))
            return false;
        QCoreApplication::installTranslator(translator.get());
        m_translator = std::move(translator);
        return true;
    }

private:
    std::unique_ptr<QTranslator> m_translator;
};

// The interface font a desktop hands Qt, named by TOLVANE_LAYOUT_FONT as family:points; the
// pictures' font without it. Read at start-up, as the app reads its platform's font.
class DesktopFont : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString family MEMBER m_family CONSTANT)
    Q_PROPERTY(bool installed MEMBER m_installed CONSTANT)

public:
    explicit DesktopFont(QObject *parent)
        : QObject(parent) {
        const QStringList parts = qEnvironmentVariable("TOLVANE_LAYOUT_FONT").split(u':');
        if (parts.size() != 2) {
            usePictureFont();
            return;
        }
        m_family = parts[0];
        m_installed = QFontDatabase::hasFamily(m_family);
        QFont font(m_family);
        font.setPointSizeF(parts[1].toDouble());
        QGuiApplication::setFont(font);
    }

private:
    QString m_family;
    bool m_installed = true;
};

} // namespace

// The language switch, the desktop's font (by default the interface font of the pictures, whose
// widths the layout checks compare) and the rip screen's staging helpers.
void prepareQuickTest() {
    qmlRegisterSingletonInstance("Tolvane.Test", 1, 0, "Language", new Language(qApp));
    qmlRegisterSingletonInstance("Tolvane.Test", 1, 0, "DesktopFont", new DesktopFont(qApp));
    qmlRegisterSingletonInstance("RipViewTest", 1, 0, "Support", new RipViewSupport(qApp));
}

#include "languagesetup.moc"
