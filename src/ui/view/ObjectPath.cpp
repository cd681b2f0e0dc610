/*
 * Walks the path one name at a time, seeking each name among the children of the object found or
 * made just before.
 */
#include "ui/view/ObjectPath.h"

#include <string>

host::GameObject& ObjectAtPath(
    host::GameObject& root, std::string_view path,
    const std::function<void(host::GameObject& made, host::GameObject& parent)>& made) {
    host::GameObject* node = &root;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        host::GameObject* next = node->FindChild(part);
        if (!next) {
            next = &host::GameObject::Create(std::string(part), node);
            made(*next, *node);
        }
        node = next;
        // npos + 1 wraps to 0, so without this stop the last name would be sought again below
        // itself forever.
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return *node;
}
