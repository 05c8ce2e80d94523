// Grows the expanding symbol reel by reel, with a clip for the row on which it landed.
#pragma once

#include "engine/slot/win/ExpandingSymbolPass.h"

namespace solvenna::engine {

class CSlots;

class CHaskivoLines final : public ExpandingSymbolPass {
public:
    /// A game that has art of this name uses this module rather than CMirthwoldLines.
    static constexpr std::string_view FEATURE_CLASS_NAME = "CHaskivoLines";

    CHaskivoLines(const CSlots& reelsView, Container& extraAniLayer);

    void init() override;
    int ProcessMessage(const Envelope& msg) override;
    void dispose() override;

private:
    void expandNext();
    /// False when the game has no clip for it.
    bool playExpansion(int index);

    std::vector<int> changeList_;
    std::size_t next_ = 0;
    std::vector<Point> symbolPositions_;
    Ref<Container> aniLayer_;
};

} // namespace solvenna::engine
