/*
 * Orders UTF-8 texts through one ICU root-locale collator shared by every call, and falls back to
 * plain byte order when ICU fails.
 */
#include "host/text/TextCollator.h"

#include <memory>

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stringpiece.h>

namespace host {

namespace {
// Made once; ICU's collators are safe to read from many threads once built.
const icu::Collator* Collator() {
    // Built on the first call. A failed build leaves null for the rest of the run, so every later
    // comparison uses bytes.
    static const std::unique_ptr<icu::Collator> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> made(icu::Collator::createInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) made.reset();
        return made;
    }();
    return collator.get();
}
}  // namespace

int TextCollator::Compare(std::string_view a, std::string_view b) {
    if (const icu::Collator* collator = Collator()) {
        UErrorCode status = U_ZERO_ERROR;
        const UCollationResult result =
            collator->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                                  icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
        if (U_SUCCESS(status)) return result;
    }
    // Also reached when this one ICU comparison fails.
    return a.compare(b);
}

}  // namespace host
