// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

// Every symbol name the screens use has its own picture in the embedded icon set.
//
// Names are found in the sources by the convention the screens follow: in QML, the string
// values of properties called name, icon or symbol (or ending in Icon or Symbol), any dotted
// lower-case string such as "doc.fill", and the strings returned by functions whose name
// mentions icon or symbol; in C++, the QStringLiteral texts of such functions and any dotted
// lower-case QStringLiteral text.
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "ui/kit/symbolimageprovider.h"
#include "ui/kit/symboltable.h"

namespace {

const QRegularExpression &symbolShape() {
    static const QRegularExpression shape(QStringLiteral("^[a-z0-9]+(\\.[a-z0-9]+)*$"));
    return shape;
}

// File names ("fixed.iso") and reverse-DNS names ("org.freedesktop.appearance") are dotted
// lower-case strings too, but never symbols.
bool isOtherDottedName(const QString &text) {
    static const QRegularExpression other(
        QStringLiteral("\\.(iso|qml|svg|png|txt|dsf|dff|js|cpp|h)$|^(org|com|net|io)\\."));
    return other.match(text).hasMatch();
}

// The plain string literals of a QML line, or the QStringLiteral texts of a C++ line.
QStringList stringLiterals(const QString &line, bool cpp) {
    static const QRegularExpression qmlLiteral(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    static const QRegularExpression cppLiteral(
        QStringLiteral("QStringLiteral\\(\"((?:[^\"\\\\]|\\\\.)*)\"\\)"));
    QStringList found;
    for (auto it = (cpp ? cppLiteral : qmlLiteral).globalMatch(line); it.hasNext();)
        found << it.next().captured(1);
    return found;
}

struct Use {
    QString name;
    QString where;
};

// Scans one source file; `functionStart` recognises the first line of a function whose
// strings are all symbol names, `propertyLine` a line that assigns symbol names.
QList<Use> symbolUses(const QString &path, const QRegularExpression &functionStart,
                      const QRegularExpression *propertyLine) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Use> uses;
    int depth = -1; // brace depth inside a symbol function, -1 outside
    bool continuing = false;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i];
        const QString trimmed = line.trimmed();
        if (depth < 0 && functionStart.match(line).hasMatch())
            depth = 0;
        const bool inFunction = depth >= 0;
        const bool assigns = propertyLine && propertyLine->match(line).hasMatch();
        const bool continued = continuing && (trimmed.startsWith(QLatin1Char('?')) ||
                                              trimmed.startsWith(QLatin1Char(':')));
        for (const QString &text : stringLiterals(line, !propertyLine)) {
            if (!symbolShape().match(text).hasMatch() || isOtherDottedName(text))
                continue;
            const bool dotted = text.contains(QLatin1Char('.'));
            if (inFunction || assigns || continued || dotted)
                uses.append({text, QStringLiteral("%1:%2").arg(path).arg(i + 1)});
        }
        continuing = (assigns || continued) && !trimmed.endsWith(QLatin1Char('}'));
        if (inFunction) {
            depth += int(line.count(QLatin1Char('{'))) - int(line.count(QLatin1Char('}')));
            if (depth <= 0 && line.contains(QLatin1Char('}')))
                depth = -1;
        }
    }
    return uses;
}

QList<Use> symbolUsesInSources() {
    static const QRegularExpression qmlFunction(
        QStringLiteral("function\\s+\\w*(icon|Icon|symbol|Symbol)\\w*\\s*\\("));
    static const QRegularExpression qmlProperty(
        QStringLiteral("(^|[\\s{;,.])(name|icon|symbol|\\w+Icon|\\w+Symbol)\\s*:"));
    static const QRegularExpression cppFunction(
        QStringLiteral("^\\S.*\\b\\w*(icon|Icon|symbol|Symbol)\\w*\\s*\\([^;]*$"));
    QList<Use> uses;
    QDirIterator it(QStringLiteral(TOLVANE_SOURCE_DIR),
                    {QStringLiteral("*.qml"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(QLatin1String(".qml")))
            uses << symbolUses(path, qmlFunction, &qmlProperty);
        else if (!path.contains(QLatin1String("/ui/kit/symbol")))
            uses << symbolUses(path, cppFunction, nullptr);
    }
    return uses;
}

} // namespace

class SymbolTest : public QObject {
    Q_OBJECT

private slots:
    void tableNamesAndPicturesAreDistinctAndExist();
    void everySymbolInTheSourcesIsMapped();
    void scanFindsTheScreensSymbols();
    void everyMappedSymbolRendersInItsColor();
};

void SymbolTest::tableNamesAndPicturesAreDistinctAndExist() {
    QFile file(QStringLiteral(TOLVANE_SOURCE_DIR "/ui/kit/icons/symbols.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    const QHash<QString, QString> table = tolvane::parseSymbolTable(text);
    QVERIFY(table.size() > 40);

    int entries = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        entries += !line.trimmed().isEmpty() && !line.startsWith(QLatin1Char('#'));
    QCOMPARE(table.size(), entries); // no name twice, no malformed line

    QHash<QString, QString> nameOfPicture;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        QVERIFY2(QFileInfo::exists(QStringLiteral(TOLVANE_ICON_SET_DIR "/") + it.value()),
                 qPrintable(it.value()));
        QVERIFY2(!nameOfPicture.contains(it.value()),
                 qPrintable(it.key() + QStringLiteral(" and ") + nameOfPicture.value(it.value()) +
                            QStringLiteral(" share ") + it.value()));
        nameOfPicture.insert(it.value(), it.key());
    }
    QCOMPARE(tolvane::embeddedSymbolTable(), table);
}

void SymbolTest::everySymbolInTheSourcesIsMapped() {
    const QHash<QString, QString> &table = tolvane::embeddedSymbolTable();
    QStringList unmapped;
    for (const Use &use : symbolUsesInSources())
        if (!table.contains(use.name))
            unmapped << use.where + QStringLiteral(": ") + use.name;
    QVERIFY2(unmapped.isEmpty(), qPrintable(unmapped.join(QLatin1Char('\n'))));
}

void SymbolTest::scanFindsTheScreensSymbols() {
    // Guards the scan itself: the shell's and the repair screen's names must be found.
    QSet<QString> found;
    for (const Use &use : symbolUsesInSources())
        found.insert(use.name);
    for (const char *name : {"opticaldisc", "bandage", "bandage.fill", "doc", "doc.fill",
                             "square.and.arrow.down", "arrow.down.doc.fill", "wand.and.stars",
                             "stop.circle.fill", "checkmark.circle.fill", "info.circle"})
        QVERIFY2(found.contains(QString::fromLatin1(name)), name);
}

void SymbolTest::everyMappedSymbolRendersInItsColor() {
    tolvane::SymbolImageProvider provider;
    for (const QString &name : tolvane::embeddedSymbolTable().keys()) {
        QSize size;
        const QImage image =
            provider.requestImage(name + QStringLiteral("/ff0000"), &size, QSize(48, 48));
        QCOMPARE(size, QSize(48, 48));
        int painted = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.alpha() > 200) {
                    ++painted;
                    QVERIFY2(pixel.red() > 240 && pixel.green() < 16 && pixel.blue() < 16,
                             qPrintable(name));
                }
            }
        QVERIFY2(painted > 20, qPrintable(name));
    }
}

QTEST_MAIN(SymbolTest)

#include "tst_symbols.moc"
