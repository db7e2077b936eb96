/*
 * Builds the data of a confirmation window from its full argument list. `MessageRaw`,
 * `Parameter1`, `YesText` and `NoText` stay empty here, and a router is attached afterwards with
 * `SetRouter`.
 */
#include "contracts/system/IConfirmationWindowService.hpp"

namespace hv::system {

// The strings, callbacks and flags each stand in a row of one type, so two swapped arguments still
// compile.
ConfirmationWindowData::ConfirmationWindowData(std::string title, std::string confirmText, std::string buttonText,
                                               ConfirmationWindowType windowType,
                                               ConfirmationWindowCallback confirmCallback,
                                               ConfirmationWindowCallback cancellCallback,
                                               ConfirmationWindowCallback closeCallback,
                                               ConfirmationWindowCallback backgroundCallback,
                                               bool goBackAfterConfirmation, bool blocking, bool unsubscribeCallback)
    : Title(std::move(title)),
      MessageKey(std::move(confirmText)),
      ButtonText(std::move(buttonText)),
      WindowType(windowType),
      CallAction(std::move(confirmCallback)),
      CancellCallback(std::move(cancellCallback)),
      CloseCallback(std::move(closeCallback)),
      BackgroundCallback(std::move(backgroundCallback)),
      GoBackAfterConfirmation(goBackAfterConfirmation),
      Blocking(blocking),
      UnsubscribeCallback(unsubscribeCallback) {
    // An inherited member, so it can't go in the initialiser list; default-constructed data keeps
    // the base's value.
    CloseAsBack = false;
}

}  // namespace hv::system
