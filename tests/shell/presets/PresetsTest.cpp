/*
 * Exercises StateMachine, which records an object's component members as named presets and applies
 * only what differs between them. The tests record states, change the object, apply a state by
 * name and compare, also after a trip through JSON. A comma as decimal point is set globally in
 * the fixture, so number texts that depended on the locale would show up. Smaller tests cover
 * comparing single values, groups of machines and the enum helpers.
 */
#include <gmock/gmock.h>

#include <locale>

#include "platform/records/Codecs.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "shell/presets/EnumUtils.hpp"
#include "shell/presets/StateMachine.hpp"
#include "tests/support/platform/TestCanvas.hpp"

namespace hv::shell {
namespace {

using testing::ElementsAre;

// The values leave a gap, so a stored number cannot be mistaken for a position in the list, which
// would be 0 or 1.
enum class Mood { Calm = 1, Loud = 3 };
HV_ENUM(Mood, Calm, Loud)

struct Spot {
    float x = 0;
    float y = 0;
    bool operator==(const Spot&) const = default;
};
HV_RECORD(Spot, (), (x, y))

/// A component with a member of every kind that presets tell apart.
struct Gadget : Component {
    static void Describe(Fields<Gadget>& f) {
        f("speed", &Gadget::speed);
        f("flag", &Gadget::flag);
        f("label", &Gadget::label);
        f("tint", &Gadget::tint);
        f("corner", &Gadget::corner);
        f("spot", &Gadget::spot);
        f("mood", &Gadget::mood);
        f("partner", &Gadget::partner);
        // Goes through a getter and a setter, unlike the members above, and is therefore recorded
        // as a property and not as a field.
        f("size", &Gadget::Size, &Gadget::SetSize);
    }

    float Size() const { return _size; }
    void SetSize(float size) { _size = size; }

    float speed = 0.5f;
    bool flag = true;
    std::string label;
    Color tint = Color::White();
    Vec4 corner{1, 2, 3, 4};
    Spot spot;
    Mood mood = Mood::Calm;
    Handle<Image> partner;
    float _size = 2;
};
HV_COMPONENT(Gadget);

/// Numbers are written with a comma.
struct CommaNumbers : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

struct PresetsTest : testing::Test {
    // The locale takes ownership of the facet, so the bare new needs no delete. The destructor
    // puts the classic locale back, since the setting is global and would reach other tests.
    PresetsTest() { std::locale::global(std::locale(std::locale::classic(), new CommaNumbers)); }
    ~PresetsTest() override { std::locale::global(std::locale::classic()); }

    const StateMember& MemberOf(const StateInfo& state, std::string_view component, std::string_view member) {
        const StateComponentInfo* info = state.Find(component);
        // A non-fatal check, because the fatal kind works only in functions that return void. On a
        // miss the static empty member is returned, so the reference stays valid.
        EXPECT_TRUE(info) << component;
        const StateMember* found = info ? info->Find(member) : nullptr;
        EXPECT_TRUE(found) << member;
        static const StateMember none;
        return found ? *found : none;
    }

    // Declared first, as the references below are taken from it while the fixture is being built.
    test::TestCanvas canvas{R"({"name": "Badge", "Rect": {}, "Image": {"amount": 0.25}, "StateMachine": {}},
                               {"name": "Other", "Rect": {}, "Image": {}})"};
    StateMachine& machine = canvas.Get<StateMachine>("Badge");
    Image& image = canvas.Get<Image>("Badge");
    SceneObject& badge = canvas.Node("Badge");
};

TEST_F(PresetsTest, RestoreOnlyWhatDiffersAlsoFromTheirStoredForm) {
    machine.AddNewState("low");
    image.fillAmount = 0.75f;
    badge.SetActive(false);
    machine.AddNewState("high");
    // The difference holds one component, Image, with one member, the amount. The active flag
    // differs too but is not counted among these members.
    ASSERT_EQ(machine.Diff.size(), 1u);
    EXPECT_THAT(machine.Diff[0].Members, testing::SizeIs(1));
    // Written with a point although the global locale uses a comma.
    EXPECT_EQ(MemberOf(machine.States[1], "Image", "amount").Value.value().SerializedValue, "0.75");

    const std::string stored = ToValue(machine.States).ToJson();
    machine.Clear();
    machine.States = FromValue<std::vector<StateInfo>>(Value::ParseJson(stored));

    image.SetAlpha(0.5f);
    machine.ApplyState("low");
    EXPECT_EQ(image.fillAmount, 0.25f);
    EXPECT_TRUE(badge.ActiveSelf());
    EXPECT_EQ(image.Alpha(), 0.5f) << "no preset differs in colour";
    EXPECT_EQ(machine.CurrentStateName(), "low");

    machine.ApplyState("unknown");
    EXPECT_EQ(image.fillAmount, 0.25f);
    machine.ApplyState("high");
    EXPECT_EQ(image.fillAmount, 0.75f);
    EXPECT_FALSE(badge.ActiveSelf());
}

TEST_F(PresetsTest, EachKindOfMemberIsKeptByItsParserAndComesBack) {
    Gadget& gadget = badge.AddComponent<Gadget>();
    gadget.partner = canvas.Get<Image>("Other");
    gadget.label = "bonjour";
    machine.AddNewState("before");
    // A copy, so it stays as it is when the second AddNewState adds to FullInfos.
    const StateInfo snapshot = machine.FullInfos[0];
    const auto text = [&](std::string_view member) {
        return MemberOf(snapshot, "Gadget", member).Value.value_or(StateValue()).SerializedValue;
    };
    EXPECT_EQ(text("speed"), "0.5") << "whatever the language's decimal point";
    EXPECT_EQ(text("flag"), "True");
    EXPECT_EQ(text("tint"), R"({"r":1.0,"g":1.0,"b":1.0,"a":1.0})");
    EXPECT_EQ(text("corner"), R"({"x":1.0,"y":2.0,"z":3.0,"w":4.0})");
    EXPECT_EQ(text("spot"), R"({"x":0.0,"y":0.0})");
    // An enum is stored as its number, not as its name.
    EXPECT_EQ(text("mood"), "1");
    // The reference is kept as the scene object that carries the Image, not as the component
    // itself.
    EXPECT_EQ(MemberOf(snapshot, "Gadget", "partner").Value.value().VantorValue.Get(), &canvas.Node("Other"));
    EXPECT_EQ(MemberOf(snapshot, "Gadget", "size").MemberType, StateMember::PropertyKind);
    EXPECT_EQ(MemberOf(snapshot, "Gadget", "speed").MemberType, StateMember::FieldKind);

    gadget.speed = 7.25f;
    gadget.flag = false;
    gadget.label = "";
    gadget.tint = Color::Black();
    gadget.corner = {};
    gadget.spot = {1.5f, -2};
    gadget.mood = Mood::Loud;
    gadget.partner = nullptr;
    gadget.SetSize(9);
    machine.AddNewState("after");
    // An empty text or a zero is a value like any other, but an empty reference leaves no entry.
    EXPECT_FALSE(machine.FullInfos[1].Find("Gadget")->Find("partner")) << "an empty reference is not kept";

    machine.ApplyState("before");
    EXPECT_EQ(gadget.speed, 0.5f);
    EXPECT_TRUE(gadget.flag);
    EXPECT_EQ(gadget.label, "bonjour");
    EXPECT_EQ(gadget.tint, Color::White());
    EXPECT_EQ(gadget.corner, Vec4(1, 2, 3, 4));
    EXPECT_EQ(gadget.spot, Spot{});
    EXPECT_EQ(gadget.mood, Mood::Calm);
    EXPECT_EQ(gadget.Size(), 2);
    // Since "after" has no partner entry, the two states do not differ in it, and "before" does
    // not bring its own back.
    EXPECT_EQ(gadget.partner.Get(), nullptr) << "the other state has no reference to differ from";

    machine.ApplyState("after");
    EXPECT_EQ(gadget.speed, 7.25f);
    EXPECT_EQ(gadget.spot, (Spot{1.5f, -2}));
    EXPECT_EQ(gadget.mood, Mood::Loud);
    // The empty text is restored over "bonjour", so being empty does not make a text count as
    // missing.
    EXPECT_EQ(gadget.label, "");
}

TEST_F(PresetsTest, DefaultsHoldACopyForEveryOtherStateThatAgrees) {
    for (const char* name : {"a", "b", "c"}) machine.AddNewState(name);
    image.fillAmount = 0.5f;
    machine.AddNewState("d");
    const StateComponentInfo* kept = nullptr;
    for (const StateComponentInfo& info : machine.Default) {
        if (info.Component == "Image") kept = &info;
    }
    ASSERT_TRUE(kept);
    // All four states agree on alpha, which gives one copy for each of the other three. The amount
    // is 0.5 in "d" and 0.25 elsewhere, so it belongs to the differences and has no default.
    EXPECT_EQ(std::ranges::count(kept->Members, "alpha", &StateMember::Name), 3);
    EXPECT_EQ(std::ranges::count(kept->Members, "amount", &StateMember::Name), 0);
}

TEST_F(PresetsTest, RemovingSwappingAndRenamingKeepTheCurrentStateInStep) {
    for (const char* name : {"a", "b", "c"}) {
        // Gives "b" 0.5 and its neighbours 0.25, so the image shows which state was applied.
        image.fillAmount = name[0] == 'b' ? 0.5f : 0.25f;
        machine.AddNewState(name);
    }
    machine.ApplyState("b");
    machine.Swap("a", "b");
    // The order is now b, a, c. The current state follows its name and not its index.
    EXPECT_EQ(machine.CurrentStateName(), "b");
    machine.ChangeName("a", "c");
    // The rename is refused, so "a" is still found at index 1, where the swap put it.
    EXPECT_EQ(machine.GetIndex("a"), 1) << "another state has that name";
    EXPECT_TRUE(machine.CanSwapDown("nameless"));

    // A value that neither state holds, so the 0.25 below can only come from applying "a", which
    // moves up to index 0 when "b" goes.
    image.fillAmount = 1;
    machine.RemoveState("b");
    EXPECT_EQ(machine.CurrentStateName(), "a");
    EXPECT_EQ(image.fillAmount, 0.25f) << "the state that took its place was applied";
    machine.ApplyState("c");
    machine.RemoveState("c");
    // The removed state was the last one, so nothing can take its place and the one before it
    // becomes current.
    EXPECT_EQ(machine.CurrentStateName(), "a");
}

TEST_F(PresetsTest, AMachineThatNeverHadASecondStateOnlySwitchesItsObjectOff) {
    machine.AddNewState("only");
    image.fillAmount = 1;
    // With a single state there is nothing to differ from, so the amount stays at 1 and the object
    // is merely deactivated.
    machine.ApplyState("only");
    EXPECT_FALSE(badge.ActiveSelf());
    EXPECT_EQ(image.fillAmount, 1);
}

TEST(StateValue, EmptyTextsLetTheReferencesDecide) {
    test::TestRun run;
    SceneObject& one = SceneObject::Create("one");
    const StateValue empty, pointing{.VantorValue = &one}, text{.SerializedValue = "1"};
    EXPECT_TRUE(empty.Equals(StateValue()));
    // Both texts are empty here, so equality depends on the references: null against an object.
    EXPECT_FALSE(empty.Equals(pointing));
    EXPECT_TRUE(pointing.Equals(pointing.Clone()));
    EXPECT_FALSE(text.Equals(empty));
}

TEST(StateMachines, NameEveryStateOnceAndApplyToEachMachine) {
    test::TestCanvas canvas(
        R"({"name": "A", "Rect": {}, "StateMachine": {}}, {"name": "B", "Rect": {}, "StateMachine": {}},
                               {"name": "Group", "StateMachines": {}})");
    auto& group = canvas.Get<StateMachines>("Group");
    // The empty entry in the middle has to be skipped both when names are gathered and when a
    // state is applied.
    group.States = {&canvas.Get<StateMachine>("A"), nullptr, &canvas.Get<StateMachine>("B")};
    for (const auto& [node, names] : {std::pair("A", std::array{"x", "y"}), std::pair("B", std::array{"y", "z"})}) {
        for (const char* name : names) canvas.Get<StateMachine>(node).AddNewState(name);
    }
    // "y" exists in both machines but is listed once, at the place where it first turns up.
    EXPECT_THAT(group.StateNames(), ElementsAre("x", "y", "z"));
    group.Apply("y");
    EXPECT_EQ(canvas.Get<StateMachine>("A").CurrentStateName(), "y");
    EXPECT_EQ(canvas.Get<StateMachine>("B").CurrentStateName(), "y");
}

TEST(EnumUtils, ReadsNamesAndNumbersAndCountsOnce) {
    EXPECT_EQ(EnumUtils::Parse<Mood>("Loud"), Mood::Loud);
    EXPECT_EQ(EnumUtils::Parse<Mood>("3"), Mood::Loud);
    // Names are matched with their case; "loud" is neither a name nor a number.
    EXPECT_THROW(EnumUtils::Parse<Mood>("loud"), DataError);
    EXPECT_THAT(EnumUtils::GetValues<Mood>(), ElementsAre(Mood::Calm, Mood::Loud));
    EXPECT_EQ(EnumUtils::GetCount<Mood>(), 2);
    EXPECT_EQ(EnumUtils::GetCount<Mood>(), 2);
    // Counting twice leaves one entry for the type in the table of counts.
    EXPECT_EQ(EnumUtils::EnumCount().count(typeid(Mood)), 1u);
    // A type that is no enum counts as having no values instead of failing.
    EXPECT_EQ(EnumUtils::GetCount<Spot>(), 0);
}

}  // namespace
}  // namespace hv::shell
