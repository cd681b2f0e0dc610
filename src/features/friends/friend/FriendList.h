#pragma once

#include <array>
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
// record between, which grows with the list. Here the records sit in rings of a fixed size, every
// ring full but the last, so a move shifts the records of the two rings at its ends and hands one
// record on at each ring between: about a ring's length whatever the list's.
//
// Each place also carries a number its owner may set (`KeyAt`), which travels with the record in
// every move; the friend model numbers each half of a list in order, to find a record's place by
// a binary search.
class FriendList {
    static constexpr std::size_t kRing = 32;
    static constexpr std::size_t kMask = kRing - 1;

    struct Place {
        FriendRef record;
        std::int64_t key = 0;
    };
    struct Ring {
        std::array<Place, kRing> places;
        std::size_t head = 0;
        Place& At(std::size_t offset) { return places[(head + offset) & kMask]; }
        const Place& At(std::size_t offset) const { return places[(head + offset) & kMask]; }
    };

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
    FriendList(FriendList&& other) noexcept
        : rings_(std::move(other.rings_)), size_(std::exchange(other.size_, 0)), version_(NewVersion()) {
        other.version_ = NewVersion();
    }
    FriendList& operator=(const FriendList& other) {
        if (this != &other) {
            FriendList copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    FriendList& operator=(FriendList&& other) noexcept {
        if (this != &other) {
            rings_ = std::move(other.rings_);
            size_ = std::exchange(other.size_, 0);
            other.rings_.clear();
            version_ = NewVersion();
            other.version_ = NewVersion();
        }
        return *this;
    }
    FriendList& operator=(std::initializer_list<FriendRef> records) {
        *this = FriendList(records);
        return *this;
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    void reserve(std::size_t) {}

    FriendRef& operator[](std::size_t at) { return PlaceAt(at).record; }
    const FriendRef& operator[](std::size_t at) const { return PlaceAt(at).record; }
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

    void push_back(FriendRef record) {
        if (size_ % kRing == 0) rings_.push_back(std::make_unique<Ring>());
        PlaceAt(size_) = Place{std::move(record), 0};
        ++size_;
        Changed();
    }
    template <typename... Args>
    FriendRef& emplace_back(Args&&... args) {
        push_back(FriendRef(std::forward<Args>(args)...));
        return back();
    }
    void pop_back() {
        PlaceAt(size_ - 1) = Place{};
        --size_;
        if (size_ % kRing == 0) rings_.pop_back();
        Changed();
    }
    void clear() {
        rings_.clear();
        size_ = 0;
        Changed();
    }

    iterator insert(const_iterator where, FriendRef record) {
        const std::size_t at = where.Index();
        push_back(std::move(record));
        Move(size_ - 1, at);
        return iterator(this, at);
    }
    template <std::input_iterator It>
    iterator insert(const_iterator where, It first, It last) {
        std::size_t at = where.Index();
        const std::size_t from = at;
        for (; first != last; ++first) insert(const_iterator(this, at++), *first);
        return iterator(this, from);
    }
    iterator erase(const_iterator where) {
        const std::size_t at = where.Index();
        Move(at, size_ - 1);
        pop_back();
        return iterator(this, at);
    }
    iterator erase(const_iterator first, const_iterator last) {
        const std::size_t from = first.Index();
        const std::size_t count = last.Index() - from;
        if (count == 0) return iterator(this, from);
        for (std::size_t at = from; at + count < size_; ++at) PlaceAt(at) = std::move(PlaceAt(at + count));
        for (std::size_t n = 0; n < count; ++n) pop_back();
        return iterator(this, from);
    }
    template <typename Predicate>
    friend std::size_t erase_if(FriendList& list, Predicate drop) {
        std::size_t kept = 0;
        for (std::size_t at = 0; at < list.size_; ++at) {
            if (drop(std::as_const(list.PlaceAt(at).record))) continue;
            if (kept != at) list.PlaceAt(kept) = std::move(list.PlaceAt(at));
            ++kept;
        }
        const std::size_t dropped = list.size_ - kept;
        while (list.size_ > kept) list.pop_back();
        return dropped;
    }

    void swap(FriendList& other) noexcept {
        std::swap(rings_, other.rings_);
        std::swap(size_, other.size_);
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
    // `std::rotate` would leave them; the keys go with their records.
    void Move(std::size_t from, std::size_t to) {
        if (from == to) return;
        Place moving = std::move(PlaceAt(from));
        const std::size_t fromRing = from / kRing;
        const std::size_t toRing = to / kRing;
        const std::size_t fromOffset = from % kRing;
        const std::size_t toOffset = to % kRing;
        if (fromRing == toRing) {
            Ring& ring = *rings_[fromRing];
            if (from > to) {
                for (std::size_t at = fromOffset; at > toOffset; --at) ring.At(at) = std::move(ring.At(at - 1));
            } else {
                for (std::size_t at = fromOffset; at < toOffset; ++at) ring.At(at) = std::move(ring.At(at + 1));
            }
            ring.At(toOffset) = std::move(moving);
            Changed();
            return;
        }
        if (from > to) {
            // The hole at `from` travels down to `to`: in whole rings it is turned, not shifted.
            Ring& first = *rings_[fromRing];
            for (std::size_t at = fromOffset; at > 0; --at) first.At(at) = std::move(first.At(at - 1));
            for (std::size_t ring = fromRing - 1; ring > toRing; --ring) {
                Ring& whole = *rings_[ring];
                rings_[ring + 1]->At(0) = std::move(whole.At(kMask));
                whole.head = (whole.head + kMask) & kMask;
            }
            Ring& last = *rings_[toRing];
            rings_[toRing + 1]->At(0) = std::move(last.At(kMask));
            for (std::size_t at = kMask; at > toOffset; --at) last.At(at) = std::move(last.At(at - 1));
            last.At(toOffset) = std::move(moving);
        } else {
            Ring& first = *rings_[fromRing];
            for (std::size_t at = fromOffset; at < kMask; ++at) first.At(at) = std::move(first.At(at + 1));
            for (std::size_t ring = fromRing + 1; ring < toRing; ++ring) {
                Ring& whole = *rings_[ring];
                rings_[ring - 1]->At(kMask) = std::move(whole.At(0));
                whole.head = (whole.head + 1) & kMask;
            }
            Ring& last = *rings_[toRing];
            rings_[toRing - 1]->At(kMask) = std::move(last.At(0));
            for (std::size_t at = 0; at < toOffset; ++at) last.At(at) = std::move(last.At(at + 1));
            last.At(toOffset) = std::move(moving);
        }
        Changed();
    }

    std::int64_t& KeyAt(std::size_t at) { return PlaceAt(at).key; }
    std::int64_t KeyAt(std::size_t at) const { return PlaceAt(at).key; }

    // Another number after every change of the list's length or order made through the list (not
    // a record replaced through a reference): who noted it knows the list is as it left it.
    std::uint64_t Version() const { return version_; }

private:
    static std::uint64_t NewVersion() {
        static std::atomic<std::uint64_t> last{0};
        return last.fetch_add(1, std::memory_order_relaxed) + 1;
    }
    void Changed() { version_ = NewVersion(); }

    Place& PlaceAt(std::size_t at) { return rings_[at / kRing]->At(at % kRing); }
    const Place& PlaceAt(std::size_t at) const { return rings_[at / kRing]->At(at % kRing); }

    std::vector<std::unique_ptr<Ring>> rings_;
    std::size_t size_ = 0;
    std::uint64_t version_ = NewVersion();
};
