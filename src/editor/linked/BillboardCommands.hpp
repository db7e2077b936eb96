#pragma once

#include <cstdint>
#include <string>

#include "editor/document/FieldModel.hpp"
#include "editor/document/IElementsMetaService.hpp"
#include "editor/linked/BillboardsModel.hpp"
#include "editor/wiring/Command.hpp"

namespace hv::editor {

/// A new empty billboard under the highest number plus one.
class AddBillboardCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<BillboardsModel> _model{this};
};

/// Takes the active billboard, or the highest one when none is active, off the field.
class RemoveBillboardCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<BillboardsModel> _model{this};
};

class ChangeActiveElementToBillboardCommand final : public Command<int32_t> {
public:
    void Execute(int32_t index) override;

private:
    Inject<BillboardsModel> _model{this};
};

/// Joins a painted piece to the active billboard; with no active billboard the piece is taken off again.
class AppendBillboardElementCommand final : public Command<FieldPoint, std::string, ElementColor, bool> {
public:
    void Execute(FieldPoint coord, std::string id, ElementColor color, bool force) override;

private:
    Inject<BillboardsModel> _model{this};
    Inject<FieldModel> _field{this};
    Inject<IElementsMetaService> _catalogue{this};
};

class RemoveBillboardElementCommand final : public Command<FieldPoint, ElementModelPtr> {
public:
    void Execute(FieldPoint coord, ElementModelPtr element) override;

private:
    Inject<BillboardsModel> _model{this};
};

}  // namespace hv::editor
