#pragma once

#include <vector>

#include "framework/context/IContext.hpp"

namespace hv::game {

/// One object, under every name by which it is asked for.
using BindingRow = std::vector<Installable>;

/// A class under one contract, or under itself when it has none. One object serves several contracts only when the
/// class itself is among them: Bind<LoadingManager, LoadingManager, ILoadingManager>().
template <class T, class... Contracts>
BindingRow Bind() {
    if constexpr (sizeof...(Contracts) == 0) {
        return {TypeOf<T>()};
    } else {
        return {Link::Create<T, Contracts>()...};
    }
}

/// Every manager of the game. The order matters: managers are initialised, loaded from the save and asked for their
/// events in it.
std::vector<BindingRow> ManagerBindings();

}  // namespace hv::game
