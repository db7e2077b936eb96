#pragma once

#include <utility>

#include "editor/wiring/Context.hpp"

namespace hv::editor::test {

/// An editor context as the tests reach into it: what it binds, by type, and its signals, raised by type.
class EditorTestContext : public BaseVeliskContext {
public:
    template <class T>
    T& Get() {
        return InjectionBinder().Require<T>();
    }
    template <class S, class... Values>
    void Raise(Values&&... values) {
        Signals().Get<S>().Dispatch(std::forward<Values>(values)...);
    }
};

}  // namespace hv::editor::test
