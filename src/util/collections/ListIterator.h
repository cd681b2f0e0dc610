#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

// A cursor over a list the caller owns, with next and previous steps. It does not notice changes
// of the list. Items are compared by identity ("the same object"), never by value.
template <class T>
class ListIterator {
public:
    using Item = std::shared_ptr<T>;
    using List = std::vector<Item>;

    ListIterator() = default;
    explicit ListIterator(const List& list) : list_(&list) {}

    void SetSource(const List& list) {
        list_ = &list;
        currentIndex = 0;
    }
    const List* GetSource() const { return list_; }
    void Reset() { currentIndex = 0; }
    int32_t GetSize() const { return static_cast<int32_t>(Items().size()); }

    // A programming error (std::out_of_range) outside the list.
    const Item& GetCurrent() const { return At(currentIndex); }
    int32_t GetCurrentIndex() const { return currentIndex; }
    void SetCurrentIndex(int32_t value) { currentIndex = value; }

    bool HasNext() const { return currentIndex + 1 <= GetSize() - 1; }
    void MoveNext() {
        if (HasNext()) ++currentIndex;
    }
    Item GetNext() {
        if (!HasNext()) return nullptr;
        ++currentIndex;
        return GetCurrent();
    }
    bool HasPrev() const { return currentIndex > 0; }
    void MovePrev() {
        if (HasPrev()) --currentIndex;
    }
    Item GetPrev() {
        if (currentIndex <= 0) return nullptr;
        --currentIndex;
        return GetCurrent();
    }
    Item GetHead() {
        currentIndex = 0;
        return Items().empty() ? nullptr : Items().front();
    }
    // A programming error (std::out_of_range) on an empty list.
    const Item& GetTail() const { return At(GetSize() - 1); }

    bool IsEnd() const { return GetCurrent().get() == GetTail().get(); }
    // Asks GetHead, so the cursor is back at the start afterwards.
    bool IsBegin() {
        const Item current = GetCurrent();
        return current.get() == GetHead().get();
    }

    // From the head, each item in turn, stopping before the first item that is the last item
    // itself: the last item is never visited. The cursor stays where the walk stopped.
    void ForEach(const std::function<void(const Item&)>& action) {
        GetHead();
        const T* tail = Items().empty() ? nullptr : Items().back().get();
        while (currentIndex < GetSize()) {
            const Item& item = GetCurrent();
            if (item.get() == tail) return;
            if (action) action(item);
            if (!HasNext()) return;
            ++currentIndex;
        }
    }

    int32_t currentIndex = 0;

private:
    const List& Items() const {
        static const List empty;
        return list_ ? *list_ : empty;
    }
    const Item& At(int32_t index) const {
        if (index < 0 || index >= GetSize()) throw std::out_of_range("ListIterator: no item at that index");
        return Items()[static_cast<size_t>(index)];
    }

    const List* list_ = nullptr;
};
