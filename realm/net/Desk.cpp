#include "realm/net/Desk.h"

#include "realm/script/DueList.h"

namespace realm {

void Desk::Step() { SendDue(mutex_, dueSends_, server_); }

}  // namespace realm
