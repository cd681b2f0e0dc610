#pragma once

#include <string>

#include "features/friends/friend/FriendVO.h"
#include "host/scene/Object.h"

namespace host {
class GameObject;
}

// What the rows of the friend window's sub-windows share: a row object made from its template
// (or built bare), and a head portrait from clan, sex and level under its parent.
namespace StrangerRows {

host::GameObject& MakeRow(const char* templatePath, host::GameObject& parent, const std::string& name);
// Destroys the old portrait and makes the new one; none for a school the portraits do not know.
host::Handle<host::GameObject> ReplaceHead(host::Handle<host::GameObject> old, host::GameObject& parent,
                                           const FriendVO& fv);

}  // namespace StrangerRows
