// The two clips that open and close Bramquist's free spins. They only report what happens; the feature acts on it.
#pragma once

#include "engine/games/blocks/AbstractFeaturePopup.h"

namespace solvenna::engine {

/// Announces the number of spins, and passes by itself.
class FreespinsIntroPopup final : public AbstractFeaturePopup {
public:
    static constexpr std::string_view CLASS_NAME = "FreespinsIntroPopup";
    static constexpr std::string_view EVENT_ADD_BACKGROUND = "eventAddBackground";
    static constexpr std::string_view EVENT_END = "eventIntroAnimationEnd";

    using AbstractFeaturePopup::AbstractFeaturePopup;

    void init() override;
    void onRemove() override;
};

/// Counts the total up, and waits for the player to collect it.
class FreespinsOutroPopup final : public AbstractFeaturePopup {
public:
    static constexpr std::string_view CLASS_NAME = "FreespinsOutroPopup";
    static constexpr std::string_view EVENT_STOP = "eventIntroAnimationStop";
    static constexpr std::string_view EVENT_COLLECT_CLICK = "eventIntroAnimationCollectClick";
    static constexpr std::string_view EVENT_END = FreespinsIntroPopup::EVENT_END;

    using AbstractFeaturePopup::AbstractFeaturePopup;

    void init() override;

private:
    void showTotal();
    void waitForCollect();
    void leave();
    DisplayObject* collectButton() const;
};

} // namespace solvenna::engine
