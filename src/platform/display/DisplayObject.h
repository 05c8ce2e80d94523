// The base of everything in the display tree: placement, look, measures, and listening to input and events.
#pragma once

#include "platform/core/Connection.h"
#include "platform/display/Event.h"
#include "platform/display/Filter.h"
#include "platform/display/Geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace solvenna {

class Container;
class Listeners;
class Stage;

namespace render {
struct Drawing;
struct Placed;
struct Record;
using SharedDrawing = std::shared_ptr<const Drawing>;
} // namespace render

/// What a measurement takes in. Each includes the one before.
enum class Extent : std::uint8_t { Fills, Strokes, Filters };

class DisplayObject : public Object {
public:
    /// What errors call this kind of object.
    static constexpr std::string_view KIND = "display object";

    DisplayObject();
    ~DisplayObject() override;

    // The tree

    [[nodiscard]] const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// The names from the top of its tree down to it, for messages: "game.hud.btnSpin".
    [[nodiscard]] std::string path() const;
    [[nodiscard]] Container* parent() const { return parent_; }
    /// Null while it is off the stage.
    [[nodiscard]] Stage* stage() const;
    /// Does nothing without a parent.
    void removeFromParent();
    /// True for the object itself as well.
    [[nodiscard]] bool isWithin(const DisplayObject& ancestor) const;

    /// This object as a T, or null.
    template <class T>
    [[nodiscard]] T* as() {
        return dynamic_cast<T*>(this);
    }
    template <class T>
    [[nodiscard]] const T* as() const {
        return dynamic_cast<const T*>(this);
    }
    [[nodiscard]] Container* asContainer();
    [[nodiscard]] const Container* asContainer() const;

    // Placement in the parent. A value that is not finite is ignored.

    [[nodiscard]] double x() const { return matrix_.tx; }
    [[nodiscard]] double y() const { return matrix_.ty; }
    [[nodiscard]] Point position() const { return {matrix_.tx, matrix_.ty}; }
    void setX(double x) { setPosition(x, y()); }
    void setY(double y) { setPosition(x(), y); }
    void setPosition(double x, double y);
    void setPosition(Point position) { setPosition(position.x, position.y); }
    void moveBy(double dx, double dy) { setPosition(x() + dx, y() + dy); }

    [[nodiscard]] double scaleX() const { return scaleX_; }
    [[nodiscard]] double scaleY() const { return scaleY_; }
    void setScaleX(double scale) { setScale(scale, scaleY_); }
    void setScaleY(double scale) { setScale(scaleX_, scale); }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double scaleX, double scaleY);

    /// Degrees clockwise; reads back in -180..180.
    [[nodiscard]] double rotation() const { return rotation_; }
    void setRotation(double degrees);
    /// A turn in depth about the x axis, shown as a vertical squash.
    [[nodiscard]] double rotationX() const { return rotationX_; }
    void setRotationX(double degrees);

    [[nodiscard]] const Matrix& matrix() const { return matrix_; }
    void setMatrix(const Matrix& matrix);

    // Look

    [[nodiscard]] bool visible() const { return visible_; }
    void setVisible(bool visible);
    /// Visible, as are all its ancestors, and on the stage.
    [[nodiscard]] bool isShown() const;
    [[nodiscard]] double alpha() const { return color_.alphaMultiplier; }
    void setAlpha(double alpha);
    /// Its alpha multiplier is the object's alpha.
    [[nodiscard]] const ColorTransform& colorTransform() const { return color_; }
    void setColorTransform(const ColorTransform& transform);
    /// -1 is black, 0 normal and 1 white. It replaces the colour transform and keeps the alpha.
    [[nodiscard]] double brightness() const;
    void setBrightness(double amount);

    [[nodiscard]] const FilterList& filters() const;
    void setFilters(FilterList filters);
    /// The colour-adjustment filter among its filters; neutral when it has none.
    [[nodiscard]] ColorAdjustFilter colorAdjust() const;
    /// Replaces or adds that filter and keeps the others.
    void setColorAdjust(const ColorAdjustFilter& adjust);

    [[nodiscard]] BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode mode);

    /// The object shows, and takes the pointer, only where its mask has art. A mask is not drawn, works when hidden,
    /// and serves one object at a time. It may be anywhere in the tree; one without a parent is placed as a sibling
    /// would be.
    [[nodiscard]] DisplayObject* mask() const { return mask_.get(); }
    void setMask(DisplayObject* mask);
    void setMask(DisplayObject& mask) { setMask(&mask); }
    [[nodiscard]] bool isMask() const { return masked_ != nullptr; }

    // Measures. They come from the content, hidden children included.

    /// In the parent's space.
    [[nodiscard]] double width() const { return bounds().width; }
    [[nodiscard]] double height() const { return bounds().height; }
    /// Scales the object; a text field resizes its box instead.
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);

    [[nodiscard]] Rect bounds(Extent extent = Extent::Strokes) const { return boundsThrough(matrix_, extent); }
    [[nodiscard]] Rect localBounds(Extent extent = Extent::Strokes) const { return boundsThrough({}, extent); }
    [[nodiscard]] Rect stageBounds(Extent extent = Extent::Strokes) const {
        return boundsThrough(globalMatrix(), extent);
    }
    [[nodiscard]] Rect boundsIn(const DisplayObject& space, Extent extent = Extent::Strokes) const {
        return boundsThrough(matrixTo(space), extent);
    }
    /// The bounds of the content when its own space is mapped by `matrix`.
    [[nodiscard]] Rect boundsThrough(const Matrix& matrix, Extent extent) const;

    /// From its own space to the stage's.
    [[nodiscard]] Matrix globalMatrix() const;
    [[nodiscard]] Matrix matrixTo(const DisplayObject& space) const;
    [[nodiscard]] Point localToGlobal(Point local = {}) const { return globalMatrix().apply(local); }
    [[nodiscard]] Point globalToLocal(Point global) const { return globalMatrix().inverted().apply(global); }
    [[nodiscard]] Point localTo(const DisplayObject& space, Point local = {}) const {
        return matrixTo(space).apply(local);
    }

    /// Whether the two bounding boxes overlap on the stage.
    [[nodiscard]] bool overlaps(const DisplayObject& other) const {
        return stageBounds().intersects(other.stageBounds());
    }
    /// Whether its art lies under a stage point.
    [[nodiscard]] bool covers(Point stagePoint) const { return hasArtAt(globalToLocal(stagePoint)); }

    // Pointer input. An object that does not take the pointer lets it through to what is below. A shape or bitmap that
    // nobody listens to counts as a part of its parent.

    [[nodiscard]] bool pointerEnabled() const { return pointerEnabled_; }
    void setPointerEnabled(bool enabled) { pointerEnabled_ = enabled; }
    /// When off, the pointer on any child is the pointer on this object.
    [[nodiscard]] bool childrenPointerEnabled() const { return childrenPointerEnabled_; }
    void setChildrenPointerEnabled(bool enabled) { childrenPointerEnabled_ = enabled; }
    /// Both switches at once.
    void setInputEnabled(bool enabled) { pointerEnabled_ = childrenPointerEnabled_ = enabled; }
    [[nodiscard]] bool handCursor() const { return handCursor_; }
    void setHandCursor(bool shown) { handCursor_ = shown; }
    /// Takes the pointer as a whole and shows the hand cursor; or, with false, takes no input at all.
    void setClickable(bool clickable = true);

    /// Another object, usually hidden, whose art takes the pointer in place of this one's. Null clears it.
    [[nodiscard]] DisplayObject* hitArea() const { return hitArea_.get(); }
    void setHitArea(DisplayObject* area);
    void setHitArea(DisplayObject& area) { setHitArea(&area); }

    /// Where the pointer is, in this object's own space.
    [[nodiscard]] Point pointerPosition() const;
    /// Follows the pointer until `stopDrag`, its position kept within `limits` of the parent's space.
    void startDrag(std::optional<Rect> limits = {}, bool centerOnPointer = false);
    void stopDrag();

    // Events. A listener ends with its owner, or through the connection that is returned.

    Connection on(EventKind kind, Owner owner, EventHandler handler, EventPhase phase = EventPhase::Bubble);
    /// Listens for a named event.
    Connection on(std::string_view type, Owner owner, EventHandler handler, EventPhase phase = EventPhase::Bubble);
    Connection onClick(Owner owner, EventHandler handler) { return on(EventKind::Click, owner, std::move(handler)); }
    Connection onPress(Owner owner, EventHandler handler) {
        return on(EventKind::PointerDown, owner, std::move(handler));
    }
    Connection onRelease(Owner owner, EventHandler handler) {
        return on(EventKind::PointerUp, owner, std::move(handler));
    }
    Connection onRollOver(Owner owner, EventHandler handler) {
        return on(EventKind::RollOver, owner, std::move(handler));
    }
    Connection onRollOut(Owner owner, EventHandler handler) {
        return on(EventKind::RollOut, owner, std::move(handler));
    }

    /// Ends the listeners that `owner` has on this object: for one kind, for one name, or all of them.
    void off(EventKind kind, Owner owner);
    void off(std::string_view type, Owner owner);
    void off(Owner owner);
    [[nodiscard]] bool hasListener(EventKind kind) const;
    /// Whether anyone listens here for a press, a release or a click.
    [[nodiscard]] bool listensForTaps() const;

    /// Sends a named event, which bubbles unless told not to.
    void raise(std::string type, std::string data = {}, bool bubbles = true);
    /// Sends an event as if the stage had: `button.dispatch(EventKind::Click)`.
    void dispatch(EventKind kind);
    void dispatch(Event event);

    // For timelines. These place an object as its content says, and leave alone whatever code has set with the
    // ordinary setters.

    void placeTransform(Point position, double scaleX, double scaleY, double degrees);
    void placeColorTransform(const ColorTransform& transform);
    void placeVisible(bool visible);
    void placeFilters(FilterList filters);

    // For the renderer

    /// Differs from any earlier answer once the look of its content, its filters or its mask has changed.
    [[nodiscard]] std::uint64_t revision() const;
    /// What it looks like now, as a value that never changes.
    [[nodiscard]] const render::Placed& describe() const;
    /// Its content and mask alone, not yet sealed.
    [[nodiscard]] render::Placed describeUnplaced() const;
    /// Describes the parts of it that are shown and have changed since they were last described, each whole, until the
    /// thread's processor time reaches `until`, in milliseconds. True once all of them are, so that `describe` only
    /// gathers them.
    bool describeAhead(double until) const;

protected:
    /// To be called when what `describeContent` would give has changed.
    void invalidate();

    [[nodiscard]] virtual Rect contentBounds(const Matrix& matrix, Extent extent) const = 0;
    [[nodiscard]] virtual bool hasArtAt(Point local) const = 0;
    /// Null when there is nothing to see.
    [[nodiscard]] virtual render::SharedDrawing describeContent() const = 0;
    /// The object that takes the pointer at a point of this one's own space, if any.
    [[nodiscard]] virtual DisplayObject* pointerTargetAt(Point local);
    /// Called at the target of an event, before its listeners.
    virtual void react(const Event& /*event*/) {}

    /// Whether the hit area, or without one the art, lies at the point.
    [[nodiscard]] bool isHitAt(Point local) const;

    /// Has no listeners and no mask: for isInertLeaf().
    [[nodiscard]] bool holdsNothingOfOthers() const;

private:
    friend class Button;
    friend class Container;
    friend class Stage;

    /// What code has taken over from the timeline.
    struct Overrides {
        bool transform : 1 = false;
        bool color : 1 = false;
        bool visible : 1 = false;
        bool filters : 1 = false;
    };

    void assignMatrix(const Matrix& matrix);
    void decompose(const Matrix& matrix);
    void recompose(Point position);
    void assignColor(const ColorTransform& transform);
    void assignVisible(bool visible);
    void assignFilters(FilterList filters);
    void invalidatePlacement();
    [[nodiscard]] Matrix maskMatrix() const;
    /// The point in its own space, unless it is hidden, a mask, or masked away there.
    [[nodiscard]] std::optional<Point> reach(Point inParent) const;
    void describeMask(render::Placed& placed) const;
    [[nodiscard]] render::Placed describeChild(const DisplayObject& child) const;
    void notify(Event& event, EventPhase phase);
    [[nodiscard]] Listeners& listeners();

    std::string name_;
    Container* parent_ = nullptr;
    Matrix matrix_;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double rotation_ = 0;
    double rotationX_ = 0;
    double skew_ = 0;
    ColorTransform color_;
    std::shared_ptr<const FilterList> filters_;
    Ref<DisplayObject> mask_;
    DisplayObject* masked_ = nullptr;
    /// The button of which this is a look.
    DisplayObject* host_ = nullptr;
    Weak<DisplayObject> hitArea_;
    std::unique_ptr<Listeners> listeners_;
    mutable std::unique_ptr<render::Record> record_;
    std::uint64_t revision_ = 0;
    BlendMode blendMode_ = BlendMode::Normal;
    Overrides overrides_;
    bool visible_ = true;
    bool pointerEnabled_ = true;
    bool childrenPointerEnabled_ = true;
    bool handCursor_ = false;
    bool isContainer_ = false;
    bool isStage_ = false;
    /// Its listeners are hearing of its removal.
    bool leaving_ = false;
};

} // namespace solvenna
