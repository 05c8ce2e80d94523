// The step that shows every winning cell at once, for as long as the spin's win sounds play and at least two seconds.
#pragma once

#include "engine/slot/win/simple/line/CellsAnimation.h"

namespace solvenna::engine {

class AllLinesAnimation final : public CellsAnimation {
public:
    static constexpr Seconds MIN_TIME_SHOW_ALL_LINES = 2s;
    static constexpr std::string_view REGULAR_HIGHLIGHT_NAME = "Highlight_mc";
    static constexpr std::string_view REGULAR_SYMBOL_ANI_NAME = "SymbolAni_";

    explicit AllLinesAnimation(WinScene& scene);

    /// Also chooses the spin's highlight.
    void prepareAnimations() override;
    /// Also chooses the sounds, which `playNextSound` then starts.
    void create() override;

    const std::vector<std::string>& soundsPool() const { return soundsPool_; }
    void setSoundsPool(std::vector<std::string> names) { soundsPool_ = std::move(names); }
    Milliseconds getSoundsTime() const;
    /// Plays the pool, one sound after another.
    void playNextSound();

private:
    void createSoundPool();
    void addOneOf(const std::vector<std::string>& names);

    std::vector<AnimationVO> animations_;
    std::vector<std::string> soundsPool_;
};

} // namespace solvenna::engine
