// Leads a staged bonus game from one of its parts to the next inside one scene. Part i has two labels in the scene:
// from "init<i>" on its clip exists, and at "level<i>" it is fully shown. The scene's timeline runs from one part's
// "level" label through the next part's intro, so that playing on is what moves the player along.
#pragma once

#include "engine/games/slotgame/bonus/container/BaseContainer.h"

namespace solvenna::engine {

/// What a staged game gives its switch: a part for an index, made when the scene reaches the part's "init" label.
class PartFactory {
public:
    virtual Ref<BaseContainer> makePart(int index) = 0;

protected:
    ~PartFactory() = default;
};

class PartSwitch : public Object {
public:
    static constexpr std::string_view LABEL_INIT = "init";
    static constexpr std::string_view LABEL_LEVEL = "level";

    /// The factory is the game that owns the switch.
    PartSwitch(Clip& scene, PartFactory& factory) : scene_(scene), factory_(factory) {}

    int index() const { return index_; }
    void setIndex(int index) { index_ = index; }
    bool hasPart() const { return part_ != nullptr; }
    /// Throws while there is none.
    BaseContainer& part() const;

    /// Plays the scene on from where it stands into the part of the present index: the part is made at its "init"
    /// label, and at its "level" label the scene stops and `onShown` runs. A label that the scene lacks ends its wait
    /// on the next frame, with a log line.
    void playInto(Callback onShown);
    /// Makes the part of the present index at once, with the scene at rest on its "level" label: for a resumed game.
    BaseContainer& jumpInto();
    /// Releases the part, and after `pause` plays into the part of `next`. Ending the switch cancels the pause.
    void switchTo(int next, Seconds pause, Callback intro);
    /// Nothing that the part still receives reaches the game afterwards.
    void release();

    static std::string initLabel(int index);
    static std::string levelLabel(int index);

private:
    void make();

    Ref<Clip> scene_;
    PartFactory& factory_;
    int index_ = 0;
    Ref<BaseContainer> part_;
};

} // namespace solvenna::engine
