/*
 * Fetches one constructor argument, or stops the construction with an error that names the gap.
 */
#include "framework/injection/TypeProvider.hpp"

#include <stdexcept>

#include <fmt/core.h>

#include "framework/injection/Injector.hpp"

namespace hv {

void* TypeProvider::GetParameterValue(IInjector& injector, TypeId target, TypeId parameter, int position) {
    // Injector's GetPointer keeps a factory-made argument alive, which matters because the
    // constructor receives only a reference.
    if (void* value = injector.GetPointer(parameter)) {
        return value;
    }
    throw std::logic_error(
        fmt::format("Injector is missing a mapping to handle constructor injection into target type "
                    "'{}'. \nTarget dependency: {}, method: constructor, parameter: {}",
                    target.Name(), parameter.Name(), position));
}

}  // namespace hv
