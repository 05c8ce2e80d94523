// The game's movies by their role. They are loaded on the web only; on a phone every slot stays empty.
#pragma once

#include "engine/core/loader/AutoCodedClassLoader.h"

namespace solvenna::engine {

class CBaseResources final : public Object {
public:
    void dispose() {
        for (auto* slot :
             {&Skin, &Menu, &Sounds, &BaseRes, &Lines, &Hud, &JackpotWin, &Intro, &CommonFreeRotationTable})
            slot->reset();
    }

    Ref<AutoCodedClassLoader> Skin;
    Ref<AutoCodedClassLoader> Menu;
    Ref<AutoCodedClassLoader> Sounds;
    Ref<AutoCodedClassLoader> BaseRes;
    Ref<AutoCodedClassLoader> Lines;
    Ref<AutoCodedClassLoader> Hud;
    Ref<AutoCodedClassLoader> JackpotWin;
    Ref<AutoCodedClassLoader> Intro;
    Ref<AutoCodedClassLoader> CommonFreeRotationTable;
};

} // namespace solvenna::engine
