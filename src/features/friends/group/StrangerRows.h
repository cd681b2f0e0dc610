#pragma once

#include <string>
#include <string_view>

#include "features/friends/friend/FriendVO.h"
#include "host/scene/Object.h"

namespace host {
class GameObject;
}

// What the rows of the friend window's sub-windows share: a row object made from its template
// (or built bare), and a head portrait from clan, sex and level under its parent.
namespace StrangerRows {

host::GameObject& MakeRow(const char* templatePath, host::GameObject& parent, const std::string& name);
// A part of a row or panel that its template lacks, built as a cell's parts are; those right under
// the root stand side by side, so that none covers another.
host::GameObject& PartApart(host::GameObject& root, std::string_view path);
// Rows a template lays out by itself stand one under another without one.
void Stack(host::GameObject& row, std::size_t index);
// Destroys the old portrait and makes the new one; none for a school the portraits do not know.
host::Handle<host::GameObject> ReplaceHead(host::Handle<host::GameObject> old, host::GameObject& parent,
                                           const FriendVO& fv);

}  // namespace StrangerRows
