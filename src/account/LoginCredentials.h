#pragma once

#include <string>

#include "host/log/Secret.h"

// The passwords the account login screen may offer again, kept by account name in the platform's
// protected credential store, never in the settings store or the login record.
class LoginCredentials {
public:
    LoginCredentials() = delete;

    // An empty account name or password stores nothing.
    static void RememberPassword(const std::string& accountName, const host::Secret& password);
    // Empty when none is remembered for the account.
    static host::Secret RememberedPassword(const std::string& accountName);
    static void ForgetPassword(const std::string& accountName);
    // Key of an account's password in the protected store.
    static std::string KeyOf(const std::string& accountName) { return "password." + accountName; }
};
