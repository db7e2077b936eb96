/*
 * Turns JSON templates into scene trees and checks what arrives in the nodes: parameters, included
 * files, overrides, references between nodes and the messages for faulty input. The fixture
 * registers a theme and two templates by name, and the tests load these or include them from JSON
 * of their own. Signpost is the component they fill; its described fields cover a plain text, a
 * colour, handles to nodes and components, and a nested template.
 */
#include "platform/scene/Template.hpp"

#include <gmock/gmock.h>

#include "platform/scene/RectTransform.hpp"
#include "platform/storage/Resources.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv {
namespace {

struct Signpost : Component {
    // Keeps the target's name as it was during Awake, which shows whether references were already
    // bound when the hooks ran.
    void Awake() override { targetAtAwake = target ? target->Name() : ""; }

    static void Describe(Fields<Signpost>& f) {
        f("text", &Signpost::text).Required();
        f("color", &Signpost::color);
        f("target", &Signpost::target);
        f("others", &Signpost::others);
        f("next", &Signpost::next);
    }

    std::string text;
    Color color;
    Handle<SceneObject> target;
    std::vector<Handle<Signpost>> others;
    // A name without a template is a fault as soon as the owner is instantiated, even if nobody
    // uses this field.
    Template next;
    std::string targetAtAwake;
};
HV_COMPONENT(Signpost);

struct TemplateTest : testing::Test {
    // The run is a member, so it has begun before this body puts its resources.
    TemplateTest() {
        Resources::Put(
            ResourceKind::Config, "theme",
            R"({"palette": {"red": "#ff0000", "blue": "#0000ff"}, "sign": {"color": "$palette.blue", "text": "?"}})");
        // The default title is built from tone, so a caller that passes just tone changes both the
        // title's text and its colour. Children given by an including template go into the slot,
        // Content.
        Resources::Put(ResourceKind::Template, "test/Frame", R"({
            "params": {"tone": "red", "title": "To ${tone} town"},
            "slot": "Content",
            "children": [
                {"name": "Title", "Signpost": {"text": "$title", "color": "$palette.${tone}", "target": "../Close"}},
                {"name": "Panel", "Rect": {"size": [400, 200]}, "children": [{"name": "Content", "Rect": {"anchor": "fill", "margin": [10, 20, 30, 40]}}]},
                {"name": "Close"}, {"name": "Back"}]})");
        // It names itself in other letters: the check for loops has to see through the case.
        Resources::Put(ResourceKind::Template, "test/Loop", R"({"children": [{"include": "test/LOOP"}]})");
    }

    test::TestRun run;
};

TEST_F(TemplateTest, IncludesTakeParametersOverridesAndChildren) {
    // The sign taken from the theme brings the blue colour and the text "?", which the node's own
    // text replaces. In that text "$$" stands for a plain dollar sign, so "$$5" becomes "$5" and
    // is not looked up.
    SceneObject& root = Template::FromJson(R"({
        "include": "TEST/frame", "with": {"tone": "blue"},
        "Signpost": {"use": "$sign", "text": "$$5", "others": ["Title", "Content/Row"]},
        "overrides": {"Title": {"Signpost": {"target": "../Row"}}, "Close": {"active": false}, "Back": {"when": false}},
        "children": [{"name": "Row", "Signpost": {"text": "row", "enabled": false}}]})")
                            .Instantiate();

    const auto& sign = root.RequireComponent<Signpost>();
    EXPECT_EQ(sign.text, "$5");
    EXPECT_EQ(sign.color, Color::FromRgb(0x0000FF));
    ASSERT_EQ(sign.others.size(), 2u);
    EXPECT_EQ(sign.others[0]->text, "To blue town");
    EXPECT_EQ(sign.others[0]->color, sign.color);
    // Row ends up in Panel/Content, yet "../Row" seen from Title finds it, and so does
    // "Content/Row" seen from the root: such a path may leave out levels. The target is there at
    // Awake although Row comes from the including file.
    EXPECT_EQ(sign.others[0]->targetAtAwake, "Row");
    EXPECT_EQ(&sign.others[1]->Object(), root.Find("Panel/Content/Row"));
    EXPECT_FALSE(sign.others[1]->IsEnabled());
    EXPECT_FALSE(root.Find("Close")->ActiveSelf());
    EXPECT_EQ(root.Find("Back"), nullptr);
    // The margin runs left, top, right, bottom. In a panel from -200 to 200 and -100 to 100 that
    // leaves -190 to 170 across and -60 to 80 upwards, so 360 by 140.
    EXPECT_EQ(root.Find("Panel/Content")->GetRectTransform().WorldBounds(), (Rect{-190, -60, 360, 140}));
}

TEST_F(TemplateTest, AnExpandedTreeKeepsNotItsFileAndFollowsTheFileWhenItChanges) {
    // Makes a new tree at each call, so a template that was damaged by the release of its document
    // would show it.
    const auto title = [](const Template& frame) {
        return frame.Instantiate().Find("Title")->RequireComponent<Signpost>().text;
    };
    const Template frame = Template::Load("test/Frame");
    EXPECT_EQ(title(frame), "To red town");
    // Counted while the parsed file is still held, so that the release below must lower it by one.
    const size_t read = Resources::KeptDocuments();
    Resources::ReleaseUnusedDocuments();
    EXPECT_EQ(Resources::KeptDocuments(), read - 1) << "the parsed file is not kept for the tree made from it";
    EXPECT_EQ(title(frame), "To red town");
    EXPECT_EQ(title(Template::Load("test/Frame")), "To red town");

    // Putting a resource under the same name must also make the next Load forget the tree it
    // expanded earlier.
    Resources::Put(
        ResourceKind::Template, "test/Frame",
        R"({"params": {"title": "Elsewhere"}, "children": [{"name": "Title", "Signpost": {"text": "$title"}}]})");
    EXPECT_EQ(title(Template::Load("test/Frame")), "Elsewhere");
}

TEST_F(TemplateTest, ACloneRefersToItsOwnNodesAndToTheSameOutsiders) {
    SceneObject& original = Template::Load("test/Frame").Instantiate();
    auto& outsider = Template::FromJson(R"({"Signpost": {"text": "far"}})").Instantiate<Signpost>();
    // The root has no Signpost of its own, so this is the one on Title. It now refers to a node
    // outside the tree that is cloned.
    original.GetComponentInChildren<Signpost>()->others = {&outsider};

    SceneObject& copy = original.Clone(nullptr);
    const Signpost& title = *copy.GetComponentInChildren<Signpost>();
    EXPECT_EQ(title.text, "To red town");
    // Inside the tree the reference moves to the copy's own Close; a reference to the original's
    // would tie the two trees together.
    EXPECT_EQ(title.target.Get(), copy.Find("Close"));
    EXPECT_EQ(title.others.at(0).Get(), &outsider);
    EXPECT_EQ(copy.Find("Panel/Content")->GetRectTransform().Size(), Vec2(360, 140));
}

TEST_F(TemplateTest, FaultsNameFileNodeAndFieldAndLeaveNothingBehind) {
    const struct {
        const char* json;
        // A part of the message is enough to match, so a case spells out just the words that
        // matter to it.
        const char* error;
    } cases[] = {{R"({"children": [{"name": "A", "Signpost": {"text": "", "target": "B"}}]})",
                  "template test/Bad, node Bad/A: Signpost.target: there is no object \"B\""},
                 {R"({"Signpost": {}})", "Signpost.text: a value is required"},
                 {R"({"Signpost": {"txet": ""}})", "there is no field \"txet\""},
                 {R"({"Signpost": {"text": "", "others": ["A"]}, "children": [{"name": "A"}]})",
                  "others[0]: \"A\" has no Signpost"},
                 {R"({"Signpost": {"text": "", "next": "nowhere"}})", "next: there is no template \"nowhere\""},
                 {R"({"Signpost": {"text": "$palette.mauve"}})", "template test/Bad: \"$palette.mauve\""},
                 {R"({"Lamppost": {}})", "Lamppost: there is no such component"},
                 {R"({"positoin": [1, 2]})", "positoin: a node has no such key"},
                 {R"({"include": "test/Frame", "with": {"hue": 1}})", "it has no parameter \"hue\""},
                 {R"({"include": "test/Frame", "overrides": {"Door": {}}})", "there is no node \"Door\""},
                 {R"({"include": "test/Loop"})", "it includes itself"},
                 {R"({"children": [)", "test/Bad"}};
    for (const auto& [json, error] : cases) {
        // All cases share one name, so each pass also relies on the new content replacing that of
        // the pass before.
        Resources::Put(ResourceKind::Template, "test/Bad", json);
        EXPECT_THAT(test::ErrorOf([] { Template::Load("test/Bad").Instantiate(); }), testing::HasSubstr(error));
        // A fault found halfway must take down the nodes already made.
        EXPECT_EQ(Scene::ObjectCount(), 0) << json;
    }
}

}  // namespace
}  // namespace hv
