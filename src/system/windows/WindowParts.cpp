/*
 * Writes the support button's state to the console as True or False.
 */
#include "system/windows/WindowParts.hpp"

#include "platform/core/Console.hpp"

namespace hv::system {

void LogSupport(bool isEnabled) { Console::Info("Settings : support button {}", isEnabled ? "True" : "False"); }

}  // namespace hv::system
