/*
 * Checks how a kind of element is matched to a view template and how the teleport view places its
 * number. The factory reads its bindings from the canvas JSON and tries the id first, then the
 * size, then the default, whatever their order in the list.
 */
#include <gmock/gmock.h>

#include "editor/document/ElementMeta.hpp"
#include "editor/document/ElementModel.hpp"
#include "editor/views/GridViews.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "tests/support/platform/TestCanvas.hpp"

namespace hv::editor {
namespace {

ElementMeta Kind(const std::string& developerId, ElementSize size) {
    return {developerId + "Row", developerId, size, "", false, 1, false, 1, "", false, 1, 1, 2};
}

/// A size binding stands before the id binding and the default, so that only the order of the rules can choose.
struct ElementViews : testing::Test {
    hv::test::TestCanvas canvas{R"({"name": "Elements", "Rect": {}, "UIFieldElementViewsFactory": {"bindings": [
        {"Id": "", "Size": {"X": 1, "Y": 1}, "ViewFactory": "LevelEditor/Field/Element"},
        {"Id": "Teleport", "Size": {"X": 0, "Y": 0}, "ViewFactory": "LevelEditor/Field/TeleportElement"},
        {"Id": "", "Size": {"X": 0, "Y": 0}, "ViewFactory": "LevelEditor/Field/LargeElement"}]}})"};
    // This refers to a component inside the canvas, so the canvas has to be declared before it.
    UIFieldElementViewsFactory& factory = canvas.Get<UIFieldElementViewsFactory>("Elements");
};

TEST_F(ElementViews, AKindsIdChoosesItsTemplateBeforeAnEarlierSizeAndTheDefaultComesLast) {
    // A Teleport of 1 by 1 fits the first binding by size and the second by id, and the id wins.
    EXPECT_NE(dynamic_cast<UITeleportFieldElementView*>(factory.Get(Kind("Teleport", {1, 1}))), nullptr);
    UIFieldElementView* cage = factory.Get(Kind("Cage", {1, 1}));
    ASSERT_NE(cage, nullptr);
    EXPECT_EQ(dynamic_cast<UITeleportFieldElementView*>(cage), nullptr);
    EXPECT_EQ(dynamic_cast<UIOverrideSortingFieldElementView*>(cage), nullptr) << "the size's binding, not the default";
    // No binding names Big or the size 3 by 3, so the default is left, whose template has the
    // sorting view.
    EXPECT_NE(dynamic_cast<UIOverrideSortingFieldElementView*>(factory.Get(Kind("Big", {3, 3}))), nullptr);
}

TEST_F(ElementViews, ATeleportEntranceShowsItsNumberBelowAndAnExitAbove) {
    // The record has a name of its own because UpdateView takes its address.
    const ElementMeta teleport = Kind("Teleport", {1, 1});
    auto* view = dynamic_cast<UITeleportFieldElementView*>(factory.Get(teleport));
    ASSERT_NE(view, nullptr);
    const SceneObject& label = *view->Object().Resolve("Index");
    auto model = MakeElement("Teleport", ElementColor::None, 1);
    model->ExtraIndex = 3;
    struct Case {
        int variant;
        Vec2 position;
    };
    // The template's top and bottom positions.
    for (const Case c : {Case{1, {-2, -60}}, Case{2, {-2, -2}}, Case{0, {-2, -2}}, Case{1, {-2, -60}}}) {
        // One view and one model serve all four rounds. Going from variant 1 to 2 and 0 and back
        // to 1 shows that the label moves both ways: y is -60 for variant 1 and -2 for the others.
        model->Variant = c.variant;
        view->UpdateView(&teleport, model);
        EXPECT_EQ(label.GetComponent<RectTransform>()->AnchoredPosition(), c.position) << "variant " << c.variant;
        EXPECT_TRUE(label.ActiveSelf());
        // The text comes from ExtraIndex and stays 3 whatever the variant.
        EXPECT_EQ(label.Resolve("IndexText")->GetComponent<Text>()->GetText(), "3");
    }
}

}  // namespace
}  // namespace hv::editor
