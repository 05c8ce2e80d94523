// Times and weighs the whole application, played by the simulator and drawn as the window draws it, at 1280x720 and
// at two and three times that.
#pragma once

#include "bench/Timing.h"
#include "platform/display/Renderer.h"

#include <string>
#include <vector>

namespace solvenna::bench {

struct ApplicationOptions {
    /// Also each game's frame times.
    bool perGame = false;
    /// Fewer than five are for a quick look.
    int rounds = 5;
    /// Also say on the error stream where each frame over its time fell, and what it drew.
    bool late = false;
    /// The slowest frames of each game's auto spin to describe on the error stream, none if 0: where their time went.
    int slowest = 0;
    /// With `late`, a folder for a picture of each late frame, at the first scale of the play in which it was late.
    std::string latePictures;
    /// With `late`, frames over this many milliseconds are told at every scale, in place of those over their time at
    /// scales 2 and 3: for a look at the frames that come near it.
    double lateOverMs = 0;
    /// When given, the rounds play only these games, and the figures of the start and of memory are left out.
    std::vector<int> games;
    /// Only the figures of the start and of memory, without the rounds.
    bool memoryOnly = false;
    /// Every frame is drawn at each of these, each in a play of its own, as the window draws. Each game's frames are
    /// those of the play at scale 1, or else of the first, and only a play at scale 1 is compared with the floor.
    std::vector<double> scales{1, 2, 3};
    Renderer::Options drawing;
};

/// It must be the first thing that the process does, since it measures the start and the peak of memory.
void benchApplication(Report& report, const std::string& contentFolder, const ApplicationOptions& options);

} // namespace solvenna::bench
