// Turns a drawing into blits of cached rasters.
//
// Neighbours that are not expected to change are rasterised together, straight from their outlines and exactly at
// device scale. Whatever else there is gets rasters of its own and stands on whole pixels, so that moving or fading it
// costs only a copy. While something turns or scales it is resampled from one raster, and made exact again once it
// rests.
#pragma once

#include "platform/display/render/ArtCosts.h"
#include "platform/display/render/BandPool.h"
#include "platform/display/render/Blit.h"
#include "platform/display/render/Drawing.h"
#include "platform/display/render/Effects.h"
#include "platform/display/render/PaintCost.h"

#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>

namespace solvenna::render {

class Composition;

class Painter {
public:
    /// What a frame has left of its time for new art, and for a little art made whatever the budget.
    struct TimeLeft {
        double milliseconds = 0;
        double forLittleArt = 0;
    };

    /// How much of the art that the screen lacks a pass may make. What does not fit is left unmade, for the caller to
    /// have made elsewhere; the blits that show it are returned all the same.
    struct RasterBudget {
        /// Of processor time, the painting thread that takes longest counting for all.
        double milliseconds = 0;
        /// When given, what the frame has left once the pass knows what the screen shows, in place of `milliseconds`
        /// and `msMadeAnyway`: a frame that is about to lay much of the screen has little to spare.
        std::function<TimeLeft(const std::vector<Blit>& shown)> timeLeft;
        /// When all that is lacking is expected to cost no more than this, in pixels of solid colour laid (as
        /// `PaintCost::total` counts), and to take no longer than `msMadeAnyway` at the rates learnt, it is made
        /// whatever the budget says.
        double costMadeAnyway = 0;
        double msMadeAnyway = 0;
        /// The time that a pixel of solid colour laid is expected to take on the painting threads, in milliseconds,
        /// from earlier passes; updated as rasters are made side by side.
        double* msPerCost = nullptr;
        /// The same for a raster large enough to be painted in bands by itself, which shares the threads with nothing
        /// and pays for its fresh memory on each of them: found from such rasters alone, and 0 until one is made.
        double* msPerCostInBands = nullptr;
        /// What art was found to cost before, beyond its count; updated as rasters are made.
        ArtCosts* art = nullptr;
        /// Rasters being made elsewhere: they are left unmade here, at no cost.
        const std::unordered_set<std::uint64_t>* madeElsewhere = nullptr;
        /// What the rasters that earlier passes left unmade were counted to cost, by key: art that waits several
        /// frames for its turn is counted once. A pass keeps only those that it leaves unmade and counts itself.
        std::unordered_map<std::uint64_t, double>* counted = nullptr;
    };

    /// `scale` is the screen's pixels to a stage unit. With `exact`, nothing is resampled, however it moves. With
    /// `bands`, a large raster is painted in bands on its threads.
    Painter(RasterCache& cache, const PixelRect& screen, double scale, bool exact, BandPool* bands = nullptr);

    /// The blits that make up the screen, from back to front.
    [[nodiscard]] std::vector<Blit> compose(const Placed& root);
    /// Takes from the pass before, which gave `blits`, the blits of each drawing with children that is shown as it was
    /// then and whose rasters are all still cached, rather than walk it again; and keeps what this pass gives in the
    /// same place, for the next. Both passes must be of this screen at this scale.
    void recall(Composition& before, const std::vector<Blit>& blits);
    /// Rasterises what is faded out as well, as the art made before a fade in needs; its blits show nothing.
    void makeFadedOut() { makesFadedOut_ = true; }
    /// Judges what turns as of that frame rather than the one in which it was made: that of a description that is
    /// composed later, on the side.
    void judgeTurningAt(std::uint64_t frame) { frame_ = frame; }

    /// The frame in which something that was resampled should be composed again, even if nothing changes; or 0.
    [[nodiscard]] std::uint64_t sharpenAt() const { return sharpenAt_; }
    /// Of the rasters painted in bands, summed over them.
    [[nodiscard]] BandPool::Times bandTimes() const { return bandTimes_; }

    /// Holds the rasters that the screen shows to the budget, from the next `compose` on. Only with bands.
    void limitRasters(const RasterBudget& budget) { budget_ = budget; }
    /// The keys of the rasters that the last `compose` left unmade; its blits of them must not be painted.
    [[nodiscard]] const std::unordered_set<std::uint64_t>& unmade() const { return unmade_; }

private:
    friend class Composition;

    /// Where and how a drawing is being painted.
    struct View {
        /// Null for the screen, whose blits are collected instead.
        Surface* target = nullptr;
        Matrix matrix;
        PixelRect clip;
        double alpha = 1;
        BlendMode blend = BlendMode::Normal;
        bool turning = false;
        /// The target is a raster of fixed art, which is painted once: its parts need no rasters of their own.
        bool direct = false;
        /// Only the rasters that it holds are made, and nothing is painted.
        bool makesRastersOnly = false;
        /// The rows of the target that are kept: a band's own, where it holds its neighbours' rows as well for the
        /// effects of a layer to reach across. The effects leave the rest as they find it.
        RowSpan kept;

        [[nodiscard]] bool paintsOutlines() const { return direct && alpha >= 1 && blend == BlendMode::Normal; }
        friend bool operator==(const View&, const View&) = default;
    };

    /// The blits that a drawing with children gave, as part of those of a pass, and the runs of its children, which
    /// are listed before it.
    struct Run {
        const Drawing* drawing;
        View view;
        std::size_t first;
        std::size_t last;
        std::size_t nested;
        /// It gives the same blits until this frame, when something in it starts to count as resting.
        std::uint64_t keptUntil;
        /// What it asks of `sharpenAt`.
        std::uint64_t sharpenAt;
    };

    /// Something that can be rasterised.
    struct Subject {
        std::uint64_t signature;
        Rect bounds;
        /// How far outside the visible area it must be painted for its effects to come out right.
        double reach;
        std::function<void(const View&)> paint;
        /// It paints each pixel from its own place alone, with no effect that reaches across the raster, so that a
        /// part of it can be painted apart from the rest.
        bool paintsApart = false;
        /// It is painted whole and then changed by these effects, in order. Each reaches only so far across rows, so
        /// that a band of it can be painted apart into a surface of its own with that many rows more on each side.
        bool isLayer = false;
        std::span<const Effect> effects;
        /// Adds what painting it through the matrix into that area of pixels costs.
        std::function<void(PaintCost&, const Matrix&, const Rect&)> count;
    };

    /// A raster that the screen shows, to be made at the end of the pass.
    struct Waiting {
        Subject subject;
        Matrix matrix;
        PixelRect area;
        std::shared_ptr<Raster> raster;
        /// What making it is expected to cost, in pixels of solid colour laid: as counted, and as art of its kind
        /// was found to cost before.
        double counted = 0;
        double cost = 0;
        /// The processor time that making it took on one thread, when it was made so.
        double milliseconds = 0;
        /// Or in bands by itself, the thread that took longest counting for all.
        double inBandsMs = 0;
    };

    void paintPlaced(const Placed& placed, View view);
    /// Paints a drawing with children on the screen, as the pass before did if it can.
    void paintRun(const Drawing& drawing, const View& view);
    [[nodiscard]] bool repeatRun(const Drawing& drawing, const View& view);
    void paintLayer(const Placed& placed, bool withMask, const View& view);
    /// Applies them in order, to the rows that the view keeps.
    static void applyEffects(std::span<const Effect> effects, const View& view);
    void applyMask(const Placed& placed, const View& view);
    void paintDrawing(const Drawing& drawing, const View& view);
    void paintChildren(std::span<const Placed> children, const View& view);
    void paintTogether(std::span<const Placed> run, const Rect& bounds, const View& view);
    void paintRaster(const Subject& subject, const View& view);
    /// Without a raster when nothing of the subject shows.
    [[nodiscard]] Blit prepare(const Subject& subject, const View& view);
    [[nodiscard]] bool isTooLarge(const Rect& pixels) const;
    [[nodiscard]] static ArtCosts::Kind kindOf(const Subject& subject);
    /// What making its raster is expected to cost, in pixels of solid colour laid.
    [[nodiscard]] static double costOf(const Subject& subject, const Matrix& matrix, const PixelRect& area);
    /// The same, taken from what an earlier pass counted for the same key where the budget keeps that.
    [[nodiscard]] double countedCost(const Subject& subject, const Matrix& matrix, const PixelRect& area,
                                     std::uint64_t key);
    [[nodiscard]] double turningScale(const Subject& subject, const Matrix& matrix) const;
    /// What shows on the screen itself may be made later in the pass, beside other rasters.
    [[nodiscard]] SharedRaster rasterise(const Subject& subject, const Matrix& matrix, const PixelRect& area,
                                         bool onScreen);
    /// With `alone`, nothing else is being made beside it, so that the painting threads would be idle but for it.
    void paintInto(const Subject& subject, const Matrix& matrix, const PixelRect& area, Surface& surface,
                   bool alone = false);
    /// Whether it is dear enough that waking the painting threads costs less than they save.
    [[nodiscard]] static bool isWorthBands(const Subject& subject, const PixelRect& area, bool alone = false);
    /// Makes the rasters that the subject holds before it is painted in bands, as the screen's are made: side by side
    /// on the painting threads, large ones in bands. Otherwise each band that shows one would make it anew, and all
    /// would wait for the dearest; and made one after another on the calling thread, the others would wait.
    void makeHeldRasters(const Subject& subject, const View& rastersOnly);
    void paintInBands(const Subject& subject, const View& whole);
    /// False, having painted nothing, when the layer is too short for bands of the rows that its filters reach.
    [[nodiscard]] bool paintLayerInBands(const Subject& subject, const View& whole);
    void runInBands(int count, const std::function<void(int band)>& paint);
    void makeWaitingRasters();
    /// Makes them, large ones in bands one after the other and the rest side by side.
    void makeRasters(std::span<Waiting* const> rasters);
    /// Makes several on the painting threads at once, cutting the dearer ones into bands.
    void makeSideBySide(std::span<Waiting* const> rasters);
    /// Makes what fits the budget, the smallest first, and leaves the rest unmade.
    void makeWithinBudget(std::vector<Waiting*> lacking);
    /// Makes them, and tells the budget's record of art what they took.
    void makeAndLearn(std::span<Waiting* const> rasters);

    RasterCache& cache_;
    PixelRect screen_;
    double scale_;
    bool exact_;
    bool makesFadedOut_ = false;
    /// The most pixels in a raster; anything larger is cut down to what shows.
    double largestRaster_;
    std::vector<Blit> blits_;
    std::uint64_t sharpenAt_ = 0;
    Composition* before_ = nullptr;
    const std::vector<Blit>* blitsBefore_ = nullptr;
    std::vector<Run> runs_;
    /// Of the run being painted.
    std::uint64_t runKeptUntil_ = 0;
    std::uint64_t runSharpenAt_ = 0;
    std::uint64_t frame_ = currentFrame();
    BandPool* bands_;
    std::vector<Waiting> waiting_;
    /// While the rasters that a subject holds are gathered, those that it lacks, to be made together.
    std::vector<Waiting>* collecting_ = nullptr;
    std::optional<RasterBudget> budget_;
    std::unordered_set<std::uint64_t> unmade_;
    BandPool::Times bandTimes_;
    /// While bands are painted, the rasters that they hold are made and cached on several threads at once.
    std::mutex cacheLock_;
    bool inBands_ = false;
};

/// What a pass of a painter composed, for the next pass on the same screen.
class Composition {
public:
    /// Forgets the pass, as when the screen or its scale changes.
    void clear() { *this = {}; }

private:
    friend class Painter;

    void keep(const Placed& root, std::vector<Painter::Run> runs, const std::vector<Blit>& blits);
    /// Null when it has none that shows `drawing` so.
    [[nodiscard]] const Painter::Run* find(const Drawing& drawing, const Painter::View& view) const;

    std::vector<Painter::Run> runs_;
    /// The runs by their drawings.
    std::vector<std::pair<const Drawing*, std::size_t>> index_;
    /// Keeps every drawing of the runs alive, so that no new one comes to have the address of one of them.
    Placed root_;
    /// The blits that the runs lie among, known by their memory: a frame that failed after its pass never got them.
    const Blit* blits_ = nullptr;
    std::size_t blitCount_ = 0;
};

/// Paints over a surface, keeping nothing for later.
void paintOnce(Surface& target, const Placed& root, double scale = 1);

} // namespace solvenna::render
