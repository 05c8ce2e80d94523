// What the gift friend picker has found out, for the rest of this lobby's life.
#pragma once

namespace solvenna::lobby {

/// `engine().state<AllGiftsSent>()`
struct AllGiftsSent {
    /// Every friend has had a gift, so there is nobody to share free spins with.
    bool allSent = false;
};

} // namespace solvenna::lobby
