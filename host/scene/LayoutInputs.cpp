/*
 * Counts up from 1 at each noted change, so readers compare a stored generation for equality.
 */
#include "host/scene/LayoutInputs.h"

namespace host {

namespace {
unsigned long long layoutGeneration = 1;
}  // namespace

unsigned long long LayoutInputGeneration() { return layoutGeneration; }

void NoteLayoutInputChanged() { ++layoutGeneration; }

}  // namespace host
