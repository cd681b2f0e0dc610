/*
 * Collects the detail popup's title and value nodes into two lists in which a node's position
 * serves as the attribute id. The order comes from walking the active nodes depth first, so
 * adding, moving or deactivating a node in the template shifts the ids after it.
 */
#include "role/screens/attribute/RoleDetailView.h"

#include <functional>
#include <string>

#include "host/scene/GameObject.h"

namespace {

// A parent is stored before its children, and an inactive node is left out with its whole subtree.
// Children A (with child A1), inactive B and C give A, A1, C.
void ActiveDepthFirst(host::GameObject& node, std::vector<host::GameObject*>& out) {
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        host::GameObject& object = node.GetChild(i);
        if (!object.ActiveSelf()) continue;
        out.push_back(&object);
        ActiveDepthFirst(object, out);
    }
}

std::vector<host::GameObject*> ListAt(host::GameObject& root, const char* path) {
    std::vector<host::GameObject*> list;
    host::GameObject* node = root.FindChild(path);
    if (!node) return list;
    // The node itself takes position 0, which makes the first descendant position 1. A missing
    // path gives an empty list, for which Entry returns null.
    list.push_back(node);
    ActiveDepthFirst(*node, list);
    return list;
}

}  // namespace

void RoleDetailView::BindChildren() {
    // A repeated call stops here, so the lists keep the order they were first taken in.
    if (!bound_.First()) return;
    DeclareWidgets();
    attriValueChildTansArray = ListAt(GetGameObject(), kValuePath);
    attriTitleChildTansArray = ListAt(GetGameObject(), kTitlePath);
    for (std::size_t k = 0; k < baseTitleTxts.size(); ++k) {
        // Titles are found by node name, "1" to "5", and values by list position, so k = 0 pairs
        // title node "1" with value entry 1.
        if (host::GameObject* title =
                GetGameObject().FindChild(std::string(kTitlePath) + "/" + std::to_string(k + 1)))
            baseTitleTxts[k] = title->GetComponent<host::Text>();
        baseValueTxts[k] = Entry(attriValueChildTansArray, k + 1);
    }
}

host::Text* RoleDetailView::Entry(const std::vector<host::GameObject*>& list, std::size_t i) {
    if (i >= list.size() || !list[i]) return nullptr;
    return list[i]->GetComponent<host::Text>();
}
