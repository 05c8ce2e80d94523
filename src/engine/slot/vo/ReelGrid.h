// The running game's numbers of reels and of visible rows, for code that counts cells without the reels on screen.
#pragma once

namespace solvenna::engine {

/// The base of CSlots.
struct ReelGrid {
    /// The running game's numbers of reels and of visible rows.
    static int Width();
    static int Height();
    /// For a test that has no reel view.
    static void setGrid(int reels, int rows);
};

} // namespace solvenna::engine
