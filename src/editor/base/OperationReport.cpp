/*
 * Builds operation reports, drawing a new id in each constructor, so reports with equal text can
 * still be told apart.
 */
#include "editor/base/OperationReport.hpp"

#include "platform/storage/Guid.hpp"

namespace hv::editor {

OperationReport::OperationReport() : Id(NewGuid()) {}

// The status stays at its default, Success, until `SetStatus` changes it.
OperationReport::OperationReport(std::string description) : Id(NewGuid()), Description(std::move(description)) {}

OperationReport::OperationReport(OperationResultStatus status, std::string description, std::string result)
    : Id(NewGuid()), Status(status), Description(std::move(description)), Result(std::move(result)) {}

}  // namespace hv::editor
