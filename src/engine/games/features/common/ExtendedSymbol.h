// Plays one animation over the leading reels when they are all full of one symbol, and one of its own for a scatter
// win. The symbol-set chooser makes it, together with the chest meter that its full-reel animations feed.
#pragma once

#include "engine/slot/controller/CSlotBaseController.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "platform/movie/Clip.h"

namespace solvenna::engine {

class AutoCodedClassLoader;
class CSlots;

class ExtendedSymbol final : public CSlotBaseController, public ExtendedSymbolMessages {
public:
    ExtendedSymbol(CSlots& reelsView, Container& layer);

    void init() override;
    int ProcessMessage(const Envelope& msg) override;

private:
    void scanReels();
    bool showScatter();
    Ref<Clip> findClip(std::string_view name) const;
    void play(Clip& clip, Callback onEnd);
    void clear();

    Weak<CSlots> reelsView_;
    Ref<Container> layer_;
    /// The game's extra movie, from which the desktop takes the clips.
    Ref<AutoCodedClassLoader> classes_;
    /// A clip that is cleared away still plays to its end, for somebody is waiting for that.
    std::vector<Ref<Clip>> followed_;
    bool running_ = false;
};

/// The game's extra library of that name, from which the web build takes the clips of the features that draw runs of
/// full reels; null for none. One that can not be loaded is reported in the debug output.
Ref<AutoCodedClassLoader> loadExtraLibrary(CModule& owner, const std::string& name);

} // namespace solvenna::engine
