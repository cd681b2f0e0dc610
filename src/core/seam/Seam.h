#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>

#include "base/singleton/ProcessLifetime.h"
#include "base/singleton/TypeName.h"
#include "core/seam/SeamCatalog.h"
#include "core/seam/SeamProvider.h"

// Where one subsystem calls into another that it may not include: a subsystem below asks, the one
// that can answer fills the entry when it joins the client (its Register function or its start-up),
// and an entry nobody filled reads as false, which the asking code treats as "that neighbour is not
// there". Every entry names its owner, its name and its provider, and files itself in the
// SeamCatalog, so that `client --seams` can list who fills what and what still waits.
//
// A provider below the owner cannot include the owner's header; the owner's own registration then
// fills the entry with the provider's answer.
//
// An owner is a struct of entries that derives from SeamOwner:
//
//     struct WorldSources : SeamOwner<WorldSources> {
//         Seam<void(const std::string& text)> showTip{this, "showTip", Provider::Ui};
//     };
//
// and callers use it as they would a std::function member: WorldSources::Instance().showTip = ...,
// if (entry) entry(text). Tests change an entry through SeamOverride only.
class SeamEntry {
public:
    SeamEntry(const SeamEntry&) = delete;
    SeamEntry& operator=(const SeamEntry&) = delete;

    std::string_view Owner() const { return owner_; }
    std::string_view Name() const { return name_; }
    Provider Of() const { return provider_; }
    // The place of the entry among those filed (its owner's entries in their declaration order).
    std::size_t Sequence() const { return sequence_; }
    virtual bool Filled() const = 0;
    virtual void Clear() = 0;

protected:
    SeamEntry(std::string_view owner, std::string_view name, Provider provider);
    ~SeamEntry();

private:
    std::string_view owner_;
    std::string_view name_;
    Provider provider_;
    std::size_t sequence_ = 0;
};

template <class Signature>
class Seam;

template <class R, class... Args>
class Seam<R(Args...)> final : public SeamEntry {
public:
    using Function = std::function<R(Args...)>;

    // Declared as a member of its owner: `Seam<...> name{this, "name", Provider::X};`.
    template <class Owner>
    Seam(const Owner*, std::string_view name, Provider provider)
        : SeamEntry(TypeName<Owner>(), name, provider) {}

    // Fills the entry (a callable), or empties it ({} or nullptr).
    Seam& operator=(Function function) {
        function_ = std::move(function);
        return *this;
    }

    // Calling an empty entry is a programming error (std::bad_function_call), as with std::function.
    R operator()(Args... args) const { return function_(std::forward<Args>(args)...); }
    explicit operator bool() const noexcept { return static_cast<bool>(function_); }

    // The entry as a std::function, for code that keeps a copy of what it calls.
    const Function& function() const { return function_; }
    void reset() { function_ = nullptr; }

    bool Filled() const override { return static_cast<bool>(function_); }
    void Clear() override { reset(); }

private:
    Function function_;
};

// The base of a struct of seam entries: one process-wide instance, X::Instance(), never destroyed
// (code run at exit may still ask). It is made while the program starts, so that the catalog lists
// the entries of every owner the program's code reaches, asked or not. ResetForTests empties its
// entries; a reset of the whole process (TestReset::All) empties every owner's.
template <class Owner>
class SeamOwner {
public:
    static Owner& Instance() {
        // Naming the flag makes every program that asks for the owner make it at start.
        (void)&listed_;
        static ProcessLifetime<Owner> owner;
        return owner.get();
    }
    static void ResetForTests() { SeamCatalog::ResetForTests(TypeName<Owner>()); }

    SeamOwner(const SeamOwner&) = delete;
    SeamOwner& operator=(const SeamOwner&) = delete;

protected:
    SeamOwner() = default;
    ~SeamOwner() = default;

private:
    static inline const bool listed_ = (Instance(), true);
};
