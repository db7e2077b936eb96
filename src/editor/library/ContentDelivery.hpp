#pragma once

#include "editor/library/LevelsModel.hpp"
#include "editor/library/LibraryCommands.hpp"
#include "editor/wiring/Command.hpp"
#include "editor/wiring/Context.hpp"

namespace hv::devtools {
class IFilePicker;
}

namespace hv::editor {

class ILevelEditorConfigsService;
class ILocalStorageService;

/// Whether the content-delivery set of levels is in use in this run of the editor.
class CDNModel final : public virtual Injectable {
public:
    bool IsActive() const { return _isActive; }
    void Register() { _isActive = true; }
    void Release() { _isActive = false; }

private:
    bool _isActive = false;
};

struct ReleaseCDNSignal final : Signal<> {};
struct AddLevelToCDNSignal final : Signal<Guid> {};
/// Carries the linked level's GUID.
struct RemoveLevelFromCDNSignal final : Signal<Guid> {};
struct ExportCDNSignal final : Signal<> {};
struct CreateCDNSignal final : Signal<> {};
struct CDNRegisteredSignal final : Signal<> {};
struct CDNReleasedSignal final : Signal<> {};
struct CDNChagnedSignal final : Signal<> {};
struct CDNExportedSignal final : Signal<> {};

/// Turns the set on, making its CDN block when the library has none.
class RegisterCDNCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<CDNModel> _model{this};
    Inject<LevelsModel> _levels{this};
};

/// Takes every level out of the set, then turns it off; the CDN block stays, empty.
class ReleaseCDNCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<CDNModel> _model{this};
    Inject<LevelsModel> _levels{this};
};

/// Links a level from the set.
class AddLevelToCDNCommand final : public Command<Guid> {
public:
    void Execute(Guid levelGuid) override;

private:
    Inject<LevelsModel> _levels{this};
};

/// Removes the first link to the level; a level without a link changes nothing.
class RemoveLevelFromCDNCommand final : public Command<Guid> {
public:
    void Execute(Guid levelGuid) override;

private:
    Inject<LevelsModel> _levels{this};
};

/// Copies the working copy of every level of the set into a chosen folder, named by its level index. Links whose
/// level is gone are skipped; a level without a working copy is reported.
class ExportCDNCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<LevelsModel> _levels{this};
    Inject<ILevelEditorConfigsService> _configs{this};
    Inject<ILocalStorageService> _local{this};
    Inject<devtools::IFilePicker> _picker{this};
};

/// Kept for the publishing pop-up's button; it does nothing.
class CreateCDNCommand final : public Command<> {
public:
    void Execute() override {}
};

/// The signals of the content-delivery set.
class CDNCommandsMapping final : public CommandsMappingBase {
public:
    using CommandsMappingBase::CommandsMappingBase;
    void Map() override;
};

/// Copies a level file, replacing one of that name; the error text, or empty.
std::string CopyLevelFile(const std::string& from, const std::string& to);

}  // namespace hv::editor
