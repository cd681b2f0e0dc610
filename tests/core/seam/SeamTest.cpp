/*
 * Checks the entries through which code calls functions that a provider fills in at run time. Test
 * owners declare entries, and each owner is one shared instance, so a callable put into an entry
 * stays there until it is emptied, overridden or reset. The tests follow an entry through filling,
 * calling and emptying, then look at the same entries through the catalog, through scoped
 * overrides and through resets. The last test checks the table that describes the providers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/singleton/TestReset.h"
#include "core/seam/Seam.h"
#include "core/seam/SeamCatalog.h"
#include "core/seam/SeamOverride.h"
#include "core/seam/SeamProvider.h"

namespace {

// Declared ahead of AlphaTestSeams although its name sorts behind it, so a catalog ordered by
// owner name differs from one in declaration order.
struct ZetaTestSeams : SeamOwner<ZetaTestSeams> {
    Seam<int(int)> twice{this, "twice", Provider::Combat};
    Seam<void(std::string&)> append{this, "append", Provider::Quests};
};

struct AlphaTestSeams : SeamOwner<AlphaTestSeams> {
    Seam<bool()> ready{this, "ready", Provider::World};
    // The last argument is the answer while the entry is empty. It is 1 because a
    // value-initialised int would be 0 and could not be told from a missing default.
    Seam<int()> level{this, "level", Provider::Role, 1};
    Seam<std::optional<std::string>(int)> name{this, "name", Provider::Role};
    Seam<std::string()> title{this, "title", Provider::Role, "无名"};
};

// Asked for by code that never runs: the owner is made while the program starts all the same.
struct UnaskedTestSeams : SeamOwner<UnaskedTestSeams> {
    Seam<void()> never{this, "never", Provider::Cutscenes};
};
// Nothing calls this, and the attribute keeps the compiler from warning about it. Naming
// Instance() in the body is still enough to have that member of the owner template instantiated.
[[maybe_unused]] bool NeverCalled() { return UnaskedTestSeams::Instance().never.Filled(); }

// A catalog row copied into plain values, so that whole listings can be compared with one ==.
struct Listed {
    std::string owner;
    std::string name;
    Provider provider;
    bool filled;
    bool operator==(const Listed&) const = default;
};

// Keeps the rows of the named owners, since the catalog may hold entries of other owners too. Rows
// stay in catalog order whatever the order of the names asked for, so the result also shows how
// the catalog sorts.
std::vector<Listed> ListedOf(std::initializer_list<std::string_view> owners) {
    std::vector<Listed> listed;
    for (const SeamEntry* entry : SeamCatalog::Entries())
        if (std::find(owners.begin(), owners.end(), entry->Owner()) != owners.end())
            listed.push_back(
                {std::string(entry->Owner()), std::string(entry->Name()), entry->Of(), entry->Filled()});
    return listed;
}

class SeamTest : public ::testing::Test {
protected:
    // Owners outlive a test, so a callable left in an entry would still answer in the next one.
    void TearDown() override { TestReset::All(); }
};

TEST_F(SeamTest, AnEntryStandsInForAFunctionMember) {
    Seam<int(int)>& twice = ZetaTestSeams::Instance().twice;
    EXPECT_FALSE(twice.Filled());
    EXPECT_EQ(twice(1), 0) << "an empty entry answers a value-initialised result";

    twice = [](int n) { return 2 * n; };
    ASSERT_TRUE(twice.Filled());
    EXPECT_EQ(twice(21), 42);

    // Three ways to empty an entry follow: empty braces, nullptr and reset(). The entry is filled
    // again before each, or the later checks would pass without testing anything.
    twice = {};
    EXPECT_FALSE(twice.Filled());
    twice = [](int n) { return n; };
    twice = nullptr;
    EXPECT_FALSE(twice.Filled());
    twice = [](int n) { return n; };
    twice.reset();
    EXPECT_FALSE(twice.Filled());

    // Arguments by reference reach the callable as references.
    Seam<void(std::string&)>& append = ZetaTestSeams::Instance().append;
    append = [](std::string& text) { text += "!"; };
    std::string text = "hi";
    append(text);
    EXPECT_EQ(text, "hi!");
}

TEST_F(SeamTest, AnEmptyEntryAnswersWhatItsDeclarationSaysAndAFilledOneItsProvider) {
    AlphaTestSeams& seams = AlphaTestSeams::Instance();
    // The four empty answers: false and nullopt are value-initialised results, while 1 and the
    // title come from the declarations.
    EXPECT_FALSE(seams.ready());
    EXPECT_EQ(seams.level(), 1);
    EXPECT_EQ(seams.name(7), std::nullopt);
    EXPECT_EQ(seams.title(), "无名");
    std::string text = "kept";
    ZetaTestSeams::Instance().append(text);
    EXPECT_EQ(text, "kept") << "an empty void entry does nothing";

    // What counts is whether a callable is present, not what it returns: the 0 is passed on and
    // not replaced by the declared 1.
    seams.level = [] { return 0; };
    EXPECT_EQ(seams.level(), 0) << "the provider's answer, even where it equals another default";
    seams.level.reset();
    EXPECT_EQ(seams.level(), 1);
}

TEST_F(SeamTest, AFilledEntryKnowsTheFileAndLineThatFilledIt) {
    Seam<int(int)>& twice = ZetaTestSeams::Instance().twice;
    EXPECT_EQ(twice.FilledAt(), "");
    // The assignment must stay on the line directly below this one, with nothing put between them,
    // because the expected line number is taken as this line plus one.
    const int line = __LINE__ + 1;
    twice = [](int n) { return 2 * n; };
    EXPECT_EQ(twice.FilledAt(), "tests/core/seam/SeamTest.cpp:" + std::to_string(line));
    {
        SeamOverride override(twice, [](int n) { return n; });
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the place begins with this file's path. The line number is left open.
        EXPECT_EQ(twice.FilledAt().rfind("tests/core/seam/SeamTest.cpp:", 0), 0u) << twice.FilledAt();
    }
    EXPECT_EQ(twice.FilledAt(), "tests/core/seam/SeamTest.cpp:" + std::to_string(line))
        << "an override gives back the place with the callable";
    twice = nullptr;
    EXPECT_EQ(twice.FilledAt(), "");
}

TEST_F(SeamTest, TheCatalogListsEveryEntryByOwnerThenInDeclarationOrder) {
    ZetaTestSeams::Instance().append = [](std::string&) {};
    // Zeta is asked for first and still comes last. Within Alpha the order ready, level, name,
    // title is that of the declarations, not of the alphabet.
    EXPECT_EQ(ListedOf({"ZetaTestSeams", "AlphaTestSeams"}),
              (std::vector<Listed>{{"AlphaTestSeams", "ready", Provider::World, false},
                                   {"AlphaTestSeams", "level", Provider::Role, false},
                                   {"AlphaTestSeams", "name", Provider::Role, false},
                                   {"AlphaTestSeams", "title", Provider::Role, false},
                                   {"ZetaTestSeams", "twice", Provider::Combat, false},
                                   {"ZetaTestSeams", "append", Provider::Quests, true}}));
}

TEST_F(SeamTest, TheCatalogHoldsTheEntriesOfOwnersNoCodeHasAskedFor) {
    EXPECT_EQ(ListedOf({"UnaskedTestSeams"}),
              (std::vector<Listed>{{"UnaskedTestSeams", "never", Provider::Cutscenes, false}}));
}

TEST_F(SeamTest, AResetOfOneOwnerEmptiesItsEntriesAndAResetOfTheProcessEveryOnes) {
    ZetaTestSeams::Instance().twice = [](int n) { return n; };
    ZetaTestSeams::Instance().append = [](std::string&) {};
    AlphaTestSeams::Instance().ready = [] { return true; };
    // Resets one owner while the other also holds a callable, which has to survive.
    ZetaTestSeams::ResetForTests();
    EXPECT_FALSE(ZetaTestSeams::Instance().twice.Filled());
    EXPECT_FALSE(ZetaTestSeams::Instance().append.Filled());
    EXPECT_TRUE(AlphaTestSeams::Instance().ready.Filled());

    // Filled again so that the reset of the process finds something to empty in both owners.
    ZetaTestSeams::Instance().twice = [](int n) { return n; };
    TestReset::All();
    EXPECT_FALSE(ZetaTestSeams::Instance().twice.Filled());
    EXPECT_FALSE(AlphaTestSeams::Instance().ready.Filled());
}

TEST_F(SeamTest, AnOverrideGivesEveryEntryItSetBackWhatItHeldBefore) {
    ZetaTestSeams& seams = ZetaTestSeams::Instance();
    // Each callable has its own factor, so the answer for 2 tells which one is in place: 4 for
    // this one, 6 and 8 for those set by the override.
    seams.twice = [](int n) { return 2 * n; };
    {
        SeamOverride override(seams.twice, [](int n) { return 3 * n; });
        EXPECT_EQ(seams.twice(2), 6);
        // The same entry twice, another one, and an entry emptied for the scope.
        override.Set(seams.twice, [](int n) { return 4 * n; });
        override.Set(AlphaTestSeams::Instance().ready, [] { return true; });
        EXPECT_EQ(seams.twice(2), 8);
        EXPECT_TRUE(AlphaTestSeams::Instance().ready());
        {
            // A nested override gives back what it found, the factor 4 set by the outer one, and
            // not the callable from before both. This works because the inner scope ends first.
            SeamOverride empty(seams.twice, {});
            EXPECT_FALSE(seams.twice.Filled());
        }
        EXPECT_EQ(seams.twice(2), 8);
    }
    ASSERT_TRUE(seams.twice.Filled());
    // The entry was set twice through one override, yet the answer is 4 and not 6: what comes back
    // is the callable from before the first setting.
    EXPECT_EQ(seams.twice(2), 4);
    EXPECT_FALSE(AlphaTestSeams::Instance().ready.Filled()) << "empty before, empty again";
}

TEST_F(SeamTest, EveryProviderHasOneRowWithItsOwnName) {
    std::set<std::string_view> names;
    std::set<Provider> providers;
    for (const SeamProviderRow& row : SeamProviders()) {
        // insert reports false in second for a value already present, so a repeated name or
        // provider fails here with the row's name.
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        EXPECT_TRUE(providers.insert(row.provider).second) << row.name;
        EXPECT_EQ(row.name.find(' '), std::string_view::npos) << row.name;
        EXPECT_FALSE(row.folder.empty()) << row.name;
        EXPECT_FALSE(row.about.empty()) << row.name;
        // Compares addresses: the lookup must return the row of the table itself, not a copy. The
        // loop variable has to stay a reference for this to hold.
        EXPECT_EQ(&SeamProviderOf(row.provider), &row);
    }
    // Takes Fashion as the last enumerator and the values as running from 0 without gaps. With
    // duplicates excluded above, an equal count means that no provider lacks a row; a provider
    // added behind Fashion must replace it here.
    EXPECT_EQ(providers.size(), static_cast<std::size_t>(Provider::Fashion) + 1);
    EXPECT_EQ(SeamProviderOf(Provider::World).name, "world");
    EXPECT_EQ(SeamProviderOf(Provider::Circle).folder, "features/circle");
}

}  // namespace
