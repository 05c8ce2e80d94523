// An input box that shows a placeholder while it is empty and has no focus. Its art holds the field "inputTxt".
#pragma once

#include "platform/core/Object.h"
#include "platform/core/Time.h"

#include <string>

namespace solvenna {
class Clip;
class TextField;
} // namespace solvenna

namespace solvenna::lobby {

class CustomInputTextField final : public Object {
public:
    CustomInputTextField(Clip& container, Callback changeCallBack, std::string defText = "");

    /// This may be the placeholder: ask haveText() first.
    std::string getText() const;
    bool haveText() const;
    void deactivate();

private:
    void setFocused(bool focused);

    Ref<Clip> container_;
    Ref<TextField> input_;
    std::string defText_;
};

} // namespace solvenna::lobby
