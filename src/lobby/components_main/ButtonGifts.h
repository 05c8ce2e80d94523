// The bottom bar's gifts button, with the number of gifts that wait.
#pragma once

#include "lobby/Framework.h"
#include "platform/movie/Clip.h"

#include <optional>

namespace solvenna::lobby {

class BaseButton;

/// Writes into the art's "numAvailableGifts", if it has one; none leaves it empty.
void showGiftsCount(Container& art, std::optional<int> count);

class ButtonGifts : public Module {
public:
    explicit ButtonGifts(Clip& graphic) : graphic_(graphic) {}

    void init() override;
    /// Until then the button does nothing.
    void postInit();
    void remove() override;

private:
    void onMessage(const Envelope& msg);
    void onClick() const;

    Ref<Clip> graphic_;
    Ref<BaseButton> button_;
};

} // namespace solvenna::lobby
