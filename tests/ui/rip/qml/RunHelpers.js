// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

.pragma library

// Starts a rip on the controller that plays the given simulator script steps.
// Starts a demo rip of a disc of three tracks: the simulator writes real files at once, the
// `damaged` one (from 1; 0 for none) cut short.
function startDemo(support, controller, damaged) {
    support.installSimulator()
    support.clearScript()
    support.setEnv("TOLVANE_SIM_SECONDS", "0")
    support.setEnv("TOLVANE_SIM_DAMAGE", damaged > 0 ? String(damaged) : "")
    const folder = support.makeTempDir()
    const disc = folder + "/disc.txt"
    support.writeFile(disc, "#tolvane-sim-disc\nTitle: Demo\nTrack 1: One\nTrack 2: Two\n"
                      + "Track 3: Three\n")
    controller.outputDir = folder + "/out"
    controller.inputPath = disc
    controller.start()
}

function startScripted(support, controller, steps) {
    support.installSimulator()
    support.useScript(steps)
    controller.outputDir = support.makeTempDir()
    controller.inputPath = "/discs/album.iso"
    controller.start()
}
