// What a module that fits itself to the reels finds of the reels controller: the module that holds the reels view. It
// lets such a module below the controller find the view with ModuleManager()->GetModule<IReelsViewHolder>().
#pragma once

namespace solvenna::engine {

class CSlots;

class IReelsViewHolder {
public:
    virtual CSlots& GetView() const = 0;

protected:
    ~IReelsViewHolder() = default;
};

} // namespace solvenna::engine
