#pragma once

#include <ostream>

namespace host {

class GameObject;

// Writes an object tree as a player would see it, one object a line, indented by depth: name,
// "(inactive)" when not active itself, then its widgets with what they show (text, sprite,
// toggle state, alpha of a canvas group below 1) and its rectangle in canvas units.
void DumpWidgetTree(const GameObject& object, std::ostream& out, int depth = 0);

}  // namespace host
