#include "platform/display/render/RasterCache.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

namespace solvenna::render {

namespace {

/// A raster used in one pass only may be a frame of a loop, which is worth waiting for unless it is large.
constexpr std::size_t LARGE_BYTES = std::size_t{512} * 1024;
constexpr std::uint64_t PASSES_TO_WAIT_FOR_REUSE = 100;
constexpr std::uint64_t PASSES_TO_KEEP = 1800;
/// Looking over every raster each pass costs an idle animation more than the rest of its frame's bookkeeping, and
/// nothing but a large one-pass raster needs to go the very next pass: the others may wait a few passes longer.
constexpr std::uint64_t PASSES_BETWEEN_SWEEPS = 8;

/// How far in from the opaque pixels across its middle a raster's opaque part is looked for: far enough for the round
/// corners of a large panel at three times the usual size.
constexpr int MOST_CORNER_INSET = 128;
constexpr double SMALLEST_PART_WORTH_KNOWING = 128 * 128;

PixelRect findOpaque(const Surface& surface) {
    constexpr double SMALLEST_WORTH_KNOWING = 200 * 200;
    const PixelRect whole = surface.area();
    if (whole.area() < SMALLEST_WORTH_KNOWING)
        return {};
    // At an odd scale the outermost pixels of a backdrop are only partly covered.
    const PixelRect inner{1, 1, whole.right - 1, whole.bottom - 1};
    if (surface.isOpaque(whole))
        return whole;
    if (surface.isOpaque(inner))
        return inner;
    // A panel with round corners, or a shadow along its edges, is opaque within: that much of the screen need not be
    // painted under it. The opaque pixels across its middle bound the part, which is drawn in until it holds no corner.
    const int middleRow = whole.bottom / 2;
    const int middleColumn = whole.right / 2;
    const auto isSolid = [&](int x, int y) { return surface.row(y)[x] >> 24 == 0xFF; };
    if (!isSolid(middleColumn, middleRow))
        return {};
    PixelRect bounds{middleColumn, middleRow, middleColumn + 1, middleRow + 1};
    while (bounds.left > 0 && isSolid(bounds.left - 1, middleRow))
        --bounds.left;
    while (bounds.right < whole.right && isSolid(bounds.right, middleRow))
        ++bounds.right;
    while (bounds.top > 0 && isSolid(middleColumn, bounds.top - 1))
        --bounds.top;
    while (bounds.bottom < whole.bottom && isSolid(middleColumn, bounds.bottom))
        ++bounds.bottom;
    for (int inset = 0; inset <= MOST_CORNER_INSET; inset = std::max(2 * inset, 2)) {
        const PixelRect part{bounds.left + inset, bounds.top + inset, bounds.right - inset, bounds.bottom - inset};
        if (part.area() < SMALLEST_PART_WORTH_KNOWING)
            break;
        if (surface.isOpaque(part))
            return part;
    }
    return {};
}

/// A raster as large as a quarter of a small screen may be turned across much of it, as a sunburst is: what it costs to
/// look over once is soon saved. Smaller ones cost too little to resample to be worth it.
std::shared_ptr<ClearBlocksOnce> clearOnFirstUse(const Surface& surface, const PixelRect& opaque) {
    constexpr double SMALLEST_WORTH_KNOWING = 512 * 512;
    if (surface.area().area() < SMALLEST_WORTH_KNOWING || opaque == surface.area())
        return nullptr;
    return std::make_shared<ClearBlocksOnce>();
}

/// A shade over the screen or over a window is one colour, and large: laying it without reading it saves reading as
/// many pixels as it covers. Smaller ones cost little to lay.
std::optional<std::uint32_t> colorIfLarge(const Surface& surface) {
    constexpr double SMALLEST_WORTH_KNOWING = 256 * 256;
    return surface.area().area() < SMALLEST_WORTH_KNOWING ? std::nullopt : surface.soleColor();
}

} // namespace

SharedRaster RasterCache::find(std::uint64_t key) {
    const auto found = entries_.find(key);
    if (found == entries_.end())
        return nullptr;
    found->second.lastPass = pass_;
    found->second.inherited = false;
    return found->second.raster;
}

SharedRaster RasterCache::add(std::uint64_t key, Surface surface) {
    const PixelRect opaque = findOpaque(surface);
    std::shared_ptr<ClearBlocksOnce> clear = clearOnFirstUse(surface, opaque);
    const std::optional<std::uint32_t> color = colorIfLarge(surface);
    const Entry entry{
        .raster = std::make_shared<const Raster>(Raster{std::move(surface), key, opaque, std::move(clear), color}),
        .firstPass = pass_,
        .lastPass = pass_};
    if (entries_.emplace(key, entry).second)
        counted(entry);
    ++rastersMade_;
    return entry.raster;
}

void RasterCache::add(const std::shared_ptr<Raster>& made) {
    made->opaque = findOpaque(made->surface);
    made->clear = clearOnFirstUse(made->surface, made->opaque);
    made->color = colorIfLarge(made->surface);
    const Entry entry{.raster = made, .firstPass = pass_, .lastPass = pass_};
    if (entries_.emplace(made->key, entry).second)
        counted(entry);
    ++rastersMade_;
}

std::size_t RasterCache::adopt(const RasterCache& other) {
    std::size_t taken = 0;
    for (const auto& [key, entry] : other.entries_) {
        if (entry.inherited)
            continue;
        const Entry adopted{.raster = entry.raster, .firstPass = pass_, .lastPass = pass_, .madeAhead = true};
        if (entries_.emplace(key, adopted).second) {
            bytes_ += adopted.bytes();
            taken += adopted.bytes();
            ++rastersMade_;
        }
    }
    return taken;
}

void RasterCache::counted(const Entry& entry) {
    bytes_ += entry.bytes();
    if (entry.bytes() > LARGE_BYTES)
        largeAddedAt_ = pass_;
}

void RasterCache::markInherited() {
    for (auto& [key, entry] : entries_)
        entry.inherited = true;
}

bool RasterCache::hasExpired(const Entry& entry) const {
    const std::uint64_t idle = pass_ - entry.lastPass;
    if (entry.madeAhead && entry.lastPass == entry.firstPass)
        return idle > PASSES_TO_WAIT_FOR_REUSE;
    if (entry.wasReused())
        return idle > PASSES_TO_KEEP;
    return idle > (entry.bytes() > LARGE_BYTES ? 0 : PASSES_TO_WAIT_FOR_REUSE);
}

std::vector<SharedRaster> RasterCache::endPass(std::size_t budgetBytes) {
    std::vector<SharedRaster> dropped;
    if (pass_ >= nextSweep_ || pass_ <= largeAddedAt_ + 1) {
        nextSweep_ = pass_ + PASSES_BETWEEN_SWEEPS;
        dropWhere([this](const Entry& entry) { return hasExpired(entry); }, dropped);
    }
    if (bytes_ > budgetBytes)
        shrinkTo(budgetBytes, dropped);
    ++pass_;
    return dropped;
}

std::vector<SharedRaster> RasterCache::dropLeftBehind() {
    std::vector<SharedRaster> dropped;
    dropWhere([this](const Entry& entry) { return entry.lastPass < leftBehindBefore_; }, dropped);
    return dropped;
}

void RasterCache::dropWhere(const std::function<bool(const Entry&)>& drops, std::vector<SharedRaster>& dropped) {
    std::erase_if(entries_, [&](const auto& item) {
        const bool gone = drops(item.second);
        if (gone) {
            bytes_ -= item.second.bytes();
            dropped.push_back(item.second.raster);
        }
        return gone;
    });
}

void RasterCache::shrinkTo(std::size_t budgetBytes, std::vector<SharedRaster>& dropped) {
    std::vector<std::tuple<bool, std::uint64_t, std::uint64_t>> idle;
    for (const auto& [key, entry] : entries_)
        if (entry.lastPass != pass_)
            idle.emplace_back(entry.wasReused(), entry.lastPass, key);
    std::sort(idle.begin(), idle.end());
    for (const auto& [reused, lastPass, key] : idle) {
        if (bytes_ <= budgetBytes)
            break;
        const auto entry = entries_.extract(key);
        bytes_ -= entry.mapped().bytes();
        dropped.push_back(entry.mapped().raster);
    }
}

std::vector<SharedRaster> RasterCache::takeAll() {
    std::vector<SharedRaster> all;
    all.reserve(entries_.size());
    for (auto& [key, entry] : entries_)
        all.push_back(std::move(entry.raster));
    entries_.clear();
    bytes_ = 0;
    return all;
}

} // namespace solvenna::render
