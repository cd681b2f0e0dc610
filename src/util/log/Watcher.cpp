/*
 * Keeps two tables in step: help texts in insertion order, each with an instance id, and handles
 * to the objects by that id. Listing walks the first and looks up the second.
 */
#include "util/log/Watcher.h"

#include <algorithm>
#include <stdexcept>

void Watcher::Begin() {
    // Members are found by a marker; no member of the client carries it.
    alllist_.clear();
}

void Watcher::SetWatchHasRetain(const host::Object& object, const std::string& help) {
    const long long code = object.GetInstanceID();
    const bool helpTaken = std::any_of(helpRememberDic_.begin(), helpRememberDic_.end(),
                                       [&help](const auto& entry) { return entry.first == help; });
    // Both duplicate checks come before either insertion, so a throw leaves the two tables
    // unchanged.
    if (helpTaken)
        throw std::invalid_argument("An item with the same key has already been added. Key: " + help);
    if (watchRetainDic_.count(code) != 0) {
        throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                    std::to_string(code));
    }
    helpRememberDic_.emplace_back(help, code);
    watchRetainDic_.emplace(code, host::Handle<host::Object>(const_cast<host::Object*>(&object)));
}

std::string Watcher::GetWatchHasRetain(const std::string& filter) const {
    std::string text;
    for (const auto& [help, code] : helpRememberDic_) {
        // An empty filter is found in every text and lists everything.
        if (help.find(filter) == std::string::npos) continue;
        const auto retained = watchRetainDic_.find(code);
        if (retained == watchRetainDic_.end()) continue;
        // The handle is tested at listing time, giving for example "name:hero,code:42,alive:True".
        text += "name:" + help + ",code:" + std::to_string(code) +
                ",alive:" + (retained->second ? "True" : "False") + "\n";
    }
    return text;
}
