import QtQuick
import Tolvane.Scenes
import "ripscene.js" as Scene

// An image-plus-tracks rip under way: the red Stop button, the track and file counters and the
// whole-job percentage. The simulator holds still in the second track until it is stopped. A
// real rip reaches 27 % after some minutes, so the elapsed clock is shown as it reads then.
QtObject {
    id: scene
    required property var window
    required property var ripController
    required property var fixController
    property bool ready: false
    // Grabbed at once, before the clock's next tick puts it back to the real time.
    readonly property int settleMs: 0
    readonly property int shownElapsedMs: (3 * 60 + 48) * 1000

    Component.onCompleted: {
        RipSceneKit.useSimulator()
        ripController.inputPath = RipSceneKit.makeDisc("Nordic Nocturnes.iso", Scene.listing)
        ripController.sourceCheck.schedule(0)
    }
    property Connections probe: Connections {
        target: scene.ripController.sourceCheck
        function onStatusChanged() {
            const c = scene.ripController
            if (c.sourceCheck.status.kind !== "fileReady" || c.isRunning)
                return
            RipSceneKit.useScript(["out Writing the disc image Nordic Nocturnes.iso\\n",
                                   "out Processing [01 - Dawn over Lofoten.dsf] (1/6)\\n",
                                   "out Completed: 100%\\rTotal: 17%\\r",
                                   "out Processing [02 - Fjord Lullaby.dsf] (2/6)\\n",
                                   "out Completed: 62%\\rTotal: 27%\\r", "wait-signal", "exit 2"])
            c.format = "ISO + DSF"
            c.outputDir = RipSceneKit.makeFolder()
            c.start()
            c.outputDir = Scene.outputFolder
            c.inputPath = Scene.shownSource
        }
    }
    property Connections run: Connections {
        target: scene.ripController
        function onFilePercentChanged() {
            if (scene.ripController.filePercent === 62)
                settle.start()
        }
    }
    // Lets the options fold away before scrolling down to the progress card.
    property Timer settle: Timer {
        interval: 1100
        onTriggered: {
            Scene.scrollToEnd(scene.window.screen)
            const startDate = scene.ripController.startDate
            Scene.find(scene.window.screen, "elapsedLabel").now =
                new Date(startDate.getTime() + scene.shownElapsedMs)
            scene.ready = true
        }
    }
}
