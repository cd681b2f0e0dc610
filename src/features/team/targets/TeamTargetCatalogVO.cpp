/*
 * Answers the questions that only a target can answer with an exception, and finds a child target
 * by its row id.
 */
#include "features/team/targets/TeamTargetCatalogVO.h"

#include <stdexcept>

namespace {
// Being noreturn, it lets the getters below end without a return value.
[[noreturn]] void NotOnACatalog(const char* what) {
    throw std::logic_error(std::string("not implemented: a catalog has no ") + what);
}
}  // namespace

std::string TeamTargetCatalogVO::GetTagName() const { NotOnACatalog("tag"); }
std::string TeamTargetCatalogVO::GetTargetActiveName() const { NotOnACatalog("activity name"); }
std::int32_t TeamTargetCatalogVO::GetShowMinLevel() const { NotOnACatalog("lowest level"); }
std::int32_t TeamTargetCatalogVO::GetShowMaxLevel() const { NotOnACatalog("highest level"); }

TeamTargetCatalogVO::Child TeamTargetCatalogVO::GetChild(std::int32_t id) const {
    // Null entries are skipped and the first match wins; the result shares ownership of the child.
    if (const std::vector<Child>* children = GetChildren<Child>()) {
        for (const Child& child : *children)
            if (child && child->GetID() == id) return child;
    }
    return nullptr;
}
