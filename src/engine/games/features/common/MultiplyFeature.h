// Shows the multiplier of a cascading spin. The win controller does the counting.
#pragma once

#include "engine/games/blocks/PanelFeature.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "platform/movie/Clip.h"

namespace solvenna::engine {

class MultiplyFeature final : public PanelFeature, public MultiplyFeatureMessages {
public:
    /// Its frames "x2" to "x5" show the multiplier.
    static constexpr std::string_view FEATURE_CLASS_NAME = "multipleFeature";

    void init() override;
    int ProcessMessage(const Envelope& msg) override;

private:
    void updateFeature(int count);

    Ref<Clip> _multipleFeature;
};

} // namespace solvenna::engine
