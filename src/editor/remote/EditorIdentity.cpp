/*
 * Loads the kept GUID, and makes and saves a new one when the load fails or the text is no GUID,
 * so a damaged file is replaced.
 */
#include "editor/remote/EditorIdentity.hpp"

#include "editor/base/ILocalStorageService.hpp"
#include "editor/common/Guid.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/Strings.hpp"
#include "platform/storage/Guid.hpp"

namespace hv::editor {

std::string EditorIdentity(ILocalStorageService& local) {
    std::string identity;
    // The result is tested right after this call, so the callback has to run before Load returns.
    local.Load(EditorIdentityFile, [&identity](bool success, const std::string&, const std::string& text) {
        if (success && IsGuid(Trim(text))) identity = ToLowerAscii(Trim(text));
    });
    if (!identity.empty()) return identity;
    identity = NewGuid();
    local.Save(EditorIdentityFile, identity, [](bool saved, const std::string& error) {
        if (!saved) Console::Warning("The editor's identity on the store cannot be kept: {}", error);
    });
    return identity;
}

}  // namespace hv::editor
