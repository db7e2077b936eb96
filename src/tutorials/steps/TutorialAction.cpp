/*
 * Hands children to ActionBase while keeping its own lists of them, so that Dispose can stop what
 * is still running; it also gives a step's readable name for the log.
 */
#include "tutorials/steps/TutorialAction.hpp"

#include <cxxabi.h>

#include <memory>

#include "framework/injection/Injector.hpp"
#include "framework/log/DebugLogger.hpp"

namespace hv::tutorials {

std::string TutorialAction::ToString() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangled buffer is allocated with malloc, hence std::free.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                      std::free);
    const std::string full = status == 0 && name ? name.get() : mangled;
    const size_t colon = full.rfind("::");
    // "hv::tutorials::TutorialPointAction" becomes "TutorialPointAction".
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

void TutorialAction::AddAction(const ActionPtr& child) {
    if (!std::dynamic_pointer_cast<TutorialAction>(child)) {
        const ActionBase& added = *child;
        DebugLogger::LogWarning("Try to add not tutorial action " + std::string(typeid(added).name()),
                                LogTags::Tutorial, LogColor::Gold);
    }
    _actions.push_back(child);
    ActionBase::AddAction(child);
}

void TutorialAction::AddNewQueue(const ActionPtr& child) {
    _newActions.push_back(child);
    ActionBase::AddNewQueue(child);
}

void TutorialAction::Dispose() {
    // The list is emptied before the loop, so a repeated Dispose finds nothing.
    for (const ActionPtr& child : std::exchange(_actions, {})) {
        if (child->IsComplete()) continue;
        const auto step = std::dynamic_pointer_cast<TutorialAction>(child);
        // A tutorial step that hasn't started is skipped; other actions have no such flag and are
        // disposed if incomplete.
        if (!step || step->IsStarted()) child->Dispose();
    }
    for (const ActionPtr& action : std::exchange(_newActions, {})) action->Dispose();
}

}  // namespace hv::tutorials
