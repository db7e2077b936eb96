#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/base/LocalStorageService.hpp"
#include "editor/base/OperationReport.hpp"
#include "editor/document/ActiveToolModel.hpp"
#include "editor/document/FieldModel.hpp"
#include "editor/document/FieldSignals.hpp"
#include "editor/document/HandledCoordsModel.hpp"
#include "editor/field/ElementsMetaService.hpp"
#include "editor/field/FieldLayersModel.hpp"
#include "editor/wiring/Wiring.hpp"
#include "platform/storage/Folders.hpp"
#include "tests/editor/composition/EditorFixture.hpp"
#include "tests/editor/support/EditorTestContext.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::editor::test {

/// The field's tables, the active tool's and the reports', over scratch folders, with a small catalogue of its own.
class FieldContext final : public EditorTestContext {
public:
    FieldContext(const std::filesystem::path& persistent, const std::filesystem::path& shipped);
    ~FieldContext() override { TearDown(); }

    FieldModel& Field() { return Get<FieldModel>(); }
    ActiveToolModel& Tool() { return Get<ActiveToolModel>(); }
    IElementsMetaService& Catalogue() { return Get<IElementsMetaService>(); }

    /// Registers a kind: one cell, one gradation and colourless unless told otherwise.
    ElementMeta& Kind(const std::string& id, int32_t layer, ElementSize size = {1, 1}, bool colorChange = false,
                      int32_t gradations = 1);
    /// What `existing` does when `placed` comes on its cell.
    void Act(const std::string& existing, const std::string& placed, FieldAction action);

    /// Puts an element straight into a cell, as a loaded level would.
    ElementModelPtr Put(FieldPoint position, const std::string& id, ElementColor color = ElementColor::None,
                        int32_t gradation = 1);
    /// The ids in the cell, lowest layer first.
    std::vector<std::string> IdsAt(FieldPoint position);

    /// Chooses the kind and colour in hand.
    void Hold(const std::string& id, ElementColor color);
    /// A stroke: press on the first cell, drag over the others, release.
    void Stroke(const std::vector<FieldPoint>& cells);
    void Tap(FieldPoint cell) { Stroke({cell}); }

    std::vector<OperationReport> Reports() { return Get<OperationReportsModel>().Reports(); }
    /// The results of the reports, in order.
    std::vector<std::string> Results();

protected:
    void RaiseStartSignal() override {}
    void RegisterMappings() override;

private:
    std::shared_ptr<LocalStorageService> _storage;

public:
    /// The shared store: a folder of its own inside the scratch profile.
    std::shared_ptr<FolderRemoteStorage> remote;
};

/// A run with scratch folders and a 9 by 9 field.
class FieldTest : public testing::Test {
protected:
    FieldTest();

    FieldContext& Context() { return *_context; }

    hv::test::TestRun run;
    ScratchFolder persistent;
    ScratchFolder shipped;

private:
    std::unique_ptr<FieldContext> _context;
};

}  // namespace hv::editor::test
