// Shows the losing picks so far. Its clip has the labels "fail0", "fail1" and so on.
#pragma once

#include "platform/movie/Clip.h"

namespace solvenna::engine::drossel {

class FailsCounter final : public Object {
public:
    explicit FailsCounter(Clip& clip);

    /// A count for which the art has no label leaves it as it is.
    void add(int count, bool animated);

private:
    Ref<Clip> clip_;
    int fails_ = 0;
};

} // namespace solvenna::engine::drossel
