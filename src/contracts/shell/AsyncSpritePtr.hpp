#pragma once

#include <memory>

namespace hv::shell {

class AsyncSprite;
using AsyncSpritePtr = std::shared_ptr<AsyncSprite>;

}  // namespace hv::shell
