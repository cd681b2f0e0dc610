#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "core/seam/Seam.h"

// A test's own answers for seam entries, for as long as the override lives: Set fills an entry
// (or empties it with {}), and the end of the scope gives every entry it set back what it held
// before. This is how a test changes a seam; providers fill theirs when they register.
class SeamOverride {
public:
    SeamOverride() = default;
    template <class Signature>
    SeamOverride(Seam<Signature>& seam, typename Seam<Signature>::Filling filling) {
        Set(seam, std::move(filling));
    }
    ~SeamOverride() {
        for (auto it = restores_.rbegin(); it != restores_.rend(); ++it) (*it)();
    }
    SeamOverride(const SeamOverride&) = delete;
    SeamOverride& operator=(const SeamOverride&) = delete;

    template <class Signature>
    void Set(Seam<Signature>& seam, typename Seam<Signature>::Filling filling) {
        restores_.push_back([&seam, before = seam.filling()]() mutable { seam = std::move(before); });
        seam = std::move(filling);
    }

private:
    std::vector<std::function<void()>> restores_;
};
