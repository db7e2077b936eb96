/*
 * Wires a small working editor for the linked tests: models held by the injector, a catalogue of
 * kinds, and the command sequences that the field's signals start. Place and Erase only raise
 * signals, so a test drives the bound commands and then reads the models, which are the same
 * objects the injector hands out. The constructor fills the injector and the catalogue before it
 * binds commands, and the destructor undoes the listeners and bindings while the hub is still
 * alive.
 */
#include "tests/editor/linked/LinkedFixture.hpp"

#include "editor/linked/BillboardCommands.hpp"
#include "editor/linked/GroupCommands.hpp"
#include "editor/linked/LinkedCommandsMappings.hpp"
#include "editor/linked/LinkedSignals.hpp"
#include "editor/linked/LogCommands.hpp"
#include "editor/linked/SpaceRocketCommands.hpp"
#include "editor/linked/TeleportCommands.hpp"
#include "editor/linked/WallCommands.hpp"

namespace hv::editor::test {

namespace {

// The injector keeps the object and the fixture holds a plain reference, so the injector has to be
// declared ahead of the model members and outlive them.
template <class T>
T& Singleton(Injector& injector) {
    injector.Map<T>().AsSingleton();
    return injector.Require<T>();
}

// The catalogue loop passes no size, so the kinds it registers are 1 by 1 here, the detonator
// included, although a detonator saves as a 2 by 2 block.
void AddKind(ElementsMetaService& catalogue, const std::string& id, int layer, bool colored,
             ElementSize size = {1, 1}) {
    auto meta = std::make_shared<ElementMeta>(id, id, size, "", false, 1, false, layer, "", colored, 1, 1, 1);
    catalogue.RegisterElement(meta);
}

}  // namespace

LinkedFixture::LinkedFixture()
    : field(Singleton<FieldModel>(injector)),
      tool(Singleton<ActiveToolModel>(injector)),
      walls(Singleton<DetonatorWallsModel>(injector)),
      teleports(Singleton<TeleportModel>(injector)),
      rockets(Singleton<SpaceRocketsModel>(injector)),
      billboards(Singleton<BillboardsModel>(injector)),
      groups(Singleton<GroupsModel>(injector)),
      logs(Singleton<LogsModel>(injector)),
      goals(Singleton<GoalsModel>(injector)) {
    goals.SetGoalsMaxCount(4);
    injector.Map<SignalHub>().ToValue(hub);
    // The interface and the fixture's pointer share one object, so the kinds registered below are
    // visible through the interface too.
    injector.Map<IElementsMetaService>().ToValue(std::static_pointer_cast<IElementsMetaService>(catalogue));
    // Each row is id, layer and whether the kind is coloured. Cell and FromGroupColor share layer
    // 0, and the three rocket ids share layer 6.
    for (const auto& [id, layer, colored] : {std::tuple{"Cell", 0, true},
                                             {"FromGroupColor", 0, false},
                                             {"Wall", 3, false},
                                             {"Detonator", 4, true},
                                             {"Teleport", 5, false},
                                             {"SpaceRocketVert", 6, true},
                                             {"SpaceRocketHor", 6, true},
                                             {"SpaceRocketHorReverse", 6, true},
                                             {"Billboard", 7, false},
                                             {"Log", 8, false}})
        AddKind(*catalogue, id, layer, colored);
    field.SetSize(9, 9);

    // Order matters: the plain append comes before the linked kinds' commands, which receive the
    // same cell, id and colour.
    binder->Bind<AppendElementSignal>()
        .To<InsertElementInBarrelCommand>()
        .To<AppendElementCommand>()
        .To<AppendTeleportElementCommand>()
        .To<AppendSpaceRocketElementCommand>()
        .To<AppendGroupElementCommand>()
        .To<AppendWallElementCommand>()
        .To<AppendDetonatorElementCommand>()
        .To<AppendBillboardElementCommand>()
        .To<AppendLogElementCommand>()
        .InSequence();
    // The linked kinds hang on ElementRemovedSignal, while Erase raises RemoveElementSignal, which
    // is bound to RemoveElementCommand alone.
    binder->Bind<ElementRemovedSignal>()
        .To<RemoveTeleportElementCommand>()
        .To<RemoveSpaceRocketElementCommand>()
        .To<RemoveElementGroupCommand>()
        .To<RemoveWallElementCommand>()
        .To<RemoveDetonatorElementCommand>()
        .To<RemoveBillboardElementCommand>()
        .To<RemoveLogElementCommand>()
        .InSequence();
    binder->Bind<RemoveElementSignal>().To<RemoveElementCommand>();
    binder->Bind<ChangeElementColorSignal>()
        .To<ChangeElementColorCommand>()
        .To<ChangeDetonatorElementColorCommand>()
        .InSequence();
    binder->Bind<ChangeActiveElementToTeleportSignal>().To<ChangeActiveElementToTeleportCommand>();
    // The tool follows what the linked commands choose.
    hub->Get<ChangeActiveElementSignal>().AddListener(this,
                                                      [this](const std::string& id) { tool.ActiveElementId = id; });
    hub->Get<ChangeActiveElementColorSignal>().AddListener(
        this, [this](ElementColor color) { tool.ActiveElementColor = color; });

    GroupsCommandsMapping(injector, *binder).Map();
    DetonatorWallCommandsMapping(injector, *binder).Map();
    SpaceRocketCommandsMapping(injector, *binder).Map();
    BillboardCommandsMapping(injector, *binder).Map();
}

// Both listeners capture this, so they must be gone before the fixture is.
LinkedFixture::~LinkedFixture() {
    hub->Get<ChangeActiveElementSignal>().RemoveListener(this);
    hub->Get<ChangeActiveElementColorSignal>().RemoveListener(this);
    binder->Clear();
}

// The colour sent is the argument, None by default; the tool's active colour is not read here.
void LinkedFixture::Place(FieldPoint cell, const std::string& id, ElementColor color) {
    Raise<AppendElementSignal>(cell, id, color, false);
}

void LinkedFixture::Erase(FieldPoint cell, const std::string& id) { Raise<RemoveElementSignal>(cell, id); }

// Null stands both for a cell off the field and for a cell without that kind.
ElementModelPtr LinkedFixture::At(FieldPoint cell, const std::string& id) const {
    const CellModel* model = field.GetCell(cell);
    return model == nullptr ? nullptr : model->FindElement(id);
}

}  // namespace hv::editor::test
