#pragma once

#include "contracts/ui/SequenceWindowData.hpp"

namespace hv::economy {

/// What the launch and after-level pop-ups open the offer windows with; the HUD icons open them without data.
struct MultiOfferWindowData : ui::SequenceWindowData {
    using SequenceWindowData::SequenceWindowData;
};

struct StarterPackWindowData : ui::SequenceWindowData {
    using SequenceWindowData::SequenceWindowData;
};

struct PromoPackWindowData : ui::SequenceWindowData {
    using SequenceWindowData::SequenceWindowData;
};

}  // namespace hv::economy
