#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/core/Tracked.hpp"

namespace hv {

/// What makes two handlers the same one, and whether the owner still lives.
struct DelegateIdentity {
    /// Differs from that of every other lambda; only copies of the delegate share it.
    static DelegateIdentity Unique(const void* owner, Liveness life);

    template <class Function>
    static DelegateIdentity Of(const void* owner, Liveness life, Function function) {
        DelegateIdentity identity{owner, life};
        // The bytes of whatever names the function, a pointer among them.
        // NOLINTBEGIN(bugprone-sizeof-expression, bugprone-multi-level-implicit-pointer-conversion)
        static_assert(sizeof function <= sizeof identity.code);
        std::memcpy(identity.code.data(), &function, sizeof function);
        // NOLINTEND(bugprone-sizeof-expression, bugprone-multi-level-implicit-pointer-conversion)
        return identity;
    }

    bool operator==(const DelegateIdentity&) const = default;

    const void* owner = nullptr;
    Liveness life;
    std::array<uintptr_t, 2> code{};
};

template <class Signature>
class Delegate;

/// A callback that knows its owner. Calling one that is empty, or whose owner has died, does nothing.
///
///     {this, &Panel::Refresh}    equal to every other delegate of the same owner and method
///     {this, [this] { ... }}     guarded by the owner; equal only to its copies
///     [] { ... }                 unguarded: it must not capture anything that can die
///
/// A handler that takes no arguments fits any signature.
template <class R, class... Args>
class Delegate<R(Args...)> {
    template <class F, class... Bound>
    static constexpr bool Fits =
        std::is_invocable_r_v<R, F&, Bound..., Args...> || std::is_invocable_r_v<R, F&, Bound...>;

public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method> && Fits<Method, Owner*>
    Delegate(Owner* owner, Method method)
        : _identity(DelegateIdentity::Of(static_cast<const Tracked*>(owner), owner->Life(), method)),
          _function([owner, method](auto&&... args) -> R {
              if constexpr (std::is_invocable_v<Method, Owner*, Args...>) {
                  return static_cast<R>((owner->*method)(std::forward<decltype(args)>(args)...));
              } else {
                  return static_cast<R>((owner->*method)());
              }
          }) {}

    template <class F>
        requires(!std::is_member_function_pointer_v<F> && Fits<F>)
    Delegate(const Tracked* owner, F function)
        : _identity(DelegateIdentity::Unique(owner, owner->Life())), _function(Adapt(std::move(function))) {}

    template <class F>
        requires Fits<F>
    Delegate(Liveness life, F function)
        : _identity(DelegateIdentity::Unique(nullptr, life)), _function(Adapt(std::move(function))) {}

    template <class F>
        requires(!std::is_same_v<F, Delegate> && !std::is_member_function_pointer_v<F> && Fits<F>)
    Delegate(F function) : _identity(IdentityOf(function)), _function(Adapt(std::move(function))) {}

    R operator()(Args... args) const {
        if (*this) return _function(std::forward<Args>(args)...);
        if constexpr (!std::is_void_v<R>) return R{};
    }

    /// Whether a call would do anything.
    explicit operator bool() const { return _identity.life.IsAlive() && _function; }
    bool operator==(const Delegate& other) const { return _identity == other._identity; }
    bool IsOwnedBy(const Tracked* owner) const { return _identity.owner == owner; }
    const DelegateIdentity& Identity() const { return _identity; }

private:
    template <class F>
    static DelegateIdentity IdentityOf(const F& function) {
        if constexpr (requires { function.Identity(); }) {
            return function.Identity();
        } else if constexpr (std::is_pointer_v<F>) {
            return DelegateIdentity::Of(nullptr, Liveness::Forever(), function);
        } else {
            return DelegateIdentity::Unique(nullptr, Liveness::Forever());
        }
    }

    template <class F>
    static std::function<R(Args...)> Adapt(F function) {
        if constexpr (std::is_invocable_v<F&, Args...>) {
            return function;
        } else {
            return [function = std::move(function)](const Args&...) mutable -> R { return static_cast<R>(function()); };
        }
    }

    DelegateIdentity _identity;
    std::function<R(Args...)> _function;
};

using Callback = Delegate<void()>;

}  // namespace hv
