/*
 * Lists which seam entries are filled and by whom, and fails when one is empty. RunSeams fills
 * them first, by building the facade and installing the asset seams; WriteSeamsListing only reads
 * the catalog, so what it shows depends on what ran before it.
 */
#include "SeamsListing.h"

#include <cstddef>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Registrations.h"
#include "assets/AssetSeams.h"
#include "core/seam/Seam.h"
#include "core/seam/SeamCatalog.h"
#include "core/seam/SeamProvider.h"

int RunSeams(std::ostream& out, std::ostream& err) {
    if (!BuildClientFacade(err)) return 1;
    // The asset manager points the screens and previews at itself when it starts (in every load
    // mode but the simulation).
    InstallAssetSeams();
    return WriteSeamsListing(out, err);
}

int WriteSeamsListing(std::ostream& out, std::ostream& err) {
    const std::vector<const SeamEntry*> entries = SeamCatalog::Entries();
    std::set<std::string_view> owners;
    // Gathered in a first pass because the counts are printed before the entries; keeps the
    // catalog's order.
    std::vector<const SeamEntry*> empty;
    for (const SeamEntry* entry : entries) {
        owners.insert(entry->Owner());
        if (!entry->Filled()) empty.push_back(entry);
    }

    out << "seams: owner entry provider state where\n";
    // With 12 entries of which 2 are empty this prints 10 filled.
    out << entries.size() << " entries of " << owners.size() << " owners, " << entries.size() - empty.size()
        << " filled, " << empty.size() << " empty\n";
    for (const SeamEntry* entry : entries) {
        // FilledAt is asked only of a filled entry.
        out << "seam " << entry->Owner() << ' ' << entry->Name() << ' ' << SeamProviderOf(entry->Of()).name
            << ' ' << (entry->Filled() ? "filled " + entry->FilledAt() : std::string("empty")) << '\n';
    }
    out << "providers: name folder about\n";
    for (const SeamProviderRow& row : SeamProviders())
        out << "provider " << row.name << ' ' << row.folder << ' ' << row.about << '\n';
    out << "empty entries: " << empty.size() << '\n';
    for (const SeamEntry* entry : empty) {
        const std::string_view provider = SeamProviderOf(entry->Of()).name;
        out << "empty " << entry->Owner() << ' ' << entry->Name() << ' ' << provider << '\n';
        // Named on err too, so that it is seen when out goes to a file.
        err << "client: seam " << entry->Owner() << ' ' << entry->Name() << " is empty: " << provider
            << " does not fill it\n";
    }
    // A failed write gives 1 even when no entry is empty.
    if (!out) return 1;
    return empty.empty() ? 0 : 1;
}
