// The base of the meters that fill from spin to spin. The server keeps the count and sends it as the feature string,
// together with the prize once the meter is full; a meter only shows that. SindraloFeature is a short one to imitate.
#pragma once

#include "engine/games/blocks/CCollectFeaturePopupHandler.h"
#include "engine/games/features/collect/FeatureFields.h"
#include "platform/text/BitmapTextField.h"

namespace solvenna::engine {

/// A text of a meter. Where the art lacks the field it shows nothing.
class MeterText {
public:
    MeterText() = default;
    explicit MeterText(Ref<BitmapTextField> field) : field_(std::move(field)) {}

    void show(std::string text) const;

private:
    Ref<BitmapTextField> field_;
};

class CollectMeter : public CCollectFeaturePopupHandler {
public:
    void init() final;
    int ProcessMessage(const Envelope& msg) override;

    /// Does nothing on a phone, where the feature panel decides what is seen.
    void setVisible(bool visible);

protected:
    /// Whether a phone's lobby is to show the button that opens the feature panel.
    enum class LobbyButton { Wanted, Unwanted };

    explicit CollectMeter(std::string_view clipName, LobbyButton button = LobbyButton::Wanted)
        : clipName_(clipName), button_(button) {}

    /// Finds the parts of the art, which rests on its first frame, and shows the current state without animation.
    virtual void setUp() = 0;
    /// After each spin outside free spins.
    virtual void onSpinEnd() {}
    /// Any other message; true if it is one of the meter's. By default the meter hides while a prize is played.
    virtual bool takeMessage(const Envelope& msg);

    Clip& art() const { return *art_; }
    /// A clip of the art, stopped on its first frame. A missing one is logged, and an empty clip stands in for it.
    Ref<Clip> part(std::string_view path) const;
    MeterText addText(std::string_view path);

    /// Has a phone's lobby animate its feature button.
    void signalChange();
    void playSound(std::string_view name);

    /// Gives the go signal for a full meter's bonus, unless the spin has won coins: then the win display gives it.
    void startBonusUnlessWon();

private:
    void logMissing(std::string_view path) const;

    std::string clipName_;
    LobbyButton button_;
    Ref<Clip> art_;
    /// The HUD hears of a spin's end first, and after the last free spin it has ended the run by then.
    bool spinIsFree_ = false;
};

} // namespace solvenna::engine
