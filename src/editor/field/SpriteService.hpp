#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "editor/base/ILocalStorageService.hpp"
#include "editor/base/LevelEditorConfig.hpp"
#include "editor/document/IElementsMetaService.hpp"
#include "editor/remote/IRemoteStorageService.hpp"
#include "platform/render/Sprite.hpp"

namespace hv::editor {

/// The pictures of the catalogue's kinds, one per gradation, colour and variant, attached to the records.
class ISpriteService : public virtual Injectable {
public:
    ~ISpriteService() override = default;

    /// No sprite when the name has no picture.
    virtual Sprite GetSprite(const std::string& name) = 0;
    /// Finds every record's pictures and attaches them; the completion runs once.
    virtual void LoadAll(ProgressCallback progress, std::function<void()> completion) = 0;
    /// The callback runs once, when the name is resolved, found or not.
    virtual void PreloadSprite(const std::string& name, std::function<void()> callback) = 0;
    virtual void Dispose() = 0;
};

/// One picture a record needs: its colour, gradation and variant, and the name the picture goes by.
struct SpriteSource {
    ElementMetaPtr meta;
    ElementColor color = ElementColor::None;
    int32_t gradation = 1;
    int32_t variant = 0;
    std::string name;
};

/// Every picture of the records, gradation outer, then colour (the seven of a coloured kind, or None), then variant.
std::vector<SpriteSource> SpriteSourcesOf(const std::vector<ElementMetaPtr>& records,
                                          const LevelEditorConfigDTO& config);

/// The game's own picture of a kind in a colour, gradation and variant, as a resource name.
std::string GamePictureOf(const std::string& developerId, ElementColor color, int32_t gradation, int32_t variant);

/// Reads a picture from the editor's own files first, then from the shared store (keeping a copy in its own files),
/// then the copy shipped with the editor, then the game's own picture of the kind. The pictures read from files are
/// packed into one atlas, from which every record's sprites are cut.
class SpriteService final : public ISpriteService {
public:
    Sprite GetSprite(const std::string& name) override;
    void LoadAll(ProgressCallback progress, std::function<void()> completion) override;
    void PreloadSprite(const std::string& name, std::function<void()> callback) override;
    void Dispose() override;

private:
    void LoadRemote(const std::string& name, const std::string& path, const std::function<void()>& callback);
    void LoadShipped(const std::string& name, const std::string& path, const std::function<void()>& callback);
    void Keep(const std::string& name, const std::shared_ptr<Texture>& image);
    void Pack(const ProgressCallback& progress);
    void Link(const std::vector<SpriteSource>& sources, const ProgressCallback& progress,
              const std::function<void()>& completion);

    Inject<ILevelEditorConfigsService> _configs{this};
    Inject<ILocalStorageService> _storage{this};
    Inject<IElementsMetaService> _catalogue{this};
    Inject<IRemoteStorageService> _remote{this};
    /// What each name was read as.
    std::map<std::string, Sprite> _textures;
    /// The pictures read from files, which the atlas holds.
    std::map<std::string, std::shared_ptr<Texture>> _images;
    TexturePtr _atlas;
    /// Silences the store's late answers once the service is gone.
    Tracked _alive;
    std::map<std::string, Sprite> _sprites;
    /// The game's picture for each name, for the last fallback.
    std::map<std::string, std::string> _gamePictures;
};

}  // namespace hv::editor
