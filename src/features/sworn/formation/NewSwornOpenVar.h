#pragma once

// Whether the running formation creates a group or adds a member to one.
enum class NewSwornOpenVar { CREATE = 0, UP = 1 };

// The one mode every sworn part reads; the NPC menu and the verification panels write it.
struct NewSwornMode {
    static NewSwornOpenVar VAR;
    static void ResetForTests() { VAR = NewSwornOpenVar::CREATE; }
};
