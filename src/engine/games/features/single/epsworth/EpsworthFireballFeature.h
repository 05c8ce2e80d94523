// The fireball of the Epsworth slot. When a spin brings the feature's bonus and the eruption symbol in the top three
// rows of the fourth reel, the feature holds the spin's end, asks the server for the fireball, and plays the reply out
// on the stopped reels: a meteor leaves the eruption cell, an eruption shows the target symbol, and a piece flies to
// each cell that the reply changed and turns it into that symbol. Then the wins of the changed reels are shown.
//
// The art may lack "mcSmallBall" (no ball shows) and "mcTargetSymbols" (no target shows). Without a meteor, the
// eruption or its pieces the fireball ends at once, with a log line, on the reels that the reply gave.
#pragma once

#include "engine/games/blocks/FeaturePopupHandler.h"
#include "engine/games/blocks/RefusedStep.h"
#include "engine/slot/features/FeatureContext.h"
#include "platform/core/Value.h"
#include "platform/movie/Clip.h"

namespace solvenna::engine {

class EpsworthFireballFeature final : public FeaturePopupHandler {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "EpsworthFireballFeature";

    static constexpr int ERUPTION_SYMBOL = 3;
    static constexpr int FEATURE_ON_REGULAR_SPINS_ID = 3;
    static constexpr int FEATURE_ON_FREE_SPINS_ID = 4;
    static constexpr int FREE_ROTATION_BONUS_ID = 2;
    static constexpr int FEATURE_REEL = 3;
    static constexpr int FEATURE_HEIGHT = 3;
    static constexpr int FEATURE_STEP = 1;
    static constexpr int FRAMES_DELAY_BETWEEN_PIECES_SHOTS = 9;
    static constexpr double SOUND_BG_MUTED = 0.2;
    static constexpr Seconds DEFAULT_FADE_GROUP_VOLUME_DURATION = 0.5s;

    static constexpr std::string_view STATE_NONE = "stateNone";
    static constexpr std::string_view STATE_FEATURE_ACTIVE = "stateFeatureActive";

    static constexpr std::string_view SOUND_ACTIVATION = "featureActivation";
    static constexpr std::string_view SOUND_SELECT_SYMBOL = "featureSelectSymbol";
    static constexpr std::string_view SOUND_BOILING = "featureBoiling";

    explicit EpsworthFireballFeature(const FeatureContext& context);

    void init() override;
    int ProcessMessage(const Envelope& msg) override;

    std::string_view state() const { return state_; }
    bool isActive() const { return state_ == STATE_FEATURE_ACTIVE; }
    const std::vector<int>& targetSymbolsIdx() const { return _targetSymbolsIdx; }
    int targetSymbolId() const { return _targetSymbolId; }

    /// The most frequent new symbol of the changed cells; of equally frequent ones, the one that reached that count
    /// last in cell order. 0 without a changed cell.
    static int chooseTargetSymbol(const std::vector<int>& changedCells, const std::vector<int>& wheel);

private:
    int answer(const Envelope& msg) const;
    bool takeMessage(const Envelope& msg);
    void loadSounds();
    void reset();

    static bool hasFeatureBonus();
    /// The first eruption symbol among the searched rows of the feature reel, or -1.
    static int eruptionRowIn(const std::vector<int>& wheel);
    void testTrigger();
    void restore();
    void showSmallBall();
    void sendRequest();
    void sendStep(int version);
    void onReply(const Value& reply);

    void startMeteor();
    void startEruption();
    void showTargetSymbol(Clip& targets);
    void showFlyingPieces();
    void flyPiece(Clip& piece, int order);
    void onPieceDone(Clip& piece);
    void finishEruption();
    void end();

    Point cellPosition(int cell) const;

    std::string_view state_ = STATE_NONE;
    std::string bonusKey_;
    int _featureSymbolPositionOnReel = -1;
    std::vector<int> _targetSymbolsIdx;
    int _targetSymbolId = 0;
    std::vector<Ref<Clip>> _tweeningObjects;
    Ref<Clip> eruption_;
    double mainBgVolume_ = 0;
    double ambientVolume_ = 0;
    std::vector<Point> cellPositions_;
    Ref<Container> animationLayer_;
    RefusedStep refused_;
};

} // namespace solvenna::engine
