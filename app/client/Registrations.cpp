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
#include "core/facade/RegistrationCheck.h"
#include "core/facade/RegistrationTable.h"
#include "registry/RegisterAllClasses.h"

namespace {

struct Section {
    const char* kind;
    ClassCatalog::Kind catalogKind;
    std::span<const Registration> rows;
};

const char* statusOf(const ClassCatalog& catalog, ClassCatalog::Kind kind, std::string_view className) {
    switch (catalog.StatusOf(kind, className)) {
        case ClassCatalog::Status::Placeholder:
            return "placeholder";
        case ClassCatalog::Status::Partial:
            return "partial";
        case ClassCatalog::Status::Built:
            break;
    }
    return "built";
}

}  // namespace

const GameFacade* BuildClientFacade(std::ostream& err) {
    ClassCatalog& catalog = ClassCatalog::Instance();
    if (catalog.Size() == 0) RegisterAllClasses(catalog);
    const std::vector<std::string> faults = CheckRegistrations(catalog);
    if (!faults.empty()) {
        err << "client: the registration table and the class catalog disagree:\n";
        for (const std::string& fault : faults) err << "  " << fault << "\n";
        return nullptr;
    }
    try {
        return &GameFacade::Instance();
    } catch (const std::logic_error& error) {
        err << "client: the facade cannot be built: " << error.what() << "\n";
        return nullptr;
    }
}

int RunRegistrations(std::ostream& out, std::ostream& err, bool builtOnly) {
    const GameFacade* built = BuildClientFacade(err);
    if (!built) return 1;
    const ClassCatalog& catalog = ClassCatalog::Instance();
    const GameFacade& facade = *built;

    const Section sections[] = {
        {"proxy", ClassCatalog::Kind::Proxy, RegistrationTable::Proxies()},
        {"command", ClassCatalog::Kind::Command, RegistrationTable::Commands()},
        {"mediator", ClassCatalog::Kind::Mediator, RegistrationTable::Mediators()},
    };

    std::vector<std::string> rows;
    std::vector<std::string> placeholders;
    std::set<std::string_view> classesSeen;
    for (const Section& section : sections) {
        std::set<std::string_view> namesSeen;
        for (const Registration& row : section.rows) {
            const bool placeholder = catalog.IsPlaceholder(section.catalogKind, row.className);
            // The framework keeps the first registration of a name.
            const bool taken = !namesSeen.insert(row.name).second;
            if (classesSeen.insert(row.className).second && placeholder)
                placeholders.push_back(std::string(section.kind) + ' ' + std::string(row.className));
            if (builtOnly && placeholder) continue;
            std::string line = std::string(section.kind) + ' ' + std::to_string(row.position) + ' ' +
                               std::string(row.name) + ' ' + std::string(row.className) + ' ' +
                               statusOf(catalog, section.catalogKind, row.className);
            if (taken) line += " ignored (name taken)";
            rows.push_back(std::move(line));
        }
    }

    out << (builtOnly ? "facade registrations of built classes" : "facade registrations")
        << ": kind position name class status\n";
    out << facade.Proxies().size() << " proxies, " << facade.CommandNames().size() << " command names, "
        << facade.Mediators().size() << " kept mediators, " << RegistrationTable::Mediators().size()
        << " mediator registrations, " << placeholders.size() << " placeholders\n";
    for (const std::string& line : rows) out << line << '\n';
    if (!builtOnly) {
        out << "placeholders remaining: " << placeholders.size() << '\n';
        for (const std::string& placeholder : placeholders) out << "placeholder " << placeholder << '\n';
    }
    return out ? 0 : 1;
}
