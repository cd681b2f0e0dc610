/*
 * Matches one option without a value and sets the shared flag.
 */
#include "realm/net/MarkedNames.h"

namespace realm {

bool MarkedNames::Take(int& i, int, char** argv, std::string&) {
    if (std::string(argv[i]) != "--marked-names") return false;
    on = true;
    return true;
}

}  // namespace realm
