#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Notify {

// A key of the enumeration-keyed bus: the pair (enumeration type, value), so equal numbers of
// different enumerations are different keys. Its name is the enumerator's name when the
// enumeration offers one through an ADL function `std::string_view NotifyKeyName(E)`, else the
// number.
class Key {
public:
    template <class E>
    requires std::is_enum_v<E> Key(E value)  // NOLINT: keys are written as plain enumerators
        : type_(typeid(E)), value_(static_cast<std::int64_t>(value)), name_(NameOf(value)) {}

    std::type_index Type() const { return type_; }
    std::int64_t Value() const { return value_; }
    const std::string& Name() const { return name_; }

    friend bool operator==(const Key& a, const Key& b) { return a.type_ == b.type_ && a.value_ == b.value_; }

    struct Hash {
        std::size_t operator()(const Key& key) const {
            return key.type_.hash_code() ^ (std::hash<std::int64_t>()(key.value_) * 31u);
        }
    };

private:
    template <class E>
    static std::string NameOf(E value) {
        if constexpr (requires { NotifyKeyName(value); }) {
            return std::string(NotifyKeyName(value));
        } else {
            return std::to_string(static_cast<std::int64_t>(value));
        }
    }

    std::type_index type_;
    std::int64_t value_;
    std::string name_;
};

struct Notification {
    Key Type;
    std::vector<std::any> Params;
    // The sending notifier's target.
    const void* Target = nullptr;
};

using Handler = std::function<void(const Notification&)>;

// Collects the subscribed methods of a class T while a notifier is constructed over a T. A class
// declares them in a static member, and a derived class keeps its base's by calling the base's
// declaration first (a class that declares none inherits its base's as they are):
//
//     static void DeclareSubscriptions(Notify::Subscriptions<TakePhotoMediator> s) {
//         s.Subscribe(TakePhotoNotifiyType::ActiveInput, &TakePhotoMediator::OnActiveInput);
//     }
template <class T>
class Subscriptions {
public:
    Subscriptions(T* target, std::vector<std::pair<Key, Handler>>& bound) : target_(target), bound_(&bound) {}

    // The view of a base class, so that a base's declaration binds its methods on this target.
    template <class Derived>
    requires(std::derived_from<Derived, T> && !std::same_as<Derived, T>)
        Subscriptions(Subscriptions<Derived> derived)  // NOLINT: converts like the pointers do
        : target_(derived.target_), bound_(derived.bound_) {}

    template <class C>
    requires std::derived_from<T, C>
    void Subscribe(Key key, void (C::*method)(const Notification&)) {
        T* target = target_;
        bound_->emplace_back(std::move(key),
                             [target, method](const Notification& n) { (target->*method)(n); });
    }

private:
    template <class>
    friend class Subscriptions;

    T* target_;
    std::vector<std::pair<Key, Handler>>* bound_;
};

// A notifier of the enumeration-keyed bus. Send reaches every awake notifier holding a handler for
// the key, the last bound first. Main thread only; no locks.
class Notifier {
public:
    static constexpr int kAwake = 1;
    static constexpr int kAsleep = 0;

    // A notifier that is its own target and binds nothing; used with Add, or as a plain sender.
    Notifier();

    // Binds the subscriptions T declares (see Subscriptions) on the target. A class derived from
    // the notifier that binds its own methods passes itself: `PhotoModificationStep()
    // : Notify::Notifier(this) {}`. A null target fails with std::invalid_argument; two
    // subscriptions of one key fail as Add does, and the notifier then holds none.
    template <class T>
    explicit Notifier(T* target) : Notifier() {
        if (target == nullptr)
            throw std::invalid_argument("Target is null,please use New Notifier() instead");
        m_Target = static_cast<const void*>(target);
        if constexpr (requires(Subscriptions<T> s) { T::DeclareSubscriptions(s); }) {
            // The delegated constructor has finished, so a failure here runs the destructor,
            // which unbinds what was bound so far.
            std::vector<std::pair<Key, Handler>> bound;
            T::DeclareSubscriptions(Subscriptions<T>(target, bound));
            for (auto& [key, handler] : bound) Add(key, std::move(handler));
        }
    }

    // Leaves the bus: a destroyed notifier is never called.
    virtual ~Notifier();
    Notifier(const Notifier&) = delete;
    Notifier& operator=(const Notifier&) = delete;

    // The process's sender notifier, made on first use; it binds nothing.
    static Notifier& Instance();

    // A missing handler fails with std::invalid_argument "Receiver is null"; a key already bound in
    // this notifier fails with "<key> has added".
    void Add(const Key& key, Handler handler);
    void Remove(const Key& key);
    void RemoveAll();
    void Send(const Key& key, std::vector<std::any> datas = {});
    // RemoveAll, then forget the handlers and the target; for owners being destroyed.
    void Destory();
    void Awake() { m_State = kAwake; }
    void Sleep() { m_State = kAsleep; }

    int State() const { return m_State; }
    const void* Target() const { return m_Target; }
    bool Holds(const Key& key) const { return m_DictAction.count(key) != 0; }
    // The notifiers bound to a key, in binding order.
    static std::vector<const Notifier*> NotifiersOf(const Key& key);

private:
    const void* m_Target;
    std::unordered_map<Key, Handler, Key::Hash> m_DictAction;
    int m_State = kAwake;
};

}  // namespace Notify
