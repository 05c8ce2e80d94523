// The glows under the pointer of a desktop: the gallery's targets and Graumond's weapons light up while the pointer is
// over them there, and on a phone, which has no pointer to hover, they never do.
#include "engine/core/CCasinoShared.h"
#include "engine/games/bonus/OptionsTest.h"
#include "platform/core/Strings.h"
#include "platform/display/Filter.h"
#include "platform/display/Stage.h"
#include "probe/StageQuery.h"

namespace solvenna::test {
namespace {

using namespace engine;

constexpr int GALLERY = 73;
constexpr int HEROES = 76;
constexpr const char* DESKTOP_CONFIG = "test/options-desktop/config";

struct Device {
    int type;
    bool glowsUnderThePointer;
};

void PrintTo(const Device& device, std::ostream* out) {
    *out << (device.type == DeviceType::WEB ? "desktop" : "phone");
}

class HoverGlowTest : public OptionsTest, public testing::WithParamInterface<Device> {
protected:
    HoverGlowTest() {
        addSounds({"bonusbg2", "intro2", "outro2", "win2", "lose2", "shot2"});
        addSounds({"introSound", "bgSound", "bgSoundSelect", "endSound", "weaponEquip", "clickSound", "bonusSelect"});
    }

    /// The phone's options slot, or the desktop's, which has the same two games.
    const char* config() const { return GetParam().type == DeviceType::WEB ? DESKTOP_CONFIG : CONFIG; }

    void enter(int bonusId, const std::vector<Value>& answers) {
        start(config());
        scriptSpin({.bonusId = bonusId});
        for (const Value& reply : answers)
            answer(reply);
        enterBonus();
        runFor(0.3s);
    }

    /// Where a player would put the pointer on it.
    void pointAt(std::string_view name) {
        const std::optional<Point> at = sim::findTappable(*scene().stage(), name);
        ASSERT_TRUE(at) << name;
        sim().loop().runEvent([&] { scene().stage()->movePointer(*at); });
    }
    void pointAway() {
        sim().loop().runEvent([&] { scene().stage()->movePointer({1, 1}); });
    }

    /// The strength of the strongest glow that it wears.
    static double glowOf(const DisplayObject& thing) {
        double strongest = 0;
        for (const Filter& filter : thing.filters())
            if (const auto* glow = std::get_if<GlowFilter>(&filter))
                strongest = std::max(strongest, glow->strength);
        return strongest;
    }
};

INSTANTIATE_TEST_SUITE_P(, HoverGlowTest,
                         testing::Values(Device{DeviceType::WEB, true}, Device{DeviceType::MOBILE, false}));

TEST_P(HoverGlowTest, AGalleryTargetGlowsRedWhileThePointerIsOverIt) {
    const Value level =
        Value::object({{"next", 1}, {"result", Value::object({{"id1", Value::object({{"value", 5}})}})}});
    enter(GALLERY, {Value::object({{"data", Value::object({{"level", level}})}})});
    press("mcIntro.btnStart");
    runFor(1.5s);
    Clip& target = scene().child<Clip>("targetMoving1");
    pointAt("targetMoving1");
    runFor(0.1s);
    EXPECT_EQ(glowOf(target) == 5, GetParam().glowsUnderThePointer);
    if (GetParam().glowsUnderThePointer && !target.filters().empty()) {
        const auto& glow = std::get<GlowFilter>(target.filters().front());
        EXPECT_EQ(glow.color, Color::rgb(0xB22222, 0.7));
        EXPECT_EQ(glow.blurX, 6);
        EXPECT_EQ(target.filters().size(), 1U) << "the glow is its only filter";
    }
    pointAway();
    runFor(0.1s);
    EXPECT_EQ(glowOf(target), 0);
}

TEST_P(HoverGlowTest, AWeaponGlowsWhileThePointerIsOverItAndLosesItOnEveryDevice) {
    enter(HEROES, {R"({"data": {"coefs": [2, 4, 6, 8, 10]}})"_value, R"({"win": 80, "data": {"weapon": 5}})"_value});
    press("btnStart");
    runFor(1.2s);
    Clip& weapon = scene().child<Clip>("item2");
    pointAt("item2");
    runFor(1.2s);
    EXPECT_EQ(glowOf(weapon) > 1, GetParam().glowsUnderThePointer);
    pointAway();
    runFor(1.2s);
    EXPECT_LT(glowOf(weapon), 0.1);
}

} // namespace
} // namespace solvenna::test
