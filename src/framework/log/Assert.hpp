/*
 * Each check returns quietly when its condition holds and otherwise ends in Fail, which throws.
 * Callers can therefore rely on the condition in the code after the check.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/injection/TypeId.hpp"

namespace hv {

/// Argument checks that throw std::invalid_argument, with a stock message when none is given.
class Assert {
public:
    // Works for whatever `!` can test, so smart pointers can be passed as well as raw ones.
    template <class Pointer>
    static void NotNull(const Pointer& value, std::string_view message = {}) {
        if (!value) Fail(message, "this argument is required; it must not null");
    }

    static void IsTrue(bool expression, std::string_view message = {}) {
        if (!expression) Fail(message, "this expression must be true");
    }

    static void HasText(std::string_view text, std::string_view message = {}) {
        if (text.empty()) Fail(message, "this String argument must have text; it must not be null, empty or blank");
    }

    /// `Type` must derive from `ParentType` and be another class.
    template <class Type, class ParentType>
    static void IsSubclassOf(std::string_view message = {}) {
        // is_base_of also holds for a class and itself, so the second test is what turns away an
        // equal pair.
        if (std::is_base_of_v<ParentType, Type> && !std::is_same_v<Type, ParentType>) return;
        Fail(message, std::string(TypeId::Of<Type>().Name()) + ", , this argument is not a subclass of " +
                          std::string(TypeId::Of<ParentType>().Name()));
    }

    template <class T, class Value>
    static void IsInstanceOf(const Value* value, std::string_view message = {}) {
        // Checked first because dynamic_cast turns null into null, which would otherwise be
        // reported as a wrong type.
        NotNull(value);
        if (dynamic_cast<const T*>(value)) return;
        Fail(message, "this argument is not of type \"" + std::string(TypeId::Of<T>().Name()) + "\"");
    }

private:
    // An empty message counts as none given and yields the stock text.
    [[noreturn]] static void Fail(std::string_view message, std::string_view stockMessage) {
        throw std::invalid_argument(std::string(message.empty() ? stockMessage : message));
    }
};

}  // namespace hv
