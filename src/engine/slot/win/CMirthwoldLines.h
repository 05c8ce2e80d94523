// Grows the expanding symbol cell by cell, one more every half second.
#pragma once

#include "engine/slot/win/ExpandingSymbolPass.h"

namespace solvenna::engine {

class CMirthwoldLines final : public ExpandingSymbolPass {
public:
    static constexpr Message<> DESTROY{"DESTROY"};

    void init() override;
    int ProcessMessage(const Envelope& msg) override;

private:
    void scheduleTick();
    void tick();

    std::vector<int> changeList_;
    std::size_t cellsShown_ = 0;
};

} // namespace solvenna::engine
