#include "platform/display/Renderer.h"

#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/render/AheadPainter.h"
#include "platform/display/render/BandPool.h"
#include "platform/display/render/Disposer.h"
#include "platform/display/render/LateWaking.h"
#include "platform/display/render/PaintCost.h"
#include "platform/display/render/Painter.h"
#include "platform/display/render/Resampler.h"
#include "platform/display/render/Surface.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <thread>
#include <unordered_map>
#include <unordered_set>

namespace solvenna {

using render::Blit;
using render::PixelRect;
using render::Surface;

namespace {

constexpr std::size_t CACHE_BUDGET_IN_SCREENS = 10;
constexpr std::size_t SMALLEST_CACHE_BUDGET = std::size_t{32} << 20;
/// A screen that stands still ages the cache by as many frames once in so many, so that what a closed screen left
/// behind goes in time even while nothing is drawn, at a cost that an idle frame does not feel.
constexpr std::uint64_t STILL_FRAMES_PER_PASS = 30;
/// Once the screen stands still after this many frames drawn, such as a game's, what they let go of is given back.
constexpr std::uint64_t DRAWN_FRAMES_WORTH_GIVING_BACK = 300;
/// Once the stage has let go of what was taken off it, art that no frame shows for this long goes: three seconds at the
/// usual rate, so that a game opened again at once finds its art, and the lobby after it holds only its own.
constexpr std::uint64_t FRAMES_KEPT_AFTER_LETTING_GO = 90;

/// The parts of the screen that must be painted again, as a few rectangles.
class Damage {
public:
    void add(PixelRect part) {
        if (part.isEmpty())
            return;
        changes_.push_back(part);
        for (auto other = parts_.begin(); other != parts_.end();) {
            const PixelRect both = part.united(*other);
            if (both.area() > part.area() + other->area() + PIXELS_WORTH_A_PART && parts_.size() < MOST_PARTS) {
                ++other;
                continue;
            }
            part = both;
            parts_.erase(other);
            other = parts_.begin();
        }
        parts_.push_back(part);
    }

    /// Adds whatever was added to a frame, taken from it or moved in its order.
    void addDifference(const std::vector<Blit>& before, const std::vector<Blit>& after) {
        std::vector<std::pair<std::uint64_t, std::size_t>> places;
        for (std::size_t i = 0; i < before.size(); ++i)
            places.emplace_back(before[i].signature(), i);
        std::sort(places.begin(), places.end());

        std::size_t next = 0;
        for (const Blit& blit : after) {
            const std::uint64_t signature = blit.signature();
            const auto match = std::lower_bound(places.begin(), places.end(), std::pair(signature, next));
            if (match == places.end() || match->first != signature) {
                add(blit.area);
                continue;
            }
            for (; next < match->second; ++next)
                add(before[next].area);
            ++next;
        }
        for (; next < before.size(); ++next)
            add(before[next].area);
    }

    [[nodiscard]] const std::vector<PixelRect>& parts() const { return parts_; }
    /// Each area that was added, as it was added.
    [[nodiscard]] const std::vector<PixelRect>& changes() const { return changes_; }

private:
    /// Painting this many pixels costs about as much as walking the frame for one more part.
    static constexpr double PIXELS_WORTH_A_PART = 4000;
    static constexpr std::size_t MOST_PARTS = 48;

    std::vector<PixelRect> parts_;
    std::vector<PixelRect> changes_;
};

bool overlap(const PixelRect& one, const PixelRect& other) {
    return !one.intersected(other).isEmpty();
}

/// The parts of the damage that must wait for art left unmade: those that any of its blits touch, and with them every
/// part that a change touching one of those reaches, so that nothing new shows in pieces.
std::vector<bool> partsToHold(const Damage& damage, const std::vector<Blit>& blits,
                              const std::unordered_set<std::uint64_t>& unmade) {
    const std::vector<PixelRect>& parts = damage.parts();
    std::vector<bool> held(parts.size(), false);
    if (unmade.empty())
        return held;
    const auto holdWhat = [&](const PixelRect& area) {
        bool more = false;
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (!held[i] && overlap(parts[i], area))
                more = held[i] = true;
        return more;
    };
    for (const Blit& blit : blits)
        if (unmade.contains(blit.raster->key))
            holdWhat(blit.area);
    for (bool more = true; more;) {
        more = false;
        for (const PixelRect& change : damage.changes())
            for (std::size_t i = 0; i < parts.size(); ++i)
                if (held[i] && overlap(parts[i], change)) {
                    more = holdWhat(change) || more;
                    break;
                }
    }
    return held;
}

/// The frames for which an object waits for its art to be made ahead: a second and a half at the usual rate. Then it
/// waits for the pass in hand no longer than this, and is shown: what is still unmade then is held back as any art
/// that a frame has no time for.
constexpr int LONGEST_PREPARATION_FRAMES = 45;
constexpr auto LONGEST_PREPARATION_WAIT = std::chrono::milliseconds(2);
/// Art that changes while it is hidden is made again, until a pass makes less than this share of a screen.
constexpr std::size_t SETTLED_SHARE_OF_SCREEN = 4;
constexpr int MOST_PREPARATION_PASSES = 3;
/// Art made ready counts as ready for so many frames, changed or not, so that what animates while hidden can show;
/// after that, an object that has changed since is made ready again.
constexpr std::uint64_t FRAMES_PREPARED_ART_STAYS = 2;
constexpr std::size_t MOST_READY_KEPT = 4;

/// The time that a frame may spend making the rasters that it lacks and painting the screen, for each million pixels
/// of the screen, and at least for the rasters. What does not fit is made on the side and shown whole a few frames
/// later. The time that the frame is expected to take painting what changed comes off it, down to the least, judged
/// by what it lays and what laying took in the frames before: a frame that lays most of the screen, as one that
/// fades a window in or out or starts a game's free spins does, has little to spare. What the frame has taken
/// already, composing the screen or waiting for art, comes off what is left.
constexpr double RASTER_MS_PER_MEGAPIXEL = 1.6;
constexpr double LEAST_RASTER_MS = 1.5;
/// A frame that lacks no more than this makes it all, whatever its budget: about what 512 by 512 pixels of plain art
/// cost, or a small emblem of a few hundred curves; so long as the rates that frames found say that painting the
/// screen and making it leave the frame within this time, or it takes no longer than a millisecond. Counts miss what
/// art sends down a slow path, such as a mask over every pixel or a glow: art counted at less than this took 7 ms in
/// the frame that first showed it, which also laid most of the screen.
const double COST_MADE_ANYWAY = render::PaintCost::ofPlainRaster(512 * 512);
constexpr double MS_FOR_LITTLE_ART = 8;
constexpr double MS_MADE_ANYWAY = 1;
/// What a pixel of solid colour laid takes on the painting threads, until frames have found out.
constexpr double FIRST_MS_PER_COST = 2e-6;
/// How long part of the screen may go without a new picture while it is held back, in frames and in time, whichever is
/// longer, and in frames at most. Each picture made on the side shows as it is finished, so that what changes faster
/// than it can be made still plays, at a lower rate; when none comes in that time, each frame waits for the art as long
/// as it can spare, and the first that finds it done makes the rest itself and shows all of it. A frame waits so long
/// at most in all, with what its logic waited for art made ahead: the frame whose logic gave up waiting for an object's
/// art often shows a whole new screen, the dearest frame of all to paint.
constexpr int MOST_FRAMES_HELD = 8;
constexpr auto LONGEST_HOLD = std::chrono::milliseconds(500);
constexpr auto LONGEST_ART_WAIT = std::chrono::milliseconds(4);
/// The most threads that paint a frame's bands beside the one that composes it, and how many where the machine does not
/// say how many cores it has.
constexpr int MOST_BAND_HELPERS = 7;
constexpr int UNKNOWN_MACHINE_BAND_HELPERS = 3;
/// The threads that make the art put off by a frame, beside the one that composes it.
constexpr int DEFERRED_BAND_HELPERS = 3;
/// And those that make art ahead of its first frame: the lobby's, all of a screen, takes a quarter of a second on one
/// thread at twice the usual size, and what asks for its own art meanwhile, such as what shows before it, waits.
constexpr int PREPARING_BAND_HELPERS = 3;

/// A change that costs less than laying this many pixels is painted on the calling thread: waking the helpers would
/// cost more than it saves.
constexpr double LEAST_BANDED_PIXELS = 256.0 * 1024;
/// A band thread for each so many pixels of a change, up to all of them.
constexpr double PIXELS_FOR_EACH_BAND_THREAD = 64.0 * 1024;
constexpr int LEAST_BAND_ROWS = 32;
/// Bands for each thread, so that one that finds its band dear is helped with the rest: what a band costs is only
/// judged, and a sunburst turned behind a window costs far more in some rows than the judging weighs it.
constexpr int BANDS_PER_THREAD = 4;

void repaintAll(Surface& screen, const std::vector<PixelRect>& parts, const std::vector<Blit>& blits, Color background,
                const PixelRect& rows = {0, 0, 1 << 30, 1 << 30}) {
    for (const PixelRect& part : parts)
        if (const PixelRect piece = part.intersected(rows); !piece.isEmpty())
            render::paintBlits(screen, piece, blits, render::premultiplied(background));
}

/// A turned raster smaller than this is not worth looking over for the reach of its art.
constexpr double LEAST_PIXELS_TO_NARROW = 256.0 * 256;
constexpr std::size_t MOST_FARTHEST_KEPT = 256;

/// A turned or scaled blit costs about as much as laying this many plain copies of its pixels.
constexpr double RESAMPLED_PIXEL_COST = 4;

/// What painting the parts costs, in pixels laid, counted until it reaches `enough`: art stacked over a small change
/// may cost more than a large change, and a part that no art hides is filled with the background first, as the whole
/// of a new screen is.
double paintingCost(const std::vector<PixelRect>& parts, const std::vector<Blit>& blits,
                    double enough = std::numeric_limits<double>::infinity()) {
    double cost = 0;
    for (const PixelRect& part : parts) {
        // As `repaint` paints it: what lies under the last blit that hides the part is not painted.
        bool hidden = false;
        for (auto blit = blits.rbegin(); blit != blits.rend() && !hidden; ++blit) {
            if (const PixelRect shown = blit->area.intersected(part); !shown.isEmpty())
                cost += shown.area() * (blit->isPlainCopy() ? 1 : RESAMPLED_PIXEL_COST);
            hidden = blit->hides(part);
        }
        if (!hidden)
            cost += part.area();
        if (cost >= enough)
            break;
    }
    return cost;
}

bool costsAtLeast(double least, const std::vector<PixelRect>& parts, const std::vector<Blit>& blits) {
    return paintingCost(parts, blits, least) >= least;
}

/// The rows at which to cut the parts into `count` bands of about as much work each, from `whole.top` to
/// `whole.bottom`. Bands of equal height would leave threads idle wherever the change is wide in some rows and narrow
/// in others, such as a pop-up over a strip of reels, or where art is stacked deep over a few rows, such as a title
/// over a glow over the backdrop. Without blits, each row weighs its pixels; with them, what painting it lays, as
/// `costsAtLeast` counts.
std::vector<int> bandEdges(const std::vector<PixelRect>& parts, const PixelRect& whole, int count,
                           const std::vector<Blit>* blits = nullptr) {
    std::vector<double> widths(static_cast<std::size_t>(whole.height()) + 1, 0);
    const auto addRows = [&](const PixelRect& rows, double weight) {
        widths[static_cast<std::size_t>(rows.top - whole.top)] += rows.width() * weight;
        widths[static_cast<std::size_t>(rows.bottom - whole.top)] -= rows.width() * weight;
    };
    for (const PixelRect& part : parts) {
        bool hidden = false;
        if (blits) {
            // As `paintBlits` paints it: from the last blit that hides the part, and nothing under what those above
            // hide of it.
            const auto cover =
                std::find_if(blits->rbegin(), blits->rend(), [&part](const Blit& blit) { return blit.hides(part); });
            hidden = cover != blits->rend();
            const std::size_t first = hidden ? static_cast<std::size_t>(blits->rend() - cover - 1) : 0;
            const std::vector<render::HiddenPart> under = render::hiddenParts(part, *blits, hidden ? first + 1 : 0);
            for (std::size_t index = first; index < blits->size(); ++index) {
                const Blit& blit = (*blits)[index];
                const PixelRect shown = blit.area.intersected(part);
                if (shown.isEmpty())
                    continue;
                const double weight = blit.isPlainCopy() ? 1 : RESAMPLED_PIXEL_COST;
                addRows(shown, weight);
                for (const render::HiddenPart& each : under)
                    if (const PixelRect unpainted = shown.intersected(each.part);
                        each.by > index && !unpainted.isEmpty())
                        addRows(unpainted, -weight);
            }
        }
        if (!hidden)
            addRows(part, 1);
    }
    double total = 0;
    for (double width = 0; double& row : widths)
        total += row = width += row;
    std::vector<int> edges{whole.top};
    double painted = 0;
    for (int row = 0; row < whole.height() && static_cast<int>(edges.size()) < count; ++row) {
        painted += widths[static_cast<std::size_t>(row)];
        if (painted >= total * static_cast<double>(edges.size()) / count)
            edges.push_back(whole.top + row + 1);
    }
    edges.push_back(whole.bottom);
    return edges;
}

double areaOf(const std::vector<PixelRect>& parts) {
    double area = 0;
    for (const PixelRect& part : parts)
        area += part.area();
    return area;
}

/// What is left of `longest` once `waited` milliseconds of it have gone.
std::chrono::steady_clock::duration leftOf(std::chrono::steady_clock::duration longest, double waited) {
    const auto gone = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double, std::milli>(waited));
    return std::max(longest - gone, std::chrono::steady_clock::duration::zero());
}

int toPixels(int units, double scale) {
    const double pixels = std::round(units * scale);
    return pixels >= 1 ? static_cast<int>(std::min<double>(pixels, Image::MAX_SIDE)) : 1;
}

} // namespace

struct Renderer::State final : Stage::Preparer {
    explicit State(const Options& options)
        : ahead(PREPARING_BAND_HELPERS),
          bands(options.bandHelpers),
          bandHelpers(options.bandHelpers),
          countsFrames(options.countsFrames),
          rasterBudgetMs(options.rasterBudgetMs),
          deferred(DEFERRED_BAND_HELPERS) {}
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() {
        if (const Stage* shown = stage.get())
            shown->removePreparer(*this);
    }

    /// Frees what the frames let go of, first made and last destroyed.
    render::Disposer disposer;
    Surface screen{1, 1};
    render::RasterCache cache;
    std::vector<Blit> blits;
    Weak<const Stage> stage;
    double scale = 0;
    Color background;
    std::uint64_t revision = 0;
    std::uint64_t sharpenAt = 0;
    /// What the last frame composed, of which `blits` are the blits.
    render::Composition composed;
    PixelRect changed;
    std::vector<PixelRect> changedParts;
    std::uint64_t framesDrawn = 0;
    render::AheadPainter ahead;
    render::BandPool bands;
    int bandHelpers;
    bool countsFrames;
    render::BandPool::Times bandTimes;
    /// An object whose art has been made ahead.
    struct Ready {
        Weak<const DisplayObject> object;
        std::uint64_t at = 0;
        /// Its revision when the pass that made it began.
        std::uint64_t revision = 0;
    };

    Weak<const DisplayObject> preparing;
    int framesPreparing = 0;
    std::uint64_t preparingRevision = 0;
    /// The latest first. Several are kept, since several may wait at once and each renderer makes them in its own
    /// order: with one, each would keep taking the others' place.
    std::vector<Ready> ready;
    std::uint64_t renders = 0;
    std::uint64_t stillFrames = 0;
    std::uint64_t framesDrawnAtGiveBack = 0;
    /// The stage's count of letting go of art when last looked at, and the frame at which what was left behind goes.
    std::uint64_t artLetGo = 0;
    std::optional<std::uint64_t> dropLeftBehindAt;
    int passes = 0;
    double rasterBudgetMs;
    /// Of processor time, the painting thread that takes longest counting for all.
    double lastPaintMs = 0;
    /// What a pixel laid, as `paintingCost` counts, took when a frame painted the screen in bands; 0 until one has.
    double msPerPaintCost = 0;
    double msPerCost = FIRST_MS_PER_COST;
    double msPerCostInBands = 0;
    render::ArtCosts artCosts;
    /// Makes what frames left unmade, the keys of which it is making.
    render::AheadPainter deferred;
    std::unordered_set<std::uint64_t> deferredKeys;
    /// What the art still unmade was counted to cost, kept while it stays unmade.
    std::unordered_map<std::uint64_t, double> countedCosts;
    /// What the screen is about, counted each time that it starts afresh, and what it was about when the job began.
    std::uint64_t looks = 0;
    std::uint64_t deferredLooks = 0;
    /// The whole picture that the job on the side painted, of a description a few frames old, until a frame shows it.
    std::optional<Surface> sidePicture;
    /// The changes that the last frame held back, owed to the next.
    std::vector<PixelRect> owed;
    int framesHeld = 0;
    std::chrono::steady_clock::time_point heldSince;
    std::uint64_t rastersPutOff = 0;
    std::uint64_t framesWaited = 0;
    double preparingWaitMs = 0;
    /// As it was at the last `render`, so that a frame knows what the logic before it waited.
    double preparingWaitMsAtFrame = 0;
    double renderingWaitMs = 0;
    double longestWaitMs = 0;
    int longestHoldFrames = 0;
    double longestHoldMs = 0;
    /// The objects that this renderer has answered not ready, each with the frames in a row that it did so.
    struct Unready {
        Weak<const DisplayObject> object;
        int frames = 0;
        bool askedThisFrame = false;
    };
    std::vector<Unready> unready;
    int longestPreparationFrames = 0;
    /// How much later than asked for the waits for art that ran out lately ended.
    render::LateWaking wakingLate;
    /// When the scale changes, the picture that the screen showed before, drawn whole at the old size: until the new
    /// art is made, the parts held back show it resampled. It stays while the whole screen shows it, so that a screen
    /// resized again meanwhile, as a window dragged to a new size is, resamples it rather than a picture resampled.
    std::optional<Surface> standIn;
    /// Whether the frame in hand starts at a new scale from the stand-in.
    bool rescaled = false;
    /// Of the rasters shown turned, by their keys, how far from the middle their art reaches.
    std::unordered_map<std::uint64_t, double> farthestShown;

    /// Waits for a painter on the side no longer than `longest`, less what waits lately overran, adding the time to
    /// `waited`; true when it is idle.
    bool waitFor(render::AheadPainter& painter, std::chrono::steady_clock::duration longest, double& waited) {
        if (!painter.isBusy())
            return true;
        const double longestMs = std::chrono::duration<double, std::milli>(longest).count();
        const double askedMs = wakingLate.ask(longestMs);
        if (askedMs <= 0)
            return false;
        const auto start = std::chrono::steady_clock::now();
        const bool idle = painter.waitUntilIdle(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double, std::milli>(askedMs)));
        const double time = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        waited += time;
        longestWaitMs = std::max(longestWaitMs, time);
        // A job that finished as the wait ran out ends it as late.
        if (!idle || time > askedMs)
            wakingLate.learn(time - askedMs, longestMs);
        return idle;
    }

    void adoptDeferred() {
        if (std::optional<render::AheadPainter::Finished> made = deferred.takeFinished()) {
            cache.adopt(made->cache);
            deferredKeys.clear();
            // A picture for another stage, screen or scale shows nothing of this one.
            if (deferredLooks == looks)
                sidePicture = std::move(made->picture);
            // The copy of the cache holds whatever this one dropped while the job ran.
            disposer.letGo(made->cache.takeAll());
            disposer.letGo(std::move(*made));
            // The helper's pool of memory would otherwise keep the peak of every job.
            disposer.giveBackFreeMemory();
        }
    }

    /// What a frame may spend on the art that it lacks, having spent `spent` already, before it was drawn or as it
    /// was (a wait for art is of its time too), when painting the screen is expected to take `painting`.
    [[nodiscard]] double rasterMs(double painting, double spent) const {
        const double megapixels = screen.area().area() / 1e6;
        return std::max(std::max(RASTER_MS_PER_MEGAPIXEL * megapixels - painting, LEAST_RASTER_MS) - spent, 0.0);
    }

    [[nodiscard]] render::Painter::RasterBudget rasterBudget(double waited) {
        return {.milliseconds = rasterBudgetMs >= 0 ? rasterBudgetMs : rasterMs(lastPaintMs, waited),
                .costMadeAnyway = rasterBudgetMs >= 0 ? 0 : COST_MADE_ANYWAY,
                .msMadeAnyway = rasterBudgetMs >= 0 ? 0 : MS_MADE_ANYWAY,
                .msPerCost = &msPerCost,
                .msPerCostInBands = &msPerCostInBands,
                .art = &artCosts,
                .madeElsewhere = &deferredKeys,
                .counted = &countedCosts};
    }

    /// What painting the screen with `shown` is expected to take, changed from what it showed: by what the frames
    /// before took for what they laid, or else what the last one took. What `keepToReach` leaves out of turned art is
    /// counted, which makes it a little more than it will be.
    [[nodiscard]] double paintingMs(const std::vector<Blit>& shown, bool afresh) const {
        if (msPerPaintCost <= 0)
            return lastPaintMs;
        Damage damage;
        if (afresh)
            damage.add(screen.area());
        else
            damage.addDifference(blits, shown);
        for (const PixelRect& change : owed)
            damage.add(change);
        return paintingCost(damage.parts(), shown) * msPerPaintCost;
    }

    /// Learns from a paint in bands what a pixel laid takes. A higher rate is believed at once, a lower one by degrees.
    /// A new screen, whose memory is fresh, is no guide to the frames after it.
    void learnPainting(double cost, double milliseconds) {
        if (cost < LEAST_BANDED_PIXELS || bandHelpers <= 0 || milliseconds <= 0)
            return;
        const double found = milliseconds / cost;
        msPerPaintCost = msPerPaintCost <= 0 || found > msPerPaintCost ? found : 0.75 * msPerPaintCost + 0.25 * found;
    }

    [[nodiscard]] bool readsDescriptions() const override { return true; }

    bool prepare(const Stage& shown, const DisplayObject& object, const Stage::AsShown& described) override {
        const bool isReadyNow = prepareArt(shown, object, described);
        const auto waiting = std::ranges::find_if(unready, [&](const Unready& w) { return w.object.get() == &object; });
        if (isReadyNow) {
            if (waiting != unready.end())
                unready.erase(waiting);
            return true;
        }
        Unready& entry = waiting != unready.end() ? *waiting : unready.emplace_back(Unready{.object = object});
        // Asked twice in a frame, it has waited one frame more, not two.
        if (!std::exchange(entry.askedThisFrame, true))
            longestPreparationFrames = std::max(longestPreparationFrames, ++entry.frames);
        return false;
    }

    /// A frame in which an object was not asked about ends its wait: it has shown regardless, or is no longer to show.
    void forgetWhatIsNoLongerWaiting() {
        std::erase_if(unready, [](const Unready& waiting) { return !waiting.object || !waiting.askedThisFrame; });
        for (Unready& waiting : unready)
            waiting.askedThisFrame = false;
    }

    bool prepareArt(const Stage& shown, const DisplayObject& object, const Stage::AsShown& described) {
        if (&shown != stage.get() || object.stage() != &shown)
            return true;
        adoptPrepared();
        if (isReady(object))
            return true;
        if (preparing.get() != &object) {
            if (ahead.isBusy())
                return false;
            preparing = object;
            framesPreparing = 0;
            passes = 0;
        }
        if (++framesPreparing > LONGEST_PREPARATION_FRAMES) {
            // Time enough has passed at any real frame rate: what the helper has in hand is worth a short wait, and
            // whatever it has not made by then the frames that show the object make or hold back.
            waitFor(ahead, LONGEST_PREPARATION_WAIT, preparingWaitMs);
            adoptPrepared();
            if (preparing)
                markReady();
            return true;
        }
        if (!ahead.isBusy() && ahead.start(described.placed(), cache, screen.area(), scale)) {
            ++passes;
            preparingRevision = object.revision();
        }
        return false;
    }

    /// Made lately, or unchanged since.
    bool isReady(const DisplayObject& object) const {
        return std::ranges::any_of(ready, [&](const Ready& made) {
            return made.object.get() == &object &&
                   (renders - made.at <= FRAMES_PREPARED_ART_STAYS || object.revision() == made.revision);
        });
    }

    void markReady() {
        std::erase_if(ready, [&](const Ready& made) { return !made.object || made.object.get() == preparing.get(); });
        ready.insert(ready.begin(), {preparing, renders, preparingRevision});
        if (ready.size() > MOST_READY_KEPT)
            ready.pop_back();
        preparing = {};
    }

    /// Takes what the helper made. What changed while it worked, such as pictures that arrived, is made again, until a
    /// pass finds little to do and nothing has changed since it began.
    void adoptPrepared() {
        std::optional<render::AheadPainter::Finished> made = ahead.takeFinished();
        if (!made)
            return;
        const std::size_t taken = cache.adopt(made->cache);
        disposer.letGo(made->cache.takeAll());
        disposer.letGo(std::move(*made));
        disposer.giveBackFreeMemory();
        const DisplayObject* object = preparing.get();
        if (!object)
            return;
        const bool settled =
            taken <= screen.pixels().size_bytes() / SETTLED_SHARE_OF_SCREEN && object->revision() == preparingRevision;
        if (settled || passes >= MOST_PREPARATION_PASSES)
            markReady();
    }

    /// Narrows each large turned blit to what its art can reach, so that neither the change of a turning wheel nor the
    /// art below it is painted over the corners of its turned raster. Each raster is looked over once, when first seen
    /// turned; one still to be made shows nothing yet.
    void keepToReach(std::vector<Blit>& shown, const std::unordered_set<std::uint64_t>& unmade) {
        for (Blit& blit : shown) {
            const Surface& source = blit.raster->surface;
            if (!blit.raster || (blit.matrix.b == 0 && blit.matrix.c == 0) ||
                source.area().area() < LEAST_PIXELS_TO_NARROW || unmade.contains(blit.raster->key))
                continue;
            auto known = farthestShown.find(blit.raster->key);
            if (known == farthestShown.end()) {
                if (farthestShown.size() >= MOST_FARTHEST_KEPT)
                    farthestShown.clear();
                known = farthestShown.emplace(blit.raster->key, render::farthestShown(source)).first;
            }
            blit.area = blit.area.intersected(render::resampledReach(source, blit.matrix, known->second));
        }
    }

    /// Paints what changed, in bands on the helpers when it is dear enough. A band paints the same pixels as the whole
    /// would, since every sample is placed in the screen's own coordinates and every raster is made already.
    void paint(const std::vector<PixelRect>& parts, const std::vector<Blit>& shown) {
        inBands(
            parts, costsAtLeast(LEAST_BANDED_PIXELS, parts, shown),
            [&](Surface& target, const PixelRect& rows) { repaintAll(target, parts, shown, background, rows); },
            &shown);
    }

    /// Copies those parts of a whole picture onto the screen, each pixel once: the changes owed over many frames lie
    /// over one another.
    void copy(const std::vector<PixelRect>& owed, const Surface& picture) {
        const std::vector<PixelRect> parts = render::withoutOverlaps(owed);
        inBands(parts, areaOf(parts) >= LEAST_BANDED_PIXELS, [&](Surface& target, const PixelRect& rows) {
            for (const PixelRect& part : parts)
                if (const PixelRect piece = part.intersected(rows); !piece.isEmpty())
                    for (int y = piece.top; y < piece.bottom; ++y)
                        std::copy_n(picture.row(y) + piece.left, piece.width(), target.row(y) + piece.left);
        });
    }

    /// Runs `paint` over the rows of the screen that the parts hold, in bands on the helpers when it is worth them.
    /// With `shown`, the bands are cut by what painting those blits costs rather than by pixels.
    void inBands(const std::vector<PixelRect>& parts, bool worthBands,
                 const std::function<void(Surface&, const PixelRect&)>& paint,
                 const std::vector<Blit>* shown = nullptr) {
        const PixelRect whole = [&] {
            PixelRect all;
            for (const PixelRect& part : parts)
                all = all.united(part);
            return all;
        }();
        const std::vector<int> edges = worthBands ? edgesOfBands(parts, whole, shown) : std::vector<int>{};
        if (edges.empty()) {
            paint(screen, whole);
            return;
        }
        const render::BandPool::Times times = bands.run(
            static_cast<int>(edges.size()) - 1,
            [&](int band) {
                Surface view = screen.view();
                paint(view, {whole.left, edges[band], whole.right, edges[band + 1]});
            },
            helpersFor(parts));
        bandTimes.longest += times.longest;
        bandTimes.caller += times.caller;
    }

    /// The rows at which to cut the parts, around all of which lies `whole`, into bands for the helpers, or none when
    /// there are none or the parts hold too few rows.
    [[nodiscard]] std::vector<int> edgesOfBands(const std::vector<PixelRect>& parts, const PixelRect& whole,
                                                const std::vector<Blit>* shown = nullptr) const {
        const int count = std::min((helpersFor(parts) + 1) * BANDS_PER_THREAD, whole.height() / LEAST_BAND_ROWS);
        if (bandHelpers <= 0 || count < 2)
            return {};
        return bandEdges(parts, whole, count, shown);
    }

    /// The helpers that paint the parts beside the calling thread: one for each share of their pixels, so that a
    /// change of a middling size, as an idle game's animation makes in each frame, wakes only a few.
    [[nodiscard]] int helpersFor(const std::vector<PixelRect>& parts) const {
        const auto shares = static_cast<int>(std::ceil(areaOf(parts) / PIXELS_FOR_EACH_BAND_THREAD));
        return std::clamp(shares - 1, 1, std::max(bandHelpers, 1));
    }

    [[nodiscard]] std::size_t cacheBudget() const {
        return std::max(screen.pixels().size_bytes() * CACHE_BUDGET_IN_SCREENS, SMALLEST_CACHE_BUDGET);
    }

    /// Ends a pass of the cache, and frees what it dropped on the disposing thread.
    void endPass() {
        if (std::vector<render::SharedRaster> dropped = cache.endPass(cacheBudget()); !dropped.empty())
            disposer.letGo(std::move(dropped));
    }

    /// A frame with nothing to draw still counts for the cache: what the screen shows is used, the rest ages.
    void ageWhileStill() {
        if (++stillFrames < STILL_FRAMES_PER_PASS)
            return;
        stillFrames = 0;
        cache.age(STILL_FRAMES_PER_PASS - 1);
        for (const Blit& blit : blits)
            if (blit.raster)
                std::ignore = cache.find(blit.raster->key);
        endPass();
        if (framesDrawn - framesDrawnAtGiveBack >= DRAWN_FRAMES_WORTH_GIVING_BACK) {
            framesDrawnAtGiveBack = framesDrawn;
            disposer.giveBackFreeMemory();
        }
    }

    /// Marks the art in the cache as left behind when the stage has let go of some, and drops what is still unused a
    /// while later. What the screen shows is used, even while it stands still.
    void followLettingGo(const Stage& shown) {
        if (std::exchange(artLetGo, shown.artLetGo()) != shown.artLetGo()) {
            cache.markLeftBehind();
            dropLeftBehindAt = renders + FRAMES_KEPT_AFTER_LETTING_GO;
        }
        if (!dropLeftBehindAt || renders < *dropLeftBehindAt)
            return;
        dropLeftBehindAt.reset();
        for (const Blit& blit : blits)
            if (blit.raster)
                std::ignore = cache.find(blit.raster->key);
        if (std::vector<render::SharedRaster> dropped = cache.dropLeftBehind(); !dropped.empty()) {
            disposer.letGo(std::move(dropped));
            disposer.giveBackFreeMemory();
        }
    }

    /// Shows the stand-in over the parts, stretched to the screen.
    void showStandIn(const std::vector<PixelRect>& parts) {
        const Matrix stretched = Matrix::scaling(static_cast<double>(screen.width()) / standIn->width(),
                                                 static_cast<double>(screen.height()) / standIn->height());
        const std::uint32_t fill = render::premultiplied(background);
        inBands(parts, areaOf(parts) >= LEAST_BANDED_PIXELS, [&](Surface& target, const PixelRect& rows) {
            for (const PixelRect& part : parts)
                if (const PixelRect piece = part.intersected(rows); !piece.isEmpty()) {
                    // Filled first, though the stand-in hides all but its edges: a new screen's memory is written
                    // faster than it is read and then written.
                    target.fill(piece, fill);
                    render::resample(*standIn, stretched, 1, false, target, piece);
                }
        });
    }

    /// Starts afresh when the stage or the screen is not what it was, and says so. When only the scale has changed,
    /// the picture shown so far becomes the stand-in for the art still to be made at the new one.
    bool adopt(const Stage& shown, double newScale) {
        rescaled = false;
        const int width = toPixels(shown.stageWidth(), newScale);
        const int height = toPixels(shown.stageHeight(), newScale);
        const bool resized = width != screen.width() || height != screen.height();
        if (!resized && newScale == scale && stage == &shown && shown.background() == background)
            return false;
        rescaled = resized && scale > 0 && newScale != scale && stage == &shown && shown.background() == background;
        if (!rescaled && standIn)
            disposer.letGo(*std::exchange(standIn, std::nullopt));
        if (resized) {
            Surface before = std::exchange(screen, Surface(width, height));
            if (rescaled && !standIn)
                standIn = std::move(before);
            else
                disposer.letGo(std::move(before));
        }
        if (newScale != scale) {
            disposer.letGo(cache.takeAll());
            farthestShown.clear();
        }
        if (stage != &shown) {
            if (const Stage* before = stage.get())
                before->removePreparer(*this);
            shown.addPreparer(*this);
        }
        stage = shown;
        scale = newScale;
        background = shown.background();
        return true;
    }
};

Renderer::Renderer(Options options) : state_(std::make_unique<State>(options)) {
    [[maybe_unused]] static const bool once = (render::keepRastersOffTheHeap(), true);
}

int Renderer::bandHelpersOfThisMachine() {
    const auto cores = static_cast<int>(std::thread::hardware_concurrency());
    return cores > 0 ? std::clamp(cores - 1, 0, MOST_BAND_HELPERS) : UNKNOWN_MACHINE_BAND_HELPERS;
}

Renderer::Renderer() : Renderer(Options{}) {}

Renderer::~Renderer() = default;

bool Renderer::render(const Stage& stage, double scale) {
    const double start = render::threadProcessorTime();
    State& state = *state_;
    if (state.countsFrames)
        render::beginFrame();
    state.forgetWhatIsNoLongerWaiting();
    // The part held back by the last frame has shown no new picture until this one.
    if (state.framesHeld > 0)
        state.longestHoldMs = std::max(
            state.longestHoldMs,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - state.heldSince).count());
    state.changed = {};
    state.changedParts.clear();
    state.bandTimes = {};
    const bool afresh = state.adopt(stage, scale);
    if (afresh) {
        ++state.looks;
        state.composed.clear();
        // What was held back is painted with all the rest, and may lie outside a screen that has shrunk.
        state.owed.clear();
    }
    ++state.renders;
    const double waitedInLogic =
        state.preparingWaitMs - std::exchange(state.preparingWaitMsAtFrame, state.preparingWaitMs);
    state.followLettingGo(stage);
    if (state.sidePicture)
        state.disposer.letGo(*std::exchange(state.sidePicture, std::nullopt));
    state.adoptPrepared();
    state.adoptDeferred();
    const std::uint64_t revision = stage.revision();
    const bool sharpens = state.sharpenAt != 0 && render::currentFrame() >= state.sharpenAt;
    if (std::exchange(state.revision, revision) == revision && !afresh && !sharpens && state.owed.empty()) {
        state.ageWhileStill();
        return false;
    }
    state.stillFrames = 0;

    // A frame that has held back part of the screen for long enough waits a little for its art, and once that is made,
    // makes what else it lacks rather than hold it longer.
    const bool waitsForArt =
        state.framesHeld >= LONGEST_PREPARATION_FRAMES ||
        (state.framesHeld >= MOST_FRAMES_HELD && std::chrono::steady_clock::now() - state.heldSince >= LONGEST_HOLD);
    const double renderingWaitBefore = state.renderingWaitMs;
    bool artMade = false;
    if (waitsForArt) {
        ++state.framesWaited;
        artMade = state.waitFor(state.deferred, leftOf(LONGEST_ART_WAIT, waitedInLogic), state.renderingWaitMs);
        state.adoptDeferred();
    }
    render::Painter painter(state.cache, state.screen.area(), scale, false,
                            state.bandHelpers > 0 ? &state.bands : nullptr);
    // Having waited, the frame shows the picture that it waited for where it holds back, and makes all that it lacks
    // only when the job finished without one: the screen may have changed much since that job began.
    const bool limited = (!afresh || state.rescaled) && !(artMade && !state.sidePicture) && state.bandHelpers > 0;
    // A screen at a new scale shows the picture before it resampled, which stays wherever art is still to be made, and
    // leaves to new art what time the resampling did not take.
    const bool showsStandIn = limited && state.rescaled;
    double standInMs = 0;
    if (showsStandIn) {
        const auto start = std::chrono::steady_clock::now();
        state.showStandIn({state.screen.area()});
        standInMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    if (limited) {
        const double waited = waitedInLogic + state.renderingWaitMs - renderingWaitBefore;
        render::Painter::RasterBudget budget = state.rasterBudget(waited);
        budget.milliseconds = std::max(budget.milliseconds - standInMs, 0.0);
        if (state.rasterBudgetMs < 0)
            // Once the pass knows what the screen shows, and has taken the time to find it.
            budget.timeLeft = [&state, &painter, start, waited, afresh](const std::vector<Blit>& shown) {
                const render::BandPool::Times bands{state.bandTimes.longest + painter.bandTimes().longest,
                                                    state.bandTimes.caller + painter.bandTimes().caller};
                const double spent = waited + render::threadProcessorTime() - start - bands.caller + bands.longest;
                const double painting = state.paintingMs(shown, afresh);
                return render::Painter::TimeLeft{.milliseconds = state.rasterMs(painting, spent),
                                                 .forLittleArt =
                                                     std::max(MS_FOR_LITTLE_ART - painting - spent, MS_MADE_ANYWAY)};
            };
        painter.limitRasters(budget);
    }
    painter.recall(state.composed, state.blits);
    const render::Placed root = stage.describe();
    std::vector<Blit> blits = painter.compose(root);
    state.keepToReach(blits, painter.unmade());
    state.sharpenAt = painter.sharpenAt();
    state.bandTimes.longest += painter.bandTimes().longest;
    state.bandTimes.caller += painter.bandTimes().caller;

    Damage damage;
    if (afresh)
        damage.add(state.screen.area());
    else
        damage.addDifference(state.blits, blits);
    for (const PixelRect& change : std::exchange(state.owed, {}))
        damage.add(change);
    const std::vector<bool> held = partsToHold(damage, blits, painter.unmade());
    std::vector<PixelRect> painted;
    for (std::size_t i = 0; i < damage.parts().size(); ++i)
        if (!held[i])
            painted.push_back(damage.parts()[i]);
    if (painted.size() < damage.parts().size()) {
        for (const PixelRect& change : damage.changes())
            for (std::size_t i = 0; i < held.size(); ++i)
                if (held[i] && overlap(damage.parts()[i], change)) {
                    if (std::ranges::find(state.owed, change) == state.owed.end())
                        state.owed.push_back(change);
                    break;
                }
    }
    // What is held shows the picture made on the side, if one has come, where it changed: whole, if older than the rest
    // of the screen. It is still owed, since it is not what this frame describes. Elsewhere in a held part the screen
    // shows this frame already, with what frames painted while that picture was being made.
    const std::vector<PixelRect> shownFromSide = state.sidePicture ? state.owed : std::vector<PixelRect>{};
    if (state.framesHeld == 0 || !shownFromSide.empty())
        state.heldSince = std::chrono::steady_clock::now();
    state.framesHeld = state.owed.empty() ? 0 : !shownFromSide.empty() ? 1 : state.framesHeld + 1;
    state.longestHoldFrames = std::max(state.longestHoldFrames, state.framesHeld);
    const render::BandPool::Times bandsBefore = state.bandTimes;
    const double paintStart = render::threadProcessorTime();
    state.paint(painted, blits);
    if (state.bandHelpers > 0 && !afresh)
        state.learnPainting(paintingCost(painted, blits), render::threadProcessorTime() - paintStart -
                                                              (state.bandTimes.caller - bandsBefore.caller) +
                                                              (state.bandTimes.longest - bandsBefore.longest));
    if (showsStandIn)
        for (std::size_t i = 0; i < held.size(); ++i)
            if (held[i])
                painted.push_back(damage.parts()[i]);
    if (state.standIn &&
        (!shownFromSide.empty() || std::ranges::find(state.owed, state.screen.area()) == state.owed.end()))
        state.disposer.letGo(*std::exchange(state.standIn, std::nullopt));
    if (!shownFromSide.empty()) {
        state.copy(shownFromSide, *state.sidePicture);
        painted.insert(painted.end(), shownFromSide.begin(), shownFromSide.end());
    }
    state.lastPaintMs = render::threadProcessorTime() - paintStart - (state.bandTimes.caller - bandsBefore.caller) +
                        (state.bandTimes.longest - bandsBefore.longest);
    if (state.sidePicture)
        state.disposer.letGo(*std::exchange(state.sidePicture, std::nullopt));
    for (const PixelRect& part : painted)
        state.changed = state.changed.united(part);
    state.changedParts = painted;
    // The last frame's blits may hold the last of rasters that the cache has dropped: those go one by one. The list
    // itself goes with them only when it is long enough to have pages of its own.
    std::vector<Blit> shownBefore = std::exchange(state.blits, std::move(blits));
    std::vector<render::SharedRaster> rastersShownBefore;
    rastersShownBefore.reserve(shownBefore.size());
    for (Blit& blit : shownBefore)
        if (blit.raster)
            rastersShownBefore.push_back(std::move(blit.raster));
    if (!rastersShownBefore.empty())
        state.disposer.letGo(std::move(rastersShownBefore));
    if (shownBefore.capacity() * sizeof(Blit) >= render::LEAST_MAPPED_BYTES)
        state.disposer.letGo(std::move(shownBefore));

    // What is still to be made is made on the side, from the same description, and taken by a later frame.
    if (!painter.unmade().empty() && !state.deferred.isBusy() &&
        state.deferred.start(root, state.cache, state.screen.area(), scale, render::premultiplied(state.background))) {
        state.deferredKeys = painter.unmade();
        state.rastersPutOff += state.deferredKeys.size();
        state.deferredLooks = state.looks;
    }
    state.endPass();
    if (state.changed.isEmpty())
        return false;
    ++state.framesDrawn;
    return true;
}

int Renderer::width() const {
    return state_->screen.width();
}

int Renderer::height() const {
    return state_->screen.height();
}

std::span<const std::uint32_t> Renderer::pixels() const {
    return state_->screen.pixels();
}

Rect Renderer::changedArea() const {
    return state_->changed.toRect();
}

std::vector<Rect> Renderer::changedParts() const {
    std::vector<Rect> parts;
    for (const PixelRect& part : state_->changedParts)
        parts.push_back(part.toRect());
    return parts;
}

Renderer::Statistics Renderer::statistics() const {
    const State& state = *state_;
    return {.framesDrawn = state.framesDrawn,
            .rastersMade = state.cache.rastersMade(),
            .cachedBytes = state.cache.bytes(),
            .bandsLongestMs = state.bandTimes.longest,
            .bandsCallerMs = state.bandTimes.caller,
            .rastersPutOff = state.rastersPutOff,
            .heldBack = !state.owed.empty(),
            .framesWaited = state.framesWaited,
            .preparingWaitMs = state.preparingWaitMs,
            .renderingWaitMs = state.renderingWaitMs,
            .longestWaitMs = state.longestWaitMs,
            .longestHoldFrames = state.longestHoldFrames,
            .longestHoldMs = state.longestHoldMs,
            .longestPreparationFrames = state.longestPreparationFrames};
}

Renderer::BandTimes Renderer::inBands(const std::vector<Rect>& parts,
                                      const std::function<void(const Rect& rows)>& work) {
    State& state = *state_;
    std::vector<PixelRect> pixels;
    PixelRect whole;
    for (const Rect& part : parts)
        if (const PixelRect piece = PixelRect::around(part).intersected(state.screen.area()); !piece.isEmpty()) {
            pixels.push_back(piece);
            whole = whole.united(piece);
        }
    if (whole.isEmpty())
        return {};
    const std::vector<int> edges = state.edgesOfBands(pixels, whole);
    if (edges.empty()) {
        work(whole.toRect());
        return {};
    }
    const int count = static_cast<int>(edges.size()) - 1;
    const render::BandPool::Times times = state.bands.run(
        count,
        [&](int band) {
            work(PixelRect{whole.left, edges[band], whole.right, edges[band + 1]}.toRect());
        },
        state.helpersFor(pixels));
    return {.longestMs = times.longest, .callerMs = times.caller, .bands = count};
}

void Renderer::waitUntilIdle() {
    state_->ahead.waitUntilIdle();
    state_->deferred.waitUntilIdle();
}

void Renderer::waitUntilFreed() {
    waitUntilIdle();
    state_->disposer.waitUntilDone();
}

Ref<Image> Renderer::capture(const Stage& stage, double scale) {
    Surface screen(toPixels(stage.stageWidth(), scale), toPixels(stage.stageHeight(), scale));
    screen.fill(screen.area(), render::premultiplied(stage.background()));
    render::paintOnce(screen, stage.describe(), scale);
    return Image::fromPixels(screen.width(), screen.height(), screen.pixels());
}

} // namespace solvenna
