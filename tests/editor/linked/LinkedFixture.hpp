#pragma once

#include <string>

#include "editor/document/ActiveToolModel.hpp"
#include "editor/document/FieldModel.hpp"
#include "editor/document/FieldSignals.hpp"
#include "editor/document/LogsModel.hpp"
#include "editor/field/ElementCommands.hpp"
#include "editor/field/ElementsMetaService.hpp"
#include "editor/linked/BillboardsModel.hpp"
#include "editor/linked/DetonatorWallsModel.hpp"
#include "editor/linked/GroupsModel.hpp"
#include "editor/linked/SpaceRocketsModel.hpp"
#include "editor/linked/TeleportModel.hpp"
#include "editor/wiring/Wiring.hpp"
#include "platform/core/Tracked.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::editor::test {

/// A 9 by 9 field with a small catalogue of the linked kinds, the append and removal sequences of the field and
/// the linked kinds' own tables.
class LinkedFixture : public Tracked {
public:
    LinkedFixture();
    ~LinkedFixture();

    /// Places the kind as a tap would, with the active colour.
    void Place(FieldPoint cell, const std::string& id, ElementColor color = ElementColor::None);
    /// Takes the element off the kind's layer.
    void Erase(FieldPoint cell, const std::string& id);
    /// The element of the kind at the cell, or null.
    ElementModelPtr At(FieldPoint cell, const std::string& id) const;

    template <class S, class... Values>
    void Raise(Values&&... values) {
        hub->Get<S>().Dispatch(std::forward<Values>(values)...);
    }

    hv::test::TestRun run;
    Injector injector;
    std::shared_ptr<SignalHub> hub = std::make_shared<SignalHub>();
    std::shared_ptr<CommandBinder> binder = std::make_shared<CommandBinder>(injector, *hub);
    std::shared_ptr<ElementsMetaService> catalogue = std::make_shared<ElementsMetaService>();
    FieldModel& field;
    ActiveToolModel& tool;
    DetonatorWallsModel& walls;
    TeleportModel& teleports;
    SpaceRocketsModel& rockets;
    BillboardsModel& billboards;
    GroupsModel& groups;
    LogsModel& logs;
};

}  // namespace hv::editor::test
