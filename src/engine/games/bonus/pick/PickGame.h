// The base of the pick games: one pick at a time goes to the server, with the version of the game's next step, and the
// answer says what the next version is. A game that numbers its requests itself says so in `nextStep`.
#pragma once

#include "engine/slot/bonus/BonusGame.h"

namespace solvenna::engine {

class PickGame : public BonusGame {
public:
    using BonusGame::BonusGame;

protected:
    using AnswerHandler = std::function<void(const Value& answer)>;

    /// Sends the pick of that number with the version `step`. While it is out `isWaiting` holds; when its answer
    /// comes, `step` becomes `nextStep` and the answer goes to `onAnswer`.
    void requestPick(int number, AnswerHandler onAnswer) {
        waiting_ = true;
        host().GetBonusData(number, step, this, [this, onAnswer = std::move(onAnswer)](const Value& answer) {
            waiting_ = false;
            step = nextStep(answer);
            onAnswer(answer);
        });
    }

    bool isWaiting() const { return waiting_; }

    /// The version of the request after this answer: the one that the answer's level names.
    virtual int nextStep(const Value& answer) const { return answer["data"]["level"]["next"].integer(); }

private:
    bool waiting_ = false;
};

} // namespace solvenna::engine
