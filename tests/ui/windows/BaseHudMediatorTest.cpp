/*
 * Tests how a HUD mediator follows the visibility signal of the blur manager. The fixture injects
 * the manager into a piece, gives it a state provider and a view, and mediates it; the tests then
 * raise the signal and look at the object's active flag, the recorded calls and IsVisible. The
 * signal takes effect only while the piece is mediated and has a provider that contains the
 * current state.
 */
#include <gtest/gtest.h>

#include "framework/injection/Injector.hpp"
#include "platform/scene/SceneObject.hpp"
#include "tests/support/platform/TestRun.hpp"
#include "ui/windows/BaseHudMediator.hpp"
#include "ui/windows/BasePopUpBlurManager.hpp"

namespace hv::ui {
namespace {

struct PieceView final : Component {
    static void Describe(Fields<PieceView>&) {}
};
HV_COMPONENT(PieceView);

struct PieceData final : BaseHudData {};
struct OtherData final : BaseHudData {};

// Show and Hide only write down that they were called. The object's active flag still changes in
// the tests, so it is switched apart from these overrides.
struct Piece final : HudMediator<PieceView, PieceData> {
    void Show() override { calls += "Show "; }
    void Hide() override { calls += "Hide "; }
    std::string calls;
};

/// Whether the current game state is one of the piece's.
struct States final : shell::IStatePrefabTargetProvider, Tracked {
    bool IsContainsState() const override { return contains; }
    bool contains = true;
};

struct HudPiece : testing::Test {
    // The manager is mapped before the injection that needs it, and Mediate comes last, when
    // provider and view are in place.
    HudPiece() {
        injector.Map<BasePopUpBlurManager>().ToValue(blur);
        injector.Inject(*piece);
        piece->StatePrefabTargetProvider = &states;
        piece->SetTarget(Handle<Component>(object->AddComponent<PieceView>()));
        piece->Mediate();
    }

    /// What a pop-up's coming and going tells the HUD: false while it covers it.
    void Covered(bool covered) { blur.HUD_VISIBLE.Invoke(!covered); }

    // Members are destroyed in reverse order, so the fixture lets go of the piece before the
    // states and the blur manager that it refers to.
    test::TestRun run;
    BasePopUpBlurManager blur;
    States states;
    Injector injector;
    Handle<SceneObject> object = SceneObject::Create("Piece");
    std::shared_ptr<Piece> piece = std::make_shared<Piece>();
};

TEST_F(HudPiece, APopUpHidesThePieceOfTheCurrentStateAndItsGoingShowsItOnce) {
    Covered(true);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(piece->calls, "") << "not shown through the rule yet, so no Hide";
    Covered(false);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(piece->calls, "Show ") << "the first uncovering shows it again, after the provider's own Show";
    EXPECT_TRUE(piece->IsVisible);
    Covered(false);
    EXPECT_EQ(piece->calls, "Show ") << "once";
    Covered(true);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(piece->calls, "Show Hide ");
    EXPECT_FALSE(piece->IsVisible);
}

TEST_F(HudPiece, APieceOfAnotherStateOrWithoutItsStatesOrUnmediatedIsLeftAlone) {
    const struct {
        const char* what;
        std::function<void(HudPiece&)> make;
    } cases[] = {
        {"another state", [](HudPiece& t) { t.states.contains = false; }},
        {"no provider", [](HudPiece& t) { t.piece->StatePrefabTargetProvider = nullptr; }},
        {"unmediated", [](HudPiece& t) { t.piece->UnMediate(); }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        // Puts back the state, the provider and the mediation that the case before may have taken
        // away. The recorded calls are not cleared, so one stray call would fail every later case
        // as well.
        states.contains = true;
        piece->StatePrefabTargetProvider = &states;
        piece->Mediate();
        make(*this);
        Covered(true);
        EXPECT_TRUE(object->ActiveSelf());
        Covered(false);
        EXPECT_EQ(piece->calls, "");
        EXPECT_FALSE(piece->IsVisible);
        // Leaves the piece unmediated for the next round's Mediate. In the last case this is a
        // second UnMediate in a row, which must do no harm.
        piece->UnMediate();
    }
}

TEST_F(HudPiece, DataOfAnotherClassReadsAsNoneAndDisposingLetsGoOfTheView) {
    // Data of a class other than the piece's own is accepted without an error but reads back as
    // null; data of the right class comes back as the same object.
    piece->SetData(std::make_shared<OtherData>());
    EXPECT_EQ(piece->Data(), nullptr);
    const auto data = std::make_shared<PieceData>();
    piece->SetData(data);
    EXPECT_EQ(piece->Data(), data);
    piece->UnMediate();
    piece->Dispose();
    EXPECT_FALSE(piece->Target());
}

}  // namespace
}  // namespace hv::ui
