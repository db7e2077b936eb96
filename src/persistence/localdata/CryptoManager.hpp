#pragma once

#include <string>
#include <string_view>

#include "contracts/persistence/ICryptoManager.hpp"

namespace hv::persistence {

/// Its default secrets are those of the progress file of earlier versions; see docs/settings.md.
class CryptoManager final : public ICryptoManager {
public:
    std::string Encrypt(std::string_view text) const override;
    std::string Decrypt(std::string_view text) const override;
};

}  // namespace hv::persistence
