// Holds the game at its start until the player has picked one of its sets of symbols. The pick becomes the postfix of
// the names of all symbol art.
#pragma once

#include "engine/basecore/CModule.h"
#include "engine/slot/features/FeatureContext.h"

namespace solvenna::engine {

class ChangeSymbolsFeature final : public CModule {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "ChangeSymbolsFeature";
    /// A set's button is named so, followed by the set's postfix.
    static constexpr std::string_view TYPE_BTN = "typeBtn";

    explicit ChangeSymbolsFeature(const FeatureContext& context) : context_(context) {}

    void init() override;
    int ProcessMessage(const Envelope& msg) override;

private:
    void pick(const std::string& postfix);
    void addSetFeatures();
    void resumeGame();

    FeatureContext context_;
    bool picked_ = false;
};

} // namespace solvenna::engine
