// Moves a value from one number to another along a curve, in its module's steps:
//
//     updater().add<CFader>(FADE, CFader::alphaOf(*this), 1, 0, 0.5s, CFunctions::FSqr01, [this] { RemoveSelf(); });
//
// A new fader takes over from a running one of the same id and starts as far along as that one had still to go, so
// that a fade can be reversed without a jump.
#pragma once

#include "engine/basecore/Updatable.h"
#include "platform/core/Time.h"

namespace solvenna {
class DisplayObject;
}

namespace solvenna::engine {

class CSoundManager;

class CFader final : public Updatable {
public:
    using Setter = std::function<void(double)>;
    using Curve = double (*)(double);

    static constexpr Message<ItemFilter> REMOVE_ID{"REMOVE_ID"};
    static constexpr Message<ItemFilter> IS_LIVE_ID{"IS_LIVE_ID"};
    /// To the own module, with the fader's id, when a fader without a callback ends.
    static constexpr Message<int> COMPLETE{"COMPLETE"};

    /// The usual targets. They do not keep their object alive.
    static Setter alphaOf(DisplayObject& object);
    static Setter yOf(DisplayObject& object);
    static Setter volumeOf(CSoundManager& group);

    /// The first value is written when the fader is added. Without a curve it moves evenly.
    CFader(int id, Setter target, double from, double to, Seconds time, Curve curve = nullptr,
           Callback onComplete = {});

    void onAdded() override;
    void Update() override;
    int ProcessMessage(const Envelope& msg) override;

private:
    static constexpr Message<CFader*> SET_COUNTER{"SET_COUNTER"};

    void takeOverFrom(const CFader& running);
    void writeValue() const;
    void complete();

    int id_;
    Setter target_;
    double from_;
    double to_;
    Curve curve_;
    int frames_;
    int counter_ = 0;
    Callback onComplete_;
};

} // namespace solvenna::engine
