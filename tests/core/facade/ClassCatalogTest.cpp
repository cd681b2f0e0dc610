#include "core/facade/ClassCatalog.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "core/facade/Placeholders.h"

namespace {

TEST(ClassCatalogTest, FilesEachClassNameOnceAcrossKinds) {
    ClassCatalog catalog;
    catalog.AddProxy<host::Proxy>("SomeProxy");
    catalog.AddCommand<host::Command>("SomeCommand", ClassCatalog::Status::Placeholder);

    EXPECT_THROW(catalog.AddProxy<host::Proxy>("SomeProxy"), std::logic_error);
    EXPECT_THROW(catalog.AddMediator<host::Mediator>("SomeProxy"), std::logic_error) << "a name is one class";
    EXPECT_THROW(catalog.AddProxy("NoFactory", nullptr), std::logic_error);
    EXPECT_THROW(catalog.AddProxy<host::Proxy>(""), std::logic_error);
    EXPECT_EQ(catalog.Size(), 2u);

    EXPECT_FALSE(catalog.IsPlaceholder(ClassCatalog::Kind::Proxy, "SomeProxy"));
    EXPECT_TRUE(catalog.IsPlaceholder(ClassCatalog::Kind::Command, "SomeCommand"));
    EXPECT_EQ(catalog.FindMediator("SomeProxy"), nullptr) << "kinds are looked up apart";
    try {
        catalog.Mediator("Unknown");
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "class not in the catalog: Unknown");
    }
}

TEST(ClassCatalogTest, ReplacingPutsAnotherClassBehindAFiledName) {
    ClassCatalog catalog;
    catalog.AddProxy(
        "SomeProxy", [] { return std::make_unique<host::Proxy>("SomeProxy"); },
        ClassCatalog::Status::Placeholder);
    catalog.ReplaceProxy("SomeProxy", [] { return std::make_unique<host::Proxy>("Replaced"); });

    EXPECT_EQ(catalog.Proxy("SomeProxy").factory()->GetProxyName(), "Replaced");
    EXPECT_FALSE(catalog.IsPlaceholder(ClassCatalog::Kind::Proxy, "SomeProxy"));
    EXPECT_THROW(catalog.ReplaceMediator("SomeProxy", [] { return std::make_unique<host::Mediator>(); }),
                 std::logic_error);
}

}  // namespace
