#pragma once

#include <string>

#include "editor/document/ActiveToolModel.hpp"
#include "editor/document/FieldModel.hpp"
#include "editor/document/FieldSignals.hpp"
#include "editor/document/IElementsMetaService.hpp"
#include "editor/wiring/Wiring.hpp"

namespace hv::editor {

using AppendValues = Command<FieldPoint, std::string, ElementColor, bool>;

/// Whether the id is one of the four power-ups a barrel can hold.
bool IsPowerUpId(const std::string& id);

/// The commands of the field that change elements share the field and the catalogue.
template <class Base>
class FieldElementCommand : public Base {
protected:
    /// The element of the kind's layer in the cell at the position, or null.
    ElementModelPtr ElementOnLayerOf(FieldPoint position, const std::string& kind) const {
        const CellModel* cell = _field->GetCell(position);
        const ElementMetaPtr meta = _catalogue->GetElementByDeveloperId(kind);
        if (cell == nullptr || meta == nullptr) return nullptr;
        const ElementModelPtr element = cell->GetElement(meta->LayerId());
        return element != nullptr && element->Id == kind ? element : nullptr;
    }

    Inject<FieldModel> _field{this};
    Inject<IElementsMetaService> _catalogue{this};
};

/// First of the append sequence: a power-up placed where a barrel stands goes into the barrel.
class InsertElementInBarrelCommand final : public FieldElementCommand<AppendValues> {
public:
    void Execute(FieldPoint position, std::string id, ElementColor color, bool force) override;
};

/// Adds the element on its layer. When the cell already holds the kind, and the barrel did not just take it, the
/// placement added nothing and the rest of the sequence does not run.
class AppendElementCommand final : public FieldElementCommand<AppendValues> {
public:
    void Execute(FieldPoint position, std::string id, ElementColor color, bool force) override;
};

/// A clay placed over another element shows its busy look, unless a teleport shares the cell.
class ReplaceClayByBusyVariantCommand final : public FieldElementCommand<AppendValues> {
public:
    void Execute(FieldPoint position, std::string id, ElementColor color, bool force) override;
};

/// An element placed under a clay makes the clay busy; a teleport does not.
class ReplaceElementUnderClayCommand final : public FieldElementCommand<AppendValues> {
public:
    void Execute(FieldPoint position, std::string id, ElementColor color, bool force) override;
};

/// A barrel that takes a power-up shows its busy look.
class ReplaceBarrelByBusyVariantCommand final : public FieldElementCommand<AppendValues> {
public:
    void Execute(FieldPoint position, std::string id, ElementColor color, bool force) override;
};

/// A clay whose cell loses another element shows its empty look.
class ReplaceClayByEmptyVariantCommand final : public FieldElementCommand<Command<FieldPoint, ElementModelPtr>> {
public:
    void Execute(FieldPoint position, ElementModelPtr removed) override;
};

/// A barrel whose cell loses another element shows its free look.
class ReplaceBarrelByFreeVariantCommand final : public FieldElementCommand<Command<FieldPoint, ElementModelPtr>> {
public:
    void Execute(FieldPoint position, ElementModelPtr removed) override;
};

/// Gives the element on the active kind's layer the active colour.
class ChangeElementColorCommand final : public FieldElementCommand<Command<FieldPoint>> {
public:
    void Execute(FieldPoint position) override;

private:
    Inject<ActiveToolModel> _tool{this};
};

/// Steps a gradation up to the kind's limit, or down until the element goes.
class ChangeElementGradationCommand final
    : public FieldElementCommand<Command<FieldPoint, std::string, ElementColor, EditorBehaviour>> {
public:
    void Execute(FieldPoint position, std::string id, ElementColor color, EditorBehaviour behaviour) override;
};

/// Takes out whatever lies on the kind's layer.
class RemoveElementCommand final : public FieldElementCommand<Command<FieldPoint, std::string>> {
public:
    void Execute(FieldPoint position, std::string id) override;
};

}  // namespace hv::editor
