// A bonus game whose prize the server chooses before the player does anything: one request at the start, or the saved
// reply of a resumed game, names an option of the game's table, and what the player then does only shows it. A member
// gives its rules and its scene:
//
//     class CurtainBonus final : public ServerChosenOption {
//     public:
//         explicit CurtainBonus(Clip& scene) : ServerChosenOption(scene, {.key = "item", .count = 6, .fallback = 0}) {}
//
//     private:
//         void setUp() override { whenChosen([this] { scene().child("btnSpin").onClick(this, [this] { spin(); }); }); }
//     };
//
// The controls that lead to the prize are offered through `whenChosen`, so that they do nothing until the option is
// known, however soon the player reaches them.
#pragma once

#include "engine/slot/bonus/BonusGame.h"

#include <optional>
#include <span>

namespace solvenna::engine {

struct ServerChosenOptionRules {
    /// The member of the reply's "data" that names the option.
    std::string_view key = "selected";
    /// The options of the table, from 0.
    int count = 1;
    /// What an option outside the table is shown as; without one it stays as the server sent it.
    std::optional<int> fallback = {};
    /// In the order in which the game lists them.
    std::span<const std::string_view> sounds = {};
};

class ServerChosenOption : public BonusGame {
public:
    static constexpr const char* OUT_OF_RANGE = "SERVER DATA IS OUT OF RANGE!";

protected:
    ServerChosenOption(Clip& scene, const ServerChosenOptionRules& rules) : BonusGame(scene), rules_(rules) {}

    std::vector<std::string> bonusSounds() const override { return {rules_.sounds.begin(), rules_.sounds.end()}; }
    void onInit() final;
    void Restore(const Value& document) final;

    /// Builds the scene, fresh and resumed alike. The option may not be known yet.
    virtual void setUp() = 0;
    /// The reply, or the saved one, is in. `option()` is known from now on.
    virtual void onChosen(const Value& /*reply*/) {}

    /// Calls back once the option is known: at once if it is, else as soon as it comes.
    void whenChosen(Callback callback);
    /// The option, bounded as the rules say.
    int option() const { return option_; }
    /// The server's option lies outside the table.
    bool outOfRange() const { return outOfRange_; }

private:
    static constexpr double MUSIC_VOLUME = 0.5;
    static constexpr const char* INTRO_SOUND = "introSound";
    static constexpr const char* LOOP_SOUND = "bgSound";

    void setUpOrLog();
    void startSounds() const;
    void choose(const Value& reply);

    ServerChosenOptionRules rules_;
    int option_ = 0;
    bool outOfRange_ = false;
    bool chosen_ = false;
    std::vector<Callback> waiting_;
};

} // namespace solvenna::engine
