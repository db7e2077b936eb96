/*
 * Turns layer names into ids and back through one ordered table, where an id is the name's index
 * less that of "Default". The constructor and FromId both throw DataError for what the table
 * lacks, so Name can index it unchecked.
 */
#include "platform/render/SortingLayer.hpp"

#include <algorithm>
#include <array>

#include <fmt/core.h>

namespace hv {
namespace {

// "UI" is for sprites that fly from the board over the HUD, so it lies between the HUD and the windows.
constexpr auto Names = std::to_array<std::string_view>(
    {"Background", "Default", "PowerUp", "PowerUpEfect", "UI_ROOT", "UI_TOOLTIP", "UI_HUD", "UI", "UI_WINDOWS",
     "UI_OVERLAYS", "UI_POPUP", "UI_GUI_MENU", "UI_NOTIFICATION", "UI_NOTIFICATIONS"});
// Ids run from -1 for "Background" to 12 for "UI_NOTIFICATIONS". A default SortingLayer has id 0,
// so this must stay the index of "Default".
constexpr int DefaultIndex = 1;

}  // namespace

SortingLayer::SortingLayer(std::string_view name) {
    const auto found = std::ranges::find(Names, name);
    if (found == Names.end()) throw DataError(fmt::format("there is no sorting layer '{}'", name));
    _id = static_cast<int>(found - Names.begin()) - DefaultIndex;
}

SortingLayer SortingLayer::FromId(int id) {
    if (id < -DefaultIndex || id >= std::ssize(Names) - DefaultIndex) {
        throw DataError(fmt::format("there is no sorting layer {}", id));
    }
    return Names[id + DefaultIndex];
}

std::string_view SortingLayer::Name() const { return Names[_id + DefaultIndex]; }

void Codec<SortingLayer>::Read(const Value& value, SortingLayer& to, const ReadContext&) {
    // Null leaves the layer as it was.
    if (!value.IsNull()) to = value.AsString();
}

Value Codec<SortingLayer>::Write(const SortingLayer& from, const WriteOptions&) { return from.Name(); }

}  // namespace hv
