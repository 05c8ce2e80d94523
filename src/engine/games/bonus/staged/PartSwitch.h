// Leads a staged bonus game from one of its parts to the next inside one scene. Part i has two labels in the scene:
// from "init<i>" on its clip exists, and at "level<i>" (or the game's own name for it) it is fully shown. The scene's
// timeline runs from one part's shown label through the next part's intro, so that playing on moves the player along.
#pragma once

#include "engine/games/blocks/BaseContainer.h"

namespace solvenna::engine {

/// What a staged game gives its switch: a part for an index, made when the scene reaches the part's "init" label.
class PartFactory {
public:
    virtual Ref<BaseContainer> makePart(int index) = 0;

protected:
    ~PartFactory() = default;
};

/// The prefixes of the two labels of each part.
struct PartLabels {
    std::string init = "init";
    std::string shown = "level";
};

class PartSwitch : public Object {
public:
    /// The factory is the game that owns the switch.
    PartSwitch(Clip& scene, PartFactory& factory, PartLabels labels = {})
        : scene_(scene), factory_(factory), labels_(std::move(labels)) {}

    int index() const { return index_; }
    void setIndex(int index) { index_ = index; }
    bool hasPart() const { return part_ != nullptr; }
    /// Throws while there is none.
    BaseContainer& part() const;

    /// Plays the scene on from where it stands into the part of the present index: the part is made at its "init"
    /// label, and at its "level" label the scene stops and `onShown` runs. A label that the scene lacks ends its wait
    /// on the next frame, with a log line.
    void playInto(Callback onShown);
    /// Makes the part of the present index at once, with the scene at rest on its shown label, or on `at`: for a
    /// resumed game.
    BaseContainer& jumpInto();
    BaseContainer& jumpInto(const Frame& at);
    /// Releases the part, and after `pause` plays into the part of `next`. Ending the switch cancels the pause.
    void switchTo(int next, Seconds pause, Callback intro);
    /// The same, but the part only goes quiet, so that what it still shows runs to its end, and is released when the
    /// next one is made.
    void switchKeepingPrevious(int next, Seconds pause, Callback intro);
    /// Nothing that the part still receives reaches the game afterwards.
    void release();

    std::string initLabel(int index) const;
    std::string shownLabel(int index) const;

private:
    void make();

    Ref<Clip> scene_;
    PartFactory& factory_;
    PartLabels labels_;
    int index_ = 0;
    Ref<BaseContainer> part_;
    Ref<BaseContainer> previous_;
};

} // namespace solvenna::engine
