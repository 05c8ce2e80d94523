/*
 * Keeps the grid's size in one gameState record, which setGrid replaces and the getters read.
 */
#include "engine/slot/vo/ReelGrid.h"

#include "engine/basecore/GameState.h"

namespace solvenna::engine {

namespace {

// Starts at zero, so the grid must be set before anything divides by Height().
struct Grid {
    int reels = 0;
    int rows = 0;
};

} // namespace

int ReelGrid::Width() {
    return gameState<Grid>().reels;
}

int ReelGrid::Height() {
    return gameState<Grid>().rows;
}

void ReelGrid::setGrid(int reels, int rows) {
    gameState<Grid>() = {reels, rows};
}

} // namespace solvenna::engine
