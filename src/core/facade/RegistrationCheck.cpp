/*
 * Compares the registration table with the class catalog in both directions and returns the
 * differences as text. For each kind it walks the rows, looks the class up and compares names,
 * collecting the classes it meets; then it walks the catalog's classes of that kind to find those
 * no row named. Nothing is changed, and an empty result means agreement.
 */
#include "core/facade/RegistrationCheck.h"

#include <set>
#include <span>
#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/RegistrationTable.h"

namespace {

struct Section {
    const char* kind;
    ClassCatalog::Kind catalogKind;
    std::span<const Registration> rows;
};

// Points into the catalog's own entry, so no copy is made. Null means the class is not filed under
// this kind, even if it is filed under another.
const std::string* RegisteredName(const ClassCatalog& catalog, ClassCatalog::Kind kind,
                                  std::string_view className) {
    switch (kind) {
        case ClassCatalog::Kind::Proxy:
            if (const auto* entry = catalog.FindProxy(className)) return &entry->registeredName;
            return nullptr;
        case ClassCatalog::Kind::Mediator:
            if (const auto* entry = catalog.FindMediator(className)) return &entry->registeredName;
            return nullptr;
        case ClassCatalog::Kind::Command:
            if (const auto* entry = catalog.FindCommand(className)) return &entry->registeredName;
            return nullptr;
    }
    return nullptr;
}

std::string RowText(const Section& section, const Registration& row) {
    // Row 7 of the proxies with name "Bag" and class "BagProxy" gives "proxy 7 Bag BagProxy".
    return std::string(section.kind) + ' ' + std::to_string(row.position) + ' ' + std::string(row.name) +
           ' ' + std::string(row.className);
}

}  // namespace

std::vector<std::string> CheckRegistrations(const ClassCatalog& catalog) {
    const Section sections[] = {
        {"proxy", ClassCatalog::Kind::Proxy, RegistrationTable::Proxies()},
        {"command", ClassCatalog::Kind::Command, RegistrationTable::Commands()},
        {"mediator", ClassCatalog::Kind::Mediator, RegistrationTable::Mediators()},
    };
    std::vector<std::string> faults;
    for (const Section& section : sections) {
        // Starts empty for each kind, so a class used only as a proxy does not count as used among
        // the mediators. Several rows of one command class collapse into one element.
        std::set<std::string_view> used;
        for (const Registration& row : section.rows) {
            used.insert(row.className);
            const std::string* registered = RegisteredName(catalog, section.catalogKind, row.className);
            if (registered == nullptr) {
                faults.push_back(RowText(section, row) + ": class not in the catalog as a " + section.kind);
                // There is no registered name to compare, and the check below would dereference
                // null.
                continue;
            }
            // A command class serves the notification names of its rows; it registers under none.
            if (section.catalogKind != ClassCatalog::Kind::Command && *registered != row.name) {
                faults.push_back(RowText(section, row) + ": its object registers as \"" + *registered + "\"");
            }
        }
        for (std::string_view className : catalog.ClassNames(section.catalogKind)) {
            if (!used.count(className))
                faults.push_back(std::string(section.kind) + " class " + std::string(className) +
                                 ": no row uses it");
        }
    }
    return faults;
}
