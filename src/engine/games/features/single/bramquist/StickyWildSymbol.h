// One pooled clip that covers a cell during Bramquist's respins: it lands, loops, celebrates each win and leaves.
#pragma once

#include "engine/games/blocks/EventDispatcher.h"
#include "platform/movie/Clip.h"

namespace solvenna::engine {

class StickyWildSymbol final : public Object {
public:
    static constexpr std::string_view CLIP_NAME = "StickyWildSymbol";
    static constexpr std::string_view EVENT_INTRO_END = "eventIntroEnd";
    static constexpr std::string_view EVENT_WIN_ANIMATION_END = "eventWinAnimationEnd";
    static constexpr std::string_view EVENT_OUTRO_END = "eventOutroEnd";

    StickyWildSymbol(Clip& clip, Container& layer, EventDispatcher& events)
        : clip_(clip), layer_(layer), events_(events) {}

    void show(Point position);
    void showWinAnimation();
    void showOutro();
    /// Back to the pool, without an event.
    void dispose();

    bool isActive() const { return phase_ != Phase::Pooled; }
    bool isShowingIntro() const { return phase_ == Phase::Intro; }
    bool isShowingWinAnimation() const { return phase_ == Phase::Win; }
    bool isShowingOutro() const { return phase_ == Phase::Outro; }

private:
    enum class Phase { Pooled, Intro, Loop, Win, Outro };

    void play(Phase phase, std::string_view label);
    void loop();

    Ref<Clip> clip_;
    Weak<Container> layer_;
    Ref<EventDispatcher> events_;
    Phase phase_ = Phase::Pooled;
    /// For the end of the segment that plays.
    Connection wait_;
};

} // namespace solvenna::engine
