// Dravoline2's symbol handler: writes fixed words into the text fields of the symbol art, "init" into every reel cell
// that has one when the slot starts and "animation" into the symbol clips of the simple win display each time it shows
// a set. A reel's words go when its symbols start to shift.
#pragma once

#include "engine/games/blocks/BaseSymbolHandler.h"
#include "platform/text/BitmapTextField.h"

#include <map>
#include <string_view>
#include <vector>

namespace solvenna::engine {

class Dravoline2SymbolsHandler final : public BaseSymbolHandler {
public:
    static constexpr std::string_view TEXT_INIT = "init";
    static constexpr std::string_view TEXT_ANIMATION = "animation";

    explicit Dravoline2SymbolsHandler(const FeatureContext& context) : BaseSymbolHandler(context) {}

    void init() override;
    int ProcessMessage(const Envelope& msg) override;

private:
    using Texts = std::vector<Ref<BitmapTextField>>;

    void initSounds() override;
    void writeReelTexts();
    void removeReelTexts(int reel);
    /// The first text field inside the container, depth first in display order, shown as a squeezed text.
    static Ref<BitmapTextField> textIn(Container& container, std::string_view words);

    std::map<int, Texts> reelTexts_;
    /// Holds the texts of the shown set until the next set or the handler's end.
    Scope animationTexts_;
};

} // namespace solvenna::engine
