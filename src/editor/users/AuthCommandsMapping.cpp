/*
 * Binds auth signals to the commands that answer them, run in the order they are bound. The
 * request chains check a right or refresh the users first, then raise a further signal.
 * CreateUserSignal and ChangeUserSignal, raised once the credentials pop-up is submitted, start
 * chains that change the model and save it on the device.
 */
#include "editor/users/AuthCommandsMapping.hpp"

#include "editor/base/OperationCommands.hpp"
#include "editor/users/AuthCommands.hpp"

namespace hv::editor {

void AuthCommandsMapping::Map() {
    commandBinder.Bind<RequestCreateUserSignal>()
        .To<RequestAuthPermissionCreateUserCommand>()
        .To<RequestCreateUserCommand>()
        .InSequence();
    commandBinder.Bind<CreateUserSignal>().To<CreateUserCommand>().To<SaveLocalAuthSnapshotCommand>().InSequence();
    // The right is checked before the operation starts, so a refusal leaves none open. Remote
    // comes before local: it saves over the local file, which the local load then reads, or leaves
    // that file alone when the store's users cannot be used.
    commandBinder.Bind<RequestUsersPermissionsSignal>()
        .To<RequestAuthPermissionSetUserPermissionsCommand>()
        .To<StartContiniousOperationCommand>()
        .To<LoadRemoteAuthSnapshotCommand>()
        .To<LoadLocalAuthSnapshotCommand>()
        .To<RequestUserPermissionsCommand>()
        .To<CompleteContiniousOperationCommand>()
        .InSequence();
    // No right is asked for, since nobody may be signed in yet.
    commandBinder.Bind<RequestChangeUserSignal>()
        .To<StartContiniousOperationCommand>()
        .To<LoadRemoteAuthSnapshotCommand>()
        .To<LoadLocalAuthSnapshotCommand>()
        .To<CompleteContiniousOperationCommand>()
        .To<RequestChangeUserCommand>()
        .InSequence();
    commandBinder.Bind<ChangeUserSignal>().To<ChangeUserCommand>().To<SaveLocalAuthSnapshotCommand>().InSequence();
    commandBinder.Bind<SetUserPermissionsSignal>()
        .To<SetUserPermissionsCommand>()
        .To<SaveLocalAuthSnapshotCommand>()
        .InSequence();
    commandBinder.Bind<SaveLocalAuthSnapshotSignal>().To<SaveLocalAuthSnapshotCommand>();
    commandBinder.Bind<SaveRemoteAuthSnapshotSignal>()
        .To<StartContiniousOperationCommand>()
        .To<SaveRemoteAuthSnapshotCommand>()
        .To<CompleteContiniousOperationCommand>()
        .InSequence();
}

}  // namespace hv::editor
