/*
 * Carries a bonus game from its host's call to its end, and gives the games shared helpers for
 * clips, intros, sounds and the HUD. After init the game waits until a count of pending sounds
 * reaches zero, then restores the saved document or starts afresh. Work that begins the game or
 * follows its intro runs in a trap, so an exception reaches the host as an error. Parts and
 * outside art are tied to the game's scope, which end closes last.
 */
#include "engine/slot/bonus/BonusGame.h"

#include "engine/basecore/loader/SoundLoader.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/EngineCore.h"
#include "engine/core/config/CCasinoConfig.h"
#include "engine/slot/config/MobileSlotConfig.h"
#include "engine/slot/messages/HideHudElementsMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/vo/GameVO.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/display/Placement.h"
#include "platform/text/BitmapTextField.h"

#include <algorithm>

namespace solvenna::engine {

namespace {

// A missing label gives the fallback and a line in the log. An empty label counts as not set and
// gives the fallback silently.
int frameOr(const Clip& clip, const Frame& frame, int fallback) {
    if (!frame.isLabel() || clip.hasLabel(frame.label()))
        return clip.resolve(frame);
    if (!frame.label().empty())
        logLine(concat("The bonus intro has no label \"", frame.label(), "\""));
    return fallback;
}

} // namespace

BonusGame::BonusGame(Clip& scene) : scene_(scene) {}
BonusGame::~BonusGame() = default;

CSlotGameServerInterface& BonusGame::serverInterface() {
    return slotServer();
}

CCasinoShared& BonusGame::casinoShared() {
    return shared();
}

void BonusGame::init(IBaseGame& host, const Value& restoreDocument) {
    host_ = host;
    restoreDocument_ = restoreDocument;
    const std::vector<std::string> names = bonusSounds();

    // This count stands for the call itself, so that the game begins here when there is nothing to wait for.
    pendingSounds_ = 1;
    if (shared().isWeb()) {
        for (const std::string& name : names)
            host.SoundInitByName(name, name);
    } else {
        logLine("start initializing bonus sounds...");
        if (MobileSlotConfig::hasSoundList())
            host.initAlreadyLoadedSounds(names);
        else
            loadSoundFiles(names);
    }
    // Gives back the count taken above. With two files to load the count is 3, this makes it 2,
    // and the second sound to arrive brings it to 0 and begins the game.
    onSoundSettled();
}

void BonusGame::loadSoundFiles(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const std::string path = concat(shared().Game->Params.Sounds, name, ".mp3");
        const std::optional<std::string> url = shared().CasinoConfig->tryContentUrl(path);
        if (!url) {
            logLine(concat("The bonus sound ", path, " lies outside the game's folder"));
            continue;
        }
        // Counted before the load is asked for, so that a sound arriving at once could not bring
        // the count to zero too early.
        ++pendingSounds_;
        logLine(concat("start load bonus sound URL = ", *url));
        SoundLoader::load(
            this, *url,
            [this, name](Sound* sound) {
                host().SoundInit(sound, name);
                onSoundSettled();
            },
            [url = *url] { EngineCore::ReportFileError(url); });
    }
}

void BonusGame::onSoundSettled() {
    if (--pendingSounds_ == 0)
        startOrReport([this] { begin(); });
}

/// A game that cannot start has no way out either, so the lobby must close it.
bool BonusGame::startOrReport(const Callback& work) const {
    const bool succeeded = runtime().loop().trap(work);
    if (!succeeded)
        host().ReportError("The bonus game could not start");
    return succeeded;
}

void BonusGame::begin() {
    if (restoreDocument_.exists())
        Restore(restoreDocument_);
    else
        onInit();
}

void BonusGame::end() {
    // Trapped so that an exception in the game's own clean-up cannot keep the HUD hidden or the
    // scope open.
    runtime().loop().trap([this] { dispose(); });
    if (hudComesBack())
        host().sendMessageExclude(SlotHudMessages::VISIBLE, true);
    // The parts' scopes and the art outside close with this one.
    scope().close();
}

// Never gives an empty Ref: missing art throws, and during the start that becomes the error the
// host is told.
Ref<Clip> BonusGame::newClip(std::string_view name) const {
    Ref<Clip> clip = host().getRes(name);
    if (!clip)
        throw Error(concat("the bonus movie has no \"", name, "\""));
    return clip;
}

// The list keeps the part alive, and nesting its scope makes it close with the game's.
void BonusGame::keep(Object& part) {
    parts_.emplace_back(part);
    part.scope().nestIn(*this);
}

// One field gets one wrapper: asking again for the same field returns the first, whose autoSize
// then stands whatever the new call passes.
BitmapTextField& BonusGame::bitmapText(const Container& holder, std::string_view path, bool autoSize) {
    TextField& field = holder.child<TextField>(path);
    for (const Ref<Object>& part : parts_)
        if (auto* text = part.as<BitmapTextField>(); text && &text->textField() == &field)
            return *text;
    return addPart<BitmapTextField>(field, autoSize);
}

void BonusGame::addOutside(Container& layer, DisplayObject& art) {
    place(this, layer, art);
}

void BonusGame::playIntro(Clip& clip, const IntroFrames& frames, Callback setUp, Callback onStop) {
    // The stop falls back to the last frame and the start to the first, but the start is held at
    // or before the stop, as the clamp below needs. In a clip of 40 frames with stop 30, no start
    // label and setUp at 45, the run goes from 1 to 30 and setUp is called at 30.
    const int stop = frameOr(clip, frames.stop, clip.totalFrames());
    const int start = std::min(frameOr(clip, frames.start, 1), stop);
    // The watch is set before the run, so that it comes first also where both are on one frame.
    clip.onFrame(std::clamp(frameOr(clip, frames.setUp, stop), start, stop), this,
                 [this, &clip, setUp = std::move(setUp)] {
                     // After a failed setUp the callbacks are cancelled, so onStop does not run on
                     // a game that is only half set up.
                     if (!startOrReport(setUp))
                         clip.cancelCallbacks(this);
                 });
    clip.playFromTo(start, stop, this, [this, onStop = std::move(onStop)] {
        if (onStop)
            startOrReport(onStop);
    });
}

// Lands on the same frame as a played intro but calls neither setUp nor onStop, so the caller must
// do that work itself.
void BonusGame::skipIntro(Clip& clip, const Frame& stop) {
    clip.gotoAndStop(frameOr(clip, stop, clip.totalFrames()));
}

// Does nothing except on a phone.
void BonusGame::setHudPartsShown(bool shown) const {
    if (shared().isMobile())
        host().sendMessageExclude(shown ? HideHudElementsMessages::BONUS_SHOW : HideHudElementsMessages::BONUS_HIDE);
}

void BonusGame::playMusic(std::string_view name, bool looped) const {
    host().SoundPlayInGroup(CSoundsList::GROUP_BG, name, looped);
}

// The loop's name is taken by value because it is needed only once the intro has ended, after this
// call has returned.
void BonusGame::playMusicThenLoop(std::string_view intro, std::string loop) const {
    host().SoundPlayInGroup2(CSoundsList::GROUP_BG, intro, [this, loop = std::move(loop)] { playMusic(loop, true); });
}

void BonusGame::stopMusic() const {
    host().SoundStopGroup(CSoundsList::GROUP_BG);
}

void BonusGame::playEffect(std::string_view name, bool looped) const {
    host().SoundPlayInGroup(CSoundsList::GROUP_BONUS_GAME, name, looped);
}

// Effects have a group apart from the music, so stopping one leaves the other playing.
void BonusGame::stopEffects() const {
    host().SoundStopGroup(CSoundsList::GROUP_BONUS_GAME);
}

} // namespace solvenna::engine
