#pragma once

// The one switch in front of the developer facilities (the GM tool, the raw request sender, the
// robot window and the keyboard shortcuts): off until the developer build's command line turns it
// on. A build without the developer tools can never turn it on.
class DevSwitch {
public:
    static bool On() { return on_; }
    // Ignored in a build without the developer tools.
    static void Set(bool on);
    static void ResetForTests() { on_ = false; }

private:
    static inline bool on_ = false;
};
