#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <utility>

namespace hv {

/// A value that is made when some thread first asks for it. A factory that throws is tried again the next time.
template <class T>
class Lazy {
public:
    explicit Lazy(std::function<T()> factory) : _factory(std::move(factory)) {}

    T& Value() {
        const std::lock_guard lock(_mutex);
        if (!_value) _value.emplace(_factory());
        return *_value;
    }

private:
    std::function<T()> _factory;
    std::mutex _mutex;
    std::optional<T> _value;
};

}  // namespace hv
