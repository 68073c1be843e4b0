// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

pragma Singleton
import QtQuick
import Tolvane

// Color roles, surfaces and the type scale every screen uses; no screen holds a literal
// color or font size. Everything follows the system palette and the system font, so the
// window looks at home in light and dark desktops alike.
QtObject {
    id: theme

    readonly property SystemPalette palette: SystemPalette { colorGroup: SystemPalette.Active }
    readonly property bool dark: lightness(palette.window) < 0.5

    // --- color roles ---
    readonly property color primary: palette.windowText
    readonly property color secondary: alpha(primary, dark ? 0.60 : 0.62)
    readonly property color tertiary: alpha(primary, dark ? 0.38 : 0.40)
    readonly property color accent: palette.highlight
    // Status shades: brighter on dark windows, deeper on light ones, so text in them stays legible.
    readonly property color green: dark ? "#3ed16b" : "#1e8a3c"
    readonly property color red: dark ? "#ff5249" : "#d1312b"
    readonly property color yellow: dark ? "#f5c542" : "#a67900"
    readonly property color orange: dark ? "#ffa03c" : "#c25a00"
    readonly property color background: palette.window
    // Text and symbols on an accent or red fill.
    readonly property color textOnFill: palette.highlightedText
    // Red for filled faces under textOnFill text: the text red of dark windows is too light
    // for a white label (about 3:1), this one keeps it above 4.5:1 in both palettes.
    readonly property color redFill: dark ? "#d63a31" : "#d1312b"
    // The face of a filled button that cannot be pressed.
    readonly property color disabledFill: alpha(primary, dark ? 0.12 : 0.08)

    // --- surfaces ---
    readonly property color sidebarBackground: dark ? Qt.lighter(palette.window, 1.28)
                                                    : Qt.darker(palette.window, 1.035)
    readonly property color cardBackground: dark ? Qt.rgba(1, 1, 1, 0.055) : Qt.rgba(1, 1, 1, 0.74)
    // The card laid over the window color in advance: an opaque card hides what lies behind it,
    // so a frame draws no pixel twice there.
    readonly property color cardFill: over(cardBackground, background)
    readonly property color cardBorder: alpha(primary, 0.06)
    readonly property color separator: alpha(primary, dark ? 0.14 : 0.11)
    readonly property color fieldBackground: alpha(primary, 0.05)
    readonly property color controlBackground: dark ? Qt.rgba(1, 1, 1, 0.10) : Qt.rgba(1, 1, 1, 0.95)
    readonly property color controlBorder: alpha(primary, dark ? 0.10 : 0.16)
    // Dims the window behind a question that must be answered first.
    readonly property color scrim: Qt.rgba(0, 0, 0, dark ? 0.45 : 0.25)
    // Small accent text on an accent tint (badges, the Use of a scan result): the accent taken
    // towards the text color until it reads at 4.5:1 on the strongest tint it sits on.
    readonly property color accentText: readableShade(accent, over(alpha(accent, 0.15),
                                                                   over(cardBackground, background)))
    // A segmented picker: the track and the face of the selected segment on it.
    readonly property color segmentTrack: alpha(primary, dark ? 0.07 : 0.12)
    readonly property color segmentFace: dark ? Qt.rgba(1, 1, 1, 0.24) : "#ffffff"
    // Opaque, so that the ring keeps the accent's contrast against the card.
    readonly property color focusRing: accent
    readonly property real focusRingWidth: 2
    readonly property color selectionFill: alpha(accent, dark ? 0.30 : 0.18)

    // The color of a role as the looks report tints (Tint.Role.red, …), or of the role's name
    // ("red", …); a look without a tint of its own shows in the secondary color.
    function tint(role) {
        switch (role) {
        case Tint.Role.red: case "red": return red
        case Tint.Role.yellow: case "yellow": return yellow
        case Tint.Role.green: case "green": return green
        case Tint.Role.orange: case "orange": return orange
        case Tint.Role.accent: case "accent": return accent
        case Tint.Role.primary: case "primary": return primary
        case Tint.Role.tertiary: case "tertiary": return tertiary
        default: return secondary
        }
    }
    function alpha(c, opacity) { return Qt.rgba(c.r, c.g, c.b, c.a * opacity) }
    function mix(a, b, t) {
        return Qt.rgba(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                       a.a + (b.a - a.a) * t)
    }
    function lightness(c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b }
    // `top` painted over an opaque `bottom`.
    function over(top, bottom) {
        return Qt.rgba(top.r * top.a + bottom.r * (1 - top.a), top.g * top.a + bottom.g * (1 - top.a),
                       top.b * top.a + bottom.b * (1 - top.a), 1)
    }
    // Relative luminance and contrast ratio as the web accessibility guidelines define them.
    function luminance(c) {
        const linear = v => v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b)
    }
    function contrast(a, b) {
        const la = luminance(a), lb = luminance(b)
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }
    function readableShade(c, backdrop) {
        for (let t = 0; t < 1; t += 0.05) {
            const shade = mix(c, primary, t)
            if (contrast(over(shade, backdrop), backdrop) >= 4.6)
                return shade
        }
        return primary
    }

    // --- type scale, relative to the system font ---
    readonly property real basePointSize: Qt.application.font.pointSize > 0
                                          ? Qt.application.font.pointSize
                                          : Math.max(Qt.application.font.pixelSize * 0.75, 9)
    readonly property string sansFamily: Qt.application.font.family
    readonly property string monoFamily: "monospace"

    function makeFont(scale, weight, mono) {
        return Qt.font({ family: mono ? monoFamily : sansFamily,
                         pointSize: Math.max(Math.round(basePointSize * scale * 4) / 4, 7),
                         weight: weight })
    }
    // The same font at another weight, for "semibold", "medium" and the like.
    function weighted(f, weight) {
        return Qt.font({ family: f.family, pointSize: f.pointSize, weight: weight })
    }
    // Pixel size of a symbol that sits in a line of the given font.
    function symbolSize(f) { return Math.round(f.pointSize * 4 / 3 * 1.05) }

    readonly property font body: makeFont(1.0, Font.Normal, false)
    readonly property font bodyMono: makeFont(0.95, Font.Normal, true)
    readonly property font headline: makeFont(1.0, Font.DemiBold, false)
    readonly property font callout: makeFont(0.93, Font.Normal, false)
    readonly property font calloutMono: makeFont(0.9, Font.Normal, true)
    readonly property font subheadline: makeFont(0.86, Font.Normal, false)
    readonly property font caption: makeFont(0.8, Font.Normal, false)
    readonly property font captionMono: makeFont(0.78, Font.Normal, true)
    readonly property font title3: makeFont(1.2, Font.Normal, false)
    readonly property font title2: makeFont(1.4, Font.Normal, false)

    // --- spacing and shape ---
    // The gaps between the items of a row or a column, from a title and its subtitle to the
    // cards of a screen.
    readonly property int spacingNone: 0
    readonly property int spacingHairline: 2   // a title and its subtitle
    readonly property int spacingTight: 4      // lines of text that belong together
    readonly property int spacingSmall: 6      // a symbol and its text
    readonly property int spacingMedium: 8     // controls in a row
    readonly property int spacingRegular: 10   // the parts of a card
    readonly property int spacingLarge: 12     // buttons side by side, the lines of a status
    readonly property int spacingSection: 14   // the sections of a card
    readonly property int spacingCards: 16     // cards beside and below each other
    readonly property int spacingWide: 20
    // Corner radii, from a progress bar to a card.
    readonly property int radiusBar: 3
    readonly property int radiusCheckBox: 4
    readonly property int radiusSmall: 6       // small buttons, segments, disclosure heads
    readonly property int radiusBordered: 7    // bordered buttons
    readonly property int radiusMedium: 8      // rows, text boxes, pickers
    readonly property int radiusProminent: 9   // the prominent button, format rows
    readonly property int radiusField: 10      // input frames
    readonly property int radiusCard: 14       // cards, the drop target, dialogs
    // How long the pointer rests on a control before its tooltip shows.
    readonly property int toolTipDelay: 600

    // --- motion ---
    // Springs are approximated by an ease-out with a little overshoot for under-damped ones.
    function springDuration(response) { return Math.round(response * 1000 * 1.25) }
    function springOvershoot(dampingFraction) { return Math.max(0, (1 - dampingFraction) * 4) }
    readonly property int quickDuration: 120       // hover and press feedback
    readonly property int switchDuration: 150      // a segment or selection changing
    readonly property int chevronDuration: 200     // a disclosure chevron turning
    readonly property int revealDuration: 220      // a disclosure opening or closing
    readonly property int contentFadeDuration: 180 // a disclosure's content fading
    readonly property int fadeDuration: 260        // badges and sections coming and going
}
