#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "realm/net/Desk.h"

namespace realm {

class LoginDesk;
class LoginRealm;

// What the realm executable's areas share while each builds, attaches and steps its own desks:
// the game server (once the login area started it), the other areas (an area reads another's
// options and reaches the desks it keeps), the loop's steps and what is told once all are attached.
// The areas attach in the order of their list: where two desks answer one request, the desk of
// the earlier area answers first.
class Realm {
public:
    Realm() = default;
    Realm(const Realm&) = delete;
    Realm& operator=(const Realm&) = delete;
    // The kept objects go newest first: a desk never outlives what it was built on.
    ~Realm();

    template <class Area>
    void Know(Area& area) {
        areas_[std::type_index(typeid(Area))] = &area;
    }
    template <class Area>
    Area& Of() const {
        return *static_cast<Area*>(areas_.at(std::type_index(typeid(Area))));
    }

    // An object the realm keeps until it ends, built in place.
    template <class T, class... Args>
    T& Make(Args&&... args) {
        auto kept = std::make_shared<T>(std::forward<Args>(args)...);
        T& made = *kept;
        kept_.push_back(std::move(kept));
        return made;
    }

    // The same for an object the function returns (a desk that cannot be moved).
    template <class Build>
    auto& MakeFrom(Build&& build) {
        using T = decltype(build());
        std::shared_ptr<T> kept(new T(build()));
        T& made = *kept;
        kept_.push_back(std::move(kept));
        return made;
    }

    void SetLogin(LoginRealm& login);
    LoginRealm& Login() const { return *login_; }
    GameServer& Server() const { return *server_; }
    // The login desk: the connections' accounts and roles.
    LoginDesk& Logins() const;

    // A desk the loop steps, or a step of another kind; in the order given.
    void Steps(Desk& desk);
    void Steps(std::function<void()> step);
    void Step() const;

    // Run once every area is attached, in the order given: what an area tells of where it
    // listens; then what says the realm is ready (files a client waits for). False: the realm
    // ends with `error`.
    using Action = std::function<bool(std::string& error)>;
    void Tell(Action action);
    void WhenReady(Action action);
    bool TellAll(std::string& error) const;
    // Run when the realm stops, in the order given.
    void AtStop(std::function<void()> action);
    void Stop() const;

    // The usage text of every area, for an area whose options turn out unusable once attached,
    // and the exit code when an area cannot attach (2: its options are unusable).
    std::string usage;
    int exitCode = 1;

private:
    std::unordered_map<std::type_index, void*> areas_;
    std::vector<std::shared_ptr<void>> kept_;
    LoginRealm* login_ = nullptr;
    GameServer* server_ = nullptr;
    std::vector<std::function<void()>> steps_;
    std::vector<Action> tells_;
    std::vector<Action> ready_;
    std::vector<std::function<void()>> stops_;
};

// The base of an area that takes no options of its own.
struct NoOptions {
    static constexpr const char* kUsage = "";
    bool Take(int&, int, char**, std::string&) { return false; }
};

}  // namespace realm
