// The base of features that show pop-ups of their own classes, one at a time:
//
//     if (auto* popup = addPopup<RestorePopup>())
//         popup->registerButtonHandler(RestorePopup::BUTTON_CONTINUE, [this] { removePopup(); respin(); });
//     else
//         respin(); // the game has no art for it
#pragma once

#include "engine/games/blocks/AbstractFeaturePopup.h"

namespace solvenna::engine {

class FeaturePopupHandler : public CSlotBaseController {
public:
    /// Shows it in `parent`, or else in this module. `args` reach its constructor after the clip and the dispatcher.
    /// Null, with a log line, when the game lacks its clip. Remove the one before first.
    template <std::derived_from<AbstractFeaturePopup> Popup, class... Args>
    Popup* addPopup(Container* parent = nullptr, Args&&... args) {
        Clip* clip = findPopupClip(Popup::CLASS_NAME);
        if (!clip)
            return nullptr;
        const auto popup = make<Popup>(*clip, *_eventDispatcher, std::forward<Args>(args)...);
        _popup = popup;
        AddOwned(popup, parent ? parent : this);
        return popup.get();
    }

    /// Ends the pop-up, if there is one, and with it every listener on `_eventDispatcher`.
    void removePopup();

protected:
    /// Empty while there is none.
    Ref<AbstractFeaturePopup> _popup;
    /// Shared with the pop-up that is open or, while none is, with the next.
    Ref<EventDispatcher> _eventDispatcher = make<EventDispatcher>();

private:
    static Clip* findPopupClip(std::string_view className);
};

} // namespace solvenna::engine
