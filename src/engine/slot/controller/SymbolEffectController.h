// What symbol highlights and expanding symbols have in common: a masked layer above the reels, and a sound that may
// come in numbered variants.
#pragma once

#include "engine/slot/controller/CSlotBaseController.h"

namespace solvenna {
class Clip;
}

namespace solvenna::engine {

class CSlots;

class SymbolEffectController : public CSlotBaseController {
public:
    void init() override;
    int ProcessMessage(const Envelope& msg) override;
    void dispose() override;

protected:
    /// The game need not have the mask. The sound's variants are numbered from 0.
    SymbolEffectController(CSlots& view, Container& extraAniLayer, std::string maskName, std::string sound,
                           int soundVariants);

    CSlots& view() const { return *view_; }
    Container& layer() const { return *layer_; }

    /// That variant if the game has it, else the plain sound.
    void playSound(int variant) const;
    /// Whether a feature forbids animations on the reel.
    bool isReelVetoed(int reel);
    /// Puts a clip back into its pool, at rest.
    static void release(Clip& clip);

private:
    void loadSounds();

    Weak<CSlots> view_;
    Ref<Container> layer_;
    std::string maskName_;
    std::string sound_;
    int soundVariants_;
};

} // namespace solvenna::engine
