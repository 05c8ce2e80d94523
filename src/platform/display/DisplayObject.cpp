/*
 * Holds an object's placement, look and mask, and turns them into a cached record to draw from.
 * Setters of transform, visibility, colour and filters mark that property as overridden, after
 * which the matching place method leaves it alone. A change of content stamps the object and those
 * above it through invalidate; a change of placement marks its own record and stamps from the
 * parent up. describe then rebuilds what is stale and reuses the rest, so a new property must
 * report its change in one of these two ways.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/Listeners.h"
#include "platform/display/Stage.h"
#include "platform/display/render/BandPool.h"
#include "platform/display/render/Drawing.h"

#include <cmath>
#include <tuple>

namespace solvenna {

namespace {

/// What a change stamps on an object and its ancestors. It moves on only when somebody reads a stamp, so that between
/// two readings a change can stop climbing at the first ancestor that has it.
std::uint64_t currentRevision = 1;

/// An object that turns or scales twice within this many frames is taken to be in the middle of an animation.
constexpr std::uint64_t TURNING_FRAMES = 3;

// The result lies from -180 to 180, and fmod keeps the sign: 270 becomes -90, and -540 becomes
// -180.
double normalizedDegrees(double degrees) {
    degrees = std::fmod(degrees, 360);
    if (degrees > 180)
        return degrees - 360;
    return degrees < -180 ? degrees + 360 : degrees;
}

bool isFinite(const Matrix& m) {
    return std::isfinite(m.a + m.b + m.c + m.d + m.tx + m.ty);
}

/// The scale at which one axis, of `length` units, makes the object `wanted` units large in its parent. `share` is how
/// much of that axis points the measured way, and `rest` what the other axis adds.
double scaleToReach(double wanted, double length, double share, double rest, double scale) {
    // With wanted 100, rest 20 and a length of 40 lying fully along the measured way, the scale is
    // 2. The old sign is kept, so a mirrored object stays mirrored, and an axis without length or
    // share keeps its scale.
    const double perScale = length * std::abs(share);
    return perScale > 0 ? std::copysign(std::max(wanted - rest, 0.0) / perScale, scale) : scale;
}

} // namespace

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    // The mask can outlive this object. Clearing masked_ lets its parent draw it as an ordinary
    // child again.
    if (mask_) {
        mask_->masked_ = nullptr;
        mask_->invalidatePlacement();
    }
}

bool DisplayObject::holdsNothingOfOthers() const {
    return !mask_ && (!listeners_ || listeners_->isEmpty());
}

std::string DisplayObject::path() const {
    std::string joined;
    // Unnamed objects are left out, so the result suits messages but may not lead findPath back
    // here, which steps from child to child.
    for (const DisplayObject* object = this; object; object = object->parent_)
        if (!object->name_.empty())
            joined.insert(0, joined.empty() ? object->name_ : object->name_ + '.');
    return joined;
}

Stage* DisplayObject::stage() const {
    const DisplayObject* top = this;
    while (top->parent_)
        top = top->parent_;
    return top->isStage_ ? static_cast<Stage*>(const_cast<DisplayObject*>(top)) : nullptr;
}

void DisplayObject::removeFromParent() {
    if (parent_)
        parent_->removeChild(*this);
}

bool DisplayObject::isWithin(const DisplayObject& ancestor) const {
    for (const DisplayObject* object = this; object; object = object->parent_)
        if (object == &ancestor)
            return true;
    return false;
}

Container* DisplayObject::asContainer() {
    return isContainer_ ? static_cast<Container*>(this) : nullptr;
}

const Container* DisplayObject::asContainer() const {
    return isContainer_ ? static_cast<const Container*>(this) : nullptr;
}

void DisplayObject::setPosition(double x, double y) {
    overrides_.transform = true;
    Matrix moved = matrix_;
    moved.tx = std::isfinite(x) ? x : moved.tx;
    moved.ty = std::isfinite(y) ? y : moved.ty;
    assignMatrix(moved);
}

void DisplayObject::setScale(double scaleX, double scaleY) {
    overrides_.transform = true;
    scaleX_ = std::isfinite(scaleX) ? scaleX : scaleX_;
    scaleY_ = std::isfinite(scaleY) ? scaleY : scaleY_;
    recompose(position());
}

void DisplayObject::setRotation(double degrees) {
    overrides_.transform = true;
    rotation_ = std::isfinite(degrees) ? normalizedDegrees(degrees) : rotation_;
    recompose(position());
}

void DisplayObject::setRotationX(double degrees) {
    overrides_.transform = true;
    rotationX_ = std::isfinite(degrees) ? degrees : rotationX_;
    recompose(position());
}

void DisplayObject::setMatrix(const Matrix& matrix) {
    overrides_.transform = true;
    decompose(matrix);
}

void DisplayObject::placeTransform(Point position, double scaleX, double scaleY, double degrees) {
    if (overrides_.transform || !std::isfinite(position.x + position.y + scaleX + scaleY + degrees))
        return;
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    rotation_ = normalizedDegrees(degrees);
    skew_ = 0;
    recompose(position);
}

void DisplayObject::recompose(Point position) {
    const Matrix xAxis = Matrix::rotation(rotation_);
    // Each axis is built by itself: skew_ turns the y axis away from the x axis, and rotationX_
    // shortens it as if tilted, so 60 degrees halve the height.
    const Matrix yAxis = skew_ == 0 ? xAxis : Matrix::rotation(rotation_ + skew_);
    const double tall = rotationX_ == 0 ? scaleY_ : scaleY_ * std::cos(toRadians(rotationX_));
    assignMatrix({xAxis.a * scaleX_, xAxis.b * scaleX_, yAxis.c * tall, yAxis.d * tall, position.x, position.y});
}

void DisplayObject::decompose(const Matrix& matrix) {
    if (!isFinite(matrix))
        return;
    // A pure move keeps the stored parts, which a matrix scaled to nothing could not give back.
    // Otherwise a mirrored matrix gets one negative scale: a = -1, d = 1 reads as a negative
    // scaleX without rotation, while a = -1, d = -1 reads as a half turn.
    if (matrix.linear() != matrix_.linear()) {
        const bool mirrored = matrix.determinant() < 0;
        const double signX = mirrored && matrix.a < 0 ? -1 : 1;
        const double signY = mirrored ? -signX : 1;
        scaleX_ = matrix.stretch().x * signX;
        scaleY_ = matrix.stretch().y * signY;
        rotation_ = toDegrees(std::atan2(matrix.b * signX, matrix.a * signX));
        skew_ = scaleY_ == 0 ? 0 : toDegrees(std::atan2(-matrix.c * signY, matrix.d * signY)) - rotation_;
        rotationX_ = 0;
    }
    assignMatrix(matrix);
}

void DisplayObject::assignMatrix(const Matrix& matrix) {
    if (matrix == matrix_)
        return;
    matrix_ = matrix;
    invalidatePlacement();
}

void DisplayObject::setVisible(bool visible) {
    overrides_.visible = true;
    assignVisible(visible);
}

void DisplayObject::placeVisible(bool visible) {
    if (!overrides_.visible)
        assignVisible(visible);
}

void DisplayObject::assignVisible(bool visible) {
    if (visible == visible_)
        return;
    if (record_)
        record_->lively = true;
    // invalidatePlacement does not tell the parent about a hidden object. Counting as visible for
    // that call makes both showing and hiding reach it.
    visible_ = true;
    invalidatePlacement();
    visible_ = visible;
}

bool DisplayObject::isShown() const {
    return visible_ && (parent_ ? parent_->isShown() : isStage_);
}

void DisplayObject::setAlpha(double alpha) {
    ColorTransform faded = color_;
    faded.alphaMultiplier = std::isfinite(alpha) ? alpha : faded.alphaMultiplier;
    setColorTransform(faded);
}

void DisplayObject::setColorTransform(const ColorTransform& transform) {
    overrides_.color = true;
    assignColor(transform);
}

void DisplayObject::placeColorTransform(const ColorTransform& transform) {
    if (!overrides_.color)
        assignColor(transform);
}

void DisplayObject::assignColor(const ColorTransform& transform) {
    if (transform == color_)
        return;
    color_ = transform;
    invalidatePlacement();
}

double DisplayObject::brightness() const {
    // Reads the red channel alone: a multiplier of 0.4 gives 0.6 with a positive offset and -0.6
    // without.
    return color_.redOffset > 0 ? 1 - color_.redMultiplier : color_.redMultiplier - 1;
}

void DisplayObject::setBrightness(double amount) {
    ColorTransform lit = ColorTransform::brightness(amount);
    lit.alphaMultiplier = alpha();
    setColorTransform(lit);
}

const FilterList& DisplayObject::filters() const {
    static const FilterList none;
    return filters_ ? *filters_ : none;
}

void DisplayObject::setFilters(FilterList filters) {
    overrides_.filters = true;
    assignFilters(std::move(filters));
}

void DisplayObject::placeFilters(FilterList filters) {
    if (!overrides_.filters)
        assignFilters(std::move(filters));
}

void DisplayObject::assignFilters(FilterList list) {
    if (list == filters())
        return;
    filters_ = list.empty() ? nullptr : std::make_shared<const FilterList>(std::move(list));
    invalidate();
}

ColorAdjustFilter DisplayObject::colorAdjust() const {
    for (const Filter& filter : filters())
        if (const auto* adjust = std::get_if<ColorAdjustFilter>(&filter))
            return *adjust;
    return {};
}

void DisplayObject::setColorAdjust(const ColorAdjustFilter& adjust) {
    FilterList list = filters();
    const auto present = std::find_if(list.begin(), list.end(), [](const Filter& filter) {
        return std::holds_alternative<ColorAdjustFilter>(filter);
    });
    if (present == list.end())
        list.emplace_back(adjust);
    else
        *present = adjust;
    setFilters(std::move(list));
}

void DisplayObject::setBlendMode(BlendMode mode) {
    blendMode_ = mode;
    invalidatePlacement();
}

void DisplayObject::setMask(DisplayObject* mask) {
    if (mask == mask_.get())
        return;
    // Describing a mask describes what is below it, so masking by an ancestor would lead back to
    // this object.
    if (mask && isWithin(*mask))
        throw Error("'" + path() + "' cannot be masked by itself or by an ancestor");
    if (mask_) {
        mask_->masked_ = nullptr;
        mask_->invalidatePlacement();
    }
    if (mask) {
        // An object masks one other at a time, so its former user lets go first.
        if (mask->masked_)
            mask->masked_->setMask(nullptr);
        mask->masked_ = this;
        mask->invalidatePlacement();
    }
    mask_ = mask;
    invalidate();
}

Matrix DisplayObject::maskMatrix() const {
    if (mask_->parent_ == this)
        return mask_->matrix_;
    if (!mask_->parent_ || mask_->parent_ == parent_)
        return mask_->matrix_.then(matrix_.inverted());
    return mask_->matrixTo(*this);
}

// Sets the scale of whichever own axis lies nearer the horizontal and keeps the other. A 50 by 20
// object at a quarter turn has its y axis there, so a width of 40 makes scaleY 2.
void DisplayObject::setWidth(double width) {
    const Rect own = localBounds();
    const Matrix turn = Matrix::rotation(rotation_);
    if (std::abs(turn.a) >= std::abs(turn.c))
        setScaleX(scaleToReach(width, own.width, turn.a, std::abs(matrix_.c) * own.height, scaleX_));
    else
        setScaleY(scaleToReach(width, own.height, turn.c, std::abs(matrix_.a) * own.width, scaleY_));
}

void DisplayObject::setHeight(double height) {
    const Rect own = localBounds();
    const Matrix turn = Matrix::rotation(rotation_);
    if (std::abs(turn.d) >= std::abs(turn.b))
        setScaleY(scaleToReach(height, own.height, turn.d, std::abs(matrix_.b) * own.width, scaleY_));
    else
        setScaleX(scaleToReach(height, own.width, turn.b, std::abs(matrix_.d) * own.height, scaleX_));
}

void DisplayObject::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

Rect DisplayObject::boundsThrough(const Matrix& matrix, Extent extent) const {
    // Filters work in the object's own space, so their margin is added before the matrix is
    // applied.
    if (extent == Extent::Filters && filters_)
        return matrix.apply(filterBounds(*filters_, contentBounds({}, extent)));
    return contentBounds(matrix, extent);
}

Matrix DisplayObject::globalMatrix() const {
    return parent_ ? matrix_.then(parent_->globalMatrix()) : matrix_;
}

Matrix DisplayObject::matrixTo(const DisplayObject& space) const {
    // Going no higher than need be keeps the answer exact, also under an ancestor that is scaled to nothing.
    Matrix up;
    const DisplayObject* common = this;
    // Stops at the nearest object that holds both; for siblings that is the parent, and each side
    // adds one matrix. With no such object both walks run to the top, and the two outer spaces
    // count as one.
    for (; common && !space.isWithin(*common); common = common->parent_)
        up = up.then(common->matrix_);
    Matrix down;
    for (const DisplayObject* object = &space; object != common; object = object->parent_)
        down = down.then(object->matrix_);
    return up.then(down.inverted());
}

void DisplayObject::invalidate() {
    // Stops at a stamp that is already current, because the change that set it has climbed from
    // there. A hidden object is stamped but passes nothing on, as nothing above it looks
    // different; showing it later reports to the parent.
    for (DisplayObject* object = this; object && object->revision_ != currentRevision;) {
        object->revision_ = currentRevision;
        if (object->masked_)
            object->masked_->invalidate();
        if (!object->visible_)
            break;
        object = object->parent_ ? object->parent_ : object->host_;
    }
}

void DisplayObject::invalidatePlacement() {
    if (record_)
        record_->placementStale = true;
    if (masked_)
        masked_->invalidate();
    if (DisplayObject* above = parent_ ? parent_ : host_; above && visible_)
        above->invalidate();
}

std::uint64_t DisplayObject::revision() const {
    // Moving on after each reading makes the next change count. If the stamp stayed 7 after
    // describe had noted 7, a change would stop at once on seeing 7 and the record would look
    // fresh.
    ++currentRevision;
    return revision_;
}

const render::Placed& DisplayObject::describe() const {
    if (!record_)
        record_ = std::make_unique<render::Record>();
    render::Record& record = *record_;
    // A far mask can shift when one of its own ancestors moves, which stamps nothing here, so such
    // a record is redone at each call.
    const bool contentStale = !record.described || record.revision != revision_ || record.watchesFarMask;
    // An object can come back to itself through a mask or a snapshot.
    if (record.describing || !(contentStale || record.placementStale))
        return record.placed;

    record.describing = true;
    if (contentStale) {
        // Noted before the content is described, so a change made during the description still
        // shows up as newer.
        record.revision = revision();
        record.watchesFarMask = false;
        record.content = describeContent();
    }
    render::Placed placed{.drawing = record.content, .matrix = matrix_, .blend = blendMode_};
    placed.setLook(filters(), color_);
    if (mask_)
        describeMask(placed);
    placed.seal();

    placed.turningUntil = record.placed.turningUntil;
    if (record.described && placed.matrix.linear() != record.placed.matrix.linear()) {
        const std::uint64_t now = render::currentFrame();
        // Turns in frames 10 and 12 count as an animation until 15; turns in 10 and 14 do not, nor
        // do two in one frame. Zero in turnedAt means no turn yet.
        if (record.turnedAt != 0 && now != record.turnedAt && now - record.turnedAt <= TURNING_FRAMES)
            placed.turningUntil = now + TURNING_FRAMES;
        record.turnedAt = now;
    }
    // Nothing here clears lively, so an object that has once changed is not taken as fixed again.
    record.lively |= record.described && placed.signature != record.placed.signature;
    // What has a name has it so that code can change it.
    placed.fixed &= !record.lively && name_.empty();

    record.placed = std::move(placed);
    record.described = true;
    record.describing = record.placementStale = false;
    return record.placed;
}

// Fills the cache piece by piece and returns false when time is up. The clock is read before each
// leaf, so one leaf can overrun. A later call passes over what is still fresh. A container itself
// is left to describe, which then finds its children ready.
bool DisplayObject::describeAhead(double until) const {
    if (record_ && record_->described && record_->revision == revision_ && !record_->watchesFarMask)
        return true;
    const Container* container = asContainer();
    if (!container) {
        if (render::threadProcessorTime() >= until)
            return false;
        std::ignore = describe();
        return true;
    }
    // As `describe` would walk it: a child that arrives once its parent has been described counts as lively there.
    for (const auto& child : container->children()) {
        if (!child->visible_ || child->masked_)
            continue;
        // Done here because the child's own describe would create the record, and describeChild
        // would then no longer see it as new.
        if (record_ && record_->described && !child->record_) {
            child->record_ = std::make_unique<render::Record>();
            child->record_->lively = true;
        }
        if (!child->describeAhead(until))
            return false;
    }
    return true;
}

render::Placed DisplayObject::describeUnplaced() const {
    std::ignore = describe();
    // Leaves out matrix, blend, filters and colour and keeps the mask, which is placed in the
    // object's own space.
    render::Placed placed{.drawing = record_->content};
    if (mask_)
        describeMask(placed);
    return placed;
}

void DisplayObject::describeMask(render::Placed& placed) const {
    placed.mask = mask_->describe().drawing;
    placed.maskMatrix = maskMatrix();
    if (!placed.mask)
        placed.drawing = nullptr;
    const DisplayObject* home = mask_->parent_;
    // A child or a sibling moves along with this object or reports by itself; a mask elsewhere can
    // move with ancestors that this object does not share.
    record_->watchesFarMask |= home && home != this && home != parent_;
}

render::Placed DisplayObject::describeChild(const DisplayObject& child) const {
    if (record_->described && !child.record_) {
        child.record_ = std::make_unique<render::Record>();
        child.record_->lively = true;
    }
    const render::Placed& placed = child.describe();
    // Passed up so that the objects above redo their content too; a cached one would not ask the
    // child again.
    record_->watchesFarMask |= child.record_->watchesFarMask;
    return placed;
}

} // namespace solvenna
