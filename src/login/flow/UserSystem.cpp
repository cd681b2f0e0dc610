/*
 * Keeps one account system for the whole process and forwards the account calls to it. The
 * accessor asks the factory again on each call until it yields an object, so a factory installed
 * late still takes effect.
 */
#include "login/flow/UserSystem.h"

#include "base/singleton/TestReset.h"

namespace {

// A function-local static is built on first use, so it is ready even when another file's static
// initialisation gets here first.
std::unique_ptr<IUserSystem>& Instance() {
    static std::unique_ptr<IUserSystem> instance;
    return instance;
}

[[maybe_unused]] const bool kUserSystemResetFiled = TestReset::File(&UserSystem::ResetForTests);

}  // namespace

IUserSystem* UserSystem::userSystemInstance() {
    // Once an instance exists the factory is not asked again: replacing the factory changes
    // nothing until ResetForTests drops the instance.
    if (!Instance() && factory) Instance() = factory();
    return Instance().get();
}

void UserSystem::Init() {
    if (IUserSystem* system = userSystemInstance()) system->Init();
}

void UserSystem::Login(const std::string& name, const host::Secret& password,
                       IUserSystem::LoginCallback onLogin, IUserSystem::LoginErrorCallback onLoginError) {
    if (IUserSystem* system = userSystemInstance())
        system->Login(name, password, std::move(onLogin), std::move(onLoginError));
}

void UserSystem::Logout() {
    if (IUserSystem* system = userSystemInstance()) system->Logout();
}

void UserSystem::AccountSwitch() {
    if (IUserSystem* system = userSystemInstance()) system->AccountSwitch();
}

void UserSystem::ResetForTests() {
    Instance().reset();
    factory = {};
}
