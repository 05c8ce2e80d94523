// One item that stands over a reel of the select games: it plays its intro, loops until it is picked, and then either
// plays its win or turns grey.
#pragma once

#include "engine/games/blocks/EventDispatcher.h"
#include "engine/games/blocks/LabelWatch.h"

namespace solvenna::engine::selectitem {

class Item : public EventDispatcher {
public:
    /// As the intro starts, before anyone can listen.
    static constexpr std::string_view EVENT_START_INTRO_ANIMATION = "event_start_intro_animation";
    /// Once, as it enters its loop and takes clicks.
    static constexpr std::string_view EVENT_START_LOOP_ANIMATION = "event_start_loop_animation";
    /// The win rests on "end".
    static constexpr std::string_view EVENT_START_END_ANIMATION = "event_start_end_animation";

    /// Starts the intro at once. `onClick` gets the id.
    Item(Clip& clip, int id, OwnedCallback<int> onClick);

    int id() const { return id_; }
    Clip& clip() const { return watch_->clip(); }

    /// For an item that was not chosen. With `keepsLooping` false it first stops on "stop".
    void makeGray(bool keepsLooping);
    /// Plays the win, which ends with `EVENT_START_END_ANIMATION`.
    void showWin();

private:
    static constexpr const char* LABEL_INTRO = "intro";
    static constexpr const char* LABEL_LOOP_START = "loop_start";
    static constexpr const char* LABEL_LOOP_END = "loop_end";
    static constexpr const char* LABEL_SELECT = "select";
    static constexpr const char* LABEL_END = "end";
    static constexpr const char* LABEL_STOP = "stop";
    static constexpr const char* LABEL_DISABLED = "disabled";
    static constexpr const char* MC_ANIMATION = "mc_animation";
    static constexpr const char* MC_HITAREA = "mc_hitarea";

    void enable();
    void disable();
    void playFrom(const char* label);

    Ref<LabelWatch> watch_;
    int id_;
    OwnedCallback<int> onClick_;
};

} // namespace solvenna::engine::selectitem
