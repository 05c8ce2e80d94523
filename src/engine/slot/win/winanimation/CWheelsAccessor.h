// A spin's symbols and the reels' visible cells, by reel and row. Both count from 0, rows from the top.
#pragma once

#include "engine/slot/messages/SlotMoverMessages.h"
#include "platform/core/Object.h"

#include <vector>

namespace solvenna::engine {

class IWheelsAccessor : public Object {
public:
    /// Reports a cell beyond the spin's symbols, and gives 0 for it.
    virtual int GetSymbol(int reel, int row) const = 0;
    virtual std::vector<int> GetSlotSymbols(int reel) const = 0;
    virtual Clip& GetItem(int reel, int row) const = 0;
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;

    bool hasCell(int reel, int row) const { return reel >= 0 && reel < GetWidth() && row >= 0 && row < GetHeight(); }
};

class CWheelsAccessor final : public IWheelsAccessor {
public:
    /// `wheels` goes reel by reel.
    CWheelsAccessor(std::vector<int> wheels, ReelCells items) : Wheels(std::move(wheels)), Items(std::move(items)) {}

    int GetSymbol(int reel, int row) const override;
    std::vector<int> GetSlotSymbols(int reel) const override;
    Clip& GetItem(int reel, int row) const override;
    int GetWidth() const override;
    int GetHeight() const override;

private:
    std::vector<int> Wheels;
    ReelCells Items;
};

} // namespace solvenna::engine
