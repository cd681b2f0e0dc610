#pragma once

// The executables the build makes (client, realm, the tools), for the tests that start them as
// processes of their own.

#include <string>

namespace test {

// The folder the build puts its executables in, with a closing "/": kBin + "client".
inline const std::string kBin = std::string(CLIENT_BINARY_DIR) + "/bin/";

}  // namespace test
