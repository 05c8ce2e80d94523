/*
 * Pins the exact results of the engine's small helpers: money texts, random draws, masks, curves,
 * vectors, matrices, addresses and XML reading. The helpers are mostly independent, so each test
 * stands alone and feeds one of them literal values. Many cases sit on a boundary where the result
 * changes form, such as a unit of money, a zero vector or an attribute left out. The tests on
 * UtilitiesTest use the runtime fixture, some of them for its log, and the others need no fixture.
 */
#include "engine/basecore/CFunctions.h"
#include "engine/basecore/utils/CExcludeMaskGen.h"
#include "engine/basecore/utils/CMatrix.h"
#include "engine/basecore/utils/CMisc.h"
#include "engine/basecore/utils/CSmartRandom.h"
#include "engine/basecore/utils/CVector.h"
#include "engine/basecore/xml/CXmlObjectReader.h"
#include "engine/slot/bonus/NumberAnimation.h"
#include "platform/text/MoneyFormatter.h"
#include "support/RuntimeTest.h"

namespace solvenna::engine {
namespace {

using ::testing::ElementsAre;
using UtilitiesTest = test::RuntimeTest;

TEST(MoneyFormatterTest, WritesEachFormToTheDigit) {
    struct Case {
        double value;
        const char* full;
        const char* brief;
        const char* briefest;
    };
    // The form is chosen from the value before rounding. So 999.7 becomes 1000 without a
    // separator, 99999 is 99.999 thousand and keeps two decimals as 100.00K, and 999999 stays in
    // thousands as 1000.0K. The short form has two decimals below 100 units and one from there on;
    // the shortest drops decimals from 100,000 upwards. Negative amounts get neither separators
    // nor a unit.
    for (const Case& amount : {Case{0, "0", "0", "0"},
                               {0.005, "0", "0", "0"},
                               {0.01, "0.01", "0.01", "0.01"},
                               {0.125, "0.13", "0.13", "0.13"},
                               {99.99, "99.99", "99.99", "99.99"},
                               {100.5, "101", "101", "101"},
                               {999.7, "1000", "1000", "1000"},
                               {-1234.4, "-1234", "-1234", "-1234"},
                               {1000, "1,000", "1.00K", "1.00K"},
                               {12345, "12,345", "12.35K", "12.35K"},
                               {99999, "99,999", "100.00K", "100.00K"},
                               {100000, "100,000", "100.0K", "100K"},
                               {123456, "123,456", "123.5K", "123K"},
                               {999999, "999,999", "1000.0K", "1000K"},
                               {2345678, "2,345,678", "2.35M", "2M"},
                               {1e9, "1,000,000,000", "1.00B", "1B"},
                               {1.5e12, "1,500,000,000,000", "1.50T", "2T"},
                               {2e15, "2,000,000,000,000,000", "2000.0T", "2000T"}}) {
        EXPECT_EQ(MoneyFormatter::getFull(amount.value), amount.full);
        EXPECT_EQ(MoneyFormatter::getShort(amount.value), amount.brief);
        EXPECT_EQ(MoneyFormatter::getSuperShort(amount.value), amount.briefest);
    }
    EXPECT_EQ(MoneyFormatter::getFull(5, true), "5");
    EXPECT_EQ(MoneyFormatter::getShort(1500, true), "1.50K");
}

TEST_F(UtilitiesTest, NoAmountTextSaysNaNOrInfinity) {
    using Formatter = std::string (*)(double);
    // The wrapped functions differ in their parameters. Lambdas without captures convert to one
    // plain function pointer type, so a single loop can run them all.
    const std::pair<Formatter, const char*> formatters[] = {
        {[](double amount) { return MoneyFormatter::getFull(amount); }, "0"},
        {[](double amount) { return MoneyFormatter::getShort(amount); }, "0"},
        {[](double amount) { return MoneyFormatter::getSuperShort(amount, true); }, "0"},
        {[](double amount) { return NumberAnimation::TruncToString2(amount); }, "0"},
        {[](double amount) { return NumberAnimation::TrunkTo2_0(amount); }, "0.00"},
    };
    for (const double amount : {NOT_A_NUMBER, -NOT_A_NUMBER, HUGE_VAL, -HUGE_VAL}) {
        for (const auto& [format, zero] : formatters) {
            const std::size_t logged = logLines().size();
            EXPECT_EQ(format(amount), zero) << amount;
            // Each amount that is not finite must add exactly one log line; the finite one below
            // must add none.
            EXPECT_EQ(logLines().size(), logged + 1) << amount;
        }
    }
    const std::size_t logged = logLines().size();
    EXPECT_EQ(NumberAnimation::TruncToString2(1234.5), "1,234.50");
    EXPECT_EQ(logLines().size(), logged);
}

TEST(MoneyFormatterTest, TrimsOnlyZeroDecimals) {
    // Zeros go only after a decimal point and in front of any unit: 100.0K becomes 100K, but 100
    // keeps its zeros and 1.05 its inner one.
    for (const auto& [text, trimmed] : {std::pair{"1.50", "1.5"},
                                        {"20.00", "20"},
                                        {"1.05", "1.05"},
                                        {"100", "100"},
                                        {"1.50K", "1.5K"},
                                        {"123.4K", "123.4K"},
                                        {"100.0K", "100K"}})
        EXPECT_EQ(MoneyFormatter::trimZeros(text), trimmed);
}

TEST_F(UtilitiesTest, ASmartRandomCoversItsRangeAndNeverRepeats) {
    CSmartRandom random(5);
    std::set<int> seen;
    for (int round = 0; round < 200; ++round) {
        random.Push(round % 5);
        // A number outside the range must not lift the exclusion just pushed.
        random.Push(-1);
        const int first = random.GetRandom();
        EXPECT_NE(first, round % 5);
        // A drawn number is itself excluded from the next draw, without being pushed.
        EXPECT_NE(random.GetRandom(), first);
        seen.insert(first);
    }
    EXPECT_THAT(seen, ElementsAre(0, 1, 2, 3, 4));
    // With a single number in the range a repeat is unavoidable, so the draw must return 0 again.
    CSmartRandom single(1);
    EXPECT_EQ(single.GetRandom() + single.GetRandom(), 0);
}

TEST_F(UtilitiesTest, AMaskCoversAllButItsHoles) {
    const auto mask = CExcludeMaskGen::GenExcludeMask({0, 0, 800, 600}, {{100, 100, 50, 50}, {125, 125, 100, 50}});
    // The point 140, 140 lies in both holes and must stay open; an even-odd fill would cover it
    // again.
    for (const Point open : {Point{110, 110}, {140, 140}, {200, 170}})
        EXPECT_FALSE(mask->covers(open));
    // The points 200, 110 and 110, 170 lie inside the box around both holes but in neither hole,
    // so the holes must not be merged into one rectangle.
    for (const Point covered : {Point{5, 5}, {200, 110}, {110, 170}, {790, 590}})
        EXPECT_TRUE(mask->covers(covered));
}

TEST(CFunctionsTest, OnlyTheExponentialCurvesOvershoot) {
    EXPECT_NEAR(CFunctions::FExp01(0.4), 1.0492, 1e-4);
    EXPECT_NEAR(CFunctions::FExp01_Once(1), 1.0498, 1e-4);
    // 0.875 equals 1 - 2 * 0.25 * 0.25, a curve that slows down towards its end. Arguments past 1
    // hold the end value, 1 here and 0 for the curve that returns.
    EXPECT_EQ(CFunctions::FSqr01(0.75), 0.875);
    EXPECT_EQ(CFunctions::FSqr01(2), 1);
    EXPECT_EQ(CFunctions::FSqr010(0.25), 0.75);
    EXPECT_EQ(CFunctions::FSqr010(2), 0);
}

TEST(CVectorTest, TurnsAboutACentreAndNeverDividesByZero) {
    // The offset from the centre is 2, 0; a quarter turn makes it 0, 2, and adding the centre back
    // gives 1, 3.
    EXPECT_TRUE(CVector::Rotate({3, 1}, {1, 1}, toRadians(90)).Equal({1, 3}, 1e-9));
    // The x parts are both zero, so the ratio has to come from y: 6 / 2 = 3. Against a zero vector
    // it is 0.
    EXPECT_EQ(CVector::GetK({0, 6}, {0, 2}), 3);
    EXPECT_EQ(CVector::GetK({1, 1}, {}), 0);
    // The pair is taken by value because Normalize changes the vector in place and list elements
    // are const.
    for (auto [vector, unit] : {std::pair{CVector{3, -4}, "[0.6, -0.8]"}, {CVector{}, "[0, 0]"}}) {
        vector.Normalize();
        EXPECT_EQ(vector.toString(), unit);
    }
}

TEST(CMatrixTest, IsAddressedByRowAndThenColumn) {
    CMatrix<int> grid(2, 3);
    grid.cell(1, 2) = 7;
    // The value to look for is itself the first cell to be overwritten. The other zeros must still
    // be matched after it has become 5.
    grid.Replace(grid.cell(0, 0), 5);
    EXPECT_THAT(grid.Data, ElementsAre(ElementsAre(5, 5, 5), ElementsAre(5, 5, 7)));
    // Row 2 is out of range in a grid of two rows; with the arguments swapped the cell would
    // exist.
    EXPECT_THROW(grid.cell(2, 1), Error);
}

TEST(CMiscTest, BuildsAddressesAndRequestTexts) {
    EXPECT_EQ(CMisc::CorrectURL("http://game.test", "/spin"), "http://game.test/spin");
    // The slash that ends the base and the one that starts the path become one. A path without a
    // leading slash is returned without the base.
    EXPECT_EQ(CMisc::CorrectURL("http://game.test/slot_games/", "/game/186/spin"),
              "http://game.test/slot_games/game/186/spin");
    EXPECT_EQ(CMisc::CorrectURL("http://game.test", "spin"), "spin");
    EXPECT_EQ(CMisc::formatRequestParams({{"bet", 150}, {"note", "a b"}}), "?bet=150&note=a b");
}

// The initial values differ from the defaults in MEMBERS, which shows whether the reader applied a
// default or left a member alone.
struct Record {
    int count = -1;
    std::uint32_t color = 1;
    bool flag = false;
    std::string handler = "unset";
    std::optional<std::vector<int>> reels;
    std::vector<std::string> names;
    std::vector<std::vector<int>> groups;
};

// Each entry ties a member to its attribute and, where given, to the default text, which is
// converted like an attribute. Without a default, as for handler, a missing attribute leaves the
// member as it was.
const XmlMembers<Record> MEMBERS{{&Record::count, "count", "5"},  {&Record::color, "color", "0xFF"},
                                 {&Record::flag, "flag", "true"}, {&Record::handler, "handler"},
                                 {&Record::reels, "reels", ""},   {&Record::names, "names", ""},
                                 {&Record::groups, "groups", ""}};

TEST(CXmlObjectReaderTest, ConvertsByTheMembersTypeAndFallsBackOnDefaults) {
    const Xml list = Xml::parse(R"(<list><a count=""/>text<b/>
        <a count="7.9" color="-1" flag="1" handler="" reels="1,,2" names="x, y" groups="[1,2];[3];"/></list>)");
    // Reading starts at the first child and goes on through its siblings, passing over the text
    // and the b element.
    const auto records = CXmlObjectReader::ParseNodeItems(list.firstChild(), "a", MEMBERS);
    ASSERT_EQ(records.size(), 2U);

    const Record& bare = records[0];
    EXPECT_EQ(std::tie(bare.count, bare.color, bare.flag, bare.handler), std::tuple(5, 255U, true, "unset"));
    EXPECT_FALSE(bare.reels);
    EXPECT_TRUE(bare.names.empty() && bare.groups.empty());

    const Record& full = records[1];
    // Fractions are cut off, so 7.9 gives 7; -1 wraps to the highest unsigned value; and "1" does
    // not count as true.
    EXPECT_EQ(std::tie(full.count, full.color, full.flag, full.handler), std::tuple(7, 0xFFFFFFFFU, false, ""));
    EXPECT_EQ(full.reels, (std::vector{1, 0, 2}));
    EXPECT_THAT(full.names, ElementsAre("x", " y"));
    // The semicolon at the end opens one more group, which reads as a single 0, just as the gap in
    // reels does.
    EXPECT_EQ(full.groups, (std::vector<std::vector<int>>{{1, 2}, {3}, {0}}));
}

TEST(CXmlObjectReaderTest, SearchesDepthFirstAndReadsSerializedValues) {
    const Xml document = Xml::parseDocument("<a><x>inner</x></a><x>later</x><int>42</int>");
    // The x inside the first element comes before its later sibling at the top level.
    EXPECT_EQ(CXmlObjectReader::FindNodeVal(document.firstChild(), "x"), "inner");
    EXPECT_EQ(CXmlObjectReader::ParseSerializedVal(document, "int"), 42);
    EXPECT_TRUE(CXmlObjectReader::ParseSerializedVal(document, "x").isAbsent());
}

} // namespace
} // namespace solvenna::engine
