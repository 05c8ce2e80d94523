#include "platform/display/render/Painter.h"

#include "platform/display/render/Signature.h"
#include "platform/display/render/Vectors.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>

namespace solvenna::render {

namespace {

constexpr double LARGEST_RASTER_IN_SCREENS = 1.6;
constexpr double SMALLEST_RASTER_LIMIT = 1280.0 * 720;
constexpr int LONGEST_RASTER_SIDE = 16384;
constexpr double LONGEST_REACH = 512;
/// Fixed art is placed to this fraction of a pixel.
constexpr double SUBPIXELS = 4;
/// How far a turning raster is stretched before one of twice the size takes over.
constexpr double MOST_STRETCH = 1.3;
/// Neighbours share a raster when they fill this much of it, or when it is small anyway.
constexpr double LEAST_FILL = 0.6;
constexpr double SMALL_AREA = 200 * 200;
/// A raster smaller than this is painted by one thread: waking the others would cost more than it saves.
constexpr double LEAST_BANDED_PIXELS = 256.0 * 1024;
/// Filters cost many times what plain art does for each pixel, so that a smaller layer with them is worth banding; and
/// so is one of intricate art that is made alone, which can take 100 ns a pixel.
constexpr double LEAST_BANDED_LAYER_PIXELS = 64.0 * 1024;
/// Plain art made alone is cut into bands from a quarter of that: a symbol of deep gradients, the size of a reel's
/// cell, takes a millisecond or more on one thread, and the others would be idle meanwhile.
constexpr double LEAST_BANDED_ALONE_PIXELS = 16.0 * 1024;
constexpr int LEAST_BAND_ROWS = 32;
/// Art that paints each pixel apart and is too short for two such bands, as a wide title's strip is, is cut into
/// thinner ones rather than left to one thread: its rows come out the same however few of them a band has. It is not
/// cut into columns, which would not: Cairo works out the edges of a row from the outlines that the clip leaves, and
/// at a slant it may work them out another way when part of the row is clipped off.
constexpr int LEAST_SHORT_BAND_ROWS = 8;
/// Bands for each thread, so that one that finds its band dear is helped with the rest.
constexpr int BANDS_PER_THREAD = 2;
/// A raster cut into bands of equal height is cut finer: its intricate rows, such as those of a title or an emblem,
/// lie together, and with two bands a thread the one that drew two of them held up the rest by half as long again.
constexpr int RASTER_BANDS_PER_THREAD = 4;
/// The bounds of what a pixel of solid colour laid is taken to cost, whatever a few odd rasters took.
constexpr double LEAST_MS_PER_COST = 1e-8;
constexpr double MOST_MS_PER_COST = 1e-4;
/// How much longer than is typical for its count a raster made on one thread is taken to take, to be safe.
constexpr double ALONE_MARGIN = 2;
/// And one cut into bands, which ends with the thread that drew its dearest rows: large emblems and bursts of light
/// took half as long again as their count said.
constexpr double BANDED_MARGIN = 1.5;

bool isWorthOneRaster(const Rect& bounds, double coverage) {
    return bounds.area() <= SMALL_AREA || coverage >= bounds.area() * LEAST_FILL;
}

bool canJoinNeighbours(const Placed& placed) {
    return placed.fixed && !placed.apart && !placed.blendsWithBackdrop();
}

/// The fewest rows of a band of art that paints each pixel apart.
int leastBandRows(const PixelRect& area) {
    return area.height() >= 2 * LEAST_BAND_ROWS ? LEAST_BAND_ROWS : LEAST_SHORT_BAND_ROWS;
}

double roundTo(double value, double steps) {
    return std::floor(value * steps + 0.5) / steps;
}

/// Without the noise that different routes to the same matrix leave in its last bits.
Matrix denoised(const Matrix& m) {
    constexpr double STEPS = 1 << 30;
    return {roundTo(m.a, STEPS), roundTo(m.b, STEPS), roundTo(m.c, STEPS), roundTo(m.d, STEPS), m.tx, m.ty};
}

double reachOf(const Placed& placed) {
    const Rect own = placed.drawing->bounds;
    double reach = 0;
    if (placed.effects)
        for (Effect effect : *placed.effects) {
            effect.side = FilterType::Full;
            const Rect grown = effect.bounds(own);
            reach += std::max(grown.width - own.width, grown.height - own.height);
        }
    return reach;
}

} // namespace

Painter::Painter(RasterCache& cache, const PixelRect& screen, double scale, bool exact, BandPool* bands)
    : cache_(cache),
      screen_(screen),
      scale_(scale),
      exact_(exact),
      largestRaster_(std::max(screen.area(), SMALLEST_RASTER_LIMIT) * LARGEST_RASTER_IN_SCREENS),
      bands_(bands) {}

std::vector<Blit> Painter::compose(const Placed& root) {
    if (blitsBefore_)
        blits_.reserve(blitsBefore_->size());
    paintPlaced(root, {.matrix = Matrix::scaling(scale_, scale_), .clip = screen_});
    makeWaitingRasters();
    if (before_)
        before_->keep(root, std::move(runs_), blits_);
    return std::exchange(blits_, {});
}

void Painter::recall(Composition& before, const std::vector<Blit>& blits) {
    if (before.blits_ != blits.data() || before.blitCount_ != blits.size())
        before.clear();
    before_ = &before;
    blitsBefore_ = &blits;
}

void Painter::paintPlaced(const Placed& placed, View view) {
    // What is faded out, or holds only what is, covers nothing but has a drawing.
    const bool unseen = makesFadedOut_ ? !placed.drawing : placed.coverage <= 0;
    if (unseen || !view.matrix.apply(placed.bounds).inflated(1, 1).intersects(view.clip.toRect()))
        return;

    if (!exact_ && !view.direct && placed.turningUntil > frame_) {
        view.turning = true;
        // Bands only read it: the pass that makes their rasters has found the same already.
        if (placed.turningUntil > sharpenAt_)
            sharpenAt_ = placed.turningUntil;
        runSharpenAt_ = std::max(runSharpenAt_, placed.turningUntil);
        runKeptUntil_ = std::min(runKeptUntil_, placed.turningUntil);
    }
    view.matrix = placed.matrix.then(view.matrix);
    if (!view.matrix.isInvertible())
        return;
    // Taken before the rounding below, or the edge of a resting mask would tremble as the content moves under it.
    const Matrix maskMatrix = placed.maskMatrix.then(view.matrix);
    if (!placed.fixed && !view.turning) {
        view.matrix.tx = roundTo(view.matrix.tx, 1);
        view.matrix.ty = roundTo(view.matrix.ty, 1);
    }
    view.alpha *= placed.alpha;
    if (placed.blend != BlendMode::Normal && placed.blend != BlendMode::Layer)
        view.blend = placed.blend;

    constexpr double SLANT = 1e-9;
    const bool maskIsClip =
        placed.mask && placed.mask->rectangle && std::abs(maskMatrix.b) + std::abs(maskMatrix.c) < SLANT;
    if (maskIsClip)
        view.clip = view.clip.intersected(PixelRect::nearest(maskMatrix.apply(*placed.mask->rectangle)));
    if (view.clip.isEmpty())
        return;

    const bool withMask = placed.mask && !maskIsClip;
    const bool keepsBlendingIn = placed.blend == BlendMode::Layer && placed.drawing->blendsWithBackdrop;
    if (placed.effects || withMask || placed.drawing->isolated || keepsBlendingIn)
        paintLayer(placed, withMask, view);
    else if (before_ && !view.target && !view.makesRastersOnly && !placed.drawing->children.empty())
        paintRun(*placed.drawing, view);
    else
        paintDrawing(*placed.drawing, view);
}

void Painter::paintRun(const Drawing& drawing, const View& view) {
    const std::uint64_t outerKeptUntil = std::exchange(runKeptUntil_, std::numeric_limits<std::uint64_t>::max());
    const std::uint64_t outerSharpenAt = std::exchange(runSharpenAt_, 0);
    const std::size_t first = blits_.size();
    const std::size_t nested = runs_.size();
    if (!repeatRun(drawing, view)) {
        paintDrawing(drawing, view);
        runs_.push_back({&drawing, view, first, blits_.size(), nested, runKeptUntil_, runSharpenAt_});
    }
    runKeptUntil_ = std::min(outerKeptUntil, runKeptUntil_);
    runSharpenAt_ = std::max(outerSharpenAt, runSharpenAt_);
}

bool Painter::repeatRun(const Drawing& drawing, const View& view) {
    const Run* run = before_->find(drawing, view);
    if (!run || run->keptUntil <= frame_)
        return false;
    const std::span<const Blit> blits = std::span(*blitsBefore_).subspan(run->first, run->last - run->first);
    {
        // What was made since, or dropped, or is still to be made elsewhere, is not what the walk would give.
        const std::scoped_lock lock(cacheLock_);
        for (const Blit& blit : blits)
            if (cache_.find(blit.raster->key) != blit.raster)
                return false;
    }
    const std::size_t first = blits_.size();
    blits_.insert(blits_.end(), blits.begin(), blits.end());
    // Its runs come along, so that the next pass finds them even if this one changes.
    const std::span<const Run> before = before_->runs_;
    const auto index = static_cast<std::size_t>(run - before.data());
    const std::size_t nested = runs_.size();
    for (Run inner : before.subspan(run->nested, index - run->nested)) {
        inner.first = inner.first - run->first + first;
        inner.last = inner.last - run->first + first;
        inner.nested = inner.nested - run->nested + nested;
        runs_.push_back(inner);
    }
    Run again = *run;
    again.first = first;
    again.last = blits_.size();
    again.nested = nested;
    runs_.push_back(again);
    runKeptUntil_ = run->keptUntil;
    runSharpenAt_ = run->sharpenAt;
    sharpenAt_ = std::max(sharpenAt_, run->sharpenAt);
    return true;
}

void Painter::paintLayer(const Placed& placed, bool withMask, const View& view) {
    Signature signature;
    signature.add(placed.drawing->signature, placed.effects ? signatureOf(*placed.effects) : 0);
    Rect bounds = placed.unmaskedBounds();
    const double reach = reachOf(placed);
    if (withMask)
        signature.add(placed.mask->signature, placed.maskMatrix);
    if (placed.mask)
        bounds = bounds.intersected(placed.maskMatrix.apply(placed.mask->bounds).inflated(reach + 1, reach + 1));

    // What it captures must last the whole of `compose`, which may paint it after this returns.
    const auto paint = [this, &placed, withMask](View inner) {
        inner.direct = placed.fixed;
        paintDrawing(*placed.drawing, inner);
        if (inner.makesRastersOnly) {
            if (withMask)
                applyMask(placed, inner);
            return;
        }
        if (placed.effects)
            applyEffects(*placed.effects, inner);
        if (withMask)
            applyMask(placed, inner);
    };
    Subject subject{signature.value(), bounds, reach, paint};
    subject.isLayer = true;
    if (placed.effects)
        subject.effects = *placed.effects;
    subject.count = [&placed, withMask](PaintCost& cost, const Matrix& toPixels, const Rect& area) {
        cost.addRaster(area.area());
        cost.addDrawing(*placed.drawing, toPixels, area);
        if (placed.effects)
            cost.addEffects(*placed.effects, area.area());
        if (withMask)
            cost.addMask(*placed.mask, placed.maskMatrix.then(toPixels), area);
    };
    paintRaster(subject, view);
}

void Painter::applyEffects(std::span<const Effect> effects, const View& view) {
    // Each effect is needed as far beyond the rows kept as the effects after it reach.
    std::vector<int> reachAfter(effects.size(), 0);
    for (std::size_t i = effects.size(); i-- > 1;)
        reachAfter[i - 1] = reachAfter[i] + effects[i].rows(view.matrix).reach;
    for (std::size_t i = 0; i < effects.size(); ++i)
        effects[i].apply(*view.target, view.matrix, view.kept.inflated(reachAfter[i]));
}

void Painter::applyMask(const Placed& placed, const View& view) {
    // A silhouette holds no rasters, and is only outlines drawn within the clip: it can be painted in bands.
    const auto paint = [&placed](const View& inner) {
        if (!inner.makesRastersOnly)
            paintSilhouette(Context(*inner.target, inner.clip, inner.matrix), *placed.mask);
    };
    constexpr std::string_view AS_SILHOUETTE = "silhouette";
    Subject silhouette{signatureOf(placed.mask->signature, AS_SILHOUETTE), placed.mask->bounds, 0, paint, true};
    silhouette.count = [&placed](PaintCost& cost, const Matrix& toPixels, const Rect& area) {
        cost.addRaster(area.area());
        cost.addSilhouette(*placed.mask, toPixels, area);
    };
    const Blit stencil =
        prepare(silhouette, {.target = view.target, .matrix = placed.maskMatrix.then(view.matrix), .clip = view.clip});
    if (view.makesRastersOnly)
        return;
    if (!stencil.raster) {
        view.target->fill(view.clip, 0);
        return;
    }
    const Surface source = stencil.raster->surface.view();
    const Context cairo(*view.target, view.clip, stencil.matrix);
    cairo_set_operator(cairo, CAIRO_OPERATOR_DEST_IN);
    cairo_set_source_surface(cairo, source.cairo(), 0, 0);
    cairo_paint(cairo);
}

void Painter::paintDrawing(const Drawing& drawing, const View& view) {
    const auto paint = [&drawing](const View& inner) {
        if (!inner.makesRastersOnly)
            paintArt(Context(*inner.target, inner.clip, inner.matrix), drawing);
    };
    if (!drawing.children.empty())
        paintChildren(drawing.children, view);
    else if (view.paintsOutlines())
        paint(view);
    else
        paintRaster({.signature = drawing.signature,
                     .bounds = drawing.bounds,
                     .reach = 0,
                     .paint = paint,
                     .paintsApart = true,
                     .count =
                         [&drawing](PaintCost& cost, const Matrix& toPixels, const Rect& area) {
                             cost.addRaster(area.area());
                             cost.addDrawing(drawing, toPixels, area);
                         }},
                    view);
}

void Painter::paintChildren(std::span<const Placed> children, const View& view) {
    while (!children.empty()) {
        std::size_t count = 0;
        Rect bounds;
        double coverage = 0;
        for (; !view.paintsOutlines() && count < children.size() && canJoinNeighbours(children[count]); ++count) {
            const Placed& next = children[count];
            const Rect grown = next.coverage > 0 ? bounds.united(next.bounds) : bounds;
            if (!isWorthOneRaster(grown, coverage + next.coverage))
                break;
            bounds = grown;
            coverage += next.coverage;
        }
        if (count > 1)
            paintTogether(children.first(count), bounds, view);
        else
            paintPlaced(children.front(), view);
        children = children.subspan(std::max<std::size_t>(count, 1));
    }
}

void Painter::paintTogether(std::span<const Placed> run, const Rect& bounds, const View& view) {
    Signature signature;
    for (const Placed& placed : run)
        signature.add(placed.signature);
    const auto paint = [this, run](const View& inner) {
        for (const Placed& placed : run)
            paintPlaced(placed, inner);
    };
    const auto count = [run](PaintCost& cost, const Matrix& toPixels, const Rect& area) {
        cost.addRaster(area.area());
        for (const Placed& placed : run)
            cost.addPlaced(placed, toPixels, area);
    };
    paintRaster({.signature = signature.value(),
                 .bounds = bounds,
                 .reach = 0,
                 .paint = paint,
                 .paintsApart = true,
                 .count = count},
                view);
}

void Painter::paintRaster(const Subject& subject, const View& view) {
    Blit blit = prepare(subject, view);
    if (!blit.raster || view.makesRastersOnly)
        return;
    if (view.target)
        blit.paint(*view.target, view.clip);
    else
        blits_.push_back(std::move(blit));
}

Blit Painter::prepare(const Subject& subject, const View& view) {
    const double slack = view.turning ? 2 : 0.25;
    const Rect shown = view.matrix.apply(subject.bounds).inflated(slack, slack);
    if (subject.bounds.isEmpty() || !view.matrix.isInvertible() || !shown.intersects(view.clip.toRect()))
        return {};

    // The way from the subject to the target is split in two: what is rasterised, and what the blit does.
    Matrix baked;
    Matrix rest;
    PixelRect area;
    if (view.turning) {
        const double scale = turningScale(subject, view.matrix);
        baked = denoised(Matrix::scaling(scale, scale));
        rest = Matrix::scaling(1 / scale, 1 / scale).then(view.matrix);
        area = PixelRect::around(baked.apply(subject.bounds));
    } else {
        const Point origin{roundTo(view.matrix.tx, SUBPIXELS), roundTo(view.matrix.ty, SUBPIXELS)};
        rest = Matrix::translation(std::floor(origin.x), std::floor(origin.y));
        baked = denoised(view.matrix.linear()).translated(origin.x - rest.tx, origin.y - rest.ty);
        area = PixelRect::around(baked.apply(subject.bounds));
        if (isTooLarge(area.toRect())) {
            const double reach = std::min(subject.reach * baked.stretch().length(), LONGEST_REACH);
            const Rect visible = (view.target ? view.target->area() : screen_).toRect().inflated(reach, reach);
            area = area.intersected(PixelRect::around(visible.translated({-rest.tx, -rest.ty})));
        }
    }
    if (area.isEmpty())
        return {};

    const Matrix placement = Matrix::translation(area.left, area.top).then(rest);
    const double blurredEdge = view.turning ? 1 : 0;
    const Rect covered = rest.apply(area.toRect().inflated(blurredEdge, blurredEdge));
    return {rasterise(subject, baked, area, !view.target), placement, PixelRect::around(covered).intersected(view.clip),
            view.alpha, view.blend};
}

ArtCosts::Kind Painter::kindOf(const Subject& subject) {
    if (!subject.isLayer)
        return ArtCosts::Kind::Plain;
    return subject.effects.empty() ? ArtCosts::Kind::Layer : ArtCosts::Kind::FilteredLayer;
}

double Painter::costOf(const Subject& subject, const Matrix& matrix, const PixelRect& area) {
    PaintCost cost;
    if (subject.count)
        subject.count(cost, matrix, area.toRect());
    else
        cost.addRaster(area.area());
    return cost.total();
}

double Painter::countedCost(const Subject& subject, const Matrix& matrix, const PixelRect& area, std::uint64_t key) {
    if (!budget_->counted)
        return costOf(subject, matrix, area);
    const auto [counted, isNew] = budget_->counted->try_emplace(key, 0);
    if (isNew)
        counted->second = costOf(subject, matrix, area);
    return counted->second;
}

bool Painter::isTooLarge(const Rect& pixels) const {
    return pixels.area() > largestRaster_ || std::max(pixels.width, pixels.height) > LONGEST_RASTER_SIDE;
}

double Painter::turningScale(const Subject& subject, const Matrix& matrix) const {
    // Steps of two from the screen's own scale: art that comes to rest at its natural size needs no further raster.
    constexpr double SMALLEST_SHARE = 0.25;
    const Point stretch = matrix.stretch();
    const double share = std::max(std::max(stretch.x, stretch.y) / scale_ / MOST_STRETCH, SMALLEST_SHARE);
    double scale = scale_ * std::exp2(std::ceil(std::log2(share)));
    while (isTooLarge(Matrix::scaling(scale, scale).apply(subject.bounds)))
        scale /= 2;
    return scale;
}

SharedRaster Painter::rasterise(const Subject& subject, const Matrix& matrix, const PixelRect& area, bool onScreen) {
    const std::uint64_t key = signatureOf(subject.signature, matrix, area.toRect());
    {
        const std::scoped_lock lock(cacheLock_);
        if (SharedRaster cached = cache_.find(key))
            return cached;
    }
    if (collecting_) {
        if (const auto held = std::ranges::find(*collecting_, key, [](const Waiting& w) { return w.raster->key; });
            held != collecting_->end())
            return held->raster;
        return collecting_
            ->emplace_back(Waiting{subject, matrix, area,
                                   std::make_shared<Raster>(Raster{Surface(area.width(), area.height()), key})})
            .raster;
    }
    if (onScreen && bands_) {
        if (const auto waiting = std::ranges::find(waiting_, key, [](const Waiting& w) { return w.raster->key; });
            waiting != waiting_.end())
            return waiting->raster;
        Waiting& waiting = waiting_.emplace_back(Waiting{
            subject, matrix, area, std::make_shared<Raster>(Raster{Surface(area.width(), area.height()), key})});
        if (budget_ && !(budget_->madeElsewhere && budget_->madeElsewhere->contains(key))) {
            waiting.counted = countedCost(subject, matrix, area, key);
            waiting.cost =
                waiting.counted * (budget_->art ? budget_->art->factorOf(subject.signature, kindOf(subject)) : 1);
        }
        return waiting.raster;
    }
    Surface surface(area.width(), area.height());
    paintInto(subject, matrix, area, surface);
    const std::scoped_lock lock(cacheLock_);
    return cache_.add(key, std::move(surface));
}

void Painter::paintInto(const Subject& subject, const Matrix& matrix, const PixelRect& area, Surface& surface,
                        bool alone) {
    const View whole{
        .target = &surface, .matrix = matrix.translated(-area.left, -area.top), .clip = surface.area(), .direct = true};
    if (bands_ && !inBands_ && isWorthBands(subject, area, alone)) {
        if (subject.paintsApart) {
            paintInBands(subject, whole);
            return;
        }
        if (paintLayerInBands(subject, whole))
            return;
    }
    // Painted whole by this thread, which asks for all its pages first, as each band's thread asks for its rows'.
    surface.prepareRows(0, surface.height());
    subject.paint(whole);
}

bool Painter::isWorthBands(const Subject& subject, const PixelRect& area, bool alone) {
    if (subject.paintsApart)
        return area.height() >= 2 * leastBandRows(area) &&
               area.area() >= (alone ? LEAST_BANDED_ALONE_PIXELS : LEAST_BANDED_PIXELS);
    if (area.height() < 2 * LEAST_BAND_ROWS)
        return false;
    const bool filtered = subject.isLayer && !subject.effects.empty();
    return subject.isLayer && area.area() >= (filtered || alone ? LEAST_BANDED_LAYER_PIXELS : LEAST_BANDED_PIXELS);
}

void Painter::makeWaitingRasters() {
    unmade_.clear();
    std::vector<Waiting*> lacking;
    for (Waiting& waiting : waiting_)
        lacking.push_back(&waiting);
    if (budget_)
        makeWithinBudget(std::move(lacking));
    else
        makeRasters(lacking);
    for (Waiting& waiting : waiting_)
        if (!unmade_.contains(waiting.raster->key))
            cache_.add(waiting.raster);
    // Art being made elsewhere is not counted again.
    if (budget_ && budget_->counted)
        std::erase_if(*budget_->counted, [this](const auto& counted) {
            return !unmade_.contains(counted.first) ||
                   (budget_->madeElsewhere && budget_->madeElsewhere->contains(counted.first));
        });
    waiting_.clear();
}

void Painter::makeRasters(std::span<Waiting* const> rasters) {
    std::vector<Waiting*> small;
    for (Waiting* waiting : rasters) {
        if (!isWorthBands(waiting->subject, waiting->area)) {
            small.push_back(waiting);
            continue;
        }
        const BandPool::Times bandsBefore = bandTimes_;
        const double start = threadProcessorTime();
        paintInto(waiting->subject, waiting->matrix, waiting->area, waiting->raster->surface);
        waiting->inBandsMs = threadProcessorTime() - start - (bandTimes_.caller - bandsBefore.caller) +
                             bandTimes_.longest - bandsBefore.longest;
    }
    if (small.size() > 1) {
        makeSideBySide(small);
    } else if (!small.empty()) {
        Waiting& waiting = *small.front();
        const double start = threadProcessorTime();
        paintInto(waiting.subject, waiting.matrix, waiting.area, waiting.raster->surface, true);
        if (!isWorthBands(waiting.subject, waiting.area, true))
            waiting.milliseconds = threadProcessorTime() - start;
    }
}

void Painter::makeSideBySide(std::span<Waiting* const> rasters) {
    // Each piece should take about a band's share of the whole; what is dearer than that is cut into bands of rows.
    double total = 0;
    for (const Waiting* waiting : rasters)
        total += waiting->area.area();
    const int most = bands_->threads() * BANDS_PER_THREAD;
    const double share = total / most;
    struct Piece {
        Waiting* waiting;
        int top;
        int bottom;
    };
    std::vector<Piece> pieces;
    for (Waiting* waiting : rasters) {
        const PixelRect& area = waiting->area;
        int count = 1;
        if (waiting->subject.paintsApart && area.area() >= LEAST_BANDED_ALONE_PIXELS &&
            area.height() >= 2 * leastBandRows(area))
            count = std::clamp(static_cast<int>(std::lround(area.area() / share)), 1,
                               std::min(most, area.height() / leastBandRows(area)));
        if (count > 1) {
            makeHeldRasters(waiting->subject, {.target = &waiting->raster->surface,
                                               .matrix = waiting->matrix.translated(-area.left, -area.top),
                                               .clip = waiting->raster->surface.area(),
                                               .direct = true,
                                               .makesRastersOnly = true});
        }
        for (int band = 0; band < count; ++band)
            pieces.push_back({waiting, area.height() * band / count, area.height() * (band + 1) / count});
    }
    // The largest first, so that no thread is left with a large one at the end.
    std::ranges::stable_sort(pieces, std::greater{}, [](const Piece& piece) {
        return piece.waiting->area.width() * (piece.bottom - piece.top);
    });
    runInBands(static_cast<int>(pieces.size()), [&](int index) {
        const Piece& piece = pieces[static_cast<std::size_t>(index)];
        Waiting& waiting = *piece.waiting;
        Surface view = waiting.raster->surface.view();
        if (piece.top == 0 && piece.bottom == waiting.area.height()) {
            // Made whole by one thread, so that what it took says what the art costs.
            const double start = threadProcessorTime();
            paintInto(waiting.subject, waiting.matrix, waiting.area, view);
            waiting.milliseconds = threadProcessorTime() - start;
            return;
        }
        view.prepareRows(piece.top, piece.bottom);
        waiting.subject.paint({.target = &view,
                               .matrix = waiting.matrix.translated(-waiting.area.left, -waiting.area.top),
                               .clip = {0, piece.top, waiting.area.width(), piece.bottom},
                               .direct = true});
    });
}

void Painter::makeAndLearn(std::span<Waiting* const> rasters) {
    makeRasters(rasters);
    if (ArtCosts* art = budget_->art)
        for (const Waiting* waiting : rasters)
            if (waiting->milliseconds > 0)
                art->made(waiting->subject.signature, kindOf(waiting->subject), waiting->counted,
                          waiting->milliseconds);
}

void Painter::makeWithinBudget(std::vector<Waiting*> lacking) {
    const RasterBudget& budget = *budget_;
    std::erase_if(lacking, [&](const Waiting* waiting) {
        const bool elsewhere = budget.madeElsewhere && budget.madeElsewhere->contains(waiting->raster->key);
        if (elsewhere)
            unmade_.insert(waiting->raster->key);
        return elsewhere;
    });
    if (lacking.empty())
        return;
    const auto [milliseconds, forLittleArt] =
        budget.timeLeft ? budget.timeLeft(blits_) : TimeLeft{budget.milliseconds, budget.msMadeAnyway};

    double& msPerCost = *budget.msPerCost;
    // A raster painted in bands by itself has all the threads, but its memory is fresh, and the threads that take it
    // up together hold each other off: a round glow a third of the screen high took about what it would on one
    // thread, twice what the rate of small rasters side by side said, and filled a frame. So such rasters have a rate
    // of their own, found from them alone; until one has been timed, they are expected to take what one thread would.
    double ownRate = 0;
    double& msPerCostInBands = budget.msPerCostInBands ? *budget.msPerCostInBands : ownRate;
    const double msPerCostOnAThread = budget.art ? budget.art->msPerCostOnAThread() : 0;
    const auto isBanded = [](const Waiting* waiting) { return isWorthBands(waiting->subject, waiting->area); };
    const auto rateOf = [&](const Waiting* waiting) {
        if (!isBanded(waiting))
            return msPerCost;
        return msPerCostInBands > 0 ? msPerCostInBands : std::max(msPerCost, msPerCostOnAThread);
    };
    // Rasters made side by side share the threads, but one that is not cut into bands takes all its time on one, and
    // that time varies more: a large one took twice and three times the typical for its count beside the others.
    const double msPerCostAlone = msPerCostOnAThread * ALONE_MARGIN;
    const auto timeAlone = [&](const Waiting* waiting) {
        return isBanded(waiting) ? 0 : waiting->cost * msPerCostAlone;
    };

    // A little art is made whatever the budget, so that what changes by a few letters or a small badge shows in its
    // own frame; but only when the rates learnt say it is quick, since its count may be far under what it takes. A
    // raster made by itself is cut into bands if it is large enough, as `makeRasters` makes it; otherwise what it
    // takes on a thread is what the others wait for.
    double lackingCost = 0;
    double sideBySide = 0;
    double onOneThread = 0;
    double inOwnBands = 0;
    for (const Waiting* waiting : lacking) {
        lackingCost += waiting->cost;
        const double time = waiting->cost * rateOf(waiting);
        if (isBanded(waiting)) {
            inOwnBands += time * (msPerCostInBands > 0 ? BANDED_MARGIN : 1);
            continue;
        }
        sideBySide += time;
        if (lacking.size() > 1 || !isWorthBands(waiting->subject, waiting->area, true))
            onOneThread = std::max(onOneThread, waiting->cost * msPerCostOnAThread);
    }
    if (lackingCost <= budget.costMadeAnyway &&
        std::max(sideBySide, onOneThread) + inOwnBands <= std::max(milliseconds, forLittleArt)) {
        makeAndLearn(lacking);
        return;
    }

    // The cheap ones first, a few at a time, so that the time that they take is known before the next are begun.
    std::ranges::stable_sort(lacking, {}, &Waiting::cost);
    // A cost found higher is believed at once, and one found lower only by degrees.
    const auto learn = [](double& rate, double found) {
        rate = std::clamp(found > 1 ? rate * found : rate * (0.75 + 0.25 * found), LEAST_MS_PER_COST, MOST_MS_PER_COST);
    };
    const auto atOnce = static_cast<std::size_t>(bands_->threads() * BANDS_PER_THREAD);
    // Times are of the processor, the thread that took longest counting for all: a thread that others hold off on a
    // busy machine says nothing of what the art costs.
    double spent = 0;
    std::size_t next = 0;
    while (next < lacking.size()) {
        std::size_t end = next;
        double shared = 0;
        double longest = 0;
        for (; end < lacking.size() && end - next < atOnce; ++end) {
            // One cut into bands has every thread to itself, and is made apart from the rest, so that what it took
            // is known before the next is begun: intricate art can take several times what its count says. The rate
            // learnt from such rasters is an average, and has a margin; the rate of one thread, before it is learnt,
            // is margin enough.
            const Waiting* waiting = lacking[end];
            const bool inBands = isBanded(waiting);
            if (inBands && end > next)
                break;
            const double time = waiting->cost * rateOf(waiting);
            const double expected = inBands ? time * (msPerCostInBands > 0 ? BANDED_MARGIN : 1) : shared + time;
            if (spent + std::max({expected, longest, timeAlone(waiting)}) > milliseconds)
                break;
            if (inBands) {
                ++end;
                break;
            }
            shared += time;
            longest = std::max(longest, timeAlone(waiting));
        }
        if (end == next)
            break;
        const std::span<Waiting* const> batch = std::span(lacking).subspan(next, end - next);
        const BandPool::Times bandsBefore = bandTimes_;
        const double callerBefore = threadProcessorTime();
        makeAndLearn(batch);
        const double took = bandTimes_.longest - bandsBefore.longest + threadProcessorTime() - callerBefore -
                            (bandTimes_.caller - bandsBefore.caller);
        spent += took;
        double bandedTook = 0;
        double bandedCost = 0;
        for (const Waiting* waiting : batch)
            if (waiting->inBandsMs > 0) {
                bandedTook += waiting->inBandsMs;
                bandedCost += waiting->cost;
            }
        if (bandedCost > 0 && bandedTook > 0) {
            if (msPerCostInBands > 0)
                learn(msPerCostInBands, bandedTook / (bandedCost * msPerCostInBands));
            else
                msPerCostInBands = std::clamp(bandedTook / bandedCost, LEAST_MS_PER_COST, MOST_MS_PER_COST);
        }
        // Only the part of a batch that the threads' shared time was expected to govern tells of that time: one that a
        // raster made on a single thread held up tells what that art takes there, which the record of art keeps.
        if (shared > 0 && shared >= longest)
            learn(msPerCost, std::max(took - bandedTook, 0.0) / shared);
        next = end;
    }
    for (; next < lacking.size(); ++next)
        unmade_.insert(lacking[next]->raster->key);
}

void Painter::paintInBands(const Subject& subject, const View& whole) {
    const PixelRect area = whole.clip;
    const int count = std::min(bands_->threads() * RASTER_BANDS_PER_THREAD, area.height() / leastBandRows(area));
    View rastersOnly = whole;
    rastersOnly.makesRastersOnly = true;
    makeHeldRasters(subject, rastersOnly);
    runInBands(count, [&](int band) {
        Surface view = whole.target->view();
        View part = whole;
        part.target = &view;
        part.clip = {area.left, area.top + area.height() * band / count, area.right,
                     area.top + area.height() * (band + 1) / count};
        view.prepareRows(part.clip.top, part.clip.bottom);
        subject.paint(part);
    });
}

bool Painter::paintLayerInBands(const Subject& subject, const View& whole) {
    // The rows that a band needs beyond its own, and the grid on which each part must start to be blurred as the whole.
    int reach = 0;
    int step = 1;
    for (const Effect& effect : subject.effects) {
        const BlurredChannel::Rows rows = effect.rows(whole.matrix);
        reach += rows.reach;
        step = std::lcm(step, rows.step);
    }
    const int width = whole.clip.width();
    const int height = whole.clip.height();
    // A band much thinner than its margins would paint its neighbours' rows more than its own.
    const int count = std::min(bands_->threads() * BANDS_PER_THREAD, height / std::max(LEAST_BAND_ROWS, reach));
    if (count < 2 || step > height / count)
        return false;
    View rastersOnly = whole;
    rastersOnly.makesRastersOnly = true;
    makeHeldRasters(subject, rastersOnly);
    const auto edge = [&](int band) {
        const int row = height * band / count;
        return band == count ? height : row - row % step;
    };
    runInBands(count, [&](int band) {
        const int top = edge(band);
        const int bottom = edge(band + 1);
        int from = std::max(0, top - reach);
        from -= from % step;
        Surface part(width, std::min(height, bottom + reach) - from);
        part.prepareRows(0, part.height());
        View view = whole;
        view.target = &part;
        view.matrix = whole.matrix.translated(0, -from);
        view.clip = part.area();
        view.kept = {top - from, bottom - from};
        subject.paint(view);
        for (int y = top; y < bottom; ++y)
            std::copy_n(part.row(y - from), width, whole.target->row(y));
    });
    return true;
}

void Painter::makeHeldRasters(const Subject& subject, const View& rastersOnly) {
    std::vector<Waiting> held;
    collecting_ = &held;
    try {
        subject.paint(rastersOnly);
    } catch (...) {
        collecting_ = nullptr;
        throw;
    }
    collecting_ = nullptr;
    if (held.empty())
        return;
    std::vector<Waiting*> making;
    for (Waiting& waiting : held)
        making.push_back(&waiting);
    makeRasters(making);
    const std::scoped_lock lock(cacheLock_);
    for (const Waiting& waiting : held)
        cache_.add(waiting.raster);
}

/// Runs `paint` for each of `count` bands on the painting threads, and adds their times to the frame's.
void Painter::runInBands(int count, const std::function<void(int band)>& paint) {
    inBands_ = true;
    try {
        const BandPool::Times times = bands_->run(count, paint);
        bandTimes_.longest += times.longest;
        bandTimes_.caller += times.caller;
    } catch (...) {
        inBands_ = false;
        throw;
    }
    inBands_ = false;
}

void Composition::keep(const Placed& root, std::vector<Painter::Run> runs, const std::vector<Blit>& blits) {
    runs_ = std::move(runs);
    blits_ = blits.data();
    blitCount_ = blits.size();
    index_.clear();
    for (std::size_t i = 0; i < runs_.size(); ++i)
        index_.emplace_back(runs_[i].drawing, i);
    std::ranges::sort(index_);
    root_ = root;
}

const Painter::Run* Composition::find(const Drawing& drawing, const Painter::View& view) const {
    for (auto at = std::ranges::lower_bound(index_, std::pair(&drawing, std::size_t{0}));
         at != index_.end() && at->first == &drawing; ++at)
        if (runs_[at->second].view == view)
            return &runs_[at->second];
    return nullptr;
}

void paintOnce(Surface& target, const Placed& root, double scale) {
    RasterCache cache;
    for (const Blit& blit : Painter(cache, target.area(), scale, true).compose(root))
        blit.paint(target, target.area());
}

} // namespace solvenna::render
