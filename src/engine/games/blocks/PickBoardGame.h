// A bonus game on one PickBoard: an opening request, an intro, a request for each pick, and a pause after the last.
// The scene's label "init" is where its art can be set up, and "stop" is where the intro ends.
#pragma once

#include "engine/games/blocks/PickBoard.h"
#include "engine/slot/bonus/BonusGame.h"

namespace solvenna::engine {

class PickBoardGame : public BonusGame {
protected:
    static constexpr const char* LABEL_INIT = "init";
    static constexpr const char* LABEL_STOP = "stop";
    static constexpr const char* SOUND_BACKGROUND = "bonus_ambient";
    static constexpr const char* SOUND_INTRO = "bonus_intro";

    /// `onFinished` comes that long after the board has shown the last reply.
    PickBoardGame(Clip& scene, Seconds finishDelay) : BonusGame(scene), finishDelay_(finishDelay) {}

    /// Gets the "data" of every reply and of a restore record, before anything is shown of it.
    virtual void parseParams(const Value& data) = 0;
    /// The answer to `requestOpening` has come.
    virtual void onOpened() = 0;
    /// At the two labels, in this order. One of them calls `setBoard`.
    virtual void onInitContainer() = 0;
    virtual void onContainerShow() {}
    /// See `PickBoard::winTypeReaction`. `step` is still that of the request.
    virtual void winTypeReaction(std::optional<int> winType) = 0;
    virtual void onFinished() = 0;

    /// Adds the scene and, on a phone, clears the HUD's parts away.
    virtual void initBase();
    void requestOpening() { sendRequest(OPENING); }
    void playBoardIntro(const Frame& start);
    /// Shows the board of a restore document on that frame of the scene, in the place of the opening and the intro.
    void resume(const Value& document, const Frame& frame);

    /// The board and its targets end with the game.
    void setBoard(const Ref<PickBoard>& board, const PickBoard::TargetMaker& makeTarget);
    PickBoard& board() const { return *board_; }
    /// Or the restore record.
    const Value& lastReply() const { return lastReply_; }

private:
    static constexpr int OPENING = -1;

    void sendRequest(int index);
    void responseRecieved(const Value& reply);
    void proceedNextStep();

    Seconds finishDelay_;
    Ref<PickBoard> board_;
    Value lastReply_;
};

} // namespace solvenna::engine
