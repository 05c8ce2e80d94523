// What windows and alerts have in common: a piece of art with texts and buttons, which centres itself on the screen and
// is finished once it has left it.
#pragma once

#include "entityengine/BaseDisplayObject.h"
#include "lobby/Framework.h"
#include "lobby/localization/LocaleManager.h"
#include "platform/movie/Clip.h"

namespace solvenna::lobby {

class ButtonWithTf;
class WindowsClientManager;

class Popup : public BaseDisplayObject {
public:
    // The usual names of the art's children.
    static constexpr std::string_view TITLE_TF = "titleTf";
    static constexpr std::string_view MESSAGE_TF = "message";
    static constexpr std::string_view BTN_OK = "btnOk";
    static constexpr std::string_view BTN_CLOSE = "btnClose";

    /// Ends its callbacks and those of its buttons.
    void remove() override;

    /// The name of its art. It is also the object's own name, with "_" for ".".
    const std::string resourceName;

protected:
    /// Without `isClassName` the art is taken from the pool of a loaded file. Throws if there is no such art.
    Popup(std::string_view artName, bool isClassName);

    /// Centres the art's child "bg", if there is one, between the screen's top and bottom.
    virtual void addedToStageHandler();
    /// An override ends by calling this, after which the object has left the lobby.
    virtual void removedFromStageHandler();

    /// Both fit a text into the art's field of that path, if there is one.
    void setText(std::string_view field, const std::string& text) const;
    void setTextByKey(std::string_view field, std::string_view key) const;
    /// A button on the art's child of that path. It lasts as long as the pop-up; without such a child it is inert.
    ButtonWithTf& addButton(std::string_view child, std::string_view captionKey, Callback action);
    void playClick() const;
    /// Where the screen ends, in that object's space.
    static double screenBottomIn(const DisplayObject& space);

    Ref<Clip> graphicMC;
    Weak<WindowsClientManager> windowsManager;
    /// The close button, if the art has one on its first frame.
    Ref<DisplayObject> linkToBtnClose;

private:
    std::vector<Ref<ButtonWithTf>> buttons_;
};

} // namespace solvenna::lobby
