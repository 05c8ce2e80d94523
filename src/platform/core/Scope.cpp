#include "platform/core/Scope.h"

#include "platform/core/Connection.h"

namespace solvenna {

void Scope::cancelAll() {
    while (newest_)
        newest_->cancel();
}

void Scope::close() {
    closed_ = true;
    cancelAll();
}

} // namespace solvenna
