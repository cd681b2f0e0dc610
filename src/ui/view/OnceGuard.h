#pragma once

#include <utility>

// The guard of a view's, cell's or panel's own part binding where it is more than a list of
// declared rows (DeclaredCell binds those once itself): the parts it finds or builds by hand and
// the listeners it wires to them. The hooks that ask for it may run many times and in any order;
// the binding runs once.
class OnceGuard {
public:
    // True the first time only: `if (!bound_.First()) return;`.
    bool First() { return !std::exchange(done_, true); }
    bool Done() const { return done_; }

private:
    bool done_ = false;
};
