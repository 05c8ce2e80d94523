// A background that fades in behind the reels for the length of free spins or of a feature.
#pragma once

#include "engine/basecore/CModule.h"

namespace solvenna::engine {

class CFreeRotationBG final : public CModule {
public:
    static constexpr std::string_view DEFAULT_CLIP = "FreeRotationBG";

    /// Fades the background out and then removes it.
    static constexpr Message<> START_DESTROY{"START_DESTROY"};
    static constexpr Message<> DESTROY{"DESTROY"};

    explicit CFreeRotationBG(std::string_view clipName = DEFAULT_CLIP) : clipName_(clipName) {}

    void init() override;
    int ProcessMessage(const Envelope& msg) override;

private:
    void fadeOut();

    std::string clipName_;
    bool _isDestroying = false;
};

} // namespace solvenna::engine
