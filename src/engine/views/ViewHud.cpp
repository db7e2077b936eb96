#include "engine/views/ViewHud.hpp"

#include "platform/records/Codecs.hpp"

namespace hv::engine {

namespace {

/// Set while the program starts, before any HUD comes up.
ViewHud::Taker taker = nullptr;

}  // namespace

HV_COMPONENT(ViewHud);

bool ViewHud::EnrolTaker(Taker enrolled) {
    taker = enrolled;
    return true;
}

void ViewHud::Initialized() {
    if (taker) taker(*this);
}

void ViewHud::Describe(Fields<ViewHud>& f) {
    f("stepBonusEffect", &ViewHud::_stepBonusEffect);
    f("transformTargetCreateEffect", &ViewHud::_transformTargetCreateEffect).Required();
    f("movesCountTransform", &ViewHud::_movesCountTransform).Required();
}

}  // namespace hv::engine
