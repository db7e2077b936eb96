#pragma once

namespace hv::standins {

/// The back-office and the advertising plug-ins, the outside sign-ins with a local test identity, and the phone's
/// notification of the account server's e-mails.
void InstallDevicePlugins();

}  // namespace hv::standins
