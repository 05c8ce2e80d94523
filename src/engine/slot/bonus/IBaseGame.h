// What a bonus game sees of its host. Whatever is registered here ends when the host is removed, which is also the end
// of the game, so a game's own lambdas need no owner. A part or a state that ends before its game uses the forms that
// take one: what it registers then ends with it, a button, a clip player or a timer as well as its callback.
#pragma once

#include "engine/core/CSoundsList.h"
#include "platform/core/Message.h"
#include "platform/core/OwnedCallback.h"
#include "platform/core/Time.h"
#include "platform/core/Value.h"

namespace solvenna {
class Clip;
class Container;
class DisplayObject;
class Sound;
class TextField;
class Xml;
} // namespace solvenna

namespace solvenna::engine {

class CSlots;

class IBaseGame {
public:
    using ReplyHandler = std::function<void(const Value& answer)>;
    using IdHandler = std::function<void(int id)>;

    virtual ~IBaseGame() = default;

    // The server and the account

    /// Sends one step, in the place of any that is under way. The callback gets the whole reply, once. After an error
    /// it gets nothing: the lobby has been told.
    virtual void GetBonusData(const Value& options, int step, ReplyHandler callback) = 0;
    void GetBonusData(const Value& options, int step, Owner owner, ReplyHandler callback) {
        GetBonusData(options, step, ownedBy(owner, std::move(callback)));
    }

    virtual double GetFullBet() const = 0;
    virtual std::string currency() const = 0;
    /// "$1,250" and "1,250".
    virtual std::string NumberToCurrency(double value) const = 0;
    virtual std::string NumberToString(double value) const = 0;
    /// Shows both in the HUD while the bonus goes on.
    virtual void SetRiskScore(double balance, double win) = 0;
    /// Shows the balance alone.
    virtual void UpdateBalance(double balance, double win) = 0;
    virtual void SetOnChangeBalanceFunc(std::function<void(double balance)> callback) = 0;

    // Exits. Only a game's first one counts, but RemoveSelf may follow any.

    /// Pays the win: after the delay the host fades out and the slot goes on.
    virtual void SubmitWinScoreEndExit(double balance, double win, Seconds delay) = 0;
    /// Starts the free spins at once, whatever the delay. With `startSpin` they begin by themselves and the host fades
    /// out. Without it the host stays until the first spin, and `preSpin` lets the HUD offer that spin.
    virtual void RunFreeRotation(Seconds delay, bool startSpin = false, int spinCounter = 0, bool fromBonus = true,
                                 bool preSpin = true) = 0;
    /// Starts that bonus in a new host, while this one fades out over `fadeOut`, or else its usual time.
    virtual void RunBonusGame(int bonusId, Seconds fadeOut = {}) = 0;
    /// Pays the win and ends at once.
    virtual void ExitAndRestore(double balance, double win) = 0;
    /// Ends the host and the game at once. The calling code runs out harmlessly.
    virtual void RemoveSelf() = 0;
    /// These two do nothing.
    void SubmitWinScoreAndRunFreeRotation(double /*balance*/, double /*win*/, Seconds /*delay*/) {}
    void StopSlot(int /*id*/) {}

    /// The time of the cross-fade between the slot's and the game's sounds, and that of the host's fading out.
    virtual void SetDtIn(Seconds time) = 0;
    virtual void SetDtOut(Seconds time) = 0;
    /// A game that brackets its start-up with these gets the cross-fade at the end of it.
    virtual void StartInit() = 0;
    virtual void EndInit() = 0;

    // Art and the slot around the game

    /// A new instance of an export of the bonus movie; failing that, the slot's asset of that name; else empty.
    virtual Ref<Clip> getRes(std::string_view name) const = 0;
    /// Above the reels and below the HUD.
    virtual Container& extraAniLayer() const = 0;
    virtual CSlots& reelsView() const = 0;
    virtual void SetAutoSizeText(TextField& field, const std::string& text) = 0;
    virtual void HideHeader() = 0;
    virtual void RemoveWinAni() = 0;
    /// A waiting sign on top of everything.
    virtual void addPreloader() = 0;
    virtual void removePreloader() = 0;

    /// To every other module; with `exclude` false also to the host, and so to the game.
    virtual int sendMessageExclude(const Envelope& msg, bool exclude = true) = 0;
    template <class Payload>
    int sendMessageExclude(const Message<Payload>& message, PayloadOf<Payload> payload, bool exclude = true) {
        return sendMessageExclude(Envelope{message, payload}, exclude);
    }

    // Sounds, by the names of `BonusGame::bonusSounds`. A name that has no sound plays nothing.

    virtual bool SoundPlayInGroup(int group, std::string_view name, bool looped = false) = 0;
    /// Calls back at the sound's end; on the next frame if there is no such sound.
    virtual void SoundPlayInGroup2(int group, std::string_view name, Owner owner, Callback onEnd) = 0;
    virtual void SoundPlayInGroup2(int group, std::string_view name, Callback onEnd) = 0;
    /// Without the end callbacks. False for a group that was never used.
    virtual bool SoundStopGroup(int group) = 0;
    virtual bool SoundSetGroupVolume(int group, double volume, bool isCeiling = false) = 0;
    /// Plays one of the slot's own sounds.
    virtual bool SoundPlayBase(std::string_view name) = 0;
    /// Plays from a second list, which the cross-fade leaves alone.
    virtual bool SoundAbsPlay(std::string_view name) = 0;

    /// Each is false when there is no such sound or the name is taken. A class is a sound of the desktop's bonus movie.
    virtual bool SoundInit(const Ref<Sound>& sound, std::string_view name) = 0;
    virtual bool SoundInitByName(std::string_view className, std::string_view name) = 0;
    virtual bool SoundAbsInit(std::string_view className, std::string_view name) = 0;
    /// Makes those of the slot's sounds the game's. False, changing nothing, if the slot has none of them.
    virtual bool initAlreadyLoadedSounds(const std::vector<std::string>& names) = 0;

    // Buttons. They act on the press, and an exit disables them. An id reaches every button that has it.

    virtual void SetOnPressFunc(DisplayObject& button, int id, IdHandler onPress) = 0;
    virtual void SetOnPressFunc(DisplayObject& button, int id, Owner owner, IdHandler onPress) = 0;
    virtual void SetOnPressFuncEnDis(DisplayObject& enabledLook, DisplayObject& disabledLook, int id,
                                     IdHandler onPress) = 0;
    virtual void SetOnPressFuncEnDis(DisplayObject& enabledLook, DisplayObject& disabledLook, int id, Owner owner,
                                     IdHandler onPress) = 0;
    virtual void SetButtonIdxEnabled(int id, bool enabled) = 0;
    virtual void SetButtonIdxVisible(int id, bool visible) = 0;
    virtual void ResetOnPressFunc(int id) = 0;
    virtual void ResetAllOnPressFunc() = 0;

    virtual void SetDraggable(int id, DisplayObject& target) = 0;
    virtual void SetDraggableEnabled(int id, bool enabled) = 0;

    // Time, counted in the engine's steps

    virtual void RunInTime(Callback callback, Seconds delay) = 0;
    virtual void RunInTime(Owner owner, Seconds delay, Callback callback) = 0;
    /// Calls back in every step.
    virtual void SetUpdateFunc(int id, IdHandler callback) = 0;
    virtual void SetUpdateFunc(int id, Owner owner, IdHandler callback) = 0;
    virtual void ResetUpdateFunc(int id) = 0;
    /// Plays a clip at a rate of its own. `onEnd` is called at each end, and stops that by answering true.
    virtual void SetFPSController(Clip& clip, double fps, bool once, std::function<bool()> onEnd) = 0;
    virtual void SetFPSController(Clip& clip, double fps, bool once, Owner owner, std::function<bool()> onEnd) = 0;
    virtual void RemoveFPSController(const Clip& clip) = 0;

    // Odds and ends

    /// The lobby then closes the game.
    virtual void ReportError(const std::string& text) = 0;
    virtual void DebugOut(const std::string& text) const = 0;
    virtual Xml FindNode(const Xml& node, std::string_view name) const = 0;
    virtual Value FindNodeVal(const Xml& node, std::string_view name) const = 0;
};

} // namespace solvenna::engine
