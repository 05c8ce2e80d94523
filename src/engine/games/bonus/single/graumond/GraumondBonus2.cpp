/*
 * Lets the player drag each weapon onto a free hero, sends the finished arrangement to the server
 * and runs a light along the heroes to the one holding the winning weapon. The coefficients come
 * first, from a request or a saved reply, and setUp then builds the board from the names of the
 * scene's children. Grabbing, the frame tick and the release on the stage make up a drag, which
 * ends in a placement or a return to the start. In both value maps -1 is a marker, with opposite
 * senses: a hero at -1 is still free, while a weapon at -1 has been placed.
 */
#include "engine/games/bonus/single/graumond/GraumondBonus2.h"

#include "engine/Tweens.h"
#include "engine/core/CCasinoShared.h"
#include "engine/slot/bonus/NumberAnimation.h"
#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/core/NumberText.h"
#include "platform/core/Strings.h"
#include "platform/display/Stage.h"
#include "platform/text/BitmapTextField.h"

#include <cmath>
#include <numbers>

namespace solvenna::engine {

namespace {

constexpr Seconds TIME_WIN_TICKING = 2s;
constexpr Seconds DELAY_WIN_TICKING = 0.5s;
constexpr Seconds TIME_FADE = 1s;
constexpr Seconds TIME_HOVER_GLOW = 0.6s;
constexpr Seconds TIME_GLOW = 1s;
constexpr Seconds TIME_FLASH = 0.1s;
constexpr Seconds DELAY_HIGHLIGHT = 1s;
constexpr Seconds TIME_HIGHLIGHT = 5s;
constexpr Seconds DELAY_END_POPUP = 4s;
constexpr Rect DRAG_BOUNDS{0, 0, 750, 580};
/// A colour offset of +100 on red, green and blue.
constexpr double GLOW_BRIGHTNESS = 100.0 / 255;
constexpr GlowFilter GLOW{.color = Color::rgb(0xFFFFFF), .blurX = 8, .blurY = 8, .strength = 3};
// Shares its colour with GLOW, so a tween between the two changes only size and strength.
constexpr GlowFilter NO_GLOW{.color = Color::rgb(0xFFFFFF), .blurX = 0, .blurY = 0, .strength = 0};
const ColorMatrixFilter LABEL_GREY{{0.212671, 0.71516, 0.072169, 0, 0, 0.212671, 0.71516, 0.072169, 0, 0,
                                    0.212671, 0.71516, 0.072169, 0, 0, 0,        0,       0,        1, 0}};

/// The number after the first occurrence of `part` in a name, or 0.
int numberAfter(std::string_view name, std::string_view part) {
    // For "icoef3" and "coef" the match is at 1, so the text from 5 on, "3", is read.
    const std::size_t at = name.find(part);
    return at == std::string_view::npos ? 0 : toInt(name.substr(at + part.size()));
}

} // namespace

// Spreads the calls so that the light starts fast and slows down. With 10 calls the first comes at
// about 1.06 s and the second at 1.24 s, while the ninth comes at 5.22 s and the tenth at 6 s. The
// number of calls must not be 0.
Seconds GraumondBonus2::highlightTime(int call, int calls) {
    const double share = static_cast<double>(call) / calls;
    return DELAY_HIGHLIGHT + TIME_HIGHLIGHT * (1 - std::cos(std::numbers::pi / 2 * share));
}

// The map is ordered by hero, so a weapon's place in the list tells its hero, whatever the order
// of placing. Weapons 3, 1 and 2 on heroes 1, 2 and 3 give "3,1,2".
std::string GraumondBonus2::choiceOf(const std::map<int, int>& weaponOnHero) {
    std::vector<std::string> weapons;
    for (const auto& [hero, weapon] : weaponOnHero)
        weapons.push_back(concat(weapon));
    return join(weapons, ",");
}

std::vector<std::string> GraumondBonus2::bonusSounds() const {
    return {"introSound", "bgSound", "bgSoundSelect", "endSound", "weaponEquip", "clickSound", "bonusSelect"};
}

Clip& GraumondBonus2::weapon(int number) const {
    return art(concat("item", number));
}

void GraumondBonus2::onInit() {
    // Hidden until the reply has brought the coefficients that setUp writes on the labels.
    setVisible(false);
    step = 0;
    host().GetBonusData(1, step, this, [this](const Value& answer) {
        coefs_ = answer["data"]["coefs"].numbersAt(0);
        // The choice is then sent under step 1.
        ++step;
        setUp();
    });
    showScene();
}

// Takes back only the step and the coefficients. Placements are not read, so setUp starts with
// every hero free and every weapon at its start.
void GraumondBonus2::Restore(const Value& document) {
    setVisible(false);
    showScene();
    const Value restore = document["bonus"]["restore"];
    if (!restore.exists()) {
        logLine("data empty");
        return;
    }
    const Value version = document["version"];
    step = version.exists() ? version.integer() : document["bonus"]["version"].integer();
    coefs_ = restore["data"]["coefs"].numbersAt(0);
    setUp();
}

void GraumondBonus2::setUp() {
    setVisible(true);
    Stage& stage = *scene().stage();
    // The release is heard on the whole stage, so a drag ends wherever the pointer is let go.
    release_ = stage.onRelease(this, [this](const Event&) { drop(); });
    tick_ = onFrameEnd(this, [this] { onTick(); });

    art("popupend").setVisible(false);
    Clip& popup = art("popupstart");
    popup.setAlpha(0);
    tween(this, popup, TIME_FADE).alpha(1).ease(Ease::ExpoOut);
    startClick_ = popup.child("btnStart").onClick(this, [this] { startPressed(); });
    playMusic("introSound");

    for (const Ref<DisplayObject>& child : scene().children()) {
        const std::string& name = child->name();
        if (name.find("item") != std::string::npos) {
            addWeapon(*child.as<Clip>(), numberAfter(name, "item"));
        } else if (name.find("hero") != std::string::npos) {
            child->setInputEnabled(false);
            // Marks the hero as free for freeHeroUnder.
            heroValue_[numberAfter(name, "hero")] = -1;
        } else if (name.find("coef") != std::string::npos) {
            child->setVisible(false);
            // "icoef" also contains "coef", so both kinds arrive here. The weapons' labels show
            // from the start, while the heroes' captions wait until place fills them.
            if (name.find("icoef") != std::string::npos) {
                child->setVisible(true);
                child->setInputEnabled(false);
            }
        }
    }
    // Needs the loop above to be finished, since weaponValue_ is complete only after all children
    // have been seen.
    for (const auto& [number, value] : weaponValue_) {
        Clip& label = art(concat("icoef", number));
        bitmapText(label, "caption").setText(concat(value));
        // Stored as weapon minus label, and onTick subtracts it again. A weapon at x 200 with its
        // label at 180 gives 20, so at x 500 the label goes to 480.
        labelOffset_[number] = {weapon(number).x() - label.x(), weapon(number).y() - label.y()};
    }
}

void GraumondBonus2::addWeapon(Clip& item, int number) {
    item.onPress(this, [this, number](const Event&) { grab(number); });
    if (shared().isWeb())
        item.onRollOver(this, [this, &item] { glow(item, TIME_GLOW); });
    item.onRollOut(this, [this, &item] { unglow(item, TIME_GLOW); });
    item.setHandCursor(true);
    startOf_[number] = {item.x(), item.y()};
    // Weapons count from 1 and coefficients from 0. A weapon without a coefficient gets 0, which
    // is not the placed marker, so it can still be dragged.
    weaponValue_[number] = number >= 1 && number <= static_cast<int>(coefs_.size()) ? coefs_[number - 1] : 0;
}

void GraumondBonus2::startPressed() {
    Clip& popup = art("popupstart");
    popup.child("btnStart").setInputEnabled(false);
    startClick_.cancel();
    host().SoundPlayInGroup(CSoundsList::GROUP_HUD, "clickSound");
    stopMusic();
    playMusic("bgSound", true);
    // Hidden once faded, so that the transparent popup does not stay in front of the board.
    tween(this, popup, TIME_FADE).alpha(0).ease(Ease::ExpoOut).then([&popup] { popup.setVisible(false); });
}

void GraumondBonus2::onTick() {
    if (dragged_ != 0) {
        const int hero = freeHeroUnder(weapon(dragged_));
        // Acts only when the hero under the weapon changes; otherwise each tick would start the
        // glow tween anew.
        if (hero != glowingHero_) {
            for (const auto& [number, value] : heroValue_)
                if (number != hero)
                    clearGlow(art(concat("hero", number)));
            if (hero != 0)
                glow(art(concat("hero", hero)), TIME_HOVER_GLOW);
            glowingHero_ = hero;
        }
    }
    // The labels are separate children of the scene, so they are moved after their weapons on each
    // tick, which also covers dragging and the return to the start.
    for (const auto& [number, offset] : labelOffset_) {
        const Clip& item = weapon(number);
        art(concat("icoef", number)).setPosition(item.x() - offset.x, item.y() - offset.y);
    }
}

// Tests the "hover" areas rather than the heroes' own art. Taken heroes are passed over, and where
// areas overlap the first in child order wins. The result 0 means none, so no hero may have that
// number.
int GraumondBonus2::freeHeroUnder(const DisplayObject& item) const {
    for (const Ref<DisplayObject>& child : scene().children()) {
        if (child->name().find("hover") == std::string::npos)
            continue;
        const int hero = numberAfter(child->name(), "hover");
        if (heroValue_.contains(hero) && heroValue_.at(hero) == -1 && child->overlaps(item))
            return hero;
    }
    return 0;
}

void GraumondBonus2::grab(int number) {
    Clip& item = weapon(number);
    item.startDrag(DRAG_BOUNDS);
    dragged_ = number;
    drag_.cancel();
    // Ties the end of the drag to drag_, so cancelling it stops the drag. The weak reference makes
    // this do nothing when the clip is already gone.
    drag_ = undoWith(this, [item = Weak<Clip>(item)] {
        if (item)
            item->stopDrag();
    });
    // The other weapons ignore the pointer during a drag, so they neither glow nor get grabbed as
    // the dragged one passes over them.
    for (const auto& [other, value] : weaponValue_)
        if (other != number)
            weapon(other).setPointerEnabled(false);
    art(concat("icoef", number)).setFilters({LABEL_GREY});
}

void GraumondBonus2::drop() {
    // The stage reports releases that belong to no drag as well.
    if (dragged_ == 0)
        return;
    // Cleared before the weapon is settled, so the tick no longer looks for a hero to light.
    const int number = std::exchange(dragged_, 0);
    drag_.cancel();
    glowingHero_ = 0;
    Clip& item = weapon(number);
    item.stopDrag();
    if (const int hero = freeHeroUnder(item); hero != 0)
        place(number, hero);
    else
        putBack(number);
}

void GraumondBonus2::place(int number, int hero) {
    Clip& item = weapon(number);
    // Copied before the weapon's value is replaced by -1 below. From here on the hero no longer
    // counts as free.
    heroValue_[hero] = weaponValue_[number];
    heroOfWeapon_[number] = hero;
    weaponOnHero_[hero] = number;
    placements_.emplace_back(hero, number);
    const double coef = std::exchange(weaponValue_[number], -1);
    art(concat("icoef", number)).setVisible(false);

    Clip& shield = art(concat("shield", hero));
    // Puts the weapon directly above the shield, but not past the top. With 10 children a shield
    // at 4 gives 5, and one at 9 gives 9.
    scene().setChildIndex(item, std::min(scene().indexOf(shield) + 1, scene().numChildren() - 1));
    item.setScaleX(1);
    item.setScaleY(1);
    item.setPosition(shield.x(), shield.y());
    tween(this, shield, TIME_GLOW).brightness(-1).ease(Ease::ExpoOut);
    item.setInputEnabled(false);
    item.setHandCursor(false);
    unglow(item, TIME_GLOW);
    unglow(art(concat("hero", hero)), TIME_GLOW);
    art("caption").setVisible(false);
    Clip& caption = art(concat("coef", hero));
    bitmapText(caption, "caption").setText(concat(coef));
    caption.setVisible(true);
    // Must follow the bookkeeping above, as it looks for weapons not yet at -1 and sends
    // weaponOnHero_.
    checkEnd();
    letFreeWeaponsTakeThePointer();
    host().SoundPlayInGroup(CSoundsList::GROUP_HUD, "weaponEquip");
}

// The weapon's value was not touched, so it still counts as free and can be grabbed again.
void GraumondBonus2::putBack(int number) {
    Clip& item = weapon(number);
    item.setPosition(startOf_[number].x, startOf_[number].y);
    unglow(item, TIME_GLOW);
    letFreeWeaponsTakeThePointer();
    art(concat("icoef", number)).setFilters({});
}

void GraumondBonus2::letFreeWeaponsTakeThePointer() {
    for (const auto& [number, value] : weaponValue_)
        if (value != -1)
            weapon(number).setPointerEnabled(true);
}

// Called after each placement; the arrangement is sent only when no weapon is left unplaced.
void GraumondBonus2::checkEnd() {
    if (std::ranges::any_of(weaponValue_, [](const auto& weaponAndValue) { return weaponAndValue.second != -1; }))
        return;
    host().GetBonusData(choiceOf(weaponOnHero_), step, this, [this](const Value& answer) { onChoice(answer); });
    stopMusic();
    playMusic("bgSoundSelect", true);
}

void GraumondBonus2::onChoice(const Value& answer) {
    // A reply without a balance leaves it as not a number, and one without a win counts as 0.
    balance = answer.numberAt("balance", NOT_A_NUMBER);
    win = answer.numberAt("win", 0);
    winner_ = answer["data"]["weapon"].integer();
    // A weapon that stands on no hero has nothing to light, so the end popup opens without the
    // run.
    if (!heroOfWeapon_.contains(winner_)) {
        openEnd();
        return;
    }
    // The light starts at hero 1 and wraps after HEROES_NUM, so it ends on the winner only if the
    // constant is a whole number of rounds. With 3 heroes, 9 calls before the winner and the
    // winner on hero 2, the eleventh call lights hero 2.
    const int calls = HIGHLIGHT_CALLS_BEFORE_WINNER + heroOfWeapon_.at(winner_);
    counter_ = calls;
    cursor_ = 1;
    for (int call = 1; call <= calls; ++call)
        host().RunInTime(this, highlightTime(call, calls), [this] { highlightStep(); });
}

void GraumondBonus2::highlightStep() {
    // The last call brings the counter to 0 and stays silent; showWinner plays its sound later,
    // when the lasting glow starts.
    if (--counter_ > 0)
        host().SoundPlayInGroup(CSoundsList::GROUP_HUD, "bonusSelect");
    if (cursor_ > HEROES_NUM)
        cursor_ = 1;
    for (const char* part : {"hero", "coef"}) {
        DisplayObject& object = art(concat(part, cursor_));
        tween(this, object, TIME_FLASH)
            .filter(GLOW)
            .brightness(GLOW_BRIGHTNESS)
            .ease(Ease::ExpoOut)
            .then([this, &object] { unglow(object, TIME_FLASH); });
    }
    ++cursor_;
    if (counter_ == 0)
        showWinner();
}

void GraumondBonus2::showWinner() {
    const int hero = heroOfWeapon_.at(winner_);
    for (const char* part : {"hero", "coef"}) {
        DisplayObject& object = art(concat(part, hero));
        // The last step has just started a flash on this same hero, which would end by putting the
        // glow out.
        killTweensOf(object);
        glow(object, TIME_GLOW, TIME_GLOW);
    }
    // The delay equals that of the glow above, so sound and light begin together.
    host().RunInTime(this, TIME_GLOW, [this] { host().SoundPlayInGroup(CSoundsList::GROUP_HUD, "bonusSelect"); });
    host().RunInTime(this, DELAY_END_POPUP, [this] { openEnd(); });
}

// Opened either straight from the reply or after the winner has been shown. The text starts at 0,
// and the count to the win begins half a second later, during the fade-in.
void GraumondBonus2::openEnd() {
    Clip& popup = art("popupend");
    popup.setVisible(true);
    nextClick_ = popup.child("BtnNext").onClick(this, [this] { collect(); });
    BitmapTextField& text = bitmapText(popup, "TxtWinBonusGame");
    text.setText(host().currency() + "0");
    auto& countUp = addPart<NumberAnimation>(text, TIME_WIN_TICKING, host().currency());
    host().RunInTime(this, DELAY_WIN_TICKING, [this, &countUp] { countUp.setValue(0, win); });
    popup.setAlpha(0);
    tween(this, popup, TIME_FADE).alpha(1).ease(Ease::ExpoOut);
    stopMusic();
    playMusic("endSound");
}

void GraumondBonus2::collect() {
    // Cancelled first, so a second click cannot submit the win again.
    nextClick_.cancel();
    host().SubmitWinScoreEndExit(balance, win, 0s);
    host().SoundPlayInGroup(CSoundsList::GROUP_HUD, "clickSound");
}

void GraumondBonus2::glow(DisplayObject& object, Seconds time, Seconds delay) {
    tween(this, object, time).filter(GLOW).brightness(GLOW_BRIGHTNESS).ease(Ease::ExpoOut).delay(delay);
}

void GraumondBonus2::unglow(DisplayObject& object, Seconds time) {
    tween(this, object, time).filter(NO_GLOW).brightness(0).ease(Ease::ExpoOut);
}

// Removes the glow at once, unlike unglow, which fades it. The tweens must go first, or a running
// one would write its next values over the reset.
void GraumondBonus2::clearGlow(DisplayObject& object) {
    killTweensOf(object);
    object.setFilters({});
    object.setBrightness(0);
}

} // namespace solvenna::engine
