// An animated window whose news the player may post to the social feed. Its "btnShare" reads "OK", and a switch named
// "share" says whether it also posts.
#pragma once

#include "lobby/iocomm/FacebookTypes.h"
#include "lobby/windows/BaseWindowAnimated.h"

namespace solvenna::lobby {

class ToggleBtn;

/// The first fields of a game's report about a coupon.
struct CouponReport {
    /// Missing fields are empty.
    static CouponReport from(std::vector<std::string> fields);

    std::string id;
    std::string type;
    std::string limit;
    std::string value;
    std::string win;
};

struct FeedPost {
    std::string headline;
    std::string text;
    /// Below NetInfo::webResUrl.
    std::string picture;
    /// One of PublishSourceID.
    std::string_view source;
};

class SharingWindow : public BaseWindowAnimated {
protected:
    SharingWindow(std::string_view artName, bool shade, std::string_view titleKey, std::string_view messageKey);

    void addedToStageHandler() override;
    bool initShowed() override;
    /// Its texts, which it writes before it shows, so that its art is made whole beforehand, and again once opened.
    virtual void fillTexts();
    void onShare() override;
    /// Without anything to share, the switch is hidden.
    virtual bool hasNews() const { return true; }
    /// The player wants to post.
    virtual void share() = 0;

    /// Opens the feed dialog and closes the window.
    void publish(const FeedPost& post);
    /// Opens the feed dialog with a link to the coupon. When it ends, the server is told and the window closes.
    void publishCoupon(const FeedPost& post, const CouponReport& coupon);
    /// The first name, or else the full one.
    std::string playerName() const;

private:
    bool mayShare() const;
    void openDialog(const FeedPost& post, const std::string& linkVariables, DialogCallback onEnd) const;

    std::string_view titleKey_;
    std::string_view messageKey_;
    Ref<ToggleBtn> toggle_;
    bool answered_ = false;
};

} // namespace solvenna::lobby
