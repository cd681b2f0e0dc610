#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace host {

// Takes the item out of the list that owns it, keeping the others' order; nullptr when it is not
// there. The caller decides when the item goes (the returned owner) or where it moves.
//
// The search works inwards from both ends: what moves or goes is mostly what was made last (a
// copy made as a root and then put under its parent) or first (the oldest of the objects that wait
// for the frame's end among the roots), and the roots may hold many.
template <class T>
std::unique_ptr<T> TakeOwned(std::vector<std::unique_ptr<T>>& list, const T* item) {
    std::size_t front = 0;
    std::size_t back = list.size();
    while (front < back) {
        std::size_t at = list.size();
        if (list[front].get() == item) {
            at = front;
        } else if (list[back - 1].get() == item) {
            at = back - 1;
        }
        if (at != list.size()) {
            std::unique_ptr<T> taken = std::move(list[at]);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
            return taken;
        }
        ++front;
        --back;
    }
    return nullptr;
}

}  // namespace host
