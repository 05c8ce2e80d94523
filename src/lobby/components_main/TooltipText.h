// Shows a text tip under a target, on TOOLTIP_TEXT_SHOW.
#pragma once

#include "lobby/Framework.h"
#include "platform/movie/Clip.h"

namespace solvenna::lobby {

struct TooltipData;

class TooltipText : public Module {
public:
    void init() override;

private:
    void onMessage(const Envelope& msg);
    void show(const TooltipData& tip);
    void hide();

    Ref<Clip> graphic_;
};

} // namespace solvenna::lobby
