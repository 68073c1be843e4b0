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

// The path shown in the source field once the real file has been probed.
const shownSource = "/home/me/Music/SACD/Nordic Nocturnes.iso"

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
