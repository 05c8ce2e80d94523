// The smallest whole bonus game: chests are opened until the server says that it is over.
#pragma once

#include "engine/slot/bonus/BonusClasses.h"
#include "engine/slot/bonus/NumberAnimation.h"
#include "platform/core/Strings.h"
#include "support/engine/BonusTest.h"

namespace solvenna::test {

// One round runs from pick() to the server's answer, to reveal(), and then either back to an open
// scene or out through the host's exit. The fields balance, win and step carry the state between
// these calls.
class ChestBonus : public engine::BonusGame {
public:
    using BonusGame::BonusGame;

    /// Looks for a chest that the scene lacks.
    static constexpr Message<> OPEN_MISSING{"OPEN_MISSING"};
    // CHEST_COUNT + 1 is 4, so the lookup is for mcChest4, and its failure leaves through this
    // handler. Other messages are ignored.
    int ProcessMessage(const Envelope& msg) override {
        if (msg.is(OPEN_MISSING))
            chest(CHEST_COUNT + 1);
        return 0;
    }

private:
    std::vector<std::string> bonusSounds() const override { return {"bonusbg", "chest"}; }

    void onInit() override {
        showScene();
        for (int number = 1; number <= CHEST_COUNT; ++number)
            chest(number).onClick(this, [this, number] { pick(number); });
        host().SoundPlayInGroup(engine::CSoundsList::GROUP_BG, "bonusbg", true);
    }

    // Runs onInit() first, so the click handlers and music are in place before the opened chests
    // are locked. With version 1 and opened [2], the next request carries step 1 and chest 2 takes
    // no more clicks.
    void Restore(const Value& document) override {
        onInit();
        step = document["bonus"]["version"].integer();
        for (const int number : document["bonus"]["restore"]["data"]["opened"].integers()) {
            chest(number).setInputEnabled(false);
            chest(number).gotoAndStop("opened");
        }
    }

    // The whole scene is locked until reveal() opens it again, so one request is under way at a
    // time. The chest's own lock outlasts that, so it cannot be picked twice.
    void pick(int number) {
        scene().setInputEnabled(false);
        chest(number).setInputEnabled(false);
        host().GetBonusData(number, step++, [this, number](const Value& answer) { reveal(chest(number), answer); });
    }

    void reveal(Clip& picked, const Value& answer) {
        balance = answer["balance"].number();
        win = answer["win"].number();
        addPart<engine::NumberAnimation>(bitmapText(picked, "txtPrize"), 1s, host().currency()).setValue(0, win);
        host().SoundPlayInGroup(engine::CSoundsList::GROUP_BONUS_GAME, "chest");
        // The finish flag is copied into the callback, because the animation ends after this call
        // has returned and the answer is only a reference.
        picked.playFromTo("open", "opened", this, [this, finished = answer["data"]["finish"].truthy()] {
            if (finished)
                host().SubmitWinScoreEndExit(balance, win, 1s);
            else
                scene().setInputEnabled(true);
        });
    }

    Clip& chest(int number) const { return scene().child<Clip>(concat("mcChest", number)); }

    static constexpr int CHEST_COUNT = 3;
};

class ChestBonusTest : public BonusTest {
protected:
    static constexpr const char* CONFIG = "test/chests/config";
    static constexpr int CHESTS = 5;
    static constexpr int VAULT = 6;

    // The class must be registered before a test starts the slot, since the host finds a bonus
    // class by its name.
    ChestBonusTest() {
        engine::BONUS_CLASSES().add<ChestBonus>("ChestBonus");
        addSounds({"bonusbg", "chest"});
    }
};

} // namespace solvenna::test
