/*
 * Keeps one process-wide counter, starting at 1, that each noted change increments.
 */
#include "host/scene/Hierarchy.h"

namespace host {

namespace {
unsigned long long generation = 1;
}  // namespace

unsigned long long HierarchyGeneration() { return generation; }

void NoteHierarchyChanged() { ++generation; }

}  // namespace host
