// One jackpot of a game's own jackpot display: its amount as a counting text, the name and picture of its last winner,
// and whether the bet reaches it. When somebody wins it, its next-winner clip plays and the shown winner changes on the
// way.
#pragma once

#include "engine/games/blocks/JackpotWinnerRecord.h"
#include "platform/movie/Clip.h"

namespace solvenna {
class BitmapTextField;
class RemotePicture;
} // namespace solvenna

namespace solvenna::engine {

class IWinText;
class Updater;

struct JackpotPanelRules {
    /// An amount of 0 shows "0"; otherwise an empty text.
    bool showsZero = false;
    /// A name that the test font cannot draw switches the field to the device's fonts. Without the test an empty
    /// name leaves the one shown before.
    bool testsNameFont = true;
};

class JackpotPanel : public Object {
public:
    static constexpr std::string_view MC_JACKPOT = "mcJackpot";
    static constexpr std::string_view MC_NEXT_WINNER = "mcNextWinner";
    static constexpr std::string_view MC_AVATAR_HOLDER = "mcAvatarHolder";
    static constexpr std::string_view MC_NOT_AVAILABLE = "mcNotAvailable";
    static constexpr std::string_view TXT_NAME = "txtName";
    static constexpr std::string_view TXT_VALUE = "txtValue";
    static constexpr std::string_view LABEL_ENABLED = "enabled";
    static constexpr std::string_view LABEL_DISABLED = "disabled";
    static constexpr std::string_view LABEL_CHANGE_WINNER = "change_winner";
    static constexpr int COUNT_FRAMES = 120;
    /// On the desktop, names are tested against this font of the game's art; a phone tests them against the field's
    /// own.
    static constexpr std::string_view TEST_FONT = "ArialBold";
    /// The social network's picture of a player who has none, which is never loaded: a setting of the casino, empty
    /// when the network gives no such address.
    static const std::string& NULL_URL();

    /// The counter steps with the updater's items.
    JackpotPanel(Clip& clip, const JackpotPanelRules& rules, Updater& updater);
    ~JackpotPanel() override;

    Clip& clip() const { return *clip_; }
    double amount() const { return amount_; }

    void setAmount(double amount);
    void countTo(double amount);
    /// What it will show as its winner, from the next `showWinner` on.
    void takeWinner(const JackpotWinnerRecord& record);
    void showWinner();
    /// Shows the winner, and the amount, when the clip passes "change_winner".
    void playNextWinner();
    void setAvailable(bool available);

private:
    void showName();
    void loadPicture();

    Ref<Clip> clip_;
    JackpotPanelRules rules_;
    Ref<IWinText> counter_;
    Ref<BitmapTextField> name_;
    Ref<RemotePicture> picture_;
    double amount_ = 0;
    std::string winnerName_;
    std::string winnerPic_;
    /// The last address that this panel loaded.
    std::string loadedPic_;
};

} // namespace solvenna::engine
