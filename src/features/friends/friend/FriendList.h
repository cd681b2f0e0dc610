#pragma once

#include <algorithm>
#include <bit>
#include <atomic>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

struct FriendVO;
using FriendRef = std::shared_ptr<FriendVO>;

// The records of one friend list in the order the screens read them by place. An online change
// moves a record from its place to the border of the online ones; in one array that shifts every
// record between, which grows with the list. Here the records sit in slots that may stay empty:
// the owner opens a gap of empty slots at the border (`OpenGap`), and a change takes its record
// out of its slot into the gap's first or last slot (`IntoGap`), leaving its old slot empty, so it
// costs the same at any length. A place is found through a count of the full slots before each
// block of 64, made again at the first read after a change, and a bit per slot.
//
// A slot keeps its number until the list is laid out again, which every change of order or length
// other than `IntoGap`, `EraseSlot` and `push_back` does (shown as another `Version`).
class FriendList {
    static constexpr std::size_t kBlock = 64;

public:
    template <bool Const>
    class Iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using iterator_concept = std::random_access_iterator_tag;
        using value_type = FriendRef;
        using difference_type = std::ptrdiff_t;
        using pointer = std::conditional_t<Const, const FriendRef*, FriendRef*>;
        using reference = std::conditional_t<Const, const FriendRef&, FriendRef&>;
        using Owner = std::conditional_t<Const, const FriendList, FriendList>;

        Iterator() = default;
        Iterator(Owner* owner, std::size_t at) : owner_(owner), at_(at) {}
        template <bool Other, typename = std::enable_if_t<Const && !Other>>
        Iterator(const Iterator<Other>& other) : owner_(other.owner_), at_(other.at_) {}

        reference operator*() const { return (*owner_)[at_]; }
        pointer operator->() const { return &(*owner_)[at_]; }
        reference operator[](difference_type n) const { return (*owner_)[Shifted(n)]; }

        Iterator& operator++() {
            ++at_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator was = *this;
            ++at_;
            return was;
        }
        Iterator& operator--() {
            --at_;
            return *this;
        }
        Iterator operator--(int) {
            Iterator was = *this;
            --at_;
            return was;
        }
        Iterator& operator+=(difference_type n) {
            at_ = Shifted(n);
            return *this;
        }
        Iterator& operator-=(difference_type n) {
            at_ = Shifted(-n);
            return *this;
        }
        friend Iterator operator+(Iterator it, difference_type n) { return it += n; }
        friend Iterator operator+(difference_type n, Iterator it) { return it += n; }
        friend Iterator operator-(Iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const Iterator& a, const Iterator& b) {
            return static_cast<difference_type>(a.at_) - static_cast<difference_type>(b.at_);
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.at_ == b.at_; }
        friend std::strong_ordering operator<=>(const Iterator& a, const Iterator& b) { return a.at_ <=> b.at_; }

        // The place in the list.
        std::size_t Index() const { return at_; }

    private:
        template <bool>
        friend class Iterator;
        std::size_t Shifted(difference_type n) const {
            return static_cast<std::size_t>(static_cast<difference_type>(at_) + n);
        }
        Owner* owner_ = nullptr;
        std::size_t at_ = 0;
    };

    using value_type = FriendRef;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = FriendRef&;
    using const_reference = const FriendRef&;
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;
    using reverse_iterator = std::reverse_iterator<iterator>;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    FriendList() = default;
    FriendList(std::initializer_list<FriendRef> records) {
        for (const FriendRef& record : records) push_back(record);
    }
    template <std::input_iterator It>
    FriendList(It first, It last) {
        for (; first != last; ++first) push_back(*first);
    }
    FriendList(const FriendList& other) {
        for (const FriendRef& record : other) push_back(record);
    }
    FriendList(FriendList&& other) noexcept { Take(other); }
    FriendList& operator=(const FriendList& other) {
        if (this != &other) {
            FriendList copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    FriendList& operator=(FriendList&& other) noexcept {
        if (this != &other) Take(other);
        return *this;
    }
    FriendList& operator=(std::initializer_list<FriendRef> records) {
        *this = FriendList(records);
        return *this;
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    void reserve(std::size_t) {}

    FriendRef& operator[](std::size_t at) { return slots_[SlotOf(at)]; }
    const FriendRef& operator[](std::size_t at) const { return slots_[SlotOf(at)]; }
    FriendRef& front() { return (*this)[0]; }
    const FriendRef& front() const { return (*this)[0]; }
    FriendRef& back() { return (*this)[size_ - 1]; }
    const FriendRef& back() const { return (*this)[size_ - 1]; }

    iterator begin() { return iterator(this, 0); }
    iterator end() { return iterator(this, size_); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size_); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }
    reverse_iterator rbegin() { return reverse_iterator(end()); }
    reverse_iterator rend() { return reverse_iterator(begin()); }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }

    // A new slot after every other, whatever is empty: slots keep their numbers.
    void push_back(FriendRef record) {
        if (slots_.size() % kBlock == 0) live_.push_back(0);
        const std::size_t slot = slots_.size();
        slots_.push_back(std::move(record));
        live_[slot / kBlock] |= Bit(slot);
        ++size_;
        if (!dense_) counted_ = false;
        Changed();
    }
    template <typename... Args>
    FriendRef& emplace_back(Args&&... args) {
        push_back(FriendRef(std::forward<Args>(args)...));
        return back();
    }
    void pop_back() {
        Compact();
        slots_.pop_back();
        --size_;
        Dense();
        Changed();
    }
    void clear() {
        slots_.clear();
        live_.clear();
        size_ = 0;
        Dense();
        Changed();
    }

    iterator insert(const_iterator where, FriendRef record) {
        const std::size_t at = where.Index();
        Compact();
        slots_.insert(slots_.begin() + static_cast<std::ptrdiff_t>(at), std::move(record));
        ++size_;
        Dense();
        Changed();
        return iterator(this, at);
    }
    template <std::input_iterator It>
    iterator insert(const_iterator where, It first, It last) {
        const std::size_t at = where.Index();
        std::vector<FriendRef> records(first, last);
        Compact();
        slots_.insert(slots_.begin() + static_cast<std::ptrdiff_t>(at), std::make_move_iterator(records.begin()),
                      std::make_move_iterator(records.end()));
        size_ += records.size();
        Dense();
        Changed();
        return iterator(this, at);
    }
    iterator erase(const_iterator where) { return erase(where, where + 1); }
    iterator erase(const_iterator first, const_iterator last) {
        const std::size_t from = first.Index();
        const std::size_t count = last.Index() - from;
        if (count == 0) return iterator(this, from);
        Compact();
        slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(from),
                     slots_.begin() + static_cast<std::ptrdiff_t>(from + count));
        size_ -= count;
        Dense();
        Changed();
        return iterator(this, from);
    }
    template <typename Predicate>
    friend std::size_t erase_if(FriendList& list, Predicate drop) {
        list.Compact();
        const std::size_t dropped =
            std::erase_if(list.slots_, [&drop](const FriendRef& record) { return drop(record); });
        list.size_ -= dropped;
        list.Dense();
        list.Changed();
        return dropped;
    }

    void swap(FriendList& other) noexcept {
        std::swap(slots_, other.slots_);
        std::swap(live_, other.live_);
        std::swap(before_, other.before_);
        std::swap(counted_, other.counted_);
        std::swap(dense_, other.dense_);
        std::swap(size_, other.size_);
        std::swap(gapBegin_, other.gapBegin_);
        std::swap(gapEnd_, other.gapEnd_);
        version_ = NewVersion();
        other.version_ = NewVersion();
    }
    friend void swap(FriendList& a, FriendList& b) noexcept { a.swap(b); }

    friend bool operator==(const FriendList& a, const FriendList& b) {
        if (a.size_ != b.size_) return false;
        for (std::size_t at = 0; at < a.size_; ++at)
            if (a[at] != b[at]) return false;
        return true;
    }

    // The record at `from` taken to `to`, the records between shifted by one towards `from`, as
    // `std::rotate` would leave them. The list is laid out again: a move kept the same at any
    // length is `IntoGap`'s.
    void Move(std::size_t from, std::size_t to) {
        if (from == to) return;
        Compact();
        const auto f = slots_.begin() + static_cast<std::ptrdiff_t>(from);
        const auto t = slots_.begin() + static_cast<std::ptrdiff_t>(to);
        if (from < to)
            std::rotate(f, f + 1, t + 1);
        else
            std::rotate(t, f, f + 1);
        Changed();
    }

    // ---- Slots, for an owner that keeps where its records are.

    // The list laid out with `room` empty slots before the place `at` (the records from `at` on
    // follow them), and nothing empty anywhere else.
    void OpenGap(std::size_t at, std::size_t room) {
        Compact();
        slots_.insert(slots_.begin() + static_cast<std::ptrdiff_t>(at), room, FriendRef());
        Dense();
        if (room == 0) return;
        for (std::size_t slot = at; slot < at + room; ++slot) live_[slot / kBlock] &= ~Bit(slot);
        dense_ = false;
        counted_ = false;
        gapBegin_ = at;
        gapEnd_ = at + room;
        Changed();
    }
    // The record in slot `from` taken into the gap: to its first slot (`front`, the record then
    // comes after every record before the gap) or its last one (before every record after it).
    // The slot it lands in, or npos when the gap is full (nothing changes).
    std::size_t IntoGap(std::size_t from, bool front) {
        if (gapBegin_ == gapEnd_ || !Live(from)) return npos;
        const std::size_t to = front ? gapBegin_++ : --gapEnd_;
        slots_[to] = std::move(slots_[from]);
        slots_[from].reset();
        live_[from / kBlock] &= ~Bit(from);
        live_[to / kBlock] |= Bit(to);
        counted_ = false;
        Changed();
        return to;
    }
    // The record in slot `slot` taken out, the slot left empty.
    void EraseSlot(std::size_t slot) {
        if (!Live(slot)) return;
        slots_[slot].reset();
        live_[slot / kBlock] &= ~Bit(slot);
        --size_;
        dense_ = false;
        counted_ = false;
        Changed();
    }
    // The records ordered by `before` first, each part keeping its order, as `std::stable_partition`
    // leaves them; the list is laid out again.
    template <typename Predicate>
    void StablePartition(Predicate before) {
        Compact();
        std::stable_partition(slots_.begin(), slots_.end(), [&before](const FriendRef& record) { return before(record); });
        Changed();
    }
    // The list laid out with no empty slot.
    void Compact() {
        if (dense_) return;
        std::size_t kept = 0;
        for (std::size_t slot = 0; slot < slots_.size(); ++slot)
            if (Live(slot)) {
                if (kept != slot) slots_[kept] = std::move(slots_[slot]);
                ++kept;
            }
        slots_.resize(kept);
        Dense();
        Changed();
    }

    std::size_t SlotOf(std::size_t at) const { return dense_ ? at : Find(at); }
    bool Live(std::size_t slot) const { return slot < slots_.size() && (live_[slot / kBlock] & Bit(slot)) != 0; }
    const FriendRef& InSlot(std::size_t slot) const { return slots_[slot]; }
    // The last slot, where `push_back` put its record.
    std::size_t LastSlot() const { return slots_.size() - 1; }
    std::size_t GapBegin() const { return gapBegin_; }
    // The empty slots, in the gap and outside it.
    std::size_t Empty() const { return slots_.size() - size_; }
    std::size_t Room() const { return gapEnd_ - gapBegin_; }

    // Another number after every change of the list's length, order or slots made through the list
    // (not a record replaced through a reference): who noted it knows the list is as it left it.
    std::uint64_t Version() const { return version_; }

private:
    // A list's versions are its own numbers after one drawn for it when it was made or took
    // another's records, so a change costs no shared count.
    static std::uint64_t NewVersion() {
        static std::atomic<std::uint64_t> last{0};
        return (last.fetch_add(1, std::memory_order_relaxed) + 1) << 32;
    }
    void Changed() { ++version_; }
    static std::uint64_t Bit(std::size_t slot) { return std::uint64_t{1} << (slot % kBlock); }

    std::size_t Find(std::size_t at) const {
        if (!counted_) Count();
        // The last block with no more full slots before it than `at`: it holds the place.
        std::size_t low = 0;
        std::size_t high = before_.size();
        while (high - low > 1) {
            const std::size_t middle = low + (high - low) / 2;
            if (before_[middle] <= at)
                low = middle;
            else
                high = middle;
        }
        return low * kBlock + Select(live_[low], static_cast<unsigned>(at - before_[low]));
    }

    // The place of the `k`-th set bit of `word`.
    static std::size_t Select(std::uint64_t word, unsigned k) {
        std::size_t base = 0;
        for (;;) {
            const unsigned inByte = static_cast<unsigned>(std::popcount(word & 0xFF));
            if (k < inByte) break;
            k -= inByte;
            word >>= 8;
            base += 8;
        }
        for (; k > 0; --k) word &= word - 1;
        return base + static_cast<std::size_t>(std::countr_zero(word));
    }

    void Count() const {
        before_.resize(live_.size());
        std::uint32_t full = 0;
        for (std::size_t block = 0; block < live_.size(); ++block) {
            before_[block] = full;
            full += static_cast<std::uint32_t>(std::popcount(live_[block]));
        }
        counted_ = true;
    }

    // Every slot full, the records in their places.
    void Dense() {
        live_.assign((slots_.size() + kBlock - 1) / kBlock, ~std::uint64_t{0});
        if (slots_.size() % kBlock != 0) live_.back() = (std::uint64_t{1} << (slots_.size() % kBlock)) - 1;
        dense_ = true;
        counted_ = true;
        gapBegin_ = gapEnd_ = 0;
    }

    void Take(FriendList& other) noexcept {
        slots_ = std::move(other.slots_);
        live_ = std::move(other.live_);
        before_ = std::move(other.before_);
        counted_ = other.counted_;
        dense_ = other.dense_;
        size_ = std::exchange(other.size_, 0);
        gapBegin_ = other.gapBegin_;
        gapEnd_ = other.gapEnd_;
        other.slots_.clear();
        other.live_.clear();
        other.Dense();
        version_ = NewVersion();
        other.version_ = NewVersion();
    }

    std::vector<FriendRef> slots_;
    std::vector<std::uint64_t> live_;
    mutable std::vector<std::uint32_t> before_;
    mutable bool counted_ = true;
    // No empty slot: a place is its slot.
    bool dense_ = true;
    std::size_t size_ = 0;
    std::size_t gapBegin_ = 0;
    std::size_t gapEnd_ = 0;
    std::uint64_t version_ = NewVersion();
};
