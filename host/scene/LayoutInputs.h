#pragma once

namespace host {

// Changes whenever an object a layout watches moves or is (de)activated, or the rectangle of one
// changes its anchors, pivot or size. A layout read from watched objects, whose structure the
// hierarchy generation vouches for, may be kept while this stays the same. Only watched objects
// count, so the world's moving objects leave it alone.
unsigned long long LayoutInputGeneration();
// Called by the transforms, objects and rectangles at each such change.
void NoteLayoutInputChanged();

}  // namespace host
