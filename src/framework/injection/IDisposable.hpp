#pragma once

namespace hv {

/// Something that lets go of its subscriptions and resources before it is destroyed.
class IDisposable {
public:
    virtual ~IDisposable() = default;

    /// Must be repeatable: an object that is bound twice is disposed twice.
    virtual void Dispose() = 0;
};

}  // namespace hv
