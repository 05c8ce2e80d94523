// The root of the display tree. It knows its size, the pointer and the focus, and turns a back end's raw input into
// events.
#pragma once

#include "platform/display/Container.h"

namespace solvenna {

enum class Cursor : std::uint8_t { Arrow, Hand, Text, Hidden };

/// Kept for the code that asks for it; the renderer always draws at its best.
enum class StageQuality : std::uint8_t { Low, Medium, High, Best };

class Stage : public Container {
public:
    /// An object in the places of its ancestors up to the stage, without their other content: what the frame that
    /// shows it will compose of it. Described when first asked for, and then the same for whoever asks, since nothing
    /// changes while the preparers of one request look at it.
    class AsShown {
    public:
        explicit AsShown(const DisplayObject& object);
        ~AsShown();
        AsShown(const AsShown&) = delete;
        AsShown& operator=(const AsShown&) = delete;

        [[nodiscard]] const render::Placed& placed() const;

    private:
        const DisplayObject& object_;
        mutable std::unique_ptr<render::Placed> placed_;
    };

    /// Something that draws the stage and can rasterise art before it shows, such as a renderer.
    class Preparer {
    public:
        /// True once the art of the object, hidden as it may still be, is ready for the frame that shows it. `shown`
        /// is its description, which the preparers of a request share.
        virtual bool prepare(const Stage& stage, const DisplayObject& object, const AsShown& shown) = 0;
        /// Whether it reads that description and draws frames, so that the stage describes what is about to show a
        /// share of it a frame, before asking, rather than all at once in the frame that asks.
        [[nodiscard]] virtual bool readsDescriptions() const { return false; }

    protected:
        Preparer() = default;
        ~Preparer() = default;
        Preparer(const Preparer&) = default;
        Preparer& operator=(const Preparer&) = default;
    };

    static constexpr int DEFAULT_WIDTH = 1280;
    static constexpr int DEFAULT_HEIGHT = 720;

    explicit Stage(int width = DEFAULT_WIDTH, int height = DEFAULT_HEIGHT);
    ~Stage() override;

    /// The size of the screen in stage units, whatever is on it.
    [[nodiscard]] int stageWidth() const { return stageWidth_; }
    [[nodiscard]] int stageHeight() const { return stageHeight_; }
    [[nodiscard]] Rect area() const {
        return {0, 0, static_cast<double>(stageWidth_), static_cast<double>(stageHeight_)};
    }
    /// Sends Resize when the size differs.
    void resize(int width, int height);

    [[nodiscard]] Color background() const { return background_; }
    void setBackground(Color color);
    [[nodiscard]] StageQuality quality() const { return quality_; }
    void setQuality(StageQuality quality) { quality_ = quality; }
    /// The window follows this. A change sends FullScreen.
    [[nodiscard]] bool fullScreen() const { return fullScreen_; }
    void setFullScreen(bool fullScreen);

    /// The object that gets the keys, or null. A press gives the focus to an input field and takes it from anything
    /// else.
    [[nodiscard]] DisplayObject* focus() const;
    void setFocus(DisplayObject* object);
    /// Whether an input field has the focus.
    [[nodiscard]] bool wantsTextInput() const;

    [[nodiscard]] Point pointer() const { return pointer_; }
    [[nodiscard]] bool isPointerDown() const { return pointerDown_; }
    [[nodiscard]] bool isPointerInside() const { return pointerInside_; }
    /// What the window should show for the pointer.
    [[nodiscard]] Cursor cursor() const;
    void setCursorHidden(bool hidden) { cursorHidden_ = hidden; }
    /// Art without a parent that follows the pointer above everything, in place of the system's cursor. Empty ends it.
    void setCustomCursor(Ref<DisplayObject> art);

    // For back ends and tools. Points are in stage units.

    void movePointer(Point to);
    void pressPointer(Point at);
    void releasePointer(Point at);
    /// A press and a release.
    void tap(Point at);
    void turnWheel(int lines);
    /// The pointer left the window.
    void leavePointer();
    void pressKey(int keyCode);
    void releaseKey(int keyCode);
    /// UTF-8 that the player typed or pasted.
    void enterText(std::string_view text);
    /// Sends over and out events for what has moved under a resting pointer. A window calls it once a frame.
    void refreshHover();

    /// Asks whatever draws the stage to get the art of an object on it ready before it is shown, away from the logic.
    /// Ask again on later frames until it answers true: once all have it ready, or at once when nothing draws the
    /// stage, and in any case once it has been asked `MOST_TIMES_ASKED` times, since several renderers may each have
    /// it ready in turn and never together while it changes.
    [[nodiscard]] bool prepareToShow(const DisplayObject& object) const;
    static constexpr int MOST_TIMES_ASKED = 90;
    /// Who draws the stage is not part of what it shows, so a const stage takes them.
    void addPreparer(Preparer& preparer) const;
    void removePreparer(Preparer& preparer) const;
    /// Says that what was just taken off the stage, such as a closed game, is not coming back soon: whatever draws the
    /// stage may then let go, after a short while, of the art that it has not shown since, rather than keep it as long
    /// as art that only hides for a moment.
    void letGoOfArtTakenOff() { ++artLetGo_; }
    /// How many times that was said.
    [[nodiscard]] std::uint64_t artLetGo() const { return artLetGo_; }

    /// The object that a press at the point would go to; the stage itself when there is none.
    [[nodiscard]] DisplayObject& targetAt(Point point);
    /// A point where a press reaches the object or a descendant; none when it is hidden, covered or switched off.
    [[nodiscard]] std::optional<Point> reachablePoint(const DisplayObject& object);
    /// Every shown object that listens for taps, or is an input field, and can be reached.
    [[nodiscard]] std::vector<DisplayObject*> tappableObjects();

protected:
    [[nodiscard]] render::SharedDrawing describeContent() const override;

private:
    friend class DisplayObject;

    struct Drag {
        Weak<DisplayObject> object;
        Point offset;
        std::optional<Rect> limits;
    };

    void beginDrag(DisplayObject& object, std::optional<Rect> limits, bool centerOnPointer);
    void endDrag();
    void followPointer();
    void hover(DisplayObject* target);
    void sendKey(EventKind kind, int keyCode);
    /// Describes what `prepareToShow` asks for within the frame's share of time; true once all of it is described.
    [[nodiscard]] bool describesAhead(const DisplayObject& object) const;
    /// What the frame's logic leaves for describing ahead.
    [[nodiscard]] static double roomLeftMs();

    int stageWidth_;
    int stageHeight_;
    Color background_;
    StageQuality quality_ = StageQuality::High;
    Point pointer_;
    /// The object under the pointer and then its ancestors, as they were when the pointer came.
    std::vector<Weak<DisplayObject>> hovered_;
    Weak<DisplayObject> pressed_;
    Weak<DisplayObject> focus_;
    Ref<DisplayObject> customCursor_;
    Drag drag_;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    bool cursorHidden_ = false;
    mutable std::vector<Preparer*> preparers_;
    /// The processor time that a frame spends describing ahead each object that is about to be shown, and all of
    /// them, in milliseconds; and the frame in which it was last spent, with what is left of it. An object asked for
    /// this many times is prepared as it is, in case what changes in it each frame takes more than its share.
    static constexpr double DESCRIBING_AHEAD_MS = 1;
    static constexpr double MOST_DESCRIBED_AHEAD_MS = 2;
    /// A frame describes ahead until its logic has taken this long, and at least the least.
    static constexpr double FRAME_LOGIC_MS = 3;
    static constexpr double LEAST_DESCRIBED_AHEAD_MS = 0.25;
    static constexpr int MOST_TIMES_DESCRIBED_AHEAD = 30;
    mutable std::uint64_t describedAheadIn_ = 0;
    mutable double describingAheadLeftMs_ = 0;
    /// What has been asked for and is not ready yet, with how often it was asked.
    mutable std::vector<std::pair<Weak<const DisplayObject>, int>> asked_;
    std::uint64_t artLetGo_ = 0;
    bool fullScreen_ = false;
};

} // namespace solvenna
