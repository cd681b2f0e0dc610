#pragma once

#include <string_view>

namespace host {

// The thread the engine runs its frames on. Scene objects, components and screens belong to it;
// rather than locks that would promise a safety their handles do not have, the objects that are
// reached through process-wide accessors check it in debug builds.
class MainThread {
public:
    // The engine binds the thread it is made on and unbinds it when it goes.
    static void Bind();
    static void Unbind();

    // True on the bound thread, and anywhere while no thread is bound.
    static bool IsCurrent();

    // In debug builds, std::logic_error naming `who` when called off the bound thread; nothing in
    // release builds.
    static void Require(std::string_view who) {
#ifndef NDEBUG
        if (!IsCurrent()) Refuse(who);
#else
        (void)who;
#endif
    }

private:
    [[noreturn]] static void Refuse(std::string_view who);
};

}  // namespace host
