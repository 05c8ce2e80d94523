// The game's title. It makes way for bonus games and free spins.
#pragma once

#include "engine/basecore/CModule.h"
#include "platform/movie/Clip.h"

namespace solvenna::engine {

class CHeader final : public CModule {
public:
    static constexpr Message<> SHOW{"SHOW"};
    /// Leaves the header at the height to which it has slid.
    static constexpr Message<> SHOW_NOW{"SHOW_NOW"};
    static constexpr Message<> HIDE{"HIDE"};
    static constexpr Message<> HIDE_NOW{"HIDE_NOW"};
    static constexpr Message<> HIDE_ALPHA{"HIDE_ALPHA"};
    /// Whether HIDE and HIDE_NOW are obeyed.
    static constexpr Message<bool> PERMIT_HIDING{"PERMIT_HIDING"};
    static constexpr Message<> IS_LIVE{"IS_LIVE"};

    static constexpr Seconds MOVE_DT = 1s;
    /// Where the header is once it has slid out.
    static constexpr double Dh = -100;

    void init() override;
    int ProcessMessage(const Envelope& msg) override;

private:
    enum class Manner { Slide, AtOnce };
    enum Item { SLIDE };

    void show(Manner manner);
    void hide(Manner manner);
    void fadeOut();
    void slide(double from, double to);
    void setAnimated(bool animated);

    Ref<Clip> clip_;
    Connection fade_;
    /// Hidden, or on its way there.
    bool away_ = false;
    bool hidingPermitted_ = true;
};

} // namespace solvenna::engine
