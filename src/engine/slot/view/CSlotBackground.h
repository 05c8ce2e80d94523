// The scenery behind the reels.
#pragma once

#include "engine/basecore/CModule.h"
#include "platform/movie/Clip.h"

namespace solvenna::engine {

class CSlotBackground final : public CModule {
public:
    static constexpr Message<> IS_LIVE{"IS_LIVE"};

    void init() override;
    // Gives 1 for this message and 0 for others, so a sender learns that a background is there.
    int ProcessMessage(const Envelope& msg) override { return msg.is(IS_LIVE); }

    // Call it only after init, which sets the reference.
    Clip& background() const { return *background_; }

private:
    Ref<Clip> background_;
};

} // namespace solvenna::engine
