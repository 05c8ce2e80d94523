// Plays a clip at a frame rate of its own, whatever the display's, by setting its frame in every step.
//
//     updater().add<CAniFPSController>(FIRE, clip, 24.0, CAniFPSController::Mode::Loop);
#pragma once

#include "engine/basecore/Updatable.h"
#include "platform/core/Time.h"

namespace solvenna {
class Clip;
}

namespace solvenna::engine {

class CAniFPSController final : public Updatable {
public:
    enum class Mode { Loop, Once };
    /// Called at each end of the clip. True removes the controller.
    using OnEnd = std::function<bool()>;

    struct PlayTime {
        Seconds Time{};
        ItemFilter Id{};
    };

    static constexpr Message<ItemFilter> PLAY_ID{"PLAY_ID"};
    static constexpr Message<ItemFilter> STOP_ID{"STOP_ID"};
    static constexpr Message<ItemFilter> SET_VISIBLE_ID{"SET_VISIBLE_ID"};
    static constexpr Message<ItemFilter> SET_INVISIBLE_ID{"SET_INVISIBLE_ID"};
    static constexpr Message<ItemFilter> REMOVE_ID{"REMOVE_ID"};
    /// Calls the end callback, then removes the controller.
    static constexpr Message<ItemFilter> REMOVE_ON_END_ID{"REMOVE_ON_END_ID"};
    /// Removes the controller of that clip; every controller for null.
    static constexpr Message<const Clip*> REMOVE_ANI{"REMOVE_ANI"};
    /// Does a controller drive this clip?
    static constexpr Message<const Clip*> IS_ANI{"IS_ANI"};
    static constexpr Message<PlayTime> SET_TIME_ID{"SET_TIME_ID"};
    /// To the own module, with the controller's id, at each end of the clip.
    static constexpr Message<int> COMPLETE{"COMPLETE"};

    /// A clip played once comes to rest on `finalFrame`, and its controller stays until it is removed.
    CAniFPSController(int id, const Ref<Clip>& clip, double fps, Mode mode, OnEnd onEnd = {}, int finalFrame = 1);

    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }
    void Rewind();
    Seconds GetAniTime() const { return length_; }
    bool Visible() const;
    void setVisible(bool visible);
    Clip& Ani() const { return *clip_; }

    void Update() override;
    int ProcessMessage(const Envelope& msg) override;

private:
    /// Whether the clip's end was passed.
    bool advanceTime();
    int frameDue() const;
    void show(int frame);

    int id_;
    Ref<Clip> clip_;
    Mode mode_;
    OnEnd onEnd_;
    int finalFrame_;
    Seconds length_;
    Seconds time_{};
    bool playing_ = true;
};

} // namespace solvenna::engine
