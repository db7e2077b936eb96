#include "engine/views/ViewHud.hpp"

#include "engine/host/Zirur2Events.hpp"
#include "platform/records/Codecs.hpp"

namespace hv::engine {

HV_COMPONENT(ViewHud);

void ViewHud::Initialized() { Zirur2Events::Instance().SetHudView(*this); }

void ViewHud::Describe(Fields<ViewHud>& f) {
    f("stepBonusEffect", &ViewHud::_stepBonusEffect);
    f("transformTargetCreateEffect", &ViewHud::_transformTargetCreateEffect).Required();
    f("movesCountTransform", &ViewHud::_movesCountTransform).Required();
}

}  // namespace hv::engine
