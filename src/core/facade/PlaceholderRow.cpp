#include "core/facade/PlaceholderRow.h"

#include <memory>
#include <string>

#include "core/facade/ClassCatalog.h"
#include "core/facade/ConstructorLookups.h"
#include "core/facade/Placeholders.h"

namespace {

template <class Plain, class Model, class Base>
std::unique_ptr<Base> make(const PlaceholderRow& row) {
    // Fetched when the factory runs, by class name rather than by registration name.
    const auto lookups = ConstructorLookups::Of(row.className);
    if (row.model == PlaceholderRow::Model::Registers)
        return std::make_unique<Model>(row.className, row.RegistrationName(), lookups);
    return std::make_unique<Plain>(row.className, row.RegistrationName(), lookups);
}

}  // namespace

void AddPlaceholderProxies(ClassCatalog& catalog, std::span<const PlaceholderRow> rows) {
    for (const PlaceholderRow& row : rows) {
        // The lambda keeps a reference into the caller's array, so rows built in a temporary would
        // dangle.
        catalog.AddProxy(
            std::string(row.className),
            [&row] { return make<PlaceholderProxy, PlaceholderModelProxy, host::Proxy>(row); },
            ClassCatalog::Status::Placeholder, row.RegistrationName());
    }
}

void AddPlaceholderMediators(ClassCatalog& catalog, std::span<const PlaceholderRow> rows) {
    for (const PlaceholderRow& row : rows) {
        catalog.AddMediator(
            std::string(row.className),
            [&row] { return make<PlaceholderMediator, PlaceholderModelMediator, host::Mediator>(row); },
            ClassCatalog::Status::Placeholder, row.RegistrationName());
    }
}

void AddPlaceholderCommands(ClassCatalog& catalog, std::span<const std::string_view> classNames) {
    for (std::string_view className : classNames) {
        // The view is copied, but its characters still belong to the caller.
        catalog.AddCommand(
            std::string(className), [className] { return std::make_unique<PlaceholderCommand>(className); },
            ClassCatalog::Status::Placeholder);
    }
}
