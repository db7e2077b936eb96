#pragma once

#include <string>

namespace hv::editor {

class ILocalStorageService;

/// The profile's file that keeps the identity of its editor.
inline constexpr const char* EditorIdentityFile = "LevelEditor/LockHolder.txt";

/// The identity of this profile's editor on the shared store: a random GUID, made the first time it is asked and kept
/// in `EditorIdentityFile`, so that two designers signed in under one name still stand apart there. Their locks are
/// taken under it, and the temporary files of their uploads carry it. Unkept, it still holds for this run.
std::string EditorIdentity(ILocalStorageService& local);

}  // namespace hv::editor
