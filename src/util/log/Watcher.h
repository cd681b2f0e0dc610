#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/singleton/ComponentSingleton.h"
#include "host/scene/Object.h"

// A developer inspector of live objects. Members to watch would carry a marker; nothing in the client
// carries one, so Begin finds no member and the watched list stays empty. What it does keep is the
// "retain" table: objects remembered under a help text, later listed with whether they are alive.
class Watcher : public ComponentSingleton<Watcher> {
public:
    struct WatchField {
        std::string name;
        std::vector<std::string> member;
        std::vector<WatchField> list;
    };
    struct WatchedNode {
        std::vector<std::string> watchFields;
        std::string name;
        std::vector<WatchField> DisplayList;
    };

    // Gathers the marked members into alllist (none are marked).
    void Begin();
    const std::vector<WatchedNode>& alllist() const { return alllist_; }

    // Remembers the object under the help text (its hash code is its instance id). A help text or an
    // object given twice throws std::invalid_argument, as a duplicate dictionary key does.
    void SetWatchHasRetain(const host::Object& object, const std::string& help);
    // For every remembered help text containing the filter, in the order remembered:
    // "name:{help},code:{hash},alive:{True|False}\n", all joined together.
    std::string GetWatchHasRetain(const std::string& filter) const;

private:
    std::vector<WatchedNode> alllist_;
    std::map<long long, host::Handle<host::Object>> watchRetainDic_;
    std::vector<std::pair<std::string, long long>> helpRememberDic_;  // in the order remembered
};
