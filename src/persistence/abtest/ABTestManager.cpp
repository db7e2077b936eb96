/*
 * Copies the active test into the save and back, and describes it as text.
 */
#include "persistence/abtest/ABTestManager.hpp"

namespace hv::persistence {

std::string ABTestSaveDTO::ToString() const {
    return " - AB Test Save - \n" + (ActiveABTest ? ActiveABTest->ToString() : "Active AB test Null") + "\n";
}

void ABTestManager::Reset() { ActiveABTest.reset(); }

SaveRecord ABTestManager::GetSaveDTO() { return ABTestSaveDTO{.ActiveABTest = ActiveABTest}; }

void ABTestManager::ApplySaveDTO(const SaveRecord& save) {
    const auto* record = save.As<ABTestSaveDTO>();
    // A save without such a record clears the active test, so none is left over from before.
    ActiveABTest = record ? record->ActiveABTest : std::nullopt;
}

}  // namespace hv::persistence
