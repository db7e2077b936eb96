#pragma once

#include <memory>
#include <string>

#include "framework/events/OneListener.hpp"
#include "framework/injection/IDisposable.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::engine {
struct LevelConfig;
}

namespace hv::editor {

/// The game's side of the level editor: it loads the editor's root object and starts its test plays.
class ILevelEditorManager : public virtual Injectable, public IDisposable {
public:
    virtual int SelectedLevelIndex() const = 0;
    virtual void SetSelectedLevelIndex(int index) = 0;
    virtual int Attempts() const = 0;
    virtual std::string FileName() const = 0;
    virtual std::string FilePath() const = 0;
    /// The edited level, decoded anew. Throws DataError when it cannot be played.
    virtual std::shared_ptr<engine::LevelConfig> ConfigJson() const = 0;
    virtual bool IsEditorPlaying() const = 0;

    virtual void Load() = 0;
    /// Hands control back to the editor.
    virtual void RaiseOnEdit() = 0;

    /// Raised after a test play was started.
    OneListener<> OnPlayEvent;
};

}  // namespace hv::editor
