// The open web payment views.
#pragma once

namespace solvenna::lobby {

class PaymentWall {
public:
    static PaymentWall& getInstance();

    /// Closes the first open view; false if there is none.
    bool close() { return false; }
};

} // namespace solvenna::lobby
