#pragma once

#include <iosfwd>

// The account the game server answered, after the screens: its user id and each role's id, name,
// level and clan; "account: none" before an account login.
void DumpAccount(std::ostream& out);
