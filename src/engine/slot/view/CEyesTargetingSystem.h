// Makes a pair of eyes in the animated background follow the pointer.
#pragma once

#include "engine/basecore/CModule.h"

namespace solvenna::engine {

class CEyesTargetingSystem final : public CModule {
public:
    static constexpr std::string_view EYES_CONTAINER_NAME = "bearEyes";
    /// How far an eye moves for a pointer in the farther of the stage's bottom corners.
    static constexpr double EYE_MOVE_RADIUS = 9;

    explicit CEyesTargetingSystem(const Container& background);

    void init() override;

private:
    struct Eye {
        Point restOnStage() const;

        Ref<DisplayObject> art;
        Point rest;
    };

    double referenceDistance() const;
    void lookAt(Point stagePoint);

    Eye left_;
    Eye right_;
};

} // namespace solvenna::engine
