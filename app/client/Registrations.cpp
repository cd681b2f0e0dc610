/*
 * Checks the class catalog against the registration table, gets the game facade and prints the
 * table as text. BuildClientFacade is the gate to the facade; RunRegistrations passes it before
 * writing to out, so a failed check leaves the listing empty. The rows come from the table, the
 * counts mostly from the built facade.
 */
#include "Registrations.h"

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
    std::span<const Registration> rows;
};

}  // namespace

const GameFacade* BuildClientFacade(std::ostream& err) {
    ClassCatalog& catalog = ClassCatalog::Instance();
    // Filled only while empty, so a later call does not register the classes a second time.
    if (catalog.Size() == 0) RegisterAllClasses(catalog);
    // Checked before the facade is asked for, so that all disagreements are printed together.
    const std::vector<std::string> faults = CheckRegistrations(catalog);
    if (!faults.empty()) {
        err << "client: the registration table and the class catalog disagree:\n";
        for (const std::string& fault : faults) err << "  " << fault << "\n";
        return nullptr;
    }
    try {
        // Points at the shared instance, which the caller must not delete. Exceptions other than
        // std::logic_error pass through to the caller.
        return &GameFacade::Instance();
    } catch (const std::logic_error& error) {
        err << "client: the facade cannot be built: " << error.what() << "\n";
        return nullptr;
    }
}

int RunRegistrations(std::ostream& out, std::ostream& err) {
    const GameFacade* built = BuildClientFacade(err);
    if (!built) return 1;
    const GameFacade& facade = *built;

    const Section sections[] = {
        {"proxy", RegistrationTable::Proxies()},
        {"command", RegistrationTable::Commands()},
        {"mediator", RegistrationTable::Mediators()},
    };

    out << "facade registrations: kind position name class status\n";
    out << facade.Proxies().size() << " proxies, " << facade.CommandNames().size() << " command names, "
        << facade.Mediators().size() << " kept mediators, " << RegistrationTable::Mediators().size()
        << " mediator registrations\n";
    for (const Section& section : sections) {
        // A new set for each kind, so a proxy and a command may share a name. Of rows named A, B,
        // A the third is marked as ignored.
        std::set<std::string_view> namesSeen;
        for (const Registration& row : section.rows) {
            // The framework keeps the first registration of a name.
            const bool taken = !namesSeen.insert(row.name).second;
            out << section.kind << ' ' << row.position << ' ' << row.name << ' ' << row.className << " built";
            if (taken) out << " ignored (name taken)";
            out << '\n';
        }
    }
    return out ? 0 : 1;
}
