// Klaxmere's extended symbols: when the first reel stops full of one symbol, one animation covers it and the unbroken
// run of reels after it that are full of the same symbol, drawn as one large symbol. The clips come from the game's
// extra library, by symbol and run length. The wins stay the server's.
#pragma once

#include "engine/slot/controller/CSlotBaseController.h"
#include "engine/slot/features/FeatureContext.h"
#include "platform/display/Container.h"
#include "platform/movie/Clip.h"

#include <string_view>
#include <vector>

namespace solvenna::engine {

class AutoCodedClassLoader;
class CSlots;

class KlaxmereExtendedSymbol final : public CSlotBaseController {
public:
    static constexpr std::string_view EXTENDED_ANIMATION_PREFIX = "ExtAni_";

    struct Run {
        int symbol = 0;
        int reels = 0;
    };

    explicit KlaxmereExtendedSymbol(const FeatureContext& context);

    void init() override;
    int ProcessMessage(const Envelope& msg) override;

    /// The symbol that fills the first reel and the reels right after it; no symbol when the first reel is mixed.
    static Run runOf(const std::vector<int>& wheel);

private:
    void showExtendedSymbol();
    void clear();

    CSlots& reelsView_;
    Weak<Container> layer_;
    /// The game's extra library, from which the web build takes the clips.
    Ref<AutoCodedClassLoader> classes_;
    Ref<Clip> shown_;
    bool running_ = false;
};

} // namespace solvenna::engine
