/*
 * Extends the settings fixture with what goal and conversion tests need besides the models: a
 * catalogue, a nine by nine field, logs, editor settings and the active tool. The base constructor
 * has already made the injector and the hub, so this one only adds its mappings and a listener.
 * Tests fill the public models directly, and commands see the same objects through the injector.
 */
#pragma once

#include <memory>
#include <string>

#include "editor/base/LevelEditorConfig.hpp"
#include "editor/base/OperationReport.hpp"
#include "editor/document/ActiveToolModel.hpp"
#include "editor/document/FieldModel.hpp"
#include "editor/document/LogsModel.hpp"
#include "editor/field/ElementsMetaService.hpp"
#include "tests/editor/support/SettingsFixture.hpp"

namespace hv::editor::test {

/// Settings that a test writes into.
class FixedConfigsService final : public ILevelEditorConfigsService {
public:
    // Calls done before it returns, so a test needs no frames to get its settings.
    void Load(const std::function<void()>& done) override { done(); }
    // Returns a copy: a change to config shows up in the next call, not in a value already handed
    // out.
    LevelEditorConfigDTO GetLevelEditorConfig() const override { return config; }

    LevelEditorConfigDTO config;
};

/// The settings fixture with a catalogue, a field, the logs and the settings, and the reports raised.
class GoalsWorld : public SettingsFixture {
public:
    GoalsWorld() {
        injector.Map<IElementsMetaService>().ToValue(elements);
        injector.Map<ILevelEditorConfigsService>().ToValue(configs);
        injector.Map<FieldModel>().ToValue(field);
        injector.Map<LogsModel>().ToValue(logs);
        injector.Map<ActiveToolModel>().ToValue(tool);
        field->SetSize(9, 9);
        // Reports pile up over the whole test, so one that checks a later step has to clear the
        // list first.
        hub.Get<ReportOperationSignal>().AddListener(&_reports,
                                                     [this](const OperationReport& r) { reports.push_back(r); });
    }

    /// A catalogue record of a goal element on its own layer.
    void Catalogue(const std::string& id, int32_t targetCount, int32_t layer, bool colorChange = false,
                   bool target = true) {
        elements->RegisterElement(std::make_shared<ElementMeta>(id, id, ElementSize{1, 1}, id, target, targetCount,
                                                                false, layer, "", colorChange, 1, 1, 1));
    }

    // The returned pointer is the very element that lies in the cell, so a test can compare
    // identity or change it afterwards. The cell at that point must exist.
    ElementModelPtr Put(FieldPoint at, const std::string& id, ElementColor color, int32_t layer) {
        auto element = MakeElement(id, color, 1);
        field->GetCell(at)->AddElement(element, layer);
        return element;
    }

    std::shared_ptr<ElementsMetaService> elements = std::make_shared<ElementsMetaService>();
    std::shared_ptr<FixedConfigsService> configs = std::make_shared<FixedConfigsService>();
    std::shared_ptr<FieldModel> field = std::make_shared<FieldModel>();
    std::shared_ptr<LogsModel> logs = std::make_shared<LogsModel>();
    std::shared_ptr<ActiveToolModel> tool = std::make_shared<ActiveToolModel>();
    std::vector<OperationReport> reports;

private:
    Tracked _reports;
};

}  // namespace hv::editor::test
