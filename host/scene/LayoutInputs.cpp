#include "host/scene/LayoutInputs.h"

namespace host {

namespace {
unsigned long long generation = 1;
}  // namespace

unsigned long long LayoutInputGeneration() { return generation; }

void NoteLayoutInputChanged() { ++generation; }

}  // namespace host
