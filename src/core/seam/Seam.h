#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/singleton/ProcessLifetime.h"
#include "base/singleton/TypeName.h"
#include "core/seam/SeamCatalog.h"
#include "core/seam/SeamProvider.h"

// Where one subsystem calls into another that it may not include: a subsystem below asks, the one
// that can answer fills the entry in its own Register function (or src/registry/ where neither side
// may include the other). Every entry names its owner, its name and its provider, declares what it
// answers while nobody has filled it, and files itself in the SeamCatalog, so that `client --seams`
// can list who fills what and where, and name any entry left empty.
//
// An owner is a struct of entries that derives from SeamOwner, named after the subsystem that asks:
//
//     struct WorldSeams : SeamOwner<WorldSeams> {
//         Seam<void(const std::string& text)> showTip{this, "showTip", Provider::Ui};
//         Seam<std::int32_t()> level{this, "level", Provider::Role, 1};
//     };
//
// An empty entry does nothing (void), answers a value-initialised result (false, 0, nullptr, an
// empty optional or string), or answers the value its declaration gives. Callers ask it in one
// form, `WorldSeams::Instance().level()`: the declaration says what an absent neighbour means.
// Only a caller whose fallback is a behaviour of its own (its own request, a logged refusal) tests
// `Filled()` first. A caller below a provider asks it directly; only a real crossing of the layers
// is a seam. Tests change an entry through SeamOverride only.
// Where a line of code is, as the compiler names it. The fillings take it from __builtin_FILE and
// __builtin_LINE as default arguments, which are read where the call is written
// (std::source_location is not there for every compiler the build supports).
struct SeamPlace {
    const char* file = nullptr;
    unsigned line = 0;
};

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
    // The source file and line that filled the entry, relative to the source tree ("" while empty).
    virtual std::string FilledAt() const = 0;
    virtual void Clear() = 0;

protected:
    SeamEntry(std::string_view owner, std::string_view name, Provider provider);
    ~SeamEntry();

    // "src/combat/entity/EntitySeams.cpp:121" of a compiler's file name, however the build spelled its path.
    static std::string PlaceOf(const SeamPlace& where);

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

    // What fills an entry: a callable, with the place that gave it (taken where the assignment is
    // written), or nothing ({} or nullptr) to empty it.
    class Filling {
    public:
        Filling(std::nullptr_t = nullptr) {}
        template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Filling> &&
                 !std::is_same_v<std::remove_cvref_t<F>, std::nullptr_t> &&
                 std::is_constructible_v<Function, F>)
            Filling(F&& function, const char* file = __builtin_FILE(), unsigned line = __builtin_LINE())
            : function_(std::forward<F>(function)), where_{file, line} {
            if (!function_) where_ = {};
        }

    private:
        friend class Seam;
        Function function_;
        SeamPlace where_{};
    };

    // `Seam<R(...)> name{this, "name", Provider::X};`: while empty it does nothing or answers R{}.
    // An entry that answers a reference has no such answer: asked while empty, it throws
    // std::bad_function_call, so it declares what it answers instead.
    template <class Owner>
    Seam(const Owner*, std::string_view name, Provider provider)
        : SeamEntry(TypeName<Owner>(), name, provider) {}

    // `Seam<R(...)> name{this, "name", Provider::X, answer};`: while empty it answers `answer`.
    template <class Owner, class Answer>
    requires(!std::is_void_v<R>)
        Seam(const Owner*, std::string_view name, Provider provider, Answer&& whileEmpty)
        : SeamEntry(TypeName<Owner>(), name, provider),
          whileEmpty_([answer = std::forward<Answer>(whileEmpty)]() -> R { return answer; }) {}

    // Fills the entry, or empties it.
    Seam& operator=(Filling filling) {
        filling_ = std::move(filling);
        return *this;
    }
    void reset() { filling_ = Filling{}; }

    // The provider's answer, or the declared one while nobody has filled the entry.
    R operator()(Args... args) const {
        if (filling_.function_) return filling_.function_(std::forward<Args>(args)...);
        if constexpr (!std::is_void_v<R>) {
            if (whileEmpty_) return whileEmpty_();
            if constexpr (std::is_reference_v<R>)
                throw std::bad_function_call();
            else
                return R{};
        }
    }

    // What fills the entry now, for an override that gives it back afterwards.
    const Filling& filling() const { return filling_; }

    bool Filled() const override { return static_cast<bool>(filling_.function_); }
    std::string FilledAt() const override { return Filled() ? PlaceOf(filling_.where_) : std::string(); }
    void Clear() override { reset(); }

private:
    Filling filling_;
    // Empty where the answer is R{}.
    std::function<R()> whileEmpty_;
};

// The base of a struct of seam entries: one process-wide instance, X::Instance(), never destroyed
// (code run at exit may still ask). It is made while the program starts, in every program with a
// source that includes the owner's declaration, so that the catalog lists its entries whether
// anybody asks them or not, and an entry nobody fills shows empty. ResetForTests empties its
// entries; a reset of the whole process (TestReset::All) empties every owner's.
template <class Owner>
class SeamOwner {
public:
    static Owner& Instance() {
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
    static constexpr bool Named(const bool*) { return true; }
    static inline const bool listed_ = (Instance(), true);
    // Naming the flag where the owner derives from this base instantiates it with the owner's
    // declaration, not only with the first call that asks.
    static_assert(Named(&listed_));
};
