// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

.pragma library

// Shared pieces of the rip screen scenes.

// The output folder the pictures show.
const outputFolder = "/home/me/Music/SACD Rips"

// What the simulator lists for the pictured disc.
const listing = ["Nordic Nocturnes · Aurora String Quartet", "Title: Nordic Nocturnes",
                 "Artist: Aurora String Quartet", "Area: 2 Channel Stereo, 6 tracks",
                 "  Track 1: Dawn over Lofoten (04:12)", "  Track 2: Fjord Lullaby (06:40)",
                 "  Track 3: Midnight Sun (05:03)", "  Track 4: Polar Night (07:21)",
                 "  Track 5: Aurora (05:48)", "  Track 6: Homeward (04:55)"]

// The discs of a shelf ripped through the queue: file name, album, artist and track titles.
const shelf = [
    ["Nordic Nocturnes.iso", "Nordic Nocturnes", "Aurora String Quartet",
     ["Dawn over Lofoten", "Fjord Lullaby", "Midnight Sun", "Polar Night"]],
    ["Goldberg Variations.iso", "Goldberg Variations", "Ilse Brandt",
     ["Aria", "Variatio 1", "Variatio 2", "Variatio 3", "Aria da capo"]],
    ["Kind of Blue Note.iso", "Kind of Blue Note", "The Harbour Quintet",
     ["So It Goes", "Freddie's Tune", "Blue Hour"]],
    ["Symphony No. 5 - Live in Bergen.iso", "Symphony No. 5", "Bergen Philharmonic",
     ["Allegro con brio", "Andante con moto", "Scherzo", "Finale"]],
    ["Songs of the Sea.iso", "Songs of the Sea", "Marit Holm",
     ["Tidewater", "Lighthouse", "Undertow", "Safe Harbour", "Northern Light", "Ebb"]]]

// What the simulator lists for a disc of the shelf.
function shelfListing(disc) {
    const listing = [disc[1] + " · " + disc[2], "Title: " + disc[1], "Artist: " + disc[2],
                     "Area: 2 Channel Stereo, " + disc[3].length + " tracks"]
    disc[3].forEach((title, index) => listing.push("  Track " + (index + 1) + ": " + title))
    return listing
}

// Where a disc of the shelf is shown to come from.
function shelfPath(disc) {
    return "/home/me/Music/SACD/" + disc[0]
}

// The path shown in the source field once the real file has been probed.
const shownSource = "/home/me/Music/SACD/Nordic Nocturnes.iso"

// How many times as fast as real time the controller's clock runs in a scene of a rip under
// way, so that it has a time left within seconds.
const clockRate = 60

// Simulator steps of an image-plus-tracks rip of the pictured disc up to `total` percent of the
// whole job, one percent every `stepMs` of real time; each track is 17 % of the job.
function ripSteps(total, stepMs) {
    const titles = ["Dawn over Lofoten", "Fjord Lullaby", "Midnight Sun", "Polar Night",
                    "Aurora", "Homeward"]
    const steps = ["out Writing the disc image Nordic Nocturnes.iso\\n"]
    for (let percent = 1; percent <= total; ++percent) {
        const track = Math.floor((percent - 1) / 17)
        if ((percent - 1) % 17 === 0)
            steps.push("out Processing [0" + (track + 1) + " - " + titles[track] + ".dsf] ("
                       + (track + 1) + "/6)\\n")
        const file = Math.round(((percent - 1) % 17 + 1) * 100 / 17)
        steps.push("out Completed: " + file + "%\\rTotal: " + percent + "%\\r", "sleep " + stepMs)
    }
    return steps
}

// The item below `item` with this objectName.
function find(item, name) {
    if (item.objectName === name)
        return item
    const children = item.children ?? []
    for (let i = 0; i < children.length; ++i) {
        const found = find(children[i], name)
        if (found)
            return found
    }
    return null
}

// Scrolls the screen to its end, where the progress card is.
function scrollToEnd(screen) {
    const flick = screen.flickable
    flick.contentY = Math.max(0, flick.contentHeight - flick.height)
}
