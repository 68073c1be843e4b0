// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tolvane

// The one window: a sidebar of the two tools and the selected tool's screen. The app object
// owns the two controllers for the window's whole life; switching sections rebuilds the screen
// but never touches the work the controllers are doing.
ApplicationWindow {
    id: root
    title: "Tolvane"
    minimumWidth: 720
    minimumHeight: 560
    width: 1040
    height: 760
    visible: true
    color: Theme.background
    // Window managers honour the minimum as a size hint; this also holds where one does not.
    onWidthChanged: if (width < minimumWidth) width = minimumWidth
    onHeightChanged: if (height < minimumHeight) height = minimumHeight

    property string selection: "rip"
    readonly property bool showsFixISO: selection === "fixISO"
    readonly property string navigationTitle: showsFixISO ? qsTr("Fix ISO") : qsTr("Rip")
    // Where the queue is kept across launches; the app sets it, a window of a test keeps none.
    property string queueFile: ""
    // The owner of the controllers and of the rules of opening files and quitting.
    readonly property TolvaneApp app: TolvaneApp {
        ripController.queue.file: root.queueFile
    }
    readonly property RipController ripController: app.ripController
    readonly property FixISOController fixController: app.fixController
    readonly property FileHandOver handOver: app.handOver
    readonly property alias screen: screenLoader.item
    readonly property alias sidebar: sidebar
    readonly property alias quitQuestion: quitQuestion
    readonly property bool quitting: app.quitting

    function openFiles(urls) {
        return app.open(urls)
    }
    function raiseWindow() {
        app.raise()
    }
    function quitWhenStopped() {
        app.quitWhenStopped()
    }

    onClosing: (close) => close.accepted = app.mayClose()
    Connections {
        target: root.app
        function onOpenRequested() {
            root.selection = "rip"
        }
        function onRaiseRequested() {
            root.show()
            root.raise()
            root.requestActivate()
        }
        function onQuitQuestionRequested() {
            quitQuestion.question = root.app.quitQuestion()
            quitQuestion.open()
        }
        function onQuittingChanged() {
            quitQuestion.close()
        }
        function onQuitRequested() {
            root.close()
        }
    }

    QuitQuestion {
        id: quitQuestion
        objectName: "quitQuestion"
        onStopAndQuit: root.app.quitWhenStopped()
    }

    AboutDialog {
        id: aboutDialog
        objectName: "aboutDialog"
    }
    Shortcut {
        sequences: ["F1", "Ctrl+?"]
        context: Qt.ApplicationShortcut
        onActivated: aboutDialog.open()
    }

    // Quitting closes the window, as its close button does, and so ends its work the same way.
    Shortcut {
        sequence: "Ctrl+Q"
        context: Qt.ApplicationShortcut
        onActivated: root.close()
    }

    // The keyboard starts in the screen, at its source field, from the moment the window is
    // first active, so no keystroke typed right after it shows is lost.
    Component.onCompleted: screenLoader.forceActiveFocus()

    DesktopIntegration {
        ripController: root.ripController
        fixController: root.fixController
    }

    SplitView {
        id: split
        anchors.fill: parent
        handle: Rectangle {
            implicitWidth: 1
            color: Theme.separator
            // A wider invisible grip than the hairline that shows.
            containmentMask: Item { x: -3; width: 7; height: split.height }
        }

        Sidebar {
            id: sidebar
            SplitView.minimumWidth: 220
            SplitView.preferredWidth: 240
            SplitView.maximumWidth: 280
            selection: root.selection
            onActivated: (section) => root.selection = section
            onAboutRequested: aboutDialog.open()
        }

        Item {
            SplitView.fillWidth: true

            Loader {
                id: screenLoader
                anchors.fill: parent
                sourceComponent: root.showsFixISO ? fixScreen : ripScreen
            }
            Binding {
                target: screenLoader.item
                property: "topInset"
                value: headingBar.height
            }

            // The heading bar lies over the screen's backdrop, which shows through it.
            Rectangle {
                id: headingBar
                width: parent.width
                height: 52
                color: Theme.alpha(Theme.background, 0.72)
                ThemedText {
                    objectName: "navigationTitle"
                    anchors.left: parent.left
                    anchors.leftMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.navigationTitle
                    textStyle: Theme.title3
                    weight: Font.Bold
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: Theme.separator
                }
            }

            // Which of the files handed to the window could not be opened, until dismissed.
            Rectangle {
                objectName: "handOverRefusal"
                anchors.top: headingBar.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: 12
                visible: root.handOver.refusal !== ""
                implicitHeight: refusalRow.implicitHeight + 20
                radius: Theme.radiusMedium
                color: Theme.background
                border.width: 1
                border.color: Theme.alpha(Theme.orange, 0.5)
                RowLayout {
                    id: refusalRow
                    anchors.fill: parent
                    anchors.margins: 10
                    spacing: Theme.spacingMedium
                    SymbolIcon {
                        name: "exclamationmark.triangle.fill"
                        color: Theme.orange
                    }
                    ThemedText {
                        Layout.fillWidth: true
                        text: root.handOver.refusal
                        textStyle: Theme.callout
                        wrapMode: Text.Wrap
                        Accessible.role: Accessible.AlertMessage
                        Accessible.name: text
                    }
                    IconButton {
                        symbol: "xmark.circle.fill"
                        text: qsTr("Dismiss")
                        onClicked: root.handOver.dismiss()
                    }
                }
            }
        }
    }

    Component {
        id: ripScreen
        RipView { controller: root.ripController }
    }
    Component {
        id: fixScreen
        FixISOView { controller: root.fixController }
    }
}
