/*
 * Checks the tuning views without mediators: the tests fill a view from a model or from plain
 * numbers, type into its fields and record the edits it tells. A view tells an edit but does not
 * store it, so a refused text falls back to the value last filled in. Templates are loaded under a
 * root of the fixture, and the panel's colours, entry order and loading veil are read from the
 * live objects.
 */
#include <gmock/gmock.h>

#include "editor/tuning/TuningViews.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Template.hpp"
#include "platform/widgets/controls/InputField.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::editor {
namespace {

using testing::ElementsAre;

/// What the designer does in a field: focus it, type, leave it.
void Type(NumberFieldView& view, const std::string& text) {
    view.Field().Focus();
    view.Field().SetText(text);
    view.Field().Unfocus();
}

class TuningViewsTest : public testing::Test {
protected:
    // Throws when the template holds no T, so a renamed or missing view fails with the template's
    // name instead of a null access.
    template <class T>
    T& Load(const char* name) {
        T* view = Template::Load(name).Instantiate(&root).GetComponentInChildren<T>();
        if (!view) throw std::logic_error(std::string(name) + " has no such view");
        return *view;
    }

    // Comes before root, because members are made in order of declaration and the run has to be up
    // when the first scene object is created.
    hv::test::TestRun run;
    SceneObject& root = SceneObject::Create("Root");
};

TEST_F(TuningViewsTest, TheTotalOfASharePanelIsGreenAtAHundredAndRedAbove) {
    auto& panel = Load<HUDGeneratorsView>("LevelEditor/Tuning/Generators");
    GeneratorsModel shares;
    for (const auto& [color, percent] :
         {std::pair{ElementColor::Blue, 30}, {ElementColor::Green, 30}, {ElementColor::Red, 40}})
        shares.SetPercentage(color, percent);
    panel.Fill(shares.ColorsPercentage());
    panel.ShowTotal(shares.Fullness());
    EXPECT_EQ(panel.Total()->GetText(), "100%");
    const Color full = panel.Total()->color;

    panel.ShowTotal(110);
    EXPECT_EQ(panel.Total()->GetText(), "110%");
    const Color over = panel.Total()->color;
    panel.ShowTotal(90);
    const Color under = panel.Total()->color;
    // Colours are compared by channel, so a change of shade does not break the test: full leans to
    // green, over leans to red, and under differs from both.
    EXPECT_GT(full.g, full.r);
    EXPECT_GT(over.r, over.g);
    EXPECT_NE(under, full);
    EXPECT_NE(under, over);
}

TEST_F(TuningViewsTest, AShareEntryTakesUpToAHundredAndShowsItselfSelectedAboveNone) {
    auto& panel = Load<HUDGeneratorsView>("LevelEditor/Tuning/Generators");
    GeneratorsModel shares;
    shares.SetPercentage(ElementColor::Red, 20);
    panel.Fill(shares.ColorsPercentage());
    // A colour at none still has an entry and shows "0%"; what tells it apart from a used one is
    // that it is not selected.
    ASSERT_EQ(panel.EntryOf(ElementColor::Super)->Field().GetText(), "0%");
    HUDColorPercentageView& red = *panel.EntryOf(ElementColor::Red);
    EXPECT_TRUE(red.IsSelected());
    EXPECT_FALSE(panel.EntryOf(ElementColor::Blue)->IsSelected());

    std::vector<std::pair<ElementColor, int32_t>> edits;
    Tracked listener;
    panel.ColorPercentageChangedSignal.Add(&listener, [&](ElementColor c, int32_t p) { edits.emplace_back(c, p); });
    Type(red, "60%");
    // The field returns to 20%, not 60%: the 60 was told but never filled back, so 20 is still the
    // value the entry knows.
    Type(red, "101");
    EXPECT_EQ(red.Field().GetText(), "20%");
    Type(red, "-5");
    Type(red, "%");
    // Of the four texts two are told. There is no lower bound, so -5 passes, while 101 and a lone
    // percent sign are refused.
    EXPECT_THAT(edits, ElementsAre(std::pair{ElementColor::Red, 60}, std::pair{ElementColor::Red, -5}));

    // Filling again reuses the entries in the table's order, without doubling the edits.
    panel.Fill(shares.ColorsPercentage());
    std::vector<ElementColor> order;
    // Sibling order is the order on screen. Inactive children are passed over, so an object that
    // is not on show cannot upset the comparison.
    for (const SceneObject* child : red.Object().Parent()->Children())
        if (child->ActiveSelf()) order.push_back(child->GetComponent<HUDColorPercentageView>()->Color());
    EXPECT_TRUE(std::ranges::equal(order, ShareColors));
    edits.clear();
    Type(*panel.EntryOf(ElementColor::Red), "10");
    // A reused entry that was subscribed to again on the second Fill would tell this edit twice.
    EXPECT_EQ(edits.size(), 1U);
}

TEST_F(TuningViewsTest, StarFieldsTellTheirStarAndRefuseWhatIsNoWholeNumber) {
    auto& stars = Load<HUDStarsScoreView>("LevelEditor/Tuning/MovesAndStars");
    stars.Fill({10000, 20000, 30000});
    std::vector<std::pair<int32_t, int32_t>> edits;
    Tracked listener;
    // The pair is the star's number, counted from 1, and its score: Stars()[0] tells {1, -5}.
    stars.ChangeStarsScoreSignal.Add(&listener, [&](std::pair<int32_t, int32_t> e) { edits.push_back(e); });
    Type(*stars.Stars()[1], "abc");
    EXPECT_EQ(stars.Stars()[1]->Field().GetText(), "20000");
    Type(*stars.Stars()[0], "-5");
    Type(*stars.Stars()[2], "015000");
    EXPECT_EQ(stars.Stars()[2]->Field().GetText(), "15000") << "the number as it was taken";
    // A score set from code is shown but not told as an edit, which is why the list below has no
    // {3, 7}.
    stars.SetStar(3, 7);
    EXPECT_EQ(stars.Stars()[2]->Field().GetText(), "7");
    EXPECT_THAT(edits, ElementsAre(std::pair{1, -5}, std::pair{3, 15000}));
}

TEST_F(TuningViewsTest, TheLoadingVeilStaysWhileTheColumnIsLocked) {
    auto& options = Load<HUDOptionsView>("LevelEditor/Tuning/Options");
    options.ShowLoading();
    options.LockEdit();
    // The hide request comes while the column is locked, so the veil stays. It is not lost: the
    // unlock then lifts the veil with no second request.
    options.HideLoading();
    EXPECT_TRUE(options.IsLoadingShown());
    options.UnLockEdit();
    EXPECT_FALSE(options.IsLoadingShown());
    options.LockEdit();
    options.ShowLoading();
    EXPECT_TRUE(options.IsLoadingShown());
}

}  // namespace
}  // namespace hv::editor
