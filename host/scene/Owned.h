#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace host {

// Takes the item out of the list that owns it, keeping the others' order; nullptr when it is not
// there. The caller decides when the item goes (the returned owner) or where it moves.
template <class T>
std::unique_ptr<T> TakeOwned(std::vector<std::unique_ptr<T>>& list, const T* item) {
    const auto it =
        std::find_if(list.begin(), list.end(), [item](const auto& owned) { return owned.get() == item; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<T> taken = std::move(*it);
    list.erase(it);
    return taken;
}

}  // namespace host
