#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace test {

// The desks a test makes in its own body for its fixture's game server, kept by the fixture. The
// server's reader threads answer through a desk until the server stops, and a fixture stops its
// server in TearDown, which runs after the body's locals are gone: a desk that is a local of the
// body can be destroyed while a thread still answers through it. Made here, it goes with the
// fixture, after TearDown; declared before the server, it also outlasts a server that is only
// stopped by its own destructor. The desks go in the reverse order of their making, so that a desk
// made on another (a bag) outlasts it.
class KeptDesks {
public:
    KeptDesks() = default;
    KeptDesks(const KeptDesks&) = delete;
    KeptDesks& operator=(const KeptDesks&) = delete;
    ~KeptDesks() {
        while (!kept_.empty()) kept_.pop_back();
    }

    template <class Desk, class... Args>
    Desk& Make(Args&&... args) {
        auto desk = std::make_shared<Desk>(std::forward<Args>(args)...);
        Desk& made = *desk;
        kept_.push_back(std::move(desk));
        return made;
    }

private:
    std::vector<std::shared_ptr<void>> kept_;
};

}  // namespace test
