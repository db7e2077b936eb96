#pragma once

#include "contracts/ui/SequenceWindowData.hpp"

namespace hv::economy {

/// The more-lives window, opened by a window whose player has no life left; it returns there once lives are refilled.
struct MoreLivesWindowData : ui::SequenceWindowData {
    using SequenceWindowData::SequenceWindowData;
    ui::WindowDataPtr CallerWindowData;
    ui::WindowId CallerWindowId = ui::WindowId::UNDEFINED;
};

}  // namespace hv::economy
