#pragma once

#include <exception>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/Delegate.hpp"

namespace hv {

/// The slots of a listener list, whatever its handlers take. Removing blanks a slot, and blanks go after a pass.
class BaseOneListener {
public:
    BaseOneListener() = default;
    BaseOneListener(BaseOneListener&&) = default;
    BaseOneListener& operator=(BaseOneListener&&) = default;

    /// During a pass, this ends it.
    void RemoveAll();
    /// Removes every handler of one owner, lambdas included.
    void RemoveAll(const Tracked* owner);
    /// The handlers whose owners still live.
    int Count() const;

protected:
    using Visit = void (*)(void* call, const void* handler);

    void AddSlot(const DelegateIdentity& identity, std::shared_ptr<const void> handler);
    void RemoveSlot(const DelegateIdentity& identity);
    bool ContainsSlot(const DelegateIdentity& identity) const;
    void RunPass(Visit visit, void* call);

private:
    struct Slot {
        bool IsLive() const { return handler && identity.life.IsAlive(); }

        DelegateIdentity identity;
        std::shared_ptr<const void> handler;
    };
    struct Slots {
        std::vector<Slot> list;
        int passesRunning = 0;
    };

    Slot* Find(const DelegateIdentity& identity) const;

    /// Shared with the passes in progress, so a handler may destroy the list's owner.
    std::shared_ptr<Slots> _slots;
};

/// The game's event: `OneListener<int> MovesChanged;`, `MovesChanged.Add(this, &Hud::ShowMoves)`.
///
/// A handler is held once; adding it again moves it last. A pass calls the handlers that were there when it began
/// and have not been removed since, skips those whose owners have died, and catches nothing.
template <class... Args>
class OneListener : public BaseOneListener {
public:
    using Handler = Delegate<void(Args...)>;

    void Add(Handler handler) {
        const DelegateIdentity identity = handler.Identity();
        AddSlot(identity, std::make_shared<const Handler>(std::move(handler)));
    }

    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        Add(Handler(owner, std::move(function)));
    }

    void Remove(const Handler& handler) { RemoveSlot(handler.Identity()); }

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(Owner* owner, Method method) {
        Remove(Handler(owner, method));
    }

    bool Contains(const Handler& handler) const { return ContainsSlot(handler.Identity()); }

    void Invoke(Args... args) {
        ForEach([&](const Handler& handler) { handler(args...); });
    }

    /// A pass that leaves the calling of each handler to `call`.
    template <class Call>
    void ForEach(Call call) {
        const Visit visit = [](void* bound, const void* handler) {
            (*static_cast<Call*>(bound))(*static_cast<const Handler*>(handler));
        };
        RunPass(visit, &call);
    }
};

/// Raises a list that may be absent.
template <class... Args, class... Values>
void SafeInvoke(OneListener<Args...>* list, Values&&... values) {
    if (list) list->Invoke(std::forward<Values>(values)...);
}

using ExceptionAction = Delegate<void(const std::exception&)>;

/// Calls a callback, which may be empty.
template <class... Args>
void SafeInvoke(const Delegate<void(Args...)>& callback, std::type_identity_t<Args>... values) {
    callback(std::forward<Args>(values)...);
}

/// As above, but what the callback throws goes to `exceptionAction` instead of the caller.
template <class... Args>
void SafeInvoke(const Delegate<void(Args...)>& callback, std::type_identity_t<Args>... values,
                const ExceptionAction& exceptionAction) {
    try {
        callback(std::forward<Args>(values)...);
    } catch (const std::exception& exception) {
        exceptionAction(exception);
    }
}

/// The same for a lambda or a function without arguments.
inline void SafeInvoke(const Callback& callback, const ExceptionAction& exceptionAction) {
    SafeInvoke<>(callback, exceptionAction);
}

}  // namespace hv
