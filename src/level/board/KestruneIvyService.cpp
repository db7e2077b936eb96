/*
 * On each reported change of position, the view of the ivy at that cell plays its passage
 * animation; where there is no view, nothing happens.
 */
#include "level/board/KestruneIvyService.hpp"

#include "engine/match/GameBoardEventsServices.hpp"
#include "engine/views/ViewNames.hpp"
#include "engine/views/ViewPools.hpp"

namespace hv::level {

void KestruneIvyService::Initialize() {
    IvyService::Initialize();
    _events->ON_ELEMENT_CHANGED_POSITION.Add(this, &KestruneIvyService::CheckElementFallingUnderIvy);
}

void KestruneIvyService::CheckElementFallingUnderIvy(Vec2i position) {
    if (engine::BaseItemView* view = _views->Pool().Get(GetIvy(position)))
        view->SetAnimation(engine::ItemAnimationsConstants::PASSAGE);
}

}  // namespace hv::level
