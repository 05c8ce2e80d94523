/*
 * Gets the named sounds and reports once when a shared count reaches zero. On the web they come
 * from the base resources already held; otherwise each is requested as a file.
 */
#include "engine/slot/utils/FeatureSoundsLoader.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/loader/AutoCodedClassLoader.h"
#include "engine/core/loader/CBaseResources.h"
#include "engine/slot/utils/SlotSounds.h"

#include <memory>

namespace solvenna::engine {

void FeatureSoundsLoader::load(Owner owner, const std::vector<std::string>& names, Callback onLoaded) {
    // The extra 1 stands for the loop itself: two names start at 3, so sounds that finish at once
    // cannot trigger the callback early. With no names, the final call alone triggers it.
    const auto finish = [pending = std::make_shared<int>(countOf(names) + 1), onLoaded](bool /*loaded*/ = true) {
        if (--*pending == 0 && onLoaded)
            onLoaded();
    };
    for (const std::string& name : names) {
        if (!shared().isWeb()) {
            loadSoundFile(owner, {name}, finish);
            continue;
        }
        if (const auto& movie = shared().BaseResources->Sounds)
            sounds().Push(movie->GetSound(name), name);
        finish();
    }
    finish();
}

} // namespace solvenna::engine
