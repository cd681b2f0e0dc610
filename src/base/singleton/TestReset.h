#pragma once

// One reset of the process state for tests. Every process-wide object and every class with state
// of its own files its reset here once; a test (or the test main, between tests) calls All and
// starts from a process as fresh as a new one, without naming each class.
class TestReset {
public:
    using Reset = void (*)();

    // Filing one reset twice keeps one. Returns true, so that a file can file its reset while its
    // statics are initialised: `const bool filed = TestReset::File(&X::ResetForTests);`.
    static bool File(Reset reset);

    // Runs every filed reset, the last filed first, as the objects would be torn down.
    static void All();
};
