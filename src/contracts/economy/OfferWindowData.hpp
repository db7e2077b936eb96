#pragma once

#include "contracts/ui/SequenceWindowData.hpp"

// What the offers' windows are opened with when they are steps of the map's pop-ups.
namespace hv::economy {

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
