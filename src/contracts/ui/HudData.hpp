#pragma once

#include "contracts/ui/WindowData.hpp"

namespace hv::ui {

/// The base of what a window's part or a list item is given to show.
struct BaseDataVO {
    virtual ~BaseDataVO() = default;
};

/// The base of what a HUD mediator is given.
struct BaseHudData {
    virtual ~BaseHudData() = default;
};

/// Tells a HUD panel which window, if any, it stands in.
struct BasePanelData : BaseHudData {
    BasePanelData(WindowId source, WindowDataPtr sourceData, bool isClickFromWindow)
        : Source(source), SourceData(std::move(sourceData)), IsClickFromWindow(isClickFromWindow) {}

    WindowId Source;
    WindowDataPtr SourceData;
    bool IsClickFromWindow;
};

}  // namespace hv::ui
