// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

.pragma library

// Starts a rip on the controller that plays the given simulator script steps.
function startScripted(support, controller, steps) {
    support.installSimulator()
    support.useScript(steps)
    controller.outputDir = support.makeTempDir()
    controller.inputPath = "/discs/album.iso"
    controller.start()
}
