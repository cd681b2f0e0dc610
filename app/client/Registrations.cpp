#include "Registrations.h"

#include <cstddef>
#include <ostream>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/facade/ClassCatalog.h"
#include "core/facade/GameFacade.h"
#include "core/facade/RegistrationTable.h"
#include "registry/RegisterAllClasses.h"

namespace {

struct Section {
    const char* kind;
    ClassCatalog::Kind catalogKind;
    std::span<const Registration> rows;
};

const char* statusOf(const ClassCatalog& catalog, ClassCatalog::Kind kind, std::string_view className) {
    return catalog.IsPlaceholder(kind, className) ? "placeholder" : "built";
}

}  // namespace

const GameFacade* BuildClientFacade(std::ostream& err) {
    ClassCatalog& catalog = ClassCatalog::Instance();
    if (catalog.Size() == 0) RegisterAllClasses(catalog);
    try {
        return &GameFacade::Instance();
    } catch (const std::logic_error& error) {
        err << "client: the facade cannot be built: " << error.what() << "\n";
        return nullptr;
    }
}

int RunRegistrations(std::ostream& out, std::ostream& err) {
    const GameFacade* built = BuildClientFacade(err);
    if (!built) return 1;
    const ClassCatalog& catalog = ClassCatalog::Instance();
    const GameFacade& facade = *built;

    const Section sections[] = {
        {"proxy", ClassCatalog::Kind::Proxy, RegistrationTable::Proxies()},
        {"command", ClassCatalog::Kind::Command, RegistrationTable::Commands()},
        {"mediator", ClassCatalog::Kind::Mediator, RegistrationTable::Mediators()},
    };

    std::vector<std::string> placeholders;
    std::set<std::string_view> classesSeen;
    for (const Section& section : sections) {
        std::set<std::string_view> namesSeen;
        for (const Registration& row : section.rows) {
            out << section.kind << ' ' << row.position << ' ' << row.name << ' ' << row.className << ' '
                << statusOf(catalog, section.catalogKind, row.className);
            // The framework keeps the first registration of a name.
            if (!namesSeen.insert(row.name).second) out << " ignored (name taken)";
            out << '\n';
            if (classesSeen.insert(row.className).second &&
                catalog.IsPlaceholder(section.catalogKind, row.className)) {
                placeholders.push_back(std::string(section.kind) + ' ' + std::string(row.className));
            }
        }
    }

    out << "placeholders remaining: " << placeholders.size() << '\n';
    for (const std::string& placeholder : placeholders) out << "placeholder " << placeholder << '\n';

    out << facade.Proxies().size() << " proxies, " << facade.CommandNames().size() << " command names, "
        << facade.Mediators().size() << " kept mediators, " << RegistrationTable::Mediators().size()
        << " mediator registrations, " << placeholders.size() << " placeholders\n";
    return out ? 0 : 1;
}
