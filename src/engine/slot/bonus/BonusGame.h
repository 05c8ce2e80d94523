// The base of every bonus game. It gets the game's sounds ready and then starts it, afresh or from a restore document.
//
//     class ChestBonus final : public BonusGame {
//     public:
//         using BonusGame::BonusGame;
//
//     private:
//         std::vector<std::string> bonusSounds() const override { return {"bonusbg", "win"}; }
//
//         void onInit() override {
//             showScene();
//             for (Clip* chest : scene().numbered<Clip>("mcChest"))
//                 chest->onClick(this, [this, chest] { pick(*chest); });
//             playMusic("bonusbg", true);
//         }
//
//         void pick(Clip& chest) {
//             scene().setInputEnabled(false);
//             host().GetBonusData(1, step++, this, [this, &chest](const Value& answer) {
//                 balance = answer.numberAt("balance", NOT_A_NUMBER);   // unknown: the host keeps its own
//                 win = answer.numberAt("win", 0);
//                 chest.playTo("open", this, [this] { host().SubmitWinScoreEndExit(balance, win, 1s); });
//             });
//         }
//     };
//
// A game needs no `dispose`: whatever is owned by `this`, by a part from `addPart`, by the host or put outside with
// `addOutside` ends with it, and a HUD that the host hid comes back after the game that says so in `hudComesBack`. It
// becomes playable through one line in its family's file of classes, such as pick/PickClasses.cpp.
//
// The host's own forms (`SetOnPressFunc`, `RunInTime`, `SoundPlayInGroup`, ...) are the ones to write where the game
// is given in their terms, a button switched by its id or a wait counted in the slot's steps; a part that ends before
// the game names itself as their owner, `host().RunInTime(this, 1s, [this] { ... })`. Everywhere else the game writes
// the platform's calls with an owner, as above.
#pragma once

#include "engine/slot/bonus/IBaseGame.h"
#include "platform/movie/Clip.h"

namespace solvenna {
class BitmapTextField;
}

namespace solvenna::engine {

class CCasinoShared;
class CSlotGameServerInterface;

/// How the host starts and ends a game.
class IBaseBonusGame {
public:
    virtual ~IBaseBonusGame() = default;

    virtual void init(IBaseGame& host, const Value& restoreDocument) = 0;
    virtual void dispose() = 0;
};

/// What a game carries from one reply to the next. Neither the base nor the host reads it.
struct IBonusGame {
    /// The "version" of the next request.
    int step = 0;
    double balance = NOT_A_NUMBER;
    double win = NOT_A_NUMBER;
};

/// The frames of a clip's intro. An empty label, like one that the art lacks, stands for the first frame in `start`,
/// and for the last in `stop` and `setUp`.
struct IntroFrames {
    Frame start = 1;
    /// From here on the art has what the game works with.
    Frame setUp = "init";
    Frame stop = "";
};

class BonusGame : public Container, public IBaseBonusGame, public IBonusGame {
public:
    explicit BonusGame(Clip& scene);
    ~BonusGame() override;

    // For the host. The last three may be called while the sounds still load, so before `onInit` or `Restore`.

    void init(IBaseGame& host, const Value& restoreDocument) final;
    /// Calls `dispose`, gives back the HUD view if `hudComesBack`, and ends the callbacks of the game and its parts.
    void end();
    /// Once in every step of the engine.
    virtual void update() {}
    /// Hears every broadcast. The answer is ignored.
    virtual int ProcessMessage(const Envelope& /*msg*/) { return 0; }
    /// For last messages, and for undoing what the game did to the slot. There is no need to call the base.
    void dispose() override {}

    // For the game and its parts

    IBaseGame& host() const { return *host_; }
    IBaseGame& bonusGameHolder() const { return host(); }
    static CSlotGameServerInterface& serverInterface();
    static CCasinoShared& casinoShared();

    /// On a phone it comes stopped on its first frame.
    Clip& scene() const { return *scene_; }
    /// Adds the scene to the game, at which the host drops the preloader and hides what the scene replaces.
    Clip& showScene() { return addChild(scene_); }
    /// A new instance of an export of the bonus movie. Throws if there is none.
    Ref<Clip> newClip(std::string_view name) const;

    /// Makes a companion object (a target, a wheel, a counter) that lasts, with its callbacks, as long as the game.
    template <std::derived_from<Object> Part, class... Args>
    Part& addPart(Args&&... args) {
        const auto part = make<Part>(std::forward<Args>(args)...);
        keep(*part);
        return *part;
    }
    /// The bitmap text of a field; the same one at each call. Throws if there is no such field.
    BitmapTextField& bitmapText(const Container& holder, std::string_view path, bool autoSize = false);
    /// Adds art to a container of the slot, such as `host().extraAniLayer()`, until the game ends.
    void addOutside(Container& layer, DisplayObject& art);

    /// In the background group, which follows the player's music switch.
    void playMusic(std::string_view name, bool looped = false) const;
    void playMusicThenLoop(std::string_view intro, std::string loop) const;
    void stopMusic() const;
    /// In the bonus game's group.
    void playEffect(std::string_view name, bool looped = false) const;
    void stopEffects() const;

    double winTotal = NOT_A_NUMBER;

protected:
    /// Read once, when `host()` is known. A sound that is missing is skipped.
    virtual std::vector<std::string> bonusSounds() const { return {}; }
    /// Exactly one of these two is called, once. The document is the bets reply that reported the unfinished bonus.
    virtual void onInit() {}
    virtual void Restore(const Value& /*document*/) {}

    /// Plays the clip to the intro's stop, and makes both calls once, in this order. If one throws, the lobby is told.
    void playIntro(Clip& clip, const IntroFrames& frames, Callback setUp, Callback onStop = {});
    /// Shows the end of the intro at once, for a resumed game.
    static void skipIntro(Clip& clip, const Frame& stop = "");
    /// On a phone a game may take the place of the HUD's buttons and figures. The desktop keeps them.
    void setHudPartsShown(bool shown) const;
    /// Whether the HUD view, which the host hides for a game whose record asks it to, is shown again when the game
    /// ends, just after its `dispose`. Otherwise what follows the game shows it.
    virtual bool hudComesBack() const { return false; }

private:
    bool startOrReport(const Callback& work) const;
    void keep(Object& part);
    void loadSoundFiles(const std::vector<std::string>& names);
    void onSoundSettled();
    void begin();

    Ref<Clip> scene_;
    Weak<IBaseGame> host_;
    Value restoreDocument_;
    int pendingSounds_ = 0;
    std::vector<Ref<Object>> parts_;
};

} // namespace solvenna::engine
