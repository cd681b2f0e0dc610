/*
 * Keeps one shared object for all callers; a reset assigns over it, so references stay valid.
 */
#include "ui/previewbuilders/PreviewSources.h"

namespace {
PreviewSources& Slot() {
    static PreviewSources sources;
    return sources;
}
}  // namespace

PreviewSources& PreviewSources::Instance() { return Slot(); }

void PreviewSources::ResetForTests() { Slot() = PreviewSources{}; }
