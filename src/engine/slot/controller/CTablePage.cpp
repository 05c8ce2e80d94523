/*
 * Finds a paytable page, builds it and puts the slot back when it closes. init picks a range of
 * page numbers, fetch waits for what has to be loaded, and then build shows the highest page
 * present or giveUp closes the paytable. build lights the highlights that fit the last spin's wins
 * and fills in the payouts. A turned page is a new module, so the page number and the running
 * animation time live in shared(), and the old page stays until the new one emits complete.
 */
#include "engine/slot/controller/CTablePage.h"

#include "engine/basecore/CAniFPSController.h"
#include "engine/basecore/CEnDisButton.h"
#include "engine/basecore/CFunctions.h"
#include "engine/basecore/CModuleManager.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/EngineCore.h"
#include "engine/core/components/CCasinoTableWinBlinker.h"
#include "engine/core/config/CCasinoConfig.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/core/loader/mobile/AssetManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/controller/CSlotSoundsController.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/ArrayUtils.h"
#include "engine/slot/vo/GameVO.h"
#include "platform/core/BuildSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/core/Strings.h"
#include "platform/text/MoneyFormatter.h"

namespace solvenna::engine {

namespace {

constexpr double BACKGROUND_VOLUME = 0.5;
/// The free-spin form of the first page has a frame for each extra symbol, counted from the id after this one.
constexpr int EXTRA_SYMBOL_OFFSET = 10;
constexpr int FIRST_SMALL_EXTRA_SYMBOL = 15;

// The name is both the key in AssetManager and part of the address, so pages can be released only
// while symbolPostfix is what it was when they were requested.
std::string pageName(int number) {
    return concat(CTablePage::CLASS_NAME_PREFIX, number, shared().symbolPostfix);
}

/// Starts fetching the page unless that has been done before. Null for an address outside the content folder.
AssetLoader* requestPage(int number) {
    const std::string name = pageName(number);
    if (!AssetManager::getAsset(name))
        if (const auto url =
                shared().CasinoConfig->tryContentUrl(concat(shared().Game->Params.Src, name, movieExtension())))
            make<AssetLoader>()->load({.url = *url});
    return AssetManager::getAsset(name);
}

/// Those that failed too, so that they are tried again the next time.
void releasePages() {
    // Runs past 25 because turning forward can fetch higher numbers: with 26 and 27 held, it stops
    // at 28.
    for (int number = 1; number <= CTablePage::MAX_PAGES || AssetManager::getAsset(pageName(number)); ++number)
        AssetManager::removeAsset(pageName(number));
}

/// Reads what follows a highlight's prefix: the symbols and a count, then optionally "_Mul_" and multipliers. So
/// "3_4_5" is five of symbol 3 or 4, "7_0" any number of symbol 7, and "7_5_Mul_2_3" five of it, doubled or tripled.
bool isHighlightFor(std::string_view description, const TableWinEntry& win, int multiplier) {
    const std::vector<std::string> parts = split(description, "_Mul_");
    std::vector<int> cards = splitInts(parts.front(), "_");
    // A name with no numbers fits no win, and the count below needs one to read.
    if (cards.empty())
        return false;
    const int count = cards.back();
    cards.pop_back();
    return (count == 0 || count == win.Count) && ArrayUtils::contains(cards, win.Card) &&
           (parts.size() == 1 || ArrayUtils::contains(splitInts(parts[1], "_"), multiplier));
}

/// Nothing where the game's table has no entry. Symbol 1 is the scatter, which pays on the whole bet.
std::optional<double> payoutOf(int symbol, int count) {
    // Rows go by count and columns by symbol, both from one: five of symbol 3 is table[4][2]. A
    // coefficient of 20 there pays 10 at a current bet of 0.5.
    const auto& table = shared().Game->Coef;
    if (!hasIndex(table, count - 1) || !hasIndex(table[count - 1], symbol - 1))
        return {};
    return table[count - 1][symbol - 1] * (symbol == 1 ? slotServer().GetFullBet() : slotServer().GetCurrentBet());
}

void writePayout(TextField& field, double amount) {
    field.setBold(true);
    field.setAutoSize(AutoSize::Center);
    field.setText(toFixed(MoneyFormatter::shownAmount(amount), 2));
}

} // namespace

// A number of 0 asks for the last page. Turning back from page 1 gives 0 and so wraps round to the
// end; turning on from the last, say from 4 to 5, finds no page and falls back to page 1.
void CTablePage::init() {
    const int wanted = shared().CurrentTablePageIdx;
    if (wanted > 0)
        showLastOf(wanted, wanted, [this] { showLastOf(1, 1, [this] { giveUp(); }); });
    else
        showLastOf(1, MAX_PAGES, [this] { giveUp(); });
}

void CTablePage::Update() {
    // Shared rather than kept here, so that build can set the next page's animations to the same
    // moment.
    shared().TablePageTime += CModuleManager::dt();
    CModule::Update();
}

// IS_LIVE is answered with 1, which is how others, such as CSlotSoundsController::fadeIn, learn
// that a paytable is open.
int CTablePage::ProcessMessage(const Envelope& msg) {
    if (msg.is(CLOSE))
        back();
    else if (msg.is(UPDATE_TABLE_WIN))
        showPayouts();
    else
        return msg.is(IS_LIVE);
    return 1;
}

// Finding and building the page

void CTablePage::showLastOf(int first, int last, const Callback& otherwise) {
    fetch(first, last, [this, first, last, otherwise] {
        for (int number = last; number >= first; --number)
            if (Clip* page = findAsset(pageName(number)))
                return build(number, *page);
        otherwise();
    });
}

void CTablePage::fetch(int first, int last, const Callback& onSettled) {
    // On the web nothing is fetched, and the search goes straight to what is already there.
    for (int number = first; number <= last && !shared().isWeb(); ++number) {
        AssetLoader* loader = requestPage(number);
        if (!loader || !loader->isLoading())
            continue;
        ++pendingFetches_;
        loader->onSettled(this, [this, onSettled, number] {
            // A page that is absent ends the paytable; one that came damaged has the game fetched again.
            if (AssetLoader* page = AssetManager::getAsset(pageName(number)); page && page->cameDamaged())
                EngineCore::ReportFileError(page->assetVO().url);
            // The count is back at 0 before onSettled runs, because that may begin another fetch,
            // the one for page 1.
            if (--pendingFetches_ == 0)
                onSettled();
        });
    }
    if (pendingFetches_ == 0)
        onSettled();
}

/// Not at once: the HUD disables itself after it has opened the paytable, and must be restored after that.
void CTablePage::giveUp() {
    logLine("[WARNING] The paytable has no page to show");
    shared().CurrentTablePageIdx = 1;
    complete.emit();
    callNextFrame(this, [this] { back(); });
}

void CTablePage::build(int number, Clip& page) {
    // The page before goes first, because in a paytable of one page it holds the same clip.
    complete.emit();
    // An index of 0 becomes the number of the page found, so the next turn counts from there.
    // number_ must be set before isExtraSymbolPage reads it.
    shared().CurrentTablePageIdx = number_ = number;
    page_ = addChild(page);
    page.gotoAndStop(isExtraSymbolPage() ? 2 : 1);

    // Hidden first, since the clip may still show what an earlier visit lit.
    hideHighlights();
    for (const TableWinEntry& win : serverInterface().GetTableWin())
        light(win);
    showPayouts();
    for (const Button id : {BUTTON_BACK, BUTTON_PREV, BUTTON_NEXT})
        if (DisplayObject* art = page.find(UI_BUTTONS[id]))
            updater().add<CEnDisButton>(id, art, nullptr, [this](int pressed) { onButton(pressed); });

    SendMessageExclude(SlotReelsMessages::HIDE_SLOTS);
    SendMessageExclude(CWinAnimationMessages::VISIBLE, false);
    SendMessageExclude(CLinesMessages::HIDE_LINES);

    // Comes after light, which adds the animations that these messages set to the shared time.
    const Seconds phase{shared().TablePageTime};
    updater().SendUpdaterMessage(CAniFPSController::SET_TIME_ID, {.Time = phase});
    updater().SendUpdaterMessage(CCasinoTableWinBlinker::SET_TIME, phase);
}

// What the last spin won

void CTablePage::hideHighlights() {
    for (const auto& part : page_->children()) {
        const std::string& name = part->name();
        Clip* animation = name.starts_with(HILIGHT_ANI) ? part->as<Clip>() : nullptr;
        if (animation)
            animation->gotoAndStop(1);
        // The underscore that ends each prefix keeps "Hilight_" from matching a "HilightWild_"
        // name, so each form is tested for itself.
        if (animation || name.starts_with(HILIGHT) || name.starts_with(HILIGHT_WITH_WILD))
            part->setVisible(false);
    }
}

void CTablePage::light(const TableWinEntry& win) {
    // A win with a wild falls back on the plain highlight where the page has no wild form.
    DisplayObject* withWild = win.Wild != 0 ? findHighlight(HILIGHT_WITH_WILD, win) : nullptr;
    if (DisplayObject* highlight = withWild ? withWild : findHighlight(HILIGHT, win))
        blink(*highlight);
    if (DisplayObject* animation = findHighlight(HILIGHT_ANI, win))
        animate(*animation);
}

DisplayObject* CTablePage::findHighlight(std::string_view prefix, const TableWinEntry& win) const {
    for (const auto& part : page_->children()) {
        const std::string_view name = part->name();
        if (name.starts_with(prefix) && isHighlightFor(name.substr(prefix.size()), win, serverInterface().GetLastMul()))
            return part.get();
    }
    return nullptr;
}

void CTablePage::blink(DisplayObject& highlight) {
    // Two wins can share a highlight, as "7_0" fits both three and five of symbol 7, and it must
    // get one blinker only.
    if (!updater().SendUpdaterMessage(CCasinoTableWinBlinker::IS_ANI, &highlight))
        updater().add<CCasinoTableWinBlinker>(highlight);
}

void CTablePage::animate(DisplayObject& highlight) {
    highlight.setVisible(true);
    Clip* clip = highlight.as<Clip>();
    if (clip && !updater().SendUpdaterMessage(CAniFPSController::IS_ANI, clip))
        updater().add<CAniFPSController>(CFunctions::GetUId(), clip, shared().CasinoConfig->AnimationFPS,
                                         CAniFPSController::Mode::Loop);
}

// Payouts

/// A field named like "txt_3_5" shows what five of symbol 3 pay at the present bet.
void CTablePage::showPayouts() {
    // UPDATE_TABLE_WIN may come while the page is still being fetched. Beyond page 1, payouts are
    // filled in only where a "txtRules" field is present.
    if (!page_ || (number_ != 1 && !page_->find<TextField>("txtRules")))
        return;
    const Container* extraTable = isExtraSymbolPage() ? showExtraSymbol() : nullptr;
    for (const auto& part : page_->children()) {
        auto* field = part->as<TextField>();
        const std::vector<std::string> words = split(part->name(), "_");
        if (!field || words.size() < 2 || words.front() != "txt")
            continue;
        const int symbol = toInt(words[1]);
        const std::optional<double> payout = payoutOf(symbol, toInt(words.back()));
        if (!payout)
            continue;
        writePayout(*field, *payout);
        // During free spins with an extra symbol, its payout for five is copied into "text_5" as
        // well.
        if (extraTable && symbol == shared().ExtraSymbol)
            if (auto* copy = extraTable->find<TextField>("text_" + words.back()))
                writePayout(*copy, *payout);
    }
}

bool CTablePage::isExtraSymbolPage() const {
    return number_ == 1 && shared().IsFreeRotating && shared().ExtraSymbol != 0;
}

/// Returns the table for that symbol's payouts, if the page has one.
Container* CTablePage::showExtraSymbol() {
    const int symbol = shared().ExtraSymbol;
    // Symbol 13 shows frame 3 and the table "mult"; symbol 16 shows frame 6 and "multSmall".
    for (Clip* picture : page_->numbered<Clip>("sym"))
        picture->gotoAndStop(symbol - EXTRA_SYMBOL_OFFSET);
    const std::string_view shown = symbol < FIRST_SMALL_EXTRA_SYMBOL ? "mult" : "multSmall";
    for (const std::string_view name : {"mult", "multSmall"})
        if (DisplayObject* table = page_->find(name))
            table->setVisible(name == shown);
    return page_->find<Container>(shown);
}

// Buttons

void CTablePage::onButton(int id) {
    if (id == BUTTON_BACK)
        back();
    else if (id == BUTTON_PREV)
        turn(-1, CSoundsList::BUTTON_PREV_CLICK);
    else
        turn(1, CSoundsList::BUTTON_NEXT_CLICK);
}

void CTablePage::turn(int step, std::string_view sound) {
    sounds().PlayInGroup(CSoundsList::GROUP_HUD, sounds().HasSound(sound) ? sound : CSoundsList::BUTTON_CLICK);
    shared().CurrentTablePageIdx += step;
    // This page stays in view until the search for the next is over, and a second press would step
    // the index again.
    setInputEnabled(false);
    const auto next = make<CTablePage>();
    // Connected before Add, because a page that is already loaded can complete as soon as its
    // module starts.
    next->complete.once(this, [this] { RemoveSelf(); });
    Add(next);
}

void CTablePage::back() {
    if (!shared().isWeb())
        releasePages();
    if (!sounds().PlayInGroup(CSoundsList::GROUP_HUD, CSoundsList::BUTTON_BACK_CLICK))
        sounds().PlayInGroup(CSoundsList::GROUP_HUD, CSoundsList::BUTTON_CLICK);
    // fadeIn leaves this group at 0 when a paytable is open, so closing has to raise it.
    sounds().SetGroupVolume(CSoundsList::GROUP_BG, BACKGROUND_VOLUME);
    sounds().SetGroupVolume(CSoundsList::GROUP_ANIMATIONS, 1);
    CSlotSoundsController::resetBGSound();

    SendMessageExclude(SlotReelsMessages::SHOW_SLOTS);
    SendMessageExclude(CWinAnimationMessages::VISIBLE, true);
    SendMessageExclude(SlotHudMessages::RESTORE_STATE);
    SendMessageExclude(MessagesVO::PAYTABLE_CLOSE);
    // The next opening starts its animations from the beginning; a turned page does not pass
    // through here and keeps the time.
    shared().TablePageTime = 0;
    RemoveSelf();
}

} // namespace solvenna::engine
