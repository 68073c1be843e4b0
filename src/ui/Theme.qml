pragma Singleton
import QtQuick

// Colour roles and the type scale every screen uses; no screen holds a literal colour or size.
QtObject {
    readonly property color primary: palette.text
    readonly property color secondary: Qt.rgba(primary.r, primary.g, primary.b, 0.62)
    readonly property color tertiary: Qt.rgba(primary.r, primary.g, primary.b, 0.40)
    readonly property color accent: palette.highlight
    readonly property color green: "#2e9d4f"
    readonly property color red: "#d93b3b"
    readonly property color yellow: "#c99400"
    readonly property color orange: "#e07b16"
    readonly property color background: palette.window

    // A colour role by name, as the controllers report tints ("secondary", "red", …).
    function tint(role) {
        switch (role) {
        case "red": return red
        case "yellow": return yellow
        case "green": return green
        case "orange": return orange
        case "accent": return accent
        case "primary": return primary
        default: return secondary
        }
    }
    function alpha(c, opacity) { return Qt.rgba(c.r, c.g, c.b, opacity) }

    readonly property SystemPalette palette: SystemPalette {}
    readonly property font body: Qt.application.font
    readonly property font bodyMono: ({ family: "monospace", pixelSize: body.pixelSize })
    readonly property font headline: ({ pixelSize: body.pixelSize, weight: Font.DemiBold })
    readonly property font callout: ({ pixelSize: body.pixelSize * 0.95 })
    readonly property font calloutMono: ({ family: "monospace", pixelSize: body.pixelSize * 0.95 })
    readonly property font subheadline: ({ pixelSize: body.pixelSize * 0.9 })
    readonly property font caption: ({ pixelSize: body.pixelSize * 0.85 })
    readonly property font captionMono: ({ family: "monospace", pixelSize: body.pixelSize * 0.85 })
    readonly property font title2: ({ pixelSize: body.pixelSize * 1.6 })
    readonly property font title3: ({ pixelSize: body.pixelSize * 1.35 })
}
