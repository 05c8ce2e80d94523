// The base of the wheel's pop-ups. They decide nothing: each button sends its message to the play state.
#pragma once

#include "platform/core/Message.h"
#include "platform/core/OwnedCallback.h"
#include "platform/movie/Clip.h"

namespace solvenna::lobby {
class ButtonWithTf;
}

namespace solvenna::lobby::wheel {

class BasePopup : public Container {
public:
    /// Flips away, calls back, and leaves its holder. Nothing can be pressed meanwhile.
    void destroy(OwnedCallback<> onComplete = {});

protected:
    /// The texts of the keys go into "message1", "message2" and so on.
    BasePopup(std::string_view artClass, std::initializer_list<std::string_view> messageKeys);

    void addButton(std::string_view child, std::string_view captionKey, const Message<>& message);

    /// The part of the art that holds the texts and the buttons.
    Ref<Clip> window_;

private:
    std::vector<Ref<ButtonWithTf>> buttons_;
};

} // namespace solvenna::lobby::wheel
