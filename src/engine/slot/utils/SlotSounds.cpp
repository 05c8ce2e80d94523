#include "engine/slot/utils/SlotSounds.h"

#include "engine/basecore/loader/SoundLoader.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/EngineCore.h"
#include "engine/core/config/CCasinoConfig.h"
#include "engine/core/loader/AutoCodedClassLoader.h"
#include "engine/slot/utils/ArrayUtils.h"
#include "engine/slot/vo/GameVO.h"
#include "platform/core/FrameShare.h"
#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

using Names = std::vector<std::string>;

constexpr int DEFAULT_POOL_SIZE = 5;

/// A game asks for its hundred or so sounds together. Read and measured in the one frame in which they all arrived,
/// they held it up for several milliseconds; so each frame starts the loads of about this many, and leaves the rest to
/// the frames after it. A load is read in the frame that starts it, as the network's jobs advance; those started in the
/// frame that asks for them would be read with those of the next, so none is.
constexpr std::size_t SOUNDS_STARTED_IN_A_FRAME = 16;

struct SoundLoads {
    FrameShare share{SOUNDS_STARTED_IN_A_FRAME};
};

template <class Record>
Names namesOf(const std::vector<Record>& records, std::string Record::*name) {
    Names names;
    for (const Record& record : records)
        names.push_back(record.*name);
    return names;
}

template <class Record>
Names namesOf(const std::vector<Record>& records, Names Record::*list) {
    Names names;
    for (const Record& record : records)
        names = ArrayUtils::concatSafe(std::move(names), record.*list);
    return names;
}

/// The sounds of the reels' stops and of the symbols that they show.
Names reelNames(const GameVO& game) {
    Names names;
    for (const auto& reel : game.ReelSounds)
        names = ArrayUtils::concatSafe(std::move(names), namesOf(reel, &ReelSoundVO::Src));
    return ArrayUtils::concatSafe(std::move(names), namesOf(game.SlotsStop, &SlotStopVO::Snd),
                                  namesOf(game.ExtSymbols, &ExtSymbolVO::Snd));
}

/// The sounds that a win of a size or of certain symbols plays.
Names winNames(const GameVO& game) {
    return ArrayUtils::concatSafe(namesOf(game.winSounds, &WinSoundVO::sounds),
                                  namesOf(game.symbolSounds, &SymbolSoundVO::sounds));
}

Names bonusNames(const GameVO& game) {
    Names names;
    for (const BonusGameVO& bonus : game.BonusGames) {
        if (bonus.Id.empty())
            continue;
        names.push_back(CSoundsList::BONUS_WIN + bonus.Id);
        if (bonus.Type == BonusGameTypes::FREESPIN) {
            names.push_back(CSoundsList::FREE_SPIN_AMBIENT + bonus.Id);
            names.push_back(CSoundsList::FREE_SPIN_END + bonus.Id);
        }
    }
    return names;
}

void registerSound(const AutoCodedClassLoader& movie, const std::string& name) {
    if (!name.empty())
        sounds().Push(movie.GetSound(name), name);
}

std::string soundFilePath(const SoundFile& file) {
    return concat(shared().Game->Params.Sounds, file.name, ".", file.extension);
}

/// Returns its size.
int registerPool(const AutoCodedClassLoader& movie, std::string_view prefix) {
    int size = 0;
    for (; movie.GetSound(concat(prefix, size)); ++size)
        registerSound(movie, concat(prefix, size));
    return size;
}

} // namespace

void registerMovieSounds(const AutoCodedClassLoader& movie) {
    const GameVO& game = *shared().Game;
    const auto registerRenamed = [&](const Names& names) {
        for (const std::string& name : names) {
            const auto renamed = game.SoundsMapping.find(name);
            registerSound(movie, renamed == game.SoundsMapping.end() ? name : renamed->second);
        }
    };
    registerRenamed(CSoundsList::Sounds());
    if (game.Params.hasSmallWinSoundsPool)
        CSoundsList::state().smallWinPool = registerPool(movie, CSoundsList::SMALL_WIN);
    if (game.Params.hasSpinBgSoundsPool)
        CSoundsList::state().spinBgPool = registerPool(movie, CSoundsList::SPIN_BG_PREFIX);
    registerRenamed(ArrayUtils::concatSafe(reelNames(game), namesOf(game.StackSymbols, &ExtSymbolVO::Snd)));
    for (const std::string& name : bonusNames(game))
        registerSound(movie, name);
    registerRenamed(
        ArrayUtils::concatSafe(winNames(game), namesOf(game.extendedSymbols, &ExtendedSymbolStepVO::sound)));
}

std::vector<SoundFile> defaultSoundFiles() {
    const GameVO& game = *shared().Game;
    Names names = ArrayUtils::concatSafe(CSoundsList::Sounds(), reelNames(game));
    if (game.Params.hasSmallWinSoundsPool)
        for (int index = 0; index < DEFAULT_POOL_SIZE; ++index)
            names.push_back(concat(CSoundsList::SMALL_WIN, index));
    if (game.Params.hasSpinBgSoundsPool)
        for (int index = 0; index < DEFAULT_POOL_SIZE; ++index)
            names.push_back(concat(CSoundsList::SPIN_BG_PREFIX, index));
    names = ArrayUtils::concatSafe(std::move(names), winNames(game));
    std::erase(names, "");
    VectorUtils::removeDuplicates(names);

    std::vector<SoundFile> files;
    for (std::string& name : names)
        files.push_back({std::move(name)});
    return files;
}

std::optional<std::string> soundFileUrl(const SoundFile& file) {
    return shared().CasinoConfig->tryContentUrl(soundFilePath(file));
}

void loadSoundFile(Owner owner, const SoundFile& file, std::function<void(bool loaded)> onDone) {
    const std::optional<std::string> url = soundFileUrl(file);
    if (!url) {
        logLine("file " + soundFilePath(file) + " unable to load");
        callNextFrame(owner, [onDone] { onDone(false); });
        return;
    }
    runtime().state<SoundLoads>().share.runLater(owner, 1, [owner, url = *url, name = file.name, onDone] {
        // A sound that a list names may be absent, but one that is there and is no sound is damaged.
        SoundLoader::load(
            owner, url,
            [name, onDone](Sound* sound) {
                sounds().PushSound(sound, name);
                onDone(sound != nullptr);
            },
            [url] { EngineCore::ReportFileError(url); });
    });
}

} // namespace solvenna::engine
