// What BonusGameHolder does for its game between the start and an exit.
#include "engine/basecore/CAniFPSController.h"
#include "engine/basecore/CDraggable.h"
#include "engine/basecore/CEnDisButton.h"
#include "engine/basecore/xml/CXmlObjectReader.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/CCurrentOptions.h"
#include "engine/core/EngineCore.h"
#include "engine/core/components/AutoSizeTxtField.h"
#include "engine/core/config/CCasinoConfig.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/bonus/BonusGameHolder.h"
#include "engine/slot/bonus/BonusTimers.h"
#include "engine/slot/bonus/CBonusLoader.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/view_controller/CHeader.h"
#include "platform/audio/Sound.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/movie/Movie.h"
#include "platform/text/MoneyFormatter.h"
#include "platform/text/TextField.h"

#include <algorithm>

namespace solvenna::engine {

namespace {

// All draggables get this same area, whatever the size of their target.
constexpr double DRAG_AREA_WIDTH = 800;
constexpr double DRAG_AREA_HEIGHT = 600;
// The clip players share one id, so an id cannot tell them apart. RemoveFPSController therefore
// names its player by the address of the clip.
constexpr int CLIP_PLAYER_ID = 0;
// The second sound list plays all that SoundAbsPlay starts in this one group.
constexpr int UNFADED_GROUP = 0;
constexpr ButtonOptions ON_PRESS{.menuStyle = true};

} // namespace

// The account

double BonusGameHolder::GetFullBet() const {
    return slotServer().GetFullBet();
}

std::string BonusGameHolder::currency() const {
    return shared().CasinoConfig->Currency;
}

std::string BonusGameHolder::NumberToCurrency(double value) const {
    return currency() + NumberToString(value);
}

std::string BonusGameHolder::NumberToString(double value) const {
    return MoneyFormatter::getFull(value);
}

// Both numbers are stored before UPDATE_HUD_WIN goes out, so a module that reads them on that
// message finds the new ones. The balance goes through UpdateBalance and so gets the same check
// against a newer one. The win is set first because UpdateBalance already sends a message of its
// own.
void BonusGameHolder::SetRiskScore(double balance, double win) {
    slotServer().SetWin(win);
    UpdateBalance(balance, win);
    SendMessageExclude(MessagesVO::UPDATE_HUD_WIN);
}

/// The game's balance is its last step's, which a purchase told of since may have overtaken.
void BonusGameHolder::UpdateBalance(double balance, double /*win*/) {
    // The message carries no amount, so the balance has to be stored before it is sent.
    slotServer().SetBalance(slotServer().newerThanBonusStep(balance));
    SendMessageExclude(MessagesVO::UPDATE_MAIN_BALANCE);
}

// Art and the slot around the game

Ref<Clip> BonusGameHolder::getRes(std::string_view name) const {
    return movie_->has(name) ? movie_->create(name) : ResourcesManager::getRes(name, record_->Classes);
}

void BonusGameHolder::SetAutoSizeText(TextField& field, const std::string& text) {
    // The map is keyed by the address of the field. A field seen for the first time gets an empty
    // entry here, which is the sign to make its helper; later calls reuse that helper.
    Ref<AutoSizeTxtField>& item = autoSizeItems_[&field];
    if (!item)
        item = make<AutoSizeTxtField>(field);
    // The helper is made before the first text goes in and updated after each one, so it first
    // meets the field as it was and then works on the new text.
    field.setText(text);
    item->Update();
}

void BonusGameHolder::HideHeader() {
    SendMessageExclude(CHeader::HIDE);
}

// The win animation and the lines listen to different messages, so it takes both to clear the
// reels.
void BonusGameHolder::RemoveWinAni() {
    SendMessageExclude(CWinAnimationMessages::DESTROY);
    SendMessageExclude(CLinesMessages::HIDE_LINES);
}

// The loader has to be added first, or there would be no sign to hear the message. A new loader
// starts with a percentage of zero, and the message blanks it, since a game that waits for a reply
// has no share to show.
void BonusGameHolder::addPreloader() {
    Add<CBonusLoader>();
    SendMessageExclude(CBonusLoader::CLEAR_PERCENTAGE);
}

void BonusGameHolder::removePreloader() {
    SendMessageExclude(CBonusLoader::REMOVE);
}

int BonusGameHolder::sendMessageExclude(const Envelope& msg, bool exclude) {
    return exclude ? SendMessageExclude(msg) : SendMessageToAll(msg);
}

// Sounds

void BonusGameHolder::applySoundSettings() {
    // The options say what is on and the mixers what is muted, hence the negations. Effects and
    // background are set apart: with IsSound true and IsSoundBg false only the background falls
    // silent. Both lists are treated alike, for only the cross-fade tells them apart.
    for (const auto& mixer : {bonusSounds_, unfadedSounds_}) {
        mixer->Mute(!shared().Options->IsSound);
        mixer->MuteBg(!shared().Options->IsSoundBg);
    }
}

bool BonusGameHolder::SoundPlayInGroup(int group, std::string_view name, bool looped) {
    // After the removal the game's lists are empty, and play nothing.
    const bool played = bonusSounds_->PlayInGroup(group, name, looped);
    // The options are applied after the start, so that they hold with the new sound already in the
    // list. The answer is still that of the start.
    applySoundSettings();
    return played;
}

// Only the callback is tied to the owner. The sound itself plays on when the owner ends, and its
// end then calls nothing of the owner's.
void BonusGameHolder::SoundPlayInGroup2(int group, std::string_view name, Owner owner, Callback onEnd) {
    SoundPlayInGroup2(group, name, ownedBy(owner, std::move(onEnd)));
}

// Without a callback there is no end to wait for, so the sound is simply started. With one, the
// host is passed along as the owner of the wait.
void BonusGameHolder::SoundPlayInGroup2(int group, std::string_view name, Callback onEnd) {
    if (onEnd)
        bonusSounds_->playThen(group, name, this, std::move(onEnd));
    else
        bonusSounds_->PlayInGroup(group, name);
}

bool BonusGameHolder::SoundStopGroup(int group) {
    return bonusSounds_->StopGroup(group);
}

bool BonusGameHolder::SoundSetGroupVolume(int group, double volume, bool isCeiling) {
    return bonusSounds_->SetGroupVolume(group, volume, isCeiling);
}

bool BonusGameHolder::SoundPlayBase(std::string_view name) {
    // The slot's own list outlives the host: a host that has ended starts nothing in it.
    return sounds().PlayInGroup(this, CSoundsList::GROUP_BONUS_GAME, name);
}

bool BonusGameHolder::SoundAbsPlay(std::string_view name) {
    return unfadedSounds_->PlayInGroup(UNFADED_GROUP, name);
}

bool BonusGameHolder::SoundInit(const Ref<Sound>& sound, std::string_view name) {
    return bonusSounds_->Push(sound, name);
}

// Gives null away from the web, or for a class that the movie does not have. The callers hand that
// null to Push, whose answer becomes theirs, so a missing class needs no check of its own.
Ref<Sound> BonusGameHolder::soundClass(std::string_view className) const {
    return shared().isWeb() && movie_->hasSound(className) ? movie_->sound(className) : nullptr;
}

bool BonusGameHolder::SoundInitByName(std::string_view className, std::string_view name) {
    return bonusSounds_->Push(soundClass(className), name);
}

bool BonusGameHolder::SoundAbsInit(std::string_view className, std::string_view name) {
    return unfadedSounds_->Push(soundClass(className), name);
}

// The records are gathered in the order of the slot's list, not in that of the names, and a name
// asked for twice adds nothing more. Names that the slot does not have are passed over.
bool BonusGameHolder::initAlreadyLoadedSounds(const std::vector<std::string>& names) {
    std::vector<CCasinoSounds::SoundRecord> found;
    for (const CCasinoSounds::SoundRecord& sound : sounds().sounds)
        if (std::find(names.begin(), names.end(), sound.Name) != names.end())
            found.push_back(sound);
    std::vector<std::string> files;
    for (const CCasinoSounds::SoundRecord& sound : found)
        files.push_back(concat(sound.Name, ".", sound.Sound->extension()));
    // The line is written before the check, so a search that found nothing shows in the log as an
    // empty pair of brackets.
    logLine(concat("inited bonus sounds: [", join(files, ", "), "]"));
    if (found.empty())
        return false;
    // The list is replaced, not added to: records that were in it before are gone.
    bonusSounds_->sounds = std::move(found);
    return true;
}

// Buttons and dragging

void BonusGameHolder::SetOnPressFunc(DisplayObject& button, int id, IdHandler onPress) {
    // Without an owner of its own the button is tied to the host. The other pairs of this kind
    // below work in the same way.
    SetOnPressFunc(button, id, *this, std::move(onPress));
}

void BonusGameHolder::SetOnPressFunc(DisplayObject& button, int id, Owner owner, IdHandler onPress) {
    // The null stands for the disabled look, which this button does not have. It is otherwise the
    // same kind of item as the button with two looks, so the calls by id work for both.
    updater().add<CEnDisButton>(id, button, nullptr, std::move(onPress), ON_PRESS).endWith(owner);
}

void BonusGameHolder::SetOnPressFuncEnDis(DisplayObject& enabledLook, DisplayObject& disabledLook, int id,
                                          IdHandler onPress) {
    SetOnPressFuncEnDis(enabledLook, disabledLook, id, *this, std::move(onPress));
}

void BonusGameHolder::SetOnPressFuncEnDis(DisplayObject& enabledLook, DisplayObject& disabledLook, int id, Owner owner,
                                          IdHandler onPress) {
    updater().add<CEnDisButton>(id, enabledLook, disabledLook, std::move(onPress), ON_PRESS).endWith(owner);
}

void BonusGameHolder::SetButtonIdxEnabled(int id, bool enabled) {
    updater().SendUpdaterMessage(enabled ? CEnDisButton::SET_ENABLED_ID : CEnDisButton::SET_DISABLED_ID, id);
}

void BonusGameHolder::SetButtonIdxVisible(int id, bool visible) {
    updater().SendUpdaterMessage(visible ? CEnDisButton::SET_VISIBLE_ID : CEnDisButton::SET_INVISIBLE_ID, id);
}

void BonusGameHolder::ResetOnPressFunc(int id) {
    updater().SendUpdaterMessage(CEnDisButton::REMOVE_ID, id);
}

// Sent without an id, the message is not narrowed to one button.
void BonusGameHolder::ResetAllOnPressFunc() {
    updater().SendUpdaterMessage(CEnDisButton::REMOVE_ID);
}

// Nothing ties this item to a part of the game, as endWith does for buttons and timers, so a part
// that ends earlier has to disable its draggables itself.
void BonusGameHolder::SetDraggable(int id, DisplayObject& target) {
    updater().add<CDraggable>(id, target, DRAG_AREA_WIDTH, DRAG_AREA_HEIGHT);
}

void BonusGameHolder::SetDraggableEnabled(int id, bool enabled) {
    updater().SendUpdaterMessage(enabled ? CDraggable::SET_ENABLED_ID : CDraggable::SET_DISABLED_ID, id);
}

// Time

void BonusGameHolder::RunInTime(Callback callback, Seconds delay) {
    RunInTime(*this, delay, std::move(callback));
}

// The callback never runs inside this call: even a delay of zero or less waits for one step. At 30
// steps a second a delay of 0.05 s takes two steps, since one is 0.033 s and two are 0.067 s. If
// the owner ends first, the item goes with it.
void BonusGameHolder::RunInTime(Owner owner, Seconds delay, Callback callback) {
    updater().add<CRunInTime>(delay, std::move(callback)).endWith(owner);
}

void BonusGameHolder::SetUpdateFunc(int id, IdHandler callback) {
    SetUpdateFunc(id, *this, std::move(callback));
}

// The callback gets the id back in each step, so one handler can serve several ids.
void BonusGameHolder::SetUpdateFunc(int id, Owner owner, IdHandler callback) {
    updater().add<CFrameUpdater>(id, std::move(callback)).endWith(owner);
}

void BonusGameHolder::ResetUpdateFunc(int id) {
    updater().SendUpdaterMessage(CFrameUpdater::REMOVE_ID, id);
}

void BonusGameHolder::SetFPSController(Clip& clip, double fps, bool once, std::function<bool()> onEnd) {
    SetFPSController(clip, fps, once, *this, std::move(onEnd));
}

void BonusGameHolder::SetFPSController(Clip& clip, double fps, bool once, Owner owner, std::function<bool()> onEnd) {
    using Mode = CAniFPSController::Mode;
    // The player is tied to the owner as a whole, so the clip is no longer driven once the owner
    // has ended, and onEnd is not called either.
    updater()
        .add<CAniFPSController>(CLIP_PLAYER_ID, clip, fps, once ? Mode::Once : Mode::Loop, std::move(onEnd))
        .endWith(owner);
}

void BonusGameHolder::RemoveFPSController(const Clip& clip) {
    updater().SendUpdaterMessage(CAniFPSController::REMOVE_ANI, &clip);
}

// Odds and ends

void BonusGameHolder::ReportError(const std::string& text) {
    EngineCore::ReportError(text);
}

void BonusGameHolder::DebugOut(const std::string& text) const {
    logLine(text);
}

Xml BonusGameHolder::FindNode(const Xml& node, std::string_view name) const {
    return CXmlObjectReader::FindNode(node, name);
}

Value BonusGameHolder::FindNodeVal(const Xml& node, std::string_view name) const {
    return CXmlObjectReader::FindNodeVal(node, name);
}

} // namespace solvenna::engine
