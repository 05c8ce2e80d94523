/*
 * Turns a <game> element into a GameVO. The tables at the top pair members of the records with
 * their names in the XML, and readItems and GameElement::record apply them on top of each record's
 * defaults. Parts of another shape, such as strips, motions and animations, have readers of their
 * own. readGame makes one GameVO and passes it through four group readers, each of which fills its
 * own members. An absent element reads as an empty one, so most parts need no check, but a bonus
 * game of an unsupported type throws and no game is returned.
 */
#include "engine/slot/config/GameReader.h"

#include "engine/basecore/xml/CXmlObjectReader.h"
#include "engine/slot/config/ParseLinesVOHelper.h"
#include "platform/core/Strings.h"

#include <algorithm>
#include <cmath>

namespace solvenna::engine {

namespace {

const XmlMembers<TableOverVO> TABLE_OVER{{&TableOverVO::x1, "x1"},
                                         {&TableOverVO::y1, "y1"},
                                         {&TableOverVO::x2, "x2"},
                                         {&TableOverVO::y2, "y2"},
                                         {&TableOverVO::maskY, "mask_y"}};

const XmlMembers<JackpotWinVO> JACKPOT{
    {&JackpotWinVO::Src, "src"}, {&JackpotWinVO::JackpotTable, "jackpot_table"}, {&JackpotWinVO::Sound, "sound"}};

const XmlMembers<ReelSoundVO> REEL_SOUND{{&ReelSoundVO::Src, "src"}, {&ReelSoundVO::Symbol, "symbol"}};

// The strings have to match the configuration to the letter, and they follow no single style:
// needToCollectWinningsOnStartUp stands among names with underscores, and ReelsNoSound is read
// from the plural reels_no_sounds. A member can be renamed freely, a string cannot.
const XmlMembers<BonusGameVO> BONUS_GAME{
    {&BonusGameVO::Id, "id"},
    {&BonusGameVO::Src, "src"},
    {&BonusGameVO::Type, "type"},
    {&BonusGameVO::SkipSymbols, "skip_symbols"},
    {&BonusGameVO::ReelsNoSound, "reels_no_sounds"},
    {&BonusGameVO::IsUnderHud, "is_under_hud"},
    {&BonusGameVO::HideReels, "hide_reels"},
    {&BonusGameVO::IsSkipAll, "is_skip_all"},
    {&BonusGameVO::IsSkipStopAni, "is_skip_stop_ani"},
    {&BonusGameVO::FadeSounds, "fade_sounds"},
    {&BonusGameVO::ClassName, "class_name"},
    {&BonusGameVO::MoverParams, "mover_params"},
    {&BonusGameVO::needToCollectWinningsOnStartUp, "needToCollectWinningsOnStartUp"},
    {&BonusGameVO::NeedHideHud, "need_hide_hud"},
    {&BonusGameVO::HideBonusHud, "hide_bonus_hud"},
};

// Serves two lists, slots_fire and scatter_stop, so a change here affects both.
const XmlMembers<FireRuleVO> FIRE_RULE{
    {&FireRuleVO::Symbols, "symbol"},
    {&FireRuleVO::Count, "count"},
    {&FireRuleVO::IsGroup, "is_group"},
    {&FireRuleVO::Reels, "reels"},
    {&FireRuleVO::HasToBeInARow, "has_to_be_in_a_row"},
    {&FireRuleVO::DuringFreespins, "during_freespins"},
    {&FireRuleVO::FirstReelToCheck, "first_reel_to_check"},
    {&FireRuleVO::ReelFireDt, "reel_fire_dt"},
};

const XmlMembers<SlotStopVO> SLOT_STOP{
    {&SlotStopVO::Symbol, "symbol"}, {&SlotStopVO::HideSymbol, "hide_symbol"},
    {&SlotStopVO::FPS, "fps"},       {&SlotStopVO::Ani, "ani"},
    {&SlotStopVO::Snd, "snd"},       {&SlotStopVO::Fast, "fast"},
};

const XmlMembers<WheelDtVO> WHEEL_DT{{&WheelDtVO::dt, "dt"}};
// Holds only what stands on the element itself. The groups inside and their items are read by
// readAnis.
const XmlMembers<AniVO> ANI{{&AniVO::Id, "id"}, {&AniVO::Wait, "wait"}};
const XmlMembers<AniVO::Group> ANI_GROUP{{&AniVO::Group::FPS, "fps"}};

// Used for both extended_symbols and stack_symbols. The similarly named extendedSymbols is a
// different list, with the table EXTENDED_SYMBOL_STEP.
const XmlMembers<ExtSymbolVO> EXT_SYMBOL{
    {&ExtSymbolVO::Types, "types"},   {&ExtSymbolVO::Col, "col"}, {&ExtSymbolVO::Row, "row"},
    {&ExtSymbolVO::Symbol, "symbol"}, {&ExtSymbolVO::Ani, "ani"}, {&ExtSymbolVO::Snd, "snd"},
};

const XmlMembers<BezierStateVO> BEZIER_STATE{
    {&BezierStateVO::name, "name"}, {&BezierStateVO::a, "a"}, {&BezierStateVO::b, "b"}, {&BezierStateVO::c, "c"},
    {&BezierStateVO::d, "d"},       {&BezierStateVO::e, "e"}, {&BezierStateVO::v, "v"}, {&BezierStateVO::type, "type"},
};

const XmlMembers<ReelSequentVO> REEL_SEQUENT{
    {&ReelSequentVO::symbol, "symbol"}, {&ReelSequentVO::reels, "reels"}, {&ReelSequentVO::type, "type"}};

const XmlMembers<SymbolGroupVO> SYMBOL_GROUP{{&SymbolGroupVO::sequence, "sequence"},
                                             {&SymbolGroupVO::animateTogether, "animateTogether"}};

const XmlMembers<ReelHighlightVO> REEL_HIGHLIGHT{
    {&ReelHighlightVO::symbols, "symbols"},     {&ReelHighlightVO::animation, "animation"},
    {&ReelHighlightVO::condition, "condition"}, {&ReelHighlightVO::goal, "goal"},
    {&ReelHighlightVO::offset, "offset"},
};

const XmlMembers<SymbolHighlightVO> SYMBOL_HIGHLIGHT{
    {&SymbolHighlightVO::groups, "groups"},
    {&SymbolHighlightVO::animation, "animation"},
    {&SymbolHighlightVO::sound, "sound"},
    {&SymbolHighlightVO::reels, "reels"},
    {&SymbolHighlightVO::slotFireReel, "slotFireReel"},
    {&SymbolHighlightVO::bonuses, "bonuses"},
    {&SymbolHighlightVO::hasToBeInARow, "hasToBeInARow"},
    {&SymbolHighlightVO::inGiftFreespins, "inGiftFreespins"},
    {&SymbolHighlightVO::minCountToWin, "minCountToWin"},
    {&SymbolHighlightVO::doNotPlayReelstopSound, "doNotPlayReelstopSound"},
    {&SymbolHighlightVO::additionalSymbolsToCount, "additionalSymbolsToCount"},
};

const XmlMembers<ExpandingSymbolVO> EXPANDING_SYMBOL{
    {&ExpandingSymbolVO::symbols, "symbols"},
    {&ExpandingSymbolVO::animation, "animation"},
    {&ExpandingSymbolVO::sound, "sound"},
    {&ExpandingSymbolVO::reels, "reels"},
    {&ExpandingSymbolVO::showOnlyWhenThereIsWin, "showOnlyWhenThereIsWin"},
};

const XmlMembers<IgnoreSymbolsVO> IGNORE_SYMBOLS{{&IgnoreSymbolsVO::reelId, "reelId"},
                                                 {&IgnoreSymbolsVO::positions, "positions"}};

const XmlMembers<HudParamsVO> HUD_PARAMS{{&HudParamsVO::xPosition, "x_position"},
                                         {&HudParamsVO::yPosition, "y_position"},
                                         {&HudParamsVO::xPositionOffset, "x_position_offset"},
                                         {&HudParamsVO::yPositionOffset, "y_position_offset"}};

const XmlMembers<WinSoundVO> WIN_SOUND{{&WinSoundVO::betToWinRatio, "betToWinRatio"}, {&WinSoundVO::sounds, "sounds"}};

const XmlMembers<SymbolSoundVO> SYMBOL_SOUND{{&SymbolSoundVO::symbolId, "symbolId"},
                                             {&SymbolSoundVO::sounds, "sounds"},
                                             {&SymbolSoundVO::trigger, "trigger"},
                                             {&SymbolSoundVO::bonusId, "bonusId"}};

const XmlMembers<ExtendedSymbolStepVO> EXTENDED_SYMBOL_STEP{
    {&ExtendedSymbolStepVO::step, "step"},   {&ExtendedSymbolStepVO::symbolId, "symbolId"},
    {&ExtendedSymbolStepVO::reels, "reels"}, {&ExtendedSymbolStepVO::animation, "animation"},
    {&ExtendedSymbolStepVO::sound, "sound"}, {&ExtendedSymbolStepVO::showOnlyWhenThereIsWin, "showOnlyWhenThereIsWin"},
};

const XmlMembers<HandleSymbolVO> HANDLE_SYMBOL{{&HandleSymbolVO::symbolId, "symbolId"},
                                               {&HandleSymbolVO::handlerClassName, "handlerClassName"}};

// Keeps the order of the document. Children of other names are passed over, and an absent list
// gives an empty vector.
template <class Record>
std::vector<Record> readItems(const Xml& list, std::string_view name, const XmlMembers<Record>& members) {
    std::vector<Record> records;
    for (const Xml& item : list.children(name))
        records.push_back(CXmlObjectReader::ReadOverDefaults(item, members));
    return records;
}

// An absent attribute gives no value instead of a zero, so that the caller can keep its own
// default or leave the member unset.
std::optional<double> numberIfGiven(const Xml& node, std::string_view attribute) {
    const Value text = node.attribute(attribute);
    return text.truthy() ? std::optional(text.number()) : std::nullopt;
}

// A reel without sounds still gets its empty entry, so the index of an entry is the place of its
// reel.
std::vector<std::vector<ReelSoundVO>> readReelSounds(const Xml& node) {
    std::vector<std::vector<ReelSoundVO>> reels;
    for (const Xml& reel : node.children("reel"))
        reels.push_back(readItems(reel, "sound", REEL_SOUND));
    return reels;
}

std::vector<std::vector<int>> readStrips(const Xml& node) {
    std::vector<std::vector<int>> strips;
    // A reel without symbols adds no strip, so the index counts only the reels that have some.
    for (const Xml& reel : node.children("reel"))
        if (const Value symbols = reel.attribute("symbols"); symbols.truthy())
            strips.push_back(splitInts(symbols.text()));
    return strips;
}

std::vector<BonusGameVO> readBonusGames(const Xml& node) {
    using Types = BonusGameTypes;
    // A new type has to be added here as well, or each game that uses it is refused.
    constexpr std::array SUPPORTED{Types::NORMAL,   Types::FREESPIN,           Types::ALT_FREESPINS, Types::RESPIN,
                                   Types::CLICK_ME, Types::RESPIN_IN_FREESPIN, Types::RESPIN_FIXED,  Types::FEATURE};
    std::vector<BonusGameVO> games = readItems(node, "game", BONUS_GAME);
    // One unsupported bonus game is enough to refuse the whole slot game. The check comes after
    // the defaults are applied, so it also covers a type that was not given.
    for (const BonusGameVO& game : games)
        if (std::ranges::find(SUPPORTED, game.Type) == SUPPORTED.end())
            throw Error(concat("Тип бонусной игры = ", game.Type, " не поддерживается"));
    return games;
}

/// The movers divide by these, so anything but a positive number is passed over.
void readMotionParams(const Xml& node, std::string_view prefix, CReelMotionParams& params) {
    // The prefix is put before each name: with "f" the attributes are fa1, fa2, fa3 and fv.
    for (const auto& [name, member] :
         {std::pair{"a1", &params.A1}, {"a2", &params.A2}, {"a3", &params.A3}, {"v", &params.V}}) {
        const double given = node.attribute(concat(prefix, name)).number();
        // An absent or unreadable number fails the first test, since a comparison with NaN is
        // false. Infinity passes that one and needs the second. In each case the member keeps the
        // value it had.
        if (given > 0 && std::isfinite(given))
            *member = given;
    }
}

/// Several children of one name add up.
CReelMotion readMotion(const Xml& list, std::string_view name) {
    CReelMotion motion;
    // A first child with only a1 and a second with only v leave both set. If two children give the
    // same attribute, the later valid number holds. Each child can carry both sets, the plain
    // names for Normal and those with an "f" for Fire.
    for (const Xml& node : list.children(name)) {
        readMotionParams(node, "", motion.Normal);
        readMotionParams(node, "f", motion.Fire);
    }
    return motion;
}

std::vector<AniVO> readAnis(const Xml& node) {
    std::vector<AniVO> anis;
    for (const Xml& element : node.children("ani")) {
        // The reference stays valid while the groups are read, because the vector grows again only
        // in the next pass. The same holds for the group below.
        AniVO& ani = anis.emplace_back(CXmlObjectReader::ReadOverDefaults(element, ANI));
        for (const Xml& groupElement : element.children("group")) {
            AniVO::Group& group = ani.Groups.emplace_back(CXmlObjectReader::ReadOverDefaults(groupElement, ANI_GROUP));
            // The tag of an item is data here: its name is stored beside its source, so children
            // of any name are taken, in their order.
            for (const Xml& item : groupElement.children())
                group.Items.push_back({item.name(), item.attribute("src").text()});
        }
    }
    return anis;
}

GameVO::NameMap readMapping(const Xml& node) {
    // The tags inside replace do not matter, only their id and to. If an id comes twice, the later
    // one holds.
    GameVO::NameMap mapping;
    for (const Xml& item : node["replace"].children())
        mapping[item.attribute("id").text()] = item.attribute("to").text();
    return mapping;
}

std::map<int, double> readPriorities(const Xml& node) {
    std::map<int, double> priorities;
    // An entry without a priority stays out of the map, so it can be told from one whose priority
    // is 0. The test is on the text for that reason: "0" is not empty and is kept.
    for (const Xml& item : node.children())
        if (!item.attribute("priority").text().empty())
            priorities[item.attribute("id").integer()] = item.attribute("priority").number();
    return priorities;
}

SequenceMoverParamsVO readSequenceSet(const Xml& node) {
    SequenceMoverParamsVO set;
    for (const Xml& state : node["states"].children()) {
        const auto number = [&](const char* name) { return state.attribute(name).number(); };
        // The numbers are placed by position, so their order has to follow the members of the
        // state. The last one is read from "t", not from the "v" of the bezier states.
        set.states[state.attribute("name").text()] = {number("a"), number("b"), number("c"),
                                                      number("d"), number("e"), number("t")};
    }

    const std::vector<Xml> reels = node["reels"].children();
    // The list gets its full size first, so the reels can come in any order. Each goes to the
    // place its reelId names, so with three reels the ids are 0, 1 and 2. An id that comes twice
    // would overwrite one strip and leave another empty.
    set.reelsSequence.resize(reels.size());
    for (const Xml& reel : reels) {
        std::vector<int>& strip = at(set.reelsSequence, reel.attribute("reelId").integer(), "sequence_mover's reels");
        strip = splitInts(reel.attribute("sequence").text());
        // The strip is kept back to front: a sequence of "1,2,3" is stored as 3, 2, 1.
        std::ranges::reverse(strip);
    }

    for (const Xml& item : node["replace"].children())
        set.replace[item.attribute("id").integer()] = item.attribute("to").integer();
    return set;
}

// Unlike most of the configuration, this part keeps its values as the text of nested elements, not
// in attributes.
AnimationBackgroundVO readAnimationBackground(const Xml& node) {
    AnimationBackgroundVO background;
    background.color = readHexColor(node["style"]["color"].text());
    // A zero counts as not given, so the record's default alpha stays.
    if (const double alpha = parseFloat(node["style"]["alpha"].text()); Value(alpha).truthy())
        background.alpha = alpha;

    const Xml rect = node["rect"];
    // The rectangle is taken only as a whole. If one of the four is absent, the others are ignored
    // and the default stays.
    if (rect["x"] && rect["y"] && rect["width"] && rect["height"]) {
        const auto number = [&](const char* name) { return parseFloat(rect[name].text()); };
        background.rect = Rect{number("x"), number("y"), number("width"), number("height")};
    }
    return background;
}

/// The last element of a name holds. An absent one reads as an empty one.
class GameElement {
public:
    explicit GameElement(Xml game) : game_(std::move(game)) {}

    // If a game has two elements called "anis", the second is used and nothing of the first is
    // merged in.
    Xml operator[](std::string_view name) const {
        const std::vector<Xml> elements = game_.children(name);
        return elements.empty() ? Xml{} : elements.back();
    }

    // Keeps absence apart from emptiness: no element gives no record, while an element without any
    // of the named values gives a record of defaults.
    template <class Record>
    std::optional<Record> record(std::string_view name, const XmlMembers<Record>& members) const {
        const Xml element = (*this)[name];
        return element ? std::optional(CXmlObjectReader::ReadOverDefaults(element, members)) : std::nullopt;
    }

private:
    Xml game_;
};

void readReels(const GameElement& node, GameVO& game) {
    game.ReelSymbols = readStrips(node["reel_symbols"]);
    game.ReelSymbolsFeature = readStrips(node["reel_symbols_feature"]);
    // Both motions come from the same element and differ only in the name of the children. The
    // first place is that of the base game, the second that of the free spins.
    game.ReelsMotion = {readMotion(node["reels_motion"], "base"), readMotion(node["reels_motion"], "freespin")};
    game.WheelsDt = readItems(node["wheels_dt"], "wheel", WHEEL_DT);
    game.BezierSlotMoverCoeficients = readItems(node["bezier_slot_mover"], "state", BEZIER_STATE);
    // The tag of a set does not matter, as sets are found by their name attribute. A repeated name
    // replaces the earlier set.
    for (const Xml& set : node["sequence_mover"].children())
        game.sequenceMoverParams[set.attribute("name").text()] = readSequenceSet(set);
    game.SymbolsOnReelPriority = readPriorities(node["symbols_on_reel_priority"]);
    game.ignoreSymbols = readItems(node["ignore_symbols"], "reel", IGNORE_SYMBOLS);

    // This element holds a list and also two limits for it, which go to Params and stay unset if
    // they are not given. Params has to be read before this, or reading it would wipe them out.
    game.ReelSequent = readItems(node["reel_sequent"], "variation", REEL_SEQUENT);
    game.Params.MinSequence = numberIfGiven(node["reel_sequent"], "min_sequence");
    game.Params.MaxSequence = numberIfGiven(node["reel_sequent"], "max_sequence");

    game.Groups = readItems(node["groups"], "group", SYMBOL_GROUP);
    // The nudge list belongs to the groups element as a whole, not to one group, and is split at
    // commas: "a,b" gives two names.
    if (const Value nudge = node["groups"].attribute("nudge"); nudge.truthy())
        game.Params.NudgeGroups = split(nudge.text(), ",");
}

void readReelEffects(const GameElement& node, GameVO& game) {
    game.SlotsFire = readItems(node["slots_fire"], "fire", FIRE_RULE);
    // Without an fps the GameVO keeps the rate it was made with. The blur below has no such
    // fallback, so there the reader of the value sees that none was given.
    game.SlotsFireFPS = numberIfGiven(node["slots_fire"], "fps").value_or(game.SlotsFireFPS);
    game.SlotsFireBlurY = numberIfGiven(node["slots_fire"], "blurY");
    game.SlotsStop = readItems(node["slots_stop"], "stop", SLOT_STOP);
    game.ReelHighlights = readItems(node["reel_highlights"], "highlight", REEL_HIGHLIGHT);
    game.symbolHighlights = readItems(node["symbol_highlights"], "highlight", SYMBOL_HIGHLIGHT);
    game.expandingSymbols = readItems(node["expanding_symbols"], "expand", EXPANDING_SYMBOL);
    game.handleSymbols = readItems(node["handle_symbols"], "symbol", HANDLE_SYMBOL);
}

void readWins(const GameElement& node, GameVO& game) {
    game.Anis = readAnis(node["anis"]);
    game.AnisMapping = readMapping(node["anis_mapping"]);
    game.ExtSymbols = readItems(node["extended_symbols"], "extended_symbol", EXT_SYMBOL);
    game.StackSymbols = readItems(node["stack_symbols"], "stack_symbol", EXT_SYMBOL);
    game.extendedSymbols = readItems(node["extendedSymbols"], "extendedSymbol", EXTENDED_SYMBOL_STEP);
    // Both of these are parsed only if present, so that otherwise the GameVO keeps what it was
    // made with.
    if (const Xml lines = node["lines"])
        game.linesParamsVO = ParseLinesVOHelper::parse(lines);
    if (const Xml background = node["animation_background"])
        game.animationBackground = readAnimationBackground(background);
}

void readSounds(const GameElement& node, GameVO& game) {
    game.ReelSounds = readReelSounds(node["reel_sounds"]);
    game.ScatterStop = readItems(node["scatter_stop"], "fire", FIRE_RULE);
    game.SoundsMapping = readMapping(node["sounds_mapping"]);
    game.winSounds = readItems(node["winSounds"], "winSound", WIN_SOUND);
    // The sounds are kept in the opposite order of the configuration: entries with ratios 1, 5 and
    // 10 end up as 10, 5 and 1. Code that goes through them from the front meets the last entry
    // first.
    std::ranges::reverse(game.winSounds);
    game.symbolSounds = readItems(node["symbolSounds"], "symbolSound", SYMBOL_SOUND);
}

} // namespace

Ref<GameVO> readGame(const Xml& element, const std::string& id) {
    const GameElement node(element);
    auto game = make<GameVO>();
    // The id comes from the caller and is not read from the element.
    game->game_id = id;
    // Assigns Params as a whole, so it has to come before readReels, which adds the sequence
    // limits and the nudge groups to it.
    game->Params = GameParams::read(node["game_params"]);
    // An unsupported bonus game throws here, before the reels, wins and sounds are read.
    game->BonusGames = readBonusGames(node["bonus_games"]);
    // These three stay empty when their element is absent, so code that uses them has to check
    // first.
    game->TableOver = node.record("table_over", TABLE_OVER);
    game->JackpotWin = node.record("jackpot", JACKPOT);
    game->HudParams = node.record("hud_params", HUD_PARAMS);
    readReels(node, *game);
    readReelEffects(node, *game);
    readWins(node, *game);
    readSounds(node, *game);
    return game;
}

} // namespace solvenna::engine
