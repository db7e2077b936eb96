#pragma once

#include <string>
#include <string_view>

#include "framework/injection/Inject.hpp"

namespace hv::persistence {

/// Encrypts the text of data files, as Base64 of AES.
class ICryptoManager : public virtual Injectable {
public:
    virtual std::string Encrypt(std::string_view text) const = 0;
    /// Empty when the text was not made by Encrypt. Throws std::invalid_argument when it is not Base64.
    virtual std::string Decrypt(std::string_view text) const = 0;
};

}  // namespace hv::persistence
