/*
 * Carries a bonus game from the host's call of `init` to its `end`. `init` stores the host and the
 * restore document and asks for the sounds; a count of open loads leads to `begin`, which restores
 * a saved game or starts a new one. Parts and art placed outside the scene are listed as they are
 * made, so that `end` can close and remove them.
 */
#include "engine/games/slotgame/bonus/base/BonusGame.h"

#include "engine/basecore/loader/SoundLoader.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/components/BitmapTextField.h"
#include "engine/core/config/CCasinoConfig.h"
#include "engine/games/slotgame/config/MobileSlotConfig.h"
#include "engine/games/slotgame/server/CSlotGameServerInterface.h"
#include "engine/games/slotgame/vo/GameVO.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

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
    // The first two ways add nothing to the count, so there the game begins inside `init` itself.
    if (shared().isWeb()) {
        for (const std::string& name : names)
            host.SoundInitByName(name, name);
    } else if (MobileSlotConfig::hasSoundList()) {
        host.initAlreadyLoadedSounds(names);
    } else {
        loadSoundFiles(names);
    }
    onSoundSettled();
}

void BonusGame::loadSoundFiles(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const std::string path = concat(shared().Game->Params.Sounds, name, ".mp3");
        const std::optional<std::string> url = shared().CasinoConfig->tryContentUrl(path);
        if (!url) {
            logLine(concat("The bonus sound ", path, " lies outside the game's folder"));
            // A skipped sound is never counted, so the game starts without it. Of three names with
            // one skipped, the count goes from 1 to 3 and reaches 0 after this call and two loads.
            continue;
        }
        // Counted before the load starts, so that a callback arriving at once still finds its own
        // count.
        ++pendingSounds_;
        SoundLoader::load(this, *url, [this, name](Sound* sound) {
            host().SoundInit(sound, name);
            onSoundSettled();
        });
    }
}

void BonusGame::onSoundSettled() {
    // A game that cannot start has no way out either, so the lobby must close it.
    if (--pendingSounds_ == 0 && !runtime().loop().trap([this] { begin(); }))
        host().ReportError("The bonus game could not start");
}

void BonusGame::begin() {
    if (restoreDocument_.exists())
        Restore(restoreDocument_);
    else
        onInit();
}

void BonusGame::end() {
    // Trapped, so that an error in a game's `dispose` does not keep the parts and the outside art
    // from being cleaned up.
    runtime().loop().trap([this] { dispose(); });
    scope().close();
    for (const Ref<Object>& part : parts_)
        part->scope().close();
    // The list is emptied before the loop, so a second `end` finds no art to remove; art that is
    // already gone is skipped.
    for (const Weak<DisplayObject>& art : std::exchange(outsiders_, {}))
        if (art)
            art->removeFromParent();
}

Ref<Clip> BonusGame::newClip(std::string_view name) const {
    Ref<Clip> clip = host().getRes(name);
    if (!clip)
        throw Error(concat("the bonus movie has no \"", name, "\""));
    return clip;
}

void BonusGame::keep(Object& part) {
    parts_.emplace_back(part);
    // A part made after the end, by a late callback for instance, is closed at once, since `end`
    // will not come round to it.
    if (scope().isClosed())
        part.scope().close();
}

BitmapTextField& BonusGame::bitmapText(const Container& holder, std::string_view path, bool autoSize) {
    TextField& field = holder.child<TextField>(path);
    // One field keeps one part: a second call returns the first part, and its `autoSize` is then
    // ignored.
    for (const Ref<Object>& part : parts_)
        if (auto* text = part.as<BitmapTextField>(); text && &text->textField() == &field)
            return *text;
    return addPart<BitmapTextField>(field, autoSize);
}

void BonusGame::addOutside(Container& layer, DisplayObject& art) {
    if (!scope().isClosed())
        outsiders_.emplace_back(layer.addChild(art));
}

} // namespace solvenna::engine
