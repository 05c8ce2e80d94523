// The bonus host: the module that runs one bonus game. It fetches the game's movie, makes the game, serves it, and sees
// to what follows: coins, free spins or the next bonus. Its messages are in BonusMessages.h.
#pragma once

#include "engine/basecore/CModule.h"
#include "engine/slot/bonus/IBaseGame.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/vo/BonusGameVO.h"
#include "platform/net/Url.h"

#include <map>

namespace solvenna {
class Clip;
class Movie;
} // namespace solvenna

namespace solvenna::engine {

class AssetLoader;
class AutoSizeTxtField;
class BonusGame;
class CCasinoSounds;
class ICasinoConnection;
class SlotHudView;

class BonusGameHolder final : public CModule, public IBaseGame, public BonusGameHolderMessages {
public:
    using BonusGameHolderMessages::DESTROY;

    BonusGameHolder(Container& extraAniLayer, SlotHudView& hudView, CSlots& reelsView);
    ~BonusGameHolder() override;

    void init() override;
    void Update() override;
    int ProcessMessage(const Envelope& msg) override;
    void dispose() override;
    void RemoveSelf() override { CModule::RemoveSelf(); }

    /// Null until the movie is at hand, and after the removal.
    BonusGame* game() const { return game_.get(); }
    /// It is fading out behind the host of a further bonus.
    bool hasSuccessor() const { return successor_ && successor_->IsLive(); }

private:
    static constexpr Seconds DEFAULT_FADE_TIME = 0.5s;

    enum Item { WAIT_TO_END, WAIT_TO_DESTROY, WAIT_TO_DESTROY_ROTATION, FADE_VOLUME };

    // BonusGameHolder.cpp: from the start to the removal

    bool waitsForGoSignal() const;
    void TryStart();
    Ref<Movie> findMovie() const;
    void waitForMovie();
    void download();
    void start();
    void makeGame(Clip& scene);
    void onSceneShown();
    void showBonusHud();

    void StartInit() override { initStarted_ = true; }
    void EndInit() override;
    void crossFade(double from, double to);
    void setVolume(double slotShare);

    void GetBonusData(const Value& options, int step, ReplyHandler callback) override;
    void sendStep();
    void onReply(const Value& reply);

    void SubmitWinScoreEndExit(double balance, double win, Seconds delay) override;
    void RunFreeRotation(Seconds delay, bool startSpin, int spinCounter, bool fromBonus, bool preSpin) override;
    void RunBonusGame(int bonusId, Seconds fadeOut) override;
    void ExitAndRestore(double balance, double win) override;
    /// False if the host is leaving already.
    bool beginExit();
    void payOut();
    void addFreeSpinMode();
    void fadeAway(Seconds time);
    void giveSlotBack();
    void releaseMovie();

    // BonusServices.cpp: what it does for its game

    double GetFullBet() const override;
    std::string currency() const override;
    std::string NumberToCurrency(double value) const override;
    std::string NumberToString(double value) const override;
    void SetRiskScore(double balance, double win) override;
    void UpdateBalance(double balance, double win) override;
    void SetOnChangeBalanceFunc(std::function<void(double)> callback) override { onBalance_ = std::move(callback); }
    void SetDtIn(Seconds time) override { fadeInTime_ = time; }
    void SetDtOut(Seconds time) override { fadeOutTime_ = time; }

    Ref<Clip> getRes(std::string_view name) const override;
    Container& extraAniLayer() const override { return *extraAniLayer_; }
    CSlots& reelsView() const override { return *reelsView_; }
    void SetAutoSizeText(TextField& field, const std::string& text) override;
    void HideHeader() override;
    void RemoveWinAni() override;
    void addPreloader() override;
    void removePreloader() override;
    int sendMessageExclude(const Envelope& msg, bool exclude) override;

    bool SoundPlayInGroup(int group, std::string_view name, bool looped) override;
    void SoundPlayInGroup2(int group, std::string_view name, Owner owner, Callback onEnd) override;
    void SoundPlayInGroup2(int group, std::string_view name, Callback onEnd) override;
    bool SoundStopGroup(int group) override;
    bool SoundSetGroupVolume(int group, double volume, bool isCeiling) override;
    bool SoundPlayBase(std::string_view name) override;
    bool SoundAbsPlay(std::string_view name) override;
    bool SoundInit(const Ref<Sound>& sound, std::string_view name) override;
    bool SoundInitByName(std::string_view className, std::string_view name) override;
    bool SoundAbsInit(std::string_view className, std::string_view name) override;
    bool initAlreadyLoadedSounds(const std::vector<std::string>& names) override;
    Ref<Sound> soundClass(std::string_view className) const;
    void applySoundSettings();

    void SetOnPressFunc(DisplayObject& button, int id, IdHandler onPress) override;
    void SetOnPressFunc(DisplayObject& button, int id, Owner owner, IdHandler onPress) override;
    void SetOnPressFuncEnDis(DisplayObject& enabledLook, DisplayObject& disabledLook, int id,
                             IdHandler onPress) override;
    void SetOnPressFuncEnDis(DisplayObject& enabledLook, DisplayObject& disabledLook, int id, Owner owner,
                             IdHandler onPress) override;
    void SetButtonIdxEnabled(int id, bool enabled) override;
    void SetButtonIdxVisible(int id, bool visible) override;
    void ResetOnPressFunc(int id) override;
    void ResetAllOnPressFunc() override;
    void SetDraggable(int id, DisplayObject& target) override;
    void SetDraggableEnabled(int id, bool enabled) override;

    void RunInTime(Callback callback, Seconds delay) override;
    void RunInTime(Owner owner, Seconds delay, Callback callback) override;
    void SetUpdateFunc(int id, IdHandler callback) override;
    void SetUpdateFunc(int id, Owner owner, IdHandler callback) override;
    void ResetUpdateFunc(int id) override;
    void SetFPSController(Clip& clip, double fps, bool once, std::function<bool()> onEnd) override;
    void SetFPSController(Clip& clip, double fps, bool once, Owner owner, std::function<bool()> onEnd) override;
    void RemoveFPSController(const Clip& clip) override;

    void ReportError(const std::string& text) override;
    void DebugOut(const std::string& text) const override;
    Xml FindNode(const Xml& node, std::string_view name) const override;
    Value FindNodeVal(const Xml& node, std::string_view name) const override;

    Weak<Container> extraAniLayer_;
    Weak<SlotHudView> hudView_;
    Weak<CSlots> reelsView_;
    /// The host of the further bonus that this one has started.
    Weak<BonusGameHolder> successor_;

    /// The game's configuration holds it. Null for a bonus id that has no record.
    const BonusGameVO* record_ = nullptr;
    std::string assetName_;
    Ref<AssetLoader> download_;
    Ref<Movie> movie_;
    Ref<BonusGame> game_;
    Ref<ICasinoConnection> connection_;
    Ref<CCasinoSounds> bonusSounds_;
    Ref<CCasinoSounds> unfadedSounds_;
    std::map<const TextField*, Ref<AutoSizeTxtField>> autoSizeItems_;
    ReplyHandler pendingCallback_;
    /// The step of the moment, and whether the server has refused it for want of money: it is asked for again once
    /// the lobby's alert has gone.
    UrlVariables stepParams_;
    bool isStepRefused_ = false;
    std::function<void(double)> onBalance_;
    Seconds fadeInTime_ = DEFAULT_FADE_TIME;
    Seconds fadeOutTime_ = DEFAULT_FADE_TIME;

    bool waiting_ = false;
    bool started_ = false;
    bool initStarted_ = false;
    /// The reels are to be shown again at the removal.
    bool hidesReels_ = false;
    bool exiting_ = false;
    /// The game has failed at a message and hears no more of them.
    bool failed_ = false;
    /// The exit is one after which the base game goes on.
    bool ended_ = false;
};

} // namespace solvenna::engine
