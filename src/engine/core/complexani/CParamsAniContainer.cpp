/*
 * Turns each configured record into an animation program plus the alternative sets of states in
 * which it shows. The constructor parses a record's sources and states, builds its program and
 * hands both to CParamsAni, which is registered with the updater and advances the programs. SetBet
 * and SetState each replace one of the two current values and pass both on, with ANY added;
 * CParamsAni then decides anew which programs are visible.
 */
#include "engine/core/complexani/CParamsAniContainer.h"

#include "engine/basecore/Updater.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/EngineCore.h"
#include "engine/core/complexani/CComplexAni.h"
#include "platform/core/Strings.h"
#include "platform/movie/Clip.h"

#include <algorithm>

namespace solvenna::engine {

using Param = CParamsAniContainer::Param;
using Alternatives = std::vector<std::vector<Param>>;

class CParamsAni final : public Updatable {
public:
    void Push(CComplexAni ani, Alternatives params, bool needReset) {
        programs_.push_back({std::move(ani), std::move(params), needReset});
    }

    void SetParams(const std::vector<Param>& current) {
        // A word named twice has to be current twice.
        const auto holds = [&](const std::vector<Param>& words) {
            return std::ranges::all_of(words, [&](Param param) {
                // With small_bet and win current, the list is SMALL_BET, WIN, ANY.
                // "small_bet,win|pre_win" then shows by its first alternative, while "win,win"
                // counts WIN twice against one and stays hidden.
                return std::ranges::count(words, param) <= std::ranges::count(current, param);
            });
        };
        for (Program& program : programs_) {
            // Hiding first makes the show below begin at the first step even for a program that
            // was already up. A change of bet does this too.
            if (program.needReset)
                program.ani.setVisible(false);
            program.ani.setVisible(std::ranges::any_of(program.alternatives, holds));
        }
    }

    void Update() override {
        for (Program& program : programs_)
            program.ani.Update();
    }

private:
    struct Program {
        CComplexAni ani;
        Alternatives alternatives;
        bool needReset;
    };

    std::vector<Program> programs_;
};

namespace {

struct Source {
    Clip& clip;
    double fps;
};

Param paramOf(const std::string& word) {
    using enum CParamsAniContainer::Param;
    constexpr std::pair<std::string_view, Param> WORDS[] = {
        {"small_bet", SMALL_BET}, {"big_bet", BIG_BET}, {"reels_moving", REELS}, {"win_pos_enum", WIN_POS_ENUM},
        {"idle", IDLE},           {"win", WIN},         {"pre_win", PRE_WIN},    {"any", ANY}};
    for (const auto& [name, param] : WORDS)
        if (name == word)
            return param;
    // An unknown word is reported but does not throw: its alternative cannot hold while neither
    // current value is NEVER, and the record's other alternatives still count.
    EngineCore::ReportError("unknown state " + word);
    return NEVER;
}

Alternatives readStates(const std::string& text) {
    Alternatives alternatives;
    for (const std::string& alternative : split(text, "|")) {
        auto& params = alternatives.emplace_back();
        for (const std::string& word : split(alternative, ","))
            params.push_back(paramOf(word));
    }
    return alternatives;
}

std::vector<Source> readSources(const std::string& text, Container& target) {
    std::vector<Source> sources;
    for (const std::string& item : split(text, ",")) {
        const std::vector<std::string> fields = split(item, "|");
        // The comparison is negated so that NaN is refused along with zero and negative rates.
        if (fields.size() != 2 || !(toNumber(fields[1]) > 0))
            throw Error("fps problem");
        sources.push_back({target.child<Clip>(fields[0]), toNumber(fields[1])});
    }
    return sources;
}

/// Plays and jumps alternate, so the plays are the even steps.
std::vector<int> offsetsToEachClip(int fromClip, int clips) {
    // The jump after clip 1 is step 3. With three clips its offsets are -3, -1 and 1, which lead
    // to steps 0, 2 and 4.
    std::vector<int> offsets;
    for (int clip = 0; clip < clips; ++clip)
        offsets.push_back(2 * (clip - fromClip) - 1);
    return offsets;
}

CComplexAni makeProgram(const std::string& type, const std::vector<Source>& sources) {
    if (type != "loop" && type != "once" && type != "random")
        throw Error("unknown ani type " + type);
    CComplexAni program;
    for (int index = 0; index < countOf(sources); ++index) {
        program.Push({make<CComplexAniItemAni>(sources[index].clip, sources[index].fps)});
        // Each clip gets a jump of its own, since the offsets depend on where the jump stands.
        if (type == "random")
            program.Push({make<CComplexAniItemGotoRand>(offsetsToEachClip(index, countOf(sources)))});
    }
    if (type == "once")
        program.Push({make<CComplexAniItemStop>(sources.back().clip)});
    return program;
}

} // namespace

CParamsAniContainer::CParamsAniContainer(Updater& updater, const std::vector<StateAniVO>& records, Container& target)
    : programs_(updater.add<CParamsAni>()) {
    for (const StateAniVO& record : records) {
        // Parsing and building finish before Push runs, so a record that throws leaves no
        // half-made program behind, and the loop goes on with the next one.
        try {
            const std::vector<Source> sources = readSources(record.Srcs, target);
            const Alternatives states = readStates(record.States);
            programs_->Push(makeProgram(record.Type, sources), states, record.Reset);
        } catch (const Error& error) {
            EngineCore::ReportError(error.what());
        }
    }
    // Gives the new programs their first visibility, with the default bet class SMALL_BET.
    SetState(IDLE);
}

void CParamsAniContainer::SetBet(Param bet) {
    bet_ = bet;
    programs_->SetParams({bet_, state_, ANY});
}

void CParamsAniContainer::SetState(Param state) {
    state_ = state;
    programs_->SetParams({bet_, state_, ANY});
}

void setStateAnimations(CParamsAniContainer::Param state) {
    if (shared().ParamsAni)
        shared().ParamsAni->SetState(state);
}

} // namespace solvenna::engine
