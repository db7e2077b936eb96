#pragma once

#include <string>
#include <vector>

#include "editor/common/EditorTypes.hpp"
#include "editor/wiring/Signal.hpp"

namespace hv::editor {

/// The outcome of one editor operation: "Save level" / "Saved", or Failed with what went wrong.
struct OperationReport {
    OperationReport();
    explicit OperationReport(std::string description);
    OperationReport(OperationResultStatus status, std::string description, std::string result);

    void SetStatus(OperationResultStatus status, std::string result) {
        Status = status;
        Result = std::move(result);
    }

    /// Drawn anew by every constructor; a copy keeps it.
    std::string Id;
    OperationResultStatus Status = OperationResultStatus::Success;
    std::string Description;
    std::string Result;
};

/// The reports of one opening of the editor, in the order they came.
class OperationReportsModel final : public virtual Injectable {
public:
    void AddReport(const OperationReport& report) { _reports.push_back(report); }
    /// Copies: nothing a reader does changes what is stored.
    std::vector<OperationReport> Reports() const { return _reports; }
    void ClearReports() { _reports.clear(); }

private:
    std::vector<OperationReport> _reports;
};

/// Any operation that has an outcome raises it; it is stored, then told to the reports panel.
struct ReportOperationSignal final : Signal<OperationReport> {};
struct OperationReportedSignal final : Signal<OperationReport> {};
/// The bracket of a long operation, and what it is doing in between (a status text and 0 to 100 per cent).
struct ContiniousOperationStartedSignal final : Signal<> {};
struct ContiniousOperationProgressChangedSignal final : Signal<std::string, float> {};
struct ContiniousOperationCompletedSignal final : Signal<> {};

}  // namespace hv::editor
