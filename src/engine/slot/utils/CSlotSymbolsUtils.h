// Finds cells in the running game's "Slots" art. Reels count from 0. Position 0 is the spare cell above the window, so
// a visible row is at its number plus 1. What is missing, the game included, gives nothing.
#pragma once

#include "platform/movie/Clip.h"

namespace solvenna::engine {

struct CSlotSymbolsUtils {
    /// In the space of the "Slots" clip.
    static std::optional<Point> getSymbolInSlotsCoordinate(int reel, int position);
    /// On the stage, but without the offset of the "Slots" clip itself.
    static std::optional<Point> getSymbolAbsoluteCoordinate(int reel, int position, double marginX = 0,
                                                            double marginY = 0);
    /// The cell itself, turned to that symbol and moved by its reel's offset.
    static Clip* getSymbolImage(int reel, int position, int symbolId);
    /// The three top rows.
    static std::vector<Clip*> getSlotReelSymbolsForWin(int reel);
};

} // namespace solvenna::engine
