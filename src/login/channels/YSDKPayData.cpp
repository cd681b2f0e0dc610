/*
 * Writes Tencent's pay data as JSON and keeps that text in the credential store for later orders.
 */
#include "login/channels/YSDKPayData.h"

#include <nlohmann/json.hpp>

#include "base/log/DebugUtil.h"
#include "host/prefs/CredentialStore.h"

host::Secret YSDKPayData::ToJson() const {
    // The ordered type keeps the keys as inserted; the plain one would sort them.
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    root["type"] = type;
    root["openkey"] = openkey.Reveal();
    root["pf"] = pf;
    root["pfkey"] = pfkey;
    root["isDebug"] = isDebug;
    // Invalid UTF-8 is replaced instead of throwing, and -1 keeps the text on one line.
    return host::Secret(root.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void YSDKPayData::Store(const host::Secret& json) {
    if (!host::CredentialStore::Set(KEY, json)) {
        DebugUtil::log("the Tencent pay data could not be stored", DebugUtil::ERROR);
    }
}

std::optional<host::Secret> YSDKPayData::Stored() { return host::CredentialStore::Get(KEY); }
