#pragma once

#include <span>
#include <string_view>

class ClassCatalog;

// One placeholder of a subsystem's registration table (see Placeholders.h).
struct PlaceholderRow {
    enum class Model { None, Registers };

    std::string_view className;
    // Whether the real constructor registers the object with DataModelManager.
    Model model = Model::None;
    // Empty: registered under the class name.
    std::string_view registrationName = {};

    std::string_view RegistrationName() const {
        return registrationName.empty() ? className : registrationName;
    }
};

// File the rows in the catalog as placeholders. The rows must outlive the catalog (keep them static).
void AddPlaceholderProxies(ClassCatalog& catalog, std::span<const PlaceholderRow> rows);
void AddPlaceholderMediators(ClassCatalog& catalog, std::span<const PlaceholderRow> rows);
void AddPlaceholderCommands(ClassCatalog& catalog, std::span<const std::string_view> classNames);
