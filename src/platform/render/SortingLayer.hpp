#pragma once

#include <compare>
#include <string_view>

#include "platform/records/Fields.hpp"

namespace hv {

/// A named band of the drawing order. From the back: Background, Default, PowerUp, PowerUpEfect, UI_ROOT, UI_TOOLTIP,
/// UI_HUD, UI, UI_WINDOWS, UI_OVERLAYS, UI_POPUP, UI_GUI_MENU, UI_NOTIFICATION, UI_NOTIFICATIONS.
class SortingLayer {
public:
    /// "Default".
    SortingLayer() = default;
    /// These throw DataError for a layer that does not exist.
    SortingLayer(std::string_view name);
    SortingLayer(const char* name) : SortingLayer(std::string_view(name)) {}
    SortingLayer(const std::string& name) : SortingLayer(std::string_view(name)) {}
    static SortingLayer FromId(int id);

    /// 0 for "Default", and greater towards the front.
    int Id() const { return _id; }
    std::string_view Name() const;

    auto operator<=>(const SortingLayer&) const = default;

private:
    int _id = 0;
};

HV_DECLARE_CODEC(SortingLayer);

/// A place in one camera's drawing order. Things of equal place are drawn in the order of the hierarchy.
struct SortingPlace {
    SortingLayer layer;
    int order = 0;

    auto operator<=>(const SortingPlace&) const = default;
};

}  // namespace hv
