// Blinks a highlight of the paytable, or the colour of one of its texts, once a second.
#pragma once

#include "engine/basecore/Updatable.h"
#include "platform/core/Time.h"
#include "platform/text/TextField.h"

namespace solvenna::engine {

class CCasinoTableWinBlinker final : public Updatable {
public:
    static constexpr Seconds DT_OFF = 0.5s;
    static constexpr Seconds DT_ON = 0.5s;

    /// Does a blinker drive this object?
    static constexpr Message<const DisplayObject*> IS_ANI{"IS_ANI"};
    /// Brings all blinkers into step.
    static constexpr Message<Seconds> SET_TIME{"SET_TIME"};

    explicit CCasinoTableWinBlinker(DisplayObject& object) : object_(object) {}
    CCasinoTableWinBlinker(TextField& field, Color off, Color on)
        : object_(field), colors_(Colors{off, on, field.format()}) {}

    void Update() override;
    int ProcessMessage(const Envelope& msg) override;
    void dispose() override;

private:
    struct Colors {
        Color off;
        Color on;
        TextFormat original;
    };

    Ref<DisplayObject> object_;
    std::optional<Colors> colors_;
    Seconds time_{};
};

} // namespace solvenna::engine
