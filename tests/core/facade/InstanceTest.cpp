/*
 * Exercises the building of the single facade: eight threads calling at once, a constructor that
 * calls back into the facade, and builds that fail midway. A failed build throws std::logic_error
 * naming the class at fault and takes back everything it had registered, so a later Instance() can
 * start again. Tests steer the build by replacing factories in the catalog beforehand.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "FacadeFixture.h"

namespace {

// Stands in the first row; counts how many facades started to be built.
struct FirstRow {
    // Atomic because several threads could reach the constructor at once if more than one build
    // were started, which is the very case the test looks for.
    static inline std::atomic<int> built{0};
};

class CountingFirstProxy : public host::Proxy {
public:
    CountingFirstProxy() : host::Proxy("GrowStrongerProxy") { ++FirstRow::built; }
};

TEST_F(FacadeTest, ConcurrentFirstCallsBuildOneFacade) {
    FirstRow::built = 0;
    Catalog().ReplaceProxy("GrowStrongerProxy", [] { return std::make_unique<CountingFirstProxy>(); });

    constexpr int kThreads = 8;
    // No thread passes the latch until all eight have arrived, so their first calls fall as close
    // together as possible.
    std::latch start(kThreads);
    // Sized in advance so that each thread writes only its own slot; that needs no lock, and the
    // slots are read after the joins.
    std::vector<GameFacade*> seen(kThreads, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            seen[i] = &GameFacade::Instance();
        });
    }
    for (std::thread& thread : threads) thread.join();

    EXPECT_EQ(FirstRow::built.load(), 1);
    for (GameFacade* facade : seen) {
        EXPECT_EQ(facade, seen[0]);
        // Whoever returned saw the whole table, never a facade half built by another thread.
        EXPECT_EQ(facade->Mediators().size(), 357u);
    }
}

// What a constructor in the middle of the table sees of the facade.
struct Seen {
    static inline GameFacade* facade = nullptr;
    static inline host::Facade* current = nullptr;
    static inline host::Proxy* earlier = nullptr;
    static inline host::Proxy* later = nullptr;
    static inline std::size_t proxies = 0;
};

class LookingProxy : public ModelProbe {
public:
    // Called in the middle of the build and on the building thread, so Instance() has to return
    // the unfinished facade rather than wait for it or start another.
    LookingProxy() : ModelProbe("RoleInfoProxy") {
        Seen::facade = &GameFacade::Instance();
        Seen::current = host::Facade::Current();
        Seen::earlier = Seen::facade->RetrieveProxy("SettingProxy");
        Seen::later = Seen::facade->RetrieveProxy("GameServerProxy");
        Seen::proxies = Seen::facade->Proxies().size();
    }
};

TEST_F(FacadeTest, AConstructorLookupReachesTheFacadeUnderConstruction) {
    Seen::facade = nullptr;
    Catalog().ReplaceProxy("RoleInfoProxy", [] { return std::make_unique<LookingProxy>(); });

    GameFacade& facade = GameFacade::Instance();

    EXPECT_EQ(Seen::facade, &facade) << "a second facade was started";
    EXPECT_EQ(Seen::current, &facade);
    // The object under construction is not yet in the list: 40 minus itself leaves 39.
    EXPECT_EQ(Seen::proxies, 39u) << "RoleInfoProxy is the 40th proxy";
    EXPECT_NE(Seen::earlier, nullptr);
    EXPECT_EQ(Seen::earlier, facade.RetrieveProxy("SettingProxy"));
    EXPECT_EQ(Seen::later, nullptr) << "GameServerProxy comes after it";
}

TEST_F(FacadeTest, AClassMissingFromTheCatalogFailsTheBuildByNameAndLeavesNothingBehind) {
    ClassCatalog::ResetForTests();
    try {
        GameFacade::Instance();
        FAIL() << "built a facade from an empty catalog";
    } catch (const std::logic_error& error) {
        // The build stops at the first row it cannot serve, and GrowStrongerProxy is row 1.
        EXPECT_STREQ(error.what(), "class not in the catalog: GrowStrongerProxy");
    }
    EXPECT_EQ(host::Facade::Current(), nullptr);

    // A failure after every proxy was made (here a factory that makes nothing) undoes them all.
    RegisterAllClasses(Catalog());
    // This class is the table's last mediator, row 358, so the rows before it have been built and
    // must be undone.
    Catalog().ReplaceMediator("XingGeValueChangeMediator", [] { return std::unique_ptr<host::Mediator>(); });
    try {
        GameFacade::Instance();
        FAIL() << "built a facade without its last mediator";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "the factory of XingGeValueChangeMediator made no object");
    }
    EXPECT_EQ(host::Facade::Current(), nullptr);
    EXPECT_TRUE(DataModelManager::DataModels().empty());
    // MainCenterMediator had subscribed by then; an empty list shows that its subscription went
    // with it.
    EXPECT_TRUE(MessagerMgr::getInstance().itemsOf("MAIN_UI_COMPLETE")->empty());

    // Once the class is there, the next call builds the facade.
    ClassCatalog::ResetForTests();
    // Starting from an emptied catalog also discards the factory that makes nothing.
    RegisterAllClasses(Catalog());
    EXPECT_EQ(GameFacade::Instance().Mediators().size(), 357u);
}

TEST_F(FacadeTest, AClassRegisteringUnderAnotherNameThanItsRowIsAProgrammingError) {
    // The catalog is keyed by class name, but the object must carry the row's name, which is
    // "Proxy" for this class.
    Catalog().ReplaceProxy("CashCarrierProxy",
                           [] { return std::make_unique<host::Proxy>("CashCarrierProxy"); });
    try {
        GameFacade::Instance();
        FAIL() << "accepted a proxy under the wrong name";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(),
                     "CashCarrierProxy registers as proxy \"CashCarrierProxy\", the table says \"Proxy\"");
    }
}

}  // namespace
