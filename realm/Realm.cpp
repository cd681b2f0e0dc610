/*
 * Collects callbacks from the areas and runs them later in the order they were added: steps in
 * Step, announcements in TellAll, endings in Stop. It also owns the objects built through Make and
 * MakeFrom, and hands out the login and server references once SetLogin has run.
 */
#include "realm/Realm.h"

#include <utility>
#include <functional>

#include "realm/login/LoginRealm.h"

namespace realm {

// With B built on A, B sits at the back and goes first; clearing the vector would promise no such
// order.
Realm::~Realm() {
    while (!kept_.empty()) kept_.pop_back();
}

void Realm::SetLogin(LoginRealm& login) {
    login_ = &login;
    server_ = &login.server();
}

LoginDesk& Realm::Logins() const { return login_->desk(); }

void Realm::Steps(Desk& desk) {
    // Only a reference is captured, so the desk must live as long as Step may run.
    steps_.push_back([&desk] { desk.Step(); });
}

void Realm::Steps(std::function<void()> step) { steps_.push_back(std::move(step)); }

void Realm::Step() const {
    for (const std::function<void()>& step : steps_) step();
}

void Realm::Tell(Action action) { tells_.push_back(std::move(action)); }

void Realm::WhenReady(Action action) { ready_.push_back(std::move(action)); }

bool Realm::TellAll(std::string& error) const {
    // The first action to return false ends the run, so no ready action starts unless all the
    // tells succeeded.
    for (const Action& action : tells_)
        if (!action(error)) return false;
    for (const Action& action : ready_)
        if (!action(error)) return false;
    return true;
}

void Realm::AtStop(std::function<void()> action) { stops_.push_back(std::move(action)); }

void Realm::Stop() const {
    for (const std::function<void()>& action : stops_) action();
}

}  // namespace realm
