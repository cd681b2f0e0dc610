/*
 * Keeps, reads and deletes an account's password in the host's credential store, under the same
 * KeyOf key throughout.
 */
#include "account/LoginCredentials.h"

#include "host/prefs/CredentialStore.h"

void LoginCredentials::RememberPassword(const std::string& accountName, const host::Secret& password) {
    // An empty password leaves the stored one unchanged.
    if (accountName.empty() || password.empty()) return;
    host::CredentialStore::Set(KeyOf(accountName), password);
}

host::Secret LoginCredentials::RememberedPassword(const std::string& accountName) {
    return host::CredentialStore::Get(KeyOf(accountName)).value_or(host::Secret());
}

void LoginCredentials::ForgetPassword(const std::string& accountName) {
    host::CredentialStore::Delete(KeyOf(accountName));
}
