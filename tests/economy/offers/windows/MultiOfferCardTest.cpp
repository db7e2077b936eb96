#include <gtest/gtest.h>

#include "economy/offers/windows/MultiOfferWindow.hpp"
#include "tests/support/platform/TestCanvas.hpp"

namespace hv::economy {
namespace {

using Turn = MultiOfferPackView::AnimationType;

struct CardTurn {
    const char* name;
    Turn turn;
    int calls;
    float scaleX;  // where the card ends
};

class MultiOfferCard : public testing::TestWithParam<CardTurn> {};

// Each turn that calls back does so once, at its end; the blurred show turns the card away edge on afterwards, with
// the caller's callback still in hand.
TEST_P(MultiOfferCard, CallsBackOnceAtTheEndOfItsTurn) {
    test::TestCanvas canvas(R"({"name": "Card", "Rect": {"size": [200, 300]}, "MultiOfferPackView": {}})");
    auto& card = canvas.Get<MultiOfferPackView>("Card");
    int calls = 0;
    card.SetAnimation(GetParam().turn, [&calls] { ++calls; });
    canvas.run.RunFor(0.1);
    EXPECT_EQ(calls, 0) << "not before the turn has played";
    canvas.run.RunFor(3);
    EXPECT_EQ(calls, GetParam().calls);
    EXPECT_NEAR(card.Object().LocalScale().x, GetParam().scaleX, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Turns, MultiOfferCard,
                         testing::Values(CardTurn{"OnShow", Turn::OnShow, 0, 1}, CardTurn{"OnHide", Turn::OnHide, 1, 0},
                                         CardTurn{"HideBlurred", Turn::HideBlurred, 1, 0},
                                         CardTurn{"ShowBlurred", Turn::ShowBlurred, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hv::economy
