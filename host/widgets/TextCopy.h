#pragma once

namespace host {

class Text;

// A new text object beside the source: the same parent, name, local position, rotation and
// scale, rectangle, content and look. The copy is owned by the parent like any child.
Text& CopyText(const Text& source);

}  // namespace host
