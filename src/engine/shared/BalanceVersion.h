// The player's balance comes in many replies, to the lobby and to the game: the account, a purchase, a shared coupon,
// the game's login, a spin, a bonus step. The server answers them in the order it takes them, which is not always the
// order in which they arrive, so a reply's balance is the newest only when no other came in while it was out. Both
// sides count here every balance that a reply brings them, and every reply that changes it without telling the new
// figure (an accepted purchase, which the account then tells); a request notes the count when it goes out.
//
// What the lobby and the game hand each other (the lobby's balance for the game, the game's shown balance for the
// lobby) was counted where its reply came in, and is not counted again.
#pragma once

#include "platform/core/Runtime.h"

namespace solvenna::engine {

class BalanceVersion {
public:
    /// The application's one count, which the lobby and its games share.
    static BalanceVersion& current() { return runtime().state<BalanceVersion>(); }

    /// The count to note when a request that brings a balance goes out.
    int now() const { return taken_; }
    /// Whether a reply to a request that went out at `asked` brings the newest balance.
    bool isNewest(int asked) const { return taken_ == asked; }
    /// A reply has brought a balance.
    void count() { ++taken_; }

private:
    int taken_ = 0;
};

} // namespace solvenna::engine
