/*
 * Sets up the field editor for tests: FieldContext wires the editor's models, views and commands
 * to scratch storage, and FieldTest loads a configuration and sizes the field on top of it. Tests
 * then change the field by two roads. Hold, Stroke and Tap raise the signals a user's gestures
 * would, so the bound commands run and leave reports, while Kind, Act and Put write straight to
 * the catalogue or to a cell.
 */
#include "tests/editor/field/FieldFixture.hpp"

#include "editor/base/LevelEditorConfig.hpp"
#include "editor/composition/ActiveToolCommandsMapping.hpp"
#include "editor/composition/FieldCommandsMapping.hpp"
#include "editor/composition/ModelsMapping.hpp"
#include "editor/composition/PupUpsCommandsMapping.hpp"
#include "editor/composition/ViewsMapping.hpp"
#include "editor/field/ActiveToolCommands.hpp"
#include "editor/field/SpriteService.hpp"
#include "editor/goals/GoalsCommandsMapping.hpp"
#include "platform/storage/Files.hpp"

namespace hv::editor::test {
namespace {

struct FieldServices final : ServicesMappingBase {
    using ServicesMappingBase::ServicesMappingBase;
    void Map() override {
        injectionBinder.Map<IElementsMetaService>().ToSingleton<ElementsMetaService>();
        injectionBinder.Map<ISpriteService>().ToSingleton<SpriteService>();
    }
};

}  // namespace

FieldContext::FieldContext(const std::filesystem::path& persistent, const std::filesystem::path& shipped)
    : _storage(std::make_shared<LocalStorageService>(persistent, shipped)),
      remote(std::make_shared<FolderRemoteStorage>(persistent / "store")) {
    InjectionBinder().Map<ILocalStorageService>().ToValue(std::shared_ptr<ILocalStorageService>(_storage));
    InjectionBinder().Map<IRemoteStorageService>().ToValue(std::shared_ptr<IRemoteStorageService>(remote));
    InjectionBinder().Map<ILevelEditorConfigsService>().ToSingleton<LevelEditorConfigsService>();
    // Storage and configuration are bound before this call so that whatever is created while
    // starting can be given them. As the call stands in this constructor's body, virtual calls
    // made from it reach this class's RegisterMappings and its empty RaiseStartSignal.
    Start(nullptr);
}

void FieldContext::RegisterMappings() {
    RegisterModelsMapping<ModelsMapping>();
    RegisterServicesMapping<FieldServices>();
    RegisterViewsMapping<ViewsMapping>();
    RegisterCommandsMapping<ActiveToolCommandsMapping>();
    RegisterCommandsMapping<FieldCommandsMapping>();
    RegisterCommandsMapping<GoalsCommandsMapping>();
    RegisterCommandsMapping<PupUpsCommandsMapping>();
}

ElementMeta& FieldContext::Kind(const std::string& id, int32_t layer, ElementSize size, bool colorChange,
                                int32_t gradations) {
    // The local pointer ends with this function, so the returned reference is good only while the
    // catalogue keeps the kind registered.
    auto meta =
        std::make_shared<ElementMeta>(id, id, size, "", false, 1, false, layer, "", colorChange, gradations, 1, 0);
    Catalogue().RegisterElement(meta);
    return *meta;
}

void FieldContext::Act(const std::string& existing, const std::string& placed, FieldAction action) {
    Catalogue().GetElementByDeveloperId(existing)->AddAction(placed, action);
}

ElementModelPtr FieldContext::Put(FieldPoint position, const std::string& id, ElementColor color, int32_t gradation) {
    // No signal is raised here, so no command or report follows. The kind must be registered
    // first, because its layer comes from the catalogue.
    const ElementModelPtr element = MakeElement(id, color, gradation);
    Field().GetCell(position)->AddElement(element, Catalogue().GetElementByDeveloperId(id)->LayerId());
    return element;
}

std::vector<std::string> FieldContext::IdsAt(FieldPoint position) {
    std::vector<std::string> ids;
    for (const ElementModelPtr& element : Field().GetCell(position)->ElementsList()) ids.push_back(element->Id);
    return ids;
}

void FieldContext::Hold(const std::string& id, ElementColor color) {
    // The kind goes first because choosing one can reset the colour, to Rnd for a kind with
    // colours or None for one without; a colour sent earlier could be lost.
    Raise<ChangeActiveElementSignal>(id);
    Raise<ChangeActiveElementColorSignal>(color);
}

void FieldContext::Stroke(const std::vector<FieldPoint>& cells) {
    Raise<ChangeFieldEditStateSignal>(true);
    for (const FieldPoint& cell : cells) Raise<CellTapSignal>(cell);
    // Ending the stroke forgets the handled cells; otherwise the next stroke would skip the cells
    // of this one.
    Raise<ChangeFieldEditStateSignal>(false);
}

std::vector<std::string> FieldContext::Results() {
    std::vector<std::string> results;
    for (const OperationReport& report : Reports()) results.push_back(report.Result);
    return results;
}

FieldTest::FieldTest() {
    files::WriteNow(shipped.Path() / "LevelEditorConfig.json",
                    R"({"FieldWidth": 9, "FieldHeight": 9, "ElementMetaPath": "ElementsMeta",
                        "ElementMetaPathFormat": "ElementsMeta/{0}.dat", "LayersToDisable": [3, 4, 5, 6, 7]})");
    _context = std::make_unique<FieldContext>(persistent.Path(), shipped.Path());
    bool loaded = false;
    // The flag is checked right after the call, so the fixture relies on Load calling back before
    // it returns.
    _context->Get<ILevelEditorConfigsService>().Load([&] { loaded = true; });
    EXPECT_TRUE(loaded);
    _context->Field().SetSize(9, 9);
}

}  // namespace hv::editor::test
