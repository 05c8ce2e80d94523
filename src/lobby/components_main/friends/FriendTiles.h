// The tiles of the friends bar.
#pragma once

#include "lobby/components/AvatarTile.h"
#include "lobby/components/slider/TouchSlider.h"
#include "platform/core/Value.h"
#include "platform/text/BitmapTextField.h"

namespace solvenna::lobby {

class BaseButton;

class IFriendAndLeader : public ISliderItem {
public:
    virtual void deactivate() = 0;
    void destroy() final { deactivate(); }
};

/// A friend who plays. A tap starts a gift; for some hours after one, the tile shows a clock instead.
class Friend final : public AvatarTile, public IFriendAndLeader {
public:
    explicit Friend(std::string id);

    /// Seconds until the next gift may be sent.
    void setGift(int seconds);
    void giftEnable() { showGiftState(true); }
    void giftDisable();
    void deactivate() override { remove(); }

    const std::string userId;

private:
    void showGiftState(bool canSend);
    void startGift();

    Ref<BitmapTextField> clock_;
    int giftSeconds_ = 0;
};

/// A friend who does not play yet, with a button to invite them.
class LeaderBlank final : public AvatarTile, public IFriendAndLeader {
public:
    LeaderBlank(std::string name, const std::string& pictureUrl, std::string friendId);

    void setInvited();
    void deactivate() override;

    const std::string id;

private:
    void invite();

    Ref<BaseButton> btnInvite_;
};

} // namespace solvenna::lobby
