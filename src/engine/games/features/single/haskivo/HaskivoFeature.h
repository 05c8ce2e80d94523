// Haskivo's gold symbol. Its bonus game leaves the symbol that the server made an extra wild in the bonus options;
// through the free spins that follow the reel strips carry that symbol in its gold form (id + 10), and a panel, which
// only the web build shows, gives the gold symbol and the spins left. Which cells the gold symbol wins on is the
// server's matter.
#pragma once

#include "engine/basecore/CModule.h"
#include "engine/games/blocks/StripSwap.h"
#include "platform/movie/Clip.h"

namespace solvenna {
class BitmapTextField;
}

namespace solvenna::engine {

class HaskivoFeature final : public CModule {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "HaskivoFeature";
    static constexpr std::string_view GOLD_SYMBOL = "goldSymbol";
    static constexpr std::string_view TXT_FREESPINS_COUNT = "txtFreespinsCount";
    /// The gold form of symbol s is s + 10.
    static constexpr int GOLD_SYMBOLS_DIF = 10;
    static constexpr int NO_GOLD_SYMBOL = -1;

    /// It answers nothing: every answer is 0.
    int ProcessMessage(const Envelope& msg) override;

    int goldSymbol() const { return goldSymbol_; }

private:
    void startRun();
    void takeGoldSymbol();
    void showPanel();
    void showSpinsLeft() const;
    void endRun();

    StripSwap strips_{*this};
    int goldSymbol_ = NO_GOLD_SYMBOL;
    Ref<Clip> panel_;
    Ref<BitmapTextField> spinsText_;
};

} // namespace solvenna::engine
