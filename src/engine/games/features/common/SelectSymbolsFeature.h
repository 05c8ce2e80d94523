// A frame over one row of the reels, which the player moves with two buttons. The server is told of each move, and may
// answer a spin with a multiplier for the frame's caption.
#pragma once

#include "engine/slot/controller/CSlotBaseController.h"
#include "engine/slot/features/FeatureContext.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "platform/movie/Clip.h"

namespace solvenna::engine {

class CSlots;

class SelectSymbolsFeature final : public CSlotBaseController, public SelectSymbolsFeatureMessages {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "SelectSymbolsFeature";
    /// The rows count from the top.
    static constexpr int MIN_Y = 1;
    static constexpr int MAX_Y = 4;

    explicit SelectSymbolsFeature(const FeatureContext& context);

    void init() override;
    int ProcessMessage(const Envelope& msg) override;

private:
    void parseSymbols();
    void show();
    void moveBorder(int rows);
    void setBorderPos(int row, Seconds time);
    void checkFeature();
    void hideCoef();
    void runCaptionTo(int frame, Callback onEnd = {});

    Weak<CSlots> reelsView_;
    Ref<Clip> border_;
    Ref<Clip> caption_;
    int row_ = MIN_Y;
    /// Less than MAX_Y when the reels lack the cells.
    int lastRow_ = MIN_Y;
    int multiplier_ = 0;
};

} // namespace solvenna::engine
