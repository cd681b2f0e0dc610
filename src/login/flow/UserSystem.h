#pragma once

#include <functional>
#include <memory>
#include <string>

#include "host/log/Secret.h"

// An account system: logs an account in and answers with its uid and token, or an error text.
class IUserSystem {
public:
    using LoginCallback = std::function<void(const std::string& uid, const host::Secret& token)>;
    using LoginErrorCallback = std::function<void(const std::string& message)>;

    virtual ~IUserSystem() = default;
    virtual void Init() = 0;
    virtual void Login(const std::string& name, const host::Secret& password, LoginCallback onLoginCallback,
                       LoginErrorCallback onLoginError) = 0;
    virtual void Logout() = 0;
    virtual void AccountSwitch() = 0;
};

// The base of an account system: the callbacks of the login under way.
class UserSystemField {
protected:
    IUserSystem::LoginCallback onLoginCallback;
    IUserSystem::LoginErrorCallback onLoginErrorCallback;
};

// The account system in use, made on first use by the factory the login screens install (the
// test-account system); each operation does nothing while there is none.
class UserSystem {
public:
    using Factory = std::function<std::unique_ptr<IUserSystem>()>;

    UserSystem() = delete;

    static inline Factory factory;

    static IUserSystem* userSystemInstance();
    static void Init();
    static void Login(const std::string& name, const host::Secret& password,
                      IUserSystem::LoginCallback onLogin, IUserSystem::LoginErrorCallback onLoginError);
    static void Logout();
    static void AccountSwitch();

    static void ResetForTests();
};
