// A bonus game of one pick that leads into free spins: an intro, the pick screen, one request, the reveal and the
// hand-over. A game gives its `PickOneRules`, and overrides the steps that it does otherwise. One that differs from
// another only in its art is a thin type on the same rules:
//
//     class KevantheBonus final : public PickOneBonus {
//     public:
//         explicit KevantheBonus(Clip& scene) : PickOneBonus(scene, QUILLANDER_RULES) {}
//     };
#pragma once

#include "engine/games/blocks/SpinChoices.h"
#include "engine/games/bonus/pickone/ChoiceTarget.h"
#include "engine/slot/bonus/BonusGame.h"

#include <limits>
#include <span>

namespace solvenna::engine {

/// Where the free spins that a pick wins are read.
enum class AwardFrom : std::uint8_t {
    /// The pick names the variant, counted from the rules' `firstBonusId`; the reply gives the spins.
    PickedVariant,
    /// The pick alone, from `SpinChoices`; the reply's own figures are not read.
    SpinTable,
    /// The reply names both, the variant by its "spinsPosition", since one target keeps it a mystery.
    Reply,
};

struct PickOneRules {
    /// The scene's child that holds "mcTarget0", "mcTarget1" and so on.
    std::string_view container = "mcContainer";
    ChoiceTarget::Labels labels = ChoiceTarget::Labels::WinLose;
    std::string_view hitArea = "mcHitArea";
    /// Targets beyond so many are not offered.
    int mostTargets = std::numeric_limits<int>::max();

    /// The scene's labels: where the intro begins (else on frame 1), where the targets have entered, and where it
    /// rests for the pick (else on its last frame).
    std::string_view introAt = {};
    std::string_view targetsAt = "init";
    std::string_view pickAt = {};
    /// A resumed game opens on the pick screen and sends version 0. Otherwise it starts afresh.
    bool resumesAtPick = false;

    std::string_view introSound = "bonus_intro";
    /// The music starts when that sound is over, not with the pick screen.
    bool musicFollowsIntroSound = false;

    /// Of the request.
    int version = 1;
    /// The targets that were passed over are dimmed, having no animation for that.
    bool dimsOthers = false;

    AwardFrom awardFrom = AwardFrom::PickedVariant;
    int firstBonusId = 0;
    std::span<const std::string_view> sounds = {};
};

/// The rules of the games whose three targets stand for the runs of `SpinChoices`.
inline constexpr PickOneRules SPIN_TABLE_RULES{
    .labels = ChoiceTarget::Labels::GoodOther,
    .hitArea = "mcHitZone",
    .mostTargets = SpinChoices::COUNT,
    .introAt = "intro",
    .pickAt = "select",
    .musicFollowsIntroSound = true,
    .version = 0,
    .awardFrom = AwardFrom::SpinTable,
};

/// The usual sounds of a game of one pick, its mystery target's included.
inline constexpr std::string_view PICK_ONE_SOUNDS[] = {"bonus_intro", "bonus_select", "bonus_item_over", "bonus_click",
                                                       "bonus_click_mystery"};

class PickOneBonus : public BonusGame {
protected:
    struct Award {
        int bonusId = 0;
        int spins = 0;
    };

    PickOneBonus(Clip& scene, const PickOneRules& rules) : BonusGame(scene), rules_(rules) {}

    std::vector<std::string> bonusSounds() const override { return {rules_.sounds.begin(), rules_.sounds.end()}; }
    void onInit() override;
    void Restore(const Value& document) override;

    /// From the reply's "data", as the rules' `awardFrom` says.
    Award readAward(const Value& data) const;
    /// The picked target's reveal is over. This must lead to a hand-over, at once unless a game waits.
    virtual void onRevealed() { runFreeRotation(); }

    virtual ChoiceTarget& makeTarget(Clip& clip, int index);
    virtual std::string_view clickSound() const { return "bonus_click"; }
    virtual void revealPicked(ChoiceTarget& target);
    virtual void revealOther(ChoiceTarget& target);

    /// The usual hand-over: the spins start by themselves while the scene fades.
    void runFreeRotation();
    /// Plays the scene on up to the end of "outro" + `variant`, with the sound of that name, and hands over.
    void playOutro(std::string_view variant = {});
    /// Stops the child on the frame that stands for the value. Null, with nothing changed, without the child or frame.
    static Clip* showFrameOf(Clip& holder, std::string_view name, std::span<const int> valuesByFrame, int value);

    /// The index of the target, from 0.
    int picked() const { return picked_; }
    const Award& award() const { return award_; }
    const PickOneRules& rules() const { return rules_; }

private:
    static constexpr const char* SOUND_AMBIENT = "bonus_select";

    void addTargets();
    void offerPick();
    void sendRequest(int index);
    void responseRecieved(const Value& reply);

    PickOneRules rules_;
    std::vector<Ref<ChoiceTarget>> targets_;
    int picked_ = 0;
    Award award_;
};

} // namespace solvenna::engine
