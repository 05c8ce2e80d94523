// After a spin, turns the symbols 17 to 20 into 2 to 5 wherever that symbol already stands on the reels. The wins wait
// for it.
#pragma once

#include "engine/games/blocks/CellOverlays.h"
#include "engine/slot/controller/CSlotBaseController.h"
#include "engine/slot/features/FeatureContext.h"

#include <map>

namespace solvenna::engine {

class TransformSymbolsFeature final : public CSlotBaseController {
public:
    explicit TransformSymbolsFeature(const FeatureContext& context) : overlays_(*this, context.reelsView) {}

    int ProcessMessage(const Envelope& msg) override;

private:
    struct Transform {
        int source = 0;
        int target = 0;
        Ref<Clip> clip{};
        Connection end{};
    };

    void scan();
    void start();
    void finish(int cell);
    void onClipEnd(int cell);

    CellOverlays overlays_;
    /// Both by cell index.
    std::map<int, Transform> pending_;
    std::map<int, Transform> running_;
};

} // namespace solvenna::engine
