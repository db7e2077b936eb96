#pragma once

#include <string>

#include "editor/document/FieldModel.hpp"
#include "editor/document/IElementsMetaService.hpp"
#include "editor/linked/LinkedSignals.hpp"
#include "editor/linked/SpaceRocketsModel.hpp"
#include "editor/wiring/Command.hpp"

namespace hv::editor {

/// Numbers a placed rocket and records it with count 0.
class AppendSpaceRocketElementCommand final : public Command<FieldPoint, std::string, ElementColor, bool> {
public:
    void Execute(FieldPoint coord, std::string id, ElementColor color, bool force) override;

private:
    Inject<SpaceRocketsModel> _model{this};
    Inject<FieldModel> _field{this};
    Inject<IElementsMetaService> _catalogue{this};
};

/// Sets the count of the first rocket of the number.
class ChangeSpaceRocketCountCommand final : public Command<RocketCount> {
public:
    void Execute(RocketCount count) override;

private:
    Inject<SpaceRocketsModel> _model{this};
};

/// A rocket left the field: every rocket of its number is forgotten.
class RemoveSpaceRocketElementCommand final : public Command<FieldPoint, ElementModelPtr> {
public:
    void Execute(FieldPoint coord, ElementModelPtr element) override;

private:
    Inject<SpaceRocketsModel> _model{this};
};

}  // namespace hv::editor
