/*
 * Checks tables that create objects by class name. Families are constants that each add some
 * classes, and a table collects them when it is constructed. A small table of shapes shows the
 * rules, then the slots' real tables are asked for names from their families.
 */
#include "engine/basecore/ClassTable.h"
#include "engine/slot/bonus/BonusClasses.h"
#include "engine/slot/features/FeatureClasses.h"
#include "support/RuntimeTest.h"

namespace solvenna::engine {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;
using ClassTableTest = test::RuntimeTest;

struct Shape : Object {
    explicit Shape(int size) : size(size) {}
    int size;
};
struct Square final : Shape {
    using Shape::Shape;
};
struct Circle final : Shape {
    using Shape::Shape;
};

// Gives each class a function of its own, whose address is what the table stores.
template <class T>
Ref<Shape> makeShape(int size) {
    return make<T>(size);
}

class Shapes : public ClassTable<Shapes, Shape, int> {
public:
    // Runs the registered families on this new table, so each instance starts with both shapes.
    Shapes() { addFamilies(*this); }
};

// Defined at namespace scope, so both families are registered before a test makes a table.
const Shapes::Family squares([](Shapes& shapes) { shapes.add("Square", &makeShape<Square>); });
const Shapes::Family circles([](Shapes& shapes) { shapes.add("Circle", &makeShape<Circle>); });

TEST_F(ClassTableTest, TakesTheClassesOfEveryFamilyAndNamesTheOneItLacks) {
    Shapes shapes;
    EXPECT_TRUE(shapes.has("Square") && shapes.has("Circle"));
    const Ref<Shape> circle = shapes.create("Circle", 7);
    EXPECT_TRUE(dynamic_cast<Circle*>(circle.get()));
    EXPECT_EQ(circle->size, 7);

    EXPECT_FALSE(shapes.has("Triangle"));
    EXPECT_THAT([&] { shapes.create("Triangle", 1); }, ThrowsMessage<Error>(HasSubstr("Triangle")));
}

TEST_F(ClassTableTest, ANameMayComeAgainOnlyWithItsOwnClass) {
    Shapes shapes;
    // The same name with the same function is accepted. With another function it throws, and the
    // first entry stays in use.
    shapes.add("Square", &makeShape<Square>);
    EXPECT_THAT([&] { shapes.add("Square", &makeShape<Circle>); }, ThrowsMessage<Error>(HasSubstr("Square")));
    EXPECT_TRUE(dynamic_cast<Square*>(shapes.create("Square", 1).get()));
}

// Nothing calls the file of a family of games, which must be linked all the same.
TEST_F(ClassTableTest, TheSlotsTablesHaveTheirOwnClassesAndEveryFamilys) {
    for (const char* name :
         {"DrosselBonus", "QuillanderBonus", "DundelarkBonus2", "OrvendelBonus", "MorviqueBonus", "GambleOn2Cards"})
        EXPECT_TRUE(BONUS_CLASSES().has(name)) << name;
    for (const char* name : {"BonusGameHolder", "CExtraFreeRotation", "YembrookStickyWildsFeature", "SindraloFeature",
                             "SculvaneRespinFeature", "BonusNudgeFeature", "BramquistRevealFeature", "ClockFeature",
                             "ChangeBetPopupYesNo"})
        EXPECT_TRUE(FeatureClasses::instance().has(name)) << name;

    const auto scene = make<Clip>();
    // An unknown name throws an error that contains it, so a misspelt class can be found from the
    // message.
    EXPECT_THAT([&] { BONUS_CLASSES().create("NoSuchBonus", *scene); }, ThrowsMessage<Error>(HasSubstr("NoSuchBonus")));
}

} // namespace
} // namespace solvenna::engine
