// The base of the lobby's loaders. A job keeps itself alive until its work is done, it is removed, or its owner ends,
// so its callbacks may capture that owner:
//
//     make<AdvancedBinaryLoader>(this)->load(url, [this](const Bytes& bytes) { ... });
#pragma once

#include "lobby/Framework.h"

namespace solvenna::lobby {

class Job : public BaseObject {
public:
    /// Stops the work. No callback comes afterwards.
    void remove() override;

protected:
    explicit Job(Owner owner);

private:
    class Lease;

    Ref<Lease> lease_;
};

template <class T>
bool isRunning(const Weak<T>& job) {
    return job && !job->isRemoved();
}

} // namespace solvenna::lobby
