#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "framework/context/IContext.hpp"

namespace hv {

/// Carries a changed property along its chains.
class IBinding {
public:
    virtual ~IBinding() = default;

    virtual void Update(const void* instance, std::string_view property) = 0;
};

/// One property of an object that follows a property of another.
struct Chain {
    const void* From = nullptr;
    std::string FromProperty;
    const void* To = nullptr;
    std::string ToProperty;

    bool operator==(const Chain&) const = default;
};

/// A register of property chains, each kept once.
class Binding {
public:
    void Bind(const void* from, std::string fromProperty, const void* to, std::string toProperty) {
        Chain chain{from, std::move(fromProperty), to, std::move(toProperty)};
        if (std::ranges::find(_chains, chain) == _chains.end()) {
            _chains.push_back(std::move(chain));
        }
    }

    const std::vector<Chain>& Chains() const { return _chains; }

private:
    std::vector<Chain> _chains;
};

/// The extension of property bindings, which as yet installs nothing.
class BindingExtensions final : public IExtension {
public:
    void Extend(IContext&) override {}
};

}  // namespace hv
