#pragma once

namespace host {

// Changes whenever an object is made under a parent, takes another parent, moves among its
// siblings or is removed, a component is added, a component stops being found by the component
// lookups (its destruction began) or a component is destroyed. An answer read from the children
// or components of objects and their ancestors may be kept while this stays the same.
unsigned long long HierarchyGeneration();
// Called by the scene graph at each such change.
void NoteHierarchyChanged();

}  // namespace host
