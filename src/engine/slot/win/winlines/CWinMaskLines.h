// Cuts the winning cells out of the pay lines, so that no line runs across a winning symbol.
#pragma once

#include "engine/basecore/CModule.h"

namespace solvenna::engine {

class CWinLinesContainer;

class CWinMaskLines final : public Object {
public:
    /// The masks go to the pay lines' view as messages of that module.
    explicit CWinMaskLines(CModule& module) : module_(module) {}

    void ShowAllLines(std::initializer_list<const CWinLinesContainer*> containers);
    void ShowLine(const CWinLinesContainer& container, int line);
    /// Takes the mask away.
    void Reset();
    void Remove();

private:
    void sendMask(std::vector<Rect> holes);

    Weak<CModule> module_;
};

} // namespace solvenna::engine
