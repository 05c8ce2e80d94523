// One row of the gift list: who sent what, with buttons to collect it, to give back and to delete it.
#pragma once

#include "lobby/components/AvatarTile.h"
#include "platform/core/Value.h"

namespace solvenna::lobby {
class ButtonWithTf;
class WindowCollectGifts;
} // namespace solvenna::lobby

namespace solvenna::lobby::collect_gifts {

class Gift final : public AvatarTile {
public:
    explicit Gift(WindowCollectGifts& window);

    void setSenderID(std::string id) { senderId_ = std::move(id); }
    void setGiftType(std::string type);
    void setGiftToken(std::string token) { token_ = std::move(token); }

    void remove() override;

private:
    void collect();
    void collectCoins();
    void giveBack();
    void discard();

    Weak<WindowCollectGifts> window_;
    Ref<ButtonWithTf> btnCollect_;
    Ref<ButtonWithTf> btnGiftBack_;
    std::string senderId_;
    std::string type_;
    std::string token_;
};

} // namespace solvenna::lobby::collect_gifts
