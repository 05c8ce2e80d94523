// Rasters by the signature of what they show, so that equal art is rasterised once however many objects show it.
#pragma once

#include "platform/display/render/Resampler.h"
#include "platform/display/render/Surface.h"

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace solvenna::render {

struct Raster {
    Surface surface;
    std::uint64_t key = 0;
    /// A part known to hide whatever lies below it; often empty.
    PixelRect opaque;
    /// Of a large raster that is not opaque, the blocks that resampling it may pass over, found when it is first
    /// resampled: most large rasters never are.
    std::shared_ptr<ClearBlocksOnce> clear;
    /// Of a large raster whose pixels are all alike, that pixel: it is laid as a colour, without reading the raster.
    std::optional<std::uint32_t> color;
};

using SharedRaster = std::shared_ptr<const Raster>;

class RasterCache {
public:
    /// Null when there is none.
    [[nodiscard]] SharedRaster find(std::uint64_t key);
    SharedRaster add(std::uint64_t key, Surface surface);
    /// One made elsewhere, under its own key, whose opaque part is worked out here.
    void add(const std::shared_ptr<Raster>& made);
    /// Takes the rasters that another cache has and this one lacks, such as those made ahead of the frame that shows
    /// them. They are kept as if they had been used twice, since they were asked for, but those that are never shown
    /// go as soon as a raster that waits for reuse would. Returns the bytes that it took.
    std::size_t adopt(const RasterCache& other);
    /// Marks every raster as one this cache was given, which `adopt` leaves unless it has been found since: a copy
    /// handed to another thread would otherwise bring back, when taken, every raster that its source let go meanwhile.
    void markInherited();

    /// Ends a painting pass. Drops what looks like one frame of an animation, what has lain unused for long, and then
    /// the least recently used down to the budget; never what this pass used. Returns what it dropped, for the caller
    /// to let go of where freeing costs the frame nothing.
    [[nodiscard]] std::vector<SharedRaster> endPass(std::size_t budgetBytes);
    /// Counts that many passes gone by in which nothing was used, as while the screen stands still.
    void age(std::uint64_t passes) { pass_ += passes; }
    /// Marks what has been used so far as left behind, such as the art of a screen that closed: what no pass uses from
    /// now on goes at `dropLeftBehind`, however recently it was used before.
    void markLeftBehind() { leftBehindBefore_ = pass_; }
    /// Drops what has not been used since the last mark. Returns it, as `endPass` does.
    [[nodiscard]] std::vector<SharedRaster> dropLeftBehind();
    /// Empties it, and returns what it held: for the caller to let go of them one by one rather than in one piece.
    [[nodiscard]] std::vector<SharedRaster> takeAll();

    [[nodiscard]] std::size_t bytes() const { return bytes_; }
    [[nodiscard]] std::uint64_t rastersMade() const { return rastersMade_; }

private:
    struct Entry {
        SharedRaster raster;
        std::uint64_t firstPass = 0;
        std::uint64_t lastPass = 0;
        bool madeAhead = false;
        bool inherited = false;

        [[nodiscard]] std::size_t bytes() const { return raster->surface.pixels().size_bytes(); }
        [[nodiscard]] bool wasReused() const { return madeAhead || lastPass != firstPass; }
    };

    [[nodiscard]] bool hasExpired(const Entry& entry) const;
    void counted(const Entry& entry);
    void shrinkTo(std::size_t budgetBytes, std::vector<SharedRaster>& dropped);
    void dropWhere(const std::function<bool(const Entry&)>& drops, std::vector<SharedRaster>& dropped);

    std::unordered_map<std::uint64_t, Entry> entries_;
    std::uint64_t pass_ = 0;
    std::uint64_t nextSweep_ = 0;
    /// The last pass that added a large raster, which may be gone the pass after.
    std::uint64_t largeAddedAt_ = 0;
    /// Rasters last used before this pass are left behind.
    std::uint64_t leftBehindBefore_ = 0;
    std::size_t bytes_ = 0;
    std::uint64_t rastersMade_ = 0;
};

} // namespace solvenna::render
