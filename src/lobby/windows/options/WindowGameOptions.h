// Two drums, for the running game's number of auto spins and its total bet.
#pragma once

#include "lobby/windows/BaseWindow.h"
#include "platform/core/Value.h"

namespace solvenna::lobby {

class SliderPanel;

class WindowGameOptions final : public BaseWindow {
public:
    explicit WindowGameOptions(bool shade);

    void remove() override;

private:
    Ref<SliderPanel> makeDrum(std::string_view name, std::string_view labelKey, const Value& list, const Value& index);
    void save();

    Ref<SliderPanel> autoSpins_;
    Ref<SliderPanel> totalBet_;
};

} // namespace solvenna::lobby
