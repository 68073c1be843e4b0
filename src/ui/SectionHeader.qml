import QtQuick
import QtQuick.Layouts

// Small upper-case heading with an optional symbol.
RowLayout {
    id: root
    property string title
    property string icon
    spacing: 6
    SymbolIcon { visible: root.icon.length > 0; name: root.icon; color: Theme.secondary }
    Text { text: root.title.toUpperCase(); color: Theme.secondary; font: Theme.subheadline }
}
