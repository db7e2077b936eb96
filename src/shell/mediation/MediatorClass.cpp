/*
 * Holds the mediator classes by name: static initialisers add them, and tables look them up later.
 */
#include "shell/mediation/MediatorClass.hpp"

#include <fmt/core.h>

#include "platform/core/Strings.hpp"

namespace hv::shell {
namespace {

/// Filled before main and only read afterwards.
StringMap<MediatorClass>& EnrolledClasses() {
    // Created at the first call, so enrolment works in whatever order the source files are
    // initialised.
    static StringMap<MediatorClass> classes;
    return classes;
}

}  // namespace

bool MediatorClasses::Add(std::string_view name, const MediatorClass& mediator) {
    if (!EnrolledClasses().emplace(name, mediator).second) {
        throw std::logic_error(fmt::format("Two mediator classes are named {}", name));
    }
    // The result only gives HV_MEDIATOR a value to initialise its static with.
    return true;
}

const MediatorClass* MediatorClasses::Find(std::string_view name) {
    const auto found = EnrolledClasses().find(name);
    return found == EnrolledClasses().end() ? nullptr : &found->second;
}

}  // namespace hv::shell
