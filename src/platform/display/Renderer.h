// Draws a stage into a pixel buffer at device scale. Art is rasterised once and then only copied, and of each frame
// only the parts that differ from the frame before are painted.
#pragma once

#include "platform/core/Object.h"
#include "platform/display/Geometry.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace solvenna {

class Image;
class Stage;

class Renderer {
public:
    struct Statistics {
        std::uint64_t framesDrawn = 0;
        std::uint64_t rastersMade = 0;
        std::size_t cachedBytes = 0;
        /// Of the last frame, for what was painted or rasterised in bands: the processor time of the thread that took
        /// longest, and of the calling thread, in milliseconds, summed over each time that bands were painted.
        double bandsLongestMs = 0;
        double bandsCallerMs = 0;
        /// Rasters that frames lacked and left to be made on the side, in all.
        std::uint64_t rastersPutOff = 0;
        /// Whether the last frame held back part of the screen for art still being made.
        bool heldBack = false;
        /// Frames that waited for art made on the side, having gone too long without a picture of it, in all. Each
        /// waits a few milliseconds at most, and holds the art back again if it is not made by then.
        std::uint64_t framesWaited = 0;
        /// The time, by the clock, spent waiting for art made on the side, in milliseconds, in all: asked by the logic
        /// to get art ready before it shows, which waits a couple of milliseconds at most once it has waited long
        /// enough in frames, and in `render`. The processor is idle meanwhile, so no thread's time counts it.
        double preparingWaitMs = 0;
        double renderingWaitMs = 0;
        /// The longest of those waits.
        double longestWaitMs = 0;
        /// The most frames in a row, and the longest time by the clock, in milliseconds, that a part of the screen held
        /// back went without a new picture: a frame that shows it, or one made on the side, ends the spell.
        int longestHoldFrames = 0;
        double longestHoldMs = 0;
        /// The most frames that an object asked to be got ready before it shows was kept waiting, answered not ready in
        /// each of them, until it was ready, or shown or asked about no more.
        int longestPreparationFrames = 0;
    };

    /// What work run in bands beside the calling thread took, in processor time in milliseconds: of the thread that
    /// took longest, and of the calling thread. Nothing, with no bands, for work that the calling thread did alone.
    struct BandTimes {
        double longestMs = 0;
        double callerMs = 0;
        int bands = 0;
    };

    /// One thread for each of the machine's other cores, up to seven, or three where it does not say how many it
    /// has: a celebration turns a sunburst over most of a large screen in each frame, which takes about a frame's
    /// time on four threads.
    static int bandHelpersOfThisMachine();

    struct Options {
        /// Threads that paint bands of a large change beside the caller. With none, the caller paints it all.
        int bandHelpers = bandHelpersOfThisMachine();
        /// The time that a frame with band helpers may spend making the rasters that it lacks; negative for one that
        /// grows with the screen. The parts of the screen that would show what does not fit keep what they showed
        /// until it has been made on the side, so that it appears whole a few frames later.
        double rasterBudgetMs = -1;
        /// Whether each `render` is a new frame of the application. A renderer that draws the same frames as another,
        /// at another size, leaves it off, so that what counts frames (how long art has been turning, when it
        /// sharpens) counts each frame once.
        bool countsFrames = true;
    };

    explicit Renderer(Options options);
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Brings the buffer up to date, at `scale` pixels to a stage unit. Call it once a frame: it returns false, having
    /// drawn nothing, when the picture is the same as before.
    bool render(const Stage& stage, double scale = 1);

    /// The stage's size times the scale, rounded.
    [[nodiscard]] int width() const;
    [[nodiscard]] int height() const;
    /// Opaque 0xAARRGGBB, row after row without padding.
    [[nodiscard]] std::span<const std::uint32_t> pixels() const;
    /// The whole pixels that the last `render` painted lie within this.
    [[nodiscard]] Rect changedArea() const;
    /// The same pixels more closely, as a few rectangles of whole pixels; they may overlap.
    [[nodiscard]] std::vector<Rect> changedParts() const;
    [[nodiscard]] Statistics statistics() const;
    /// Runs `work` over bands of the rows that the parts hold, each band given as the part of the area around them that
    /// lies in its rows, on the threads that paint a large frame's bands beside this one, and returns when all are
    /// done; or over all of them at once, here, without such threads. For what follows a frame and reads its picture,
    /// such as a copy of it to a window: bands may run at the same time, so each writes only what lies in its own rows.
    BandTimes inBands(const std::vector<Rect>& parts, const std::function<void(const Rect& rows)>& work);
    /// Returns once the art being made on the side, ahead of a frame or put off by one, is finished, so that the next
    /// `render` takes it. A frame never waits so: this is for what must know which picture a frame shows, such as a
    /// comparison of two renderers, whatever the speed of the threads.
    void waitUntilIdle();
    /// Returns once the art being made on the side is finished and what the frames so far let go of has been freed on
    /// the thread that frees it, with the free memory that they asked to give back to the system given back. A frame
    /// never waits so: this is for what reads the memory of the process, which would otherwise find that work done or
    /// not yet depending on how the threads happened to run.
    void waitUntilFreed();

    /// A screenshot, made from scratch: `Renderer::capture(stage)->encodePng()`.
    [[nodiscard]] static Ref<Image> capture(const Stage& stage, double scale = 1);

private:
    struct State;

    std::unique_ptr<State> state_;
};

} // namespace solvenna
