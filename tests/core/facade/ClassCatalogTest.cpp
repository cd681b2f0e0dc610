/*
 * Fills a catalog of classes by hand and checks what it files, finds, replaces and refuses.
 * Proxies, commands and mediators share one set of names but are looked up by kind, and a refused
 * call ends in std::logic_error. Each test builds its own ClassCatalog, so nothing passes between
 * them or reaches the catalog the facade reads.
 */
#include "core/facade/ClassCatalog.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

// Classes that state their name once, as the catalog's typed filing reads it.
struct SomeProxy : host::Proxy {
    static constexpr const char* NAME = "SomeProxy";
    SomeProxy() : host::Proxy(NAME) {}
};
struct SomeCommand : host::Command {
    static constexpr const char* NAME = "SomeCommand";
};
// A mediator class that claims the proxy's name.
struct ClashingMediator : host::Mediator {
    static constexpr const char* NAME = "SomeProxy";
    ClashingMediator() : host::Mediator(NAME) {}
};
struct NamelessProxy : host::Proxy {
    static constexpr const char* NAME = "";
};

TEST(ClassCatalogTest, FilesEachClassNameOnceAcrossKinds) {
    ClassCatalog catalog;
    catalog.AddProxy<SomeProxy>();
    catalog.AddCommand<SomeCommand>();

    EXPECT_THROW(catalog.AddProxy<SomeProxy>(), std::logic_error);
    // The name is already filed for a proxy, so a mediator cannot take it although the kinds
    // differ.
    EXPECT_THROW(catalog.AddMediator<ClashingMediator>(), std::logic_error) << "a name is one class";
    EXPECT_THROW(catalog.AddProxy("NoFactory", nullptr), std::logic_error);
    EXPECT_THROW(catalog.AddProxy<NamelessProxy>(), std::logic_error);
    // Only the two calls before the refusals count: a refused filing leaves no entry behind.
    EXPECT_EQ(catalog.Size(), 2u);
    EXPECT_EQ(catalog.Proxy("SomeProxy").registeredName, "SomeProxy") << "filed under T::NAME";
    EXPECT_EQ(catalog.Proxy("SomeProxy").factory()->GetProxyName(), "SomeProxy");

    EXPECT_NE(catalog.FindCommand("SomeCommand"), nullptr);
    EXPECT_EQ(catalog.FindMediator("SomeProxy"), nullptr) << "kinds are looked up apart";
    // Find answers null for an absent name, while the plain accessor throws and puts the name in
    // its message.
    try {
        catalog.Mediator("Unknown");
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "class not in the catalog: Unknown");
    }
}

TEST(ClassCatalogTest, ReplacingPutsAnotherClassBehindAFiledName) {
    ClassCatalog catalog;
    catalog.AddProxy("SomeProxy", [] { return std::make_unique<host::Proxy>("SomeProxy"); });
    // The new object calls itself "Replaced" and the catalog accepts that; names are compared with
    // the table only when a facade is built.
    catalog.ReplaceProxy("SomeProxy", [] { return std::make_unique<host::Proxy>("Replaced"); });

    EXPECT_EQ(catalog.Proxy("SomeProxy").factory()->GetProxyName(), "Replaced");
    EXPECT_EQ(catalog.Proxy("SomeProxy").registeredName, "SomeProxy") << "the registered name stays";
    // Replacing needs an entry of the same kind, and this name is filed as a proxy.
    EXPECT_THROW(catalog.ReplaceMediator("SomeProxy", [] { return std::make_unique<host::Mediator>(); }),
                 std::logic_error);
}

TEST(ClassCatalogTest, KeepsEachSubsystemsDecoderRegistrationsInOrder) {
    ClassCatalog catalog;
    const CommandManager::Registration first = [](CommandManager& table) {
        table.Register(Opcode(1), nullptr);
    };
    const CommandManager::Registration second = [](CommandManager&) {};
    catalog.AddDecoders(first);
    catalog.AddDecoders(second);
    ASSERT_EQ(catalog.Decoders().size(), 2u);
    EXPECT_EQ(catalog.Decoders()[0], first);
    EXPECT_EQ(catalog.Decoders()[1], second);
    // A registration is recognised by comparing it with those already held, so the same one cannot
    // be filed twice.
    EXPECT_THROW(catalog.AddDecoders(first), std::logic_error) << "one subsystem's decoders twice";
    EXPECT_THROW(catalog.AddDecoders(nullptr), std::logic_error);
    EXPECT_EQ(catalog.Decoders().size(), 2u);
}

}  // namespace
