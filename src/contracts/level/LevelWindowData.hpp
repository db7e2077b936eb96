#pragma once

#include "contracts/economy/IBuyBoosterRouter.hpp"
#include "contracts/persistence/ids/GeneralItemId.hpp"
#include "contracts/ui/SequenceWindowData.hpp"

namespace hv::level {

/// How a booster slot or a booster button of the level HUD shows its booster.
enum class BoosterItemState { Selected, NotSelected, Empty, Unlimited, Closed, Undefined, Ads };

/// What the level-start window is opened with. It may be one step of a flow: Play completes the sequence
/// (`COMPLETED`), the close button aborts it (`ABORTED`).
struct LevelStartWindowData : ui::SequenceWindowData {
    using SequenceWindowData::SequenceWindowData;
    /// Set by the buy-booster flow when it brings this window back.
    bool IsBankProcessed = false;
};

/// What the retry window is opened with; the buy-booster flow brings it back with the same record.
struct LevelRetryWindowData : ui::SequenceWindowData {
    using SequenceWindowData::SequenceWindowData;
    bool IsBankProcessed = false;
};

/// The buy-booster window: one booster pack for coins, or, in the use form, a booster that the player owns.
struct BuyBoosterWindowData : ui::RoutedWindowData<economy::IBuyBoosterRouter> {
    economy::GeneralItemId item = economy::GeneralItemId::None;
    bool isUse = false;
};

}  // namespace hv::level
