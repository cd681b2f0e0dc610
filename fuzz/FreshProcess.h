#pragma once

// The process state a fuzz target resets around each input: every reset filed with TestReset (the
// client's singletons, statics, caches and static data) and the host's own process-wide state.
// A target that keeps nothing from one input to the next answers the same for an input run alone
// as in a batch, so that a find replays from its one file.
//
// Declared as the first member of a target's world, it resets before the world is made and again
// after the world (its engine, facade and scene objects) is torn down: the teardown may make
// singletons anew or mark them gone, and the next input must not meet those either. A world whose
// members singletons point into (a scene table, seams that capture the world) also resets at the
// top of its destructor, so that nothing reaches a member already gone while the engine tears
// the scene down.
class FreshProcess {
public:
    FreshProcess() { Reset(); }
    ~FreshProcess() { Reset(); }
    FreshProcess(const FreshProcess&) = delete;
    FreshProcess& operator=(const FreshProcess&) = delete;

    static void Reset();
};
