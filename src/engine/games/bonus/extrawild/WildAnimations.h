// The two ways in which an extra-wild game shows the symbol that the server has made wild for its free spins. Both run
// in the game's scene and leave the reels alone; each sends `FINISH_EVENT` once, when the symbol shows.
#pragma once

#include "engine/games/blocks/EventDispatcher.h"
#include "engine/slot/bonus/IBaseGame.h"
#include "platform/core/Connection.h"
#include "platform/movie/Clip.h"

#include <cstdint>
#include <vector>

namespace solvenna::engine {

class WildAnimation : public EventDispatcher {
public:
    static constexpr std::string_view FINISH_EVENT = "addAnimationFinished";

    /// The server's symbol. One that cannot be shown, or none at all (0), ends the animation at its next chance.
    virtual void setTarget(std::uint32_t symbol) = 0;
};

/// The player presses one of two start buttons, and a changer steps from symbol to symbol, one pass at a time, until
/// the server's symbol shows. Frame f of the changer's symbol clips shows the symbol f + 1.
class SymbolChanger final : public WildAnimation {
public:
    static constexpr std::string_view MC_CHANGER = "mcFeatureChanger";
    static constexpr std::string_view MC_SYMBOL_TO_HIDE = "mcSymbolToHide";
    static constexpr std::string_view MC_SYMBOL_TO_SHOW = "mcSymbolToShow";
    static constexpr std::string_view START_BUTTONS[] = {"startBtn1", "startBtn2"};
    static constexpr std::uint32_t TOTAL_COUNT_OF_SYMBOLS = 9;
    static constexpr const char* SOUND_CHANGE = "SymbolsChange";
    static constexpr const char* SOUND_WIN = "bonus_win";

    SymbolChanger(Clip& scene, IBaseGame& host);

    void setTarget(std::uint32_t symbol) override;

private:
    void start();
    void closeButtons();
    void changeSymbol();
    void onPassEnd();
    bool showsTarget() const;
    bool cannotShowTarget() const;
    void finish();

    IBaseGame& host_;
    Clip& changer_;
    std::vector<Ref<DisplayObject>> buttons_;
    std::vector<Connection> clicks_;
    std::uint32_t currentFrame_ = 1;
    /// 0 until the reply has come.
    std::uint32_t target_ = 0;
    bool hasReply_ = false;
    bool running_ = false;
    bool finished_ = false;
};

/// A reveal that starts by itself and holds at "hidden" until the server's symbol is known, shows it on its symbols
/// clip, and plays on to "end".
class WildReveal final : public WildAnimation {
public:
    static constexpr std::string_view MC_REVEAL = "FreeRotationWild";
    static constexpr std::string_view MC_SYMBOLS = "Symbols";
    static constexpr std::string_view LABEL_START = "start";
    static constexpr std::string_view LABEL_HIDDEN = "hidden";
    static constexpr std::string_view LABEL_END = "end";
    static constexpr std::string_view SYMBOL_LABEL_PREFIX = "symbol";
    static constexpr Seconds START_ANIMATION_DELAY = 1.5s;

    WildReveal(Clip& scene, IBaseGame& host);

    void setTarget(std::uint32_t symbol) override;

private:
    void init();
    void onHidden();
    void revealOn();
    void onEnd();

    IBaseGame& host_;
    Clip& reveal_;
    Clip& symbols_;
    std::uint32_t target_ = 0;
    bool hasReply_ = false;
    bool holding_ = false;
    bool finished_ = false;
};

} // namespace solvenna::engine
