// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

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

} // namespace

// The language switch, the rip screen's staging helpers, and the interface font of the pictures,
// whose widths the layout checks compare.
void prepareQuickTest() {
    usePictureFont();
    qmlRegisterSingletonInstance("Tolvane.Test", 1, 0, "Language", new Language(qApp));
    qmlRegisterSingletonInstance("RipViewTest", 1, 0, "Support", new RipViewSupport(qApp));
}

#include "languagesetup.moc"
