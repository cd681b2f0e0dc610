/*
 * Runs the client once with --seams, parses the printed table into a Listing that the fixture's
 * tests share, and checks that table against itself and against the source tree. RunSeams turns
 * rows into maps keyed by owner and entry. OwnerFolders and ClientTargets read headers and
 * CMakeLists under CLIENT_SOURCE_DIR with regular expressions, so the later tests can compare what
 * the client reports with what the sources declare. The fixture fills the listing before its first
 * test, and the tests only read it. The source tree has to be present at run time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ClientCommand.h"

namespace {

// Splits on whitespace and stops after count words, so a longer line loses its tail and a shorter
// one yields fewer words. Callers must check the size before they index the result.
std::vector<std::string> Words(const std::string& line, std::size_t count) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; words.size() < count && in >> word;) words.push_back(word);
    return words;
}

// One parsed run of the command. The maps hold one value per key, so a repeated row overwrites the
// earlier one; the two line counters exist to make such repeats visible.
struct Listing {
    std::vector<std::string> lines;
    // (owner, entry) to (provider, state) of the entry lines, and to the provider in the empty section.
    std::map<std::pair<std::string, std::string>, std::pair<std::string, std::string>> entries;
    // Filled from the command's separate section of empty entries, not derived from entries, so
    // that the two sections can be compared.
    std::map<std::pair<std::string, std::string>, std::string> empty;
    // (owner, entry) to the file and line that filled it, of the filled entries.
    std::map<std::pair<std::string, std::string>, std::string> where;
    // Provider name to the folder under src/ that fills its entries.
    std::map<std::string, std::string> folders;
    // Counts rows, not keys: three rows of which two share owner and entry give 3 here but a size
    // of 2 in entries.
    std::size_t entryLines = 0;
    std::size_t emptyLines = 0;
};

// Keeps the raw lines for the tests of headers and totals, and sorts the rows into maps by their
// first word. The exit status comes back through the parameter, and parsing goes ahead whatever it
// is.
Listing RunSeams(int& status) {
    Listing listing;
    listing.lines = RunClient("--seams", status);
    for (const std::string& line : listing.lines) {
        // Six words cover the longest row that is read in full: the tag, owner, entry, provider,
        // state and place. A provider's description may run on beyond that and is cut.
        const std::vector<std::string> w = Words(line, 6);
        // The headings do not pass as rows: "seams:" and "providers:" carry a colon and so differ
        // from the tags.
        if (w.size() >= 5 && w[0] == "seam") {
            ++listing.entryLines;
            listing.entries[{w[1], w[2]}] = {w[3], w[4]};
            // The place is the optional sixth word. A row without it leaves no key in where, which
            // the first test relies on to tell filled entries from empty ones.
            if (w.size() == 6) listing.where[{w[1], w[2]}] = w[5];
        } else if (w.size() == 4 && w[0] == "empty") {
            // Exactly four words are required, so the heading "empty entries: 0", which has three,
            // is not taken for a row of this section.
            ++listing.emptyLines;
            listing.empty[{w[1], w[2]}] = w[3];
        } else if (w.size() >= 4 && w[0] == "provider") {
            listing.folders[w[1]] = w[2];
        }
    }
    return listing;
}

// Shares one run of the client among its tests, since starting the process for each would repeat
// the same work. Tests get a const view, so none can change what the next one sees.
class SeamsCommandTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { listing_ = std::make_unique<Listing>(RunSeams(status_)); }
    static void TearDownTestSuite() { listing_.reset(); }
    // Valid only between the suite's set-up and tear-down; outside that span the pointer is null.
    static const Listing& listing() { return *listing_; }

    // Starts at -1 so that it does not read as success before the client has run; NoEntryIsEmpty
    // expects 0.
    static inline int status_ = -1;
    static inline std::unique_ptr<Listing> listing_;
};

TEST_F(SeamsCommandTest, ListsTheCountsEveryEntryOnceTheProvidersAndTheEmptyEntries) {
    const Listing& seams = listing();
    ASSERT_GE(seams.lines.size(), 2u);
    EXPECT_EQ(seams.lines[0], "seams: owner entry provider state where");
    // The map drops duplicates and the counter does not, so the two agree only when no key came
    // twice.
    EXPECT_EQ(seams.entryLines, seams.entries.size()) << "an entry is listed twice";

    std::set<std::string> owners;
    std::size_t filled = 0;
    for (const auto& [key, value] : seams.entries) {
        owners.insert(key.first);
        if (value.second == "filled") ++filled;
        EXPECT_TRUE(value.second == "filled" || value.second == "empty") << key.first << ' ' << key.second;
    }
    // Everything not filled counts as empty here, which is right only because the loop above
    // reports any third state.
    const std::size_t empty = seams.entries.size() - filled;
    // The totals are worked out again from the rows. With 5 entries of 2 owners, 4 of them filled,
    // the line must read "5 entries of 2 owners, 4 filled, 1 empty".
    EXPECT_EQ(seams.lines[1], std::to_string(seams.entries.size()) + " entries of " +
                                  std::to_string(owners.size()) + " owners, " + std::to_string(filled) +
                                  " filled, " + std::to_string(empty) + " empty");
    EXPECT_NE(std::find(seams.lines.begin(), seams.lines.end(), "providers: name folder about"),
              seams.lines.end());
    EXPECT_NE(std::find(seams.lines.begin(), seams.lines.end(), "empty entries: " + std::to_string(empty)),
              seams.lines.end());

    // Every filled entry names the source file and line that filled it, and only those do.
    const std::regex place(R"(((src|app)/[A-Za-z0-9_/]+\.(cpp|h)):[0-9]+)");
    // The whole word must match, and group 1 is the path without the line number:
    // "src/hud/Bar.cpp:12" gives "src/hud/Bar.cpp", which must then exist below the source folder.
    for (const auto& [key, value] : seams.entries) {
        const auto where = seams.where.find(key);
        if (value.second == "empty") {
            EXPECT_EQ(where, seams.where.end()) << key.first << ' ' << key.second;
            continue;
        }
        ASSERT_NE(where, seams.where.end()) << key.first << ' ' << key.second;
        std::smatch match;
        ASSERT_TRUE(std::regex_match(where->second, match, place)) << where->second;
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(CLIENT_SOURCE_DIR) / match[1].str()))
            << where->second;
    }

    // The empty section repeats every empty entry with its provider.
    EXPECT_EQ(seams.emptyLines, empty);
    for (const auto& [key, value] : seams.entries) {
        if (value.second != "empty") continue;
        const auto found = seams.empty.find(key);
        ASSERT_NE(found, seams.empty.end()) << key.first << ' ' << key.second;
        EXPECT_EQ(found->second, value.first);
    }
}

// Every provider fills what it answers: an empty entry is an error, and the command fails.
TEST_F(SeamsCommandTest, NoEntryIsEmpty) {
    const Listing& seams = listing();
    ASSERT_FALSE(seams.folders.empty());
    // Collects the names first and fails once at the end, so a single run shows all the entries
    // that need a provider.
    std::string empty;
    for (const auto& [key, value] : seams.entries) {
        EXPECT_TRUE(seams.folders.count(value.first)) << "no provider row for " << value.first;
        if (value.second == "empty")
            empty += "\n  " + key.first + ' ' + key.second + " (" + value.first + ")";
    }
    EXPECT_TRUE(empty.empty()) << "empty entries:" << empty;
    EXPECT_EQ(status_, 0);
}

// Every owner is named after the subsystem that asks, and ends in Seams.
TEST_F(SeamsCommandTest, EveryOwnerEndsInSeams) {
    const Listing& seams = listing();
    ASSERT_FALSE(seams.entries.empty());
    std::set<std::string> odd;
    for (const auto& [key, value] : seams.entries) {
        const std::string& owner = key.first;
        // The length is tested first because size() - 5 is unsigned and would wrap on a shorter
        // name. "WorldSeams" has 10 characters, so the comparison starts at 5 and sees "Seams".
        if (owner.size() < 5 || owner.compare(owner.size() - 5, 5, "Seams") != 0) odd.insert(owner);
    }
    EXPECT_TRUE(odd.empty()) << "owners: " << testing::PrintToString(odd);
}

// Checks that the listing does not depend on an entry having been asked for: these rows must
// appear with the right provider and state all the same.
TEST_F(SeamsCommandTest, EntriesNobodyAsksAtStartAreListedWithTheirProviders) {
    const Listing& seams = listing();
    const std::vector<std::pair<std::pair<std::string, std::string>, std::pair<std::string, std::string>>>
        rows = {
            {{"WorldSeams", "playCameraPath"}, {"cutscenes", "filled"}},
            {{"RoleSeams", "getRoleEquip"}, {"items", "filled"}},
            {{"RoleSeams", "heroUid"}, {"world", "filled"}},
            {{"UIAssetSeams", "loadUiText"}, {"assets", "filled"}},
            {{"SharedFactsSeams", "isPlayingCG"}, {"cutscenes", "filled"}},
            // Owners that only the game's frames ask for.
            {{"WorldTeamSeams", "getMyTeam"}, {"team", "filled"}},
            {{"SharedFactsSeams", "isSystemOpen"}, {"unlocks", "filled"}},
            {{"CombatSeams", "cameraResettingAngle"}, {"orbit-camera", "filled"}},
        };
    // Each row pairs the key, owner and entry, with the expected provider and state, in the order
    // the listing stores them.
    for (const auto& [key, value] : rows) {
        const auto found = seams.entries.find(key);
        ASSERT_NE(found, seams.entries.end()) << key.first << ' ' << key.second;
        EXPECT_EQ(found->second, value) << key.first << ' ' << key.second;
    }
    // A provider's name and its folder are separate facts: "world" has the same word for both,
    // while "cutscenes" lives in "camera". A missing provider makes at() throw, which fails the
    // test.
    EXPECT_EQ(seams.folders.at("world"), "world");
    EXPECT_EQ(seams.folders.at("cutscenes"), "camera");
}

// The world calls its own head bars, bubbles and transmit points directly: no world owner lists
// an entry that the world itself answers.
TEST_F(SeamsCommandTest, TheWorldAsksNoEntryOfItsOwn) {
    const Listing& seams = listing();
    for (const auto& [key, value] : seams.entries) {
        if (key.first == "SceneMoveSeams" || key.first == "NpcSeams" || key.first == "WorldSeams") {
            EXPECT_NE(value.first, "world") << key.first << ' ' << key.second;
        }
    }
    // These must be absent altogether, under any provider; the loop above would still accept them
    // if another provider answered.
    const std::pair<std::string, std::string> gone[] = {
        {"SceneMoveSeams", "rebuildInfoBar"},
        {"SceneMoveSeams", "showBarName"},
        {"SceneMoveSeams", "showBarCamp"},
        {"SceneMoveSeams", "showHpBar"},
        {"NpcSeams", "showChatMsg"},
        {"NpcSeams", "isChatShowing"},
        {"WorldSeams", "transmitPointOfAutoPath"},
    };
    for (const auto& key : gone) EXPECT_EQ(seams.entries.count(key), 0u) << key.first << ' ' << key.second;
}

// The role screens' gift request goes to the gift model and the market's private chat to the
// friends: both entries are filled in the running client, from the friends' folder.
TEST_F(SeamsCommandTest, TheGiftRequestAndTheMarketsChatAreFilledByTheirBuiltProviders) {
    const Listing& seams = listing();
    const std::pair<std::pair<std::string, std::string>, std::pair<std::string, std::string>> rows[] = {
        {{"RoleSeams", "sendToSendGifts"}, {"friends", "filled"}},
        {{"ShopsSeams", "openPrivateChat"}, {"friends", "filled"}},
    };
    for (const auto& [key, value] : rows) {
        const auto found = seams.entries.find(key);
        ASSERT_NE(found, seams.entries.end()) << key.first << ' ' << key.second;
        EXPECT_EQ(found->second, value) << key.first << ' ' << key.second;
        EXPECT_EQ(seams.folders.at(value.first), "features/friends") << value.first;
    }
}

// Entries of five different owners must all lead to one provider, whose name, battle-model,
// differs from the folder it is registered in.
TEST_F(SeamsCommandTest, TheBattleModelFillsTheEntriesOfTheArenaAndTheBattlefield) {
    const Listing& seams = listing();
    const std::pair<std::string, std::string> entries[] = {
        {"MainCenterSeams", "takeContinuedMatching"}, {"MainCenterSeams", "requestMingGuangBeginMatch"},
        {"ActivitySeams", "battleHaveBoxToReceive"},  {"ActivitySeams", "battleHaveMingGuangTaskToAccept"},
        {"SharedFactsSeams", "isSameCamp"},           {"PanelSeams", "requestMingGuangGetCampListPos"},
        {"PanelSeams", "requestMingGuangInfoList"},   {"NpcMenuSeams", "robberyJoinTime"},
    };
    for (const auto& key : entries) {
        const auto found = seams.entries.find(key);
        ASSERT_NE(found, seams.entries.end()) << key.first << ' ' << key.second;
        EXPECT_EQ(found->second, (std::pair<std::string, std::string>{"battle-model", "filled"}))
            << key.first << ' ' << key.second;
    }
    EXPECT_EQ(seams.folders.at("battle-model"), "features/battle");
}

// The folder under src/ of each owner's header, found by its declaration.
std::map<std::string, std::string> OwnerFolders() {
    namespace fs = std::filesystem;
    const fs::path root(CLIENT_SOURCE_DIR);
    // The back reference \1 requires the struct to name itself as the template argument, as in
    // "struct HudSeams : SeamOwner<HudSeams>". Other uses of SeamOwner are passed over.
    const std::regex declaration(R"(struct\s+(\w+)\s*:\s*SeamOwner<\1>)");
    std::map<std::string, std::string> folders;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(root / "src")) {
        if (!file.is_regular_file() || file.path().extension() != ".h") continue;
        std::ifstream in(file.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A plain search is much cheaper than the regular expression and rules out the headers
        // that cannot match.
        if (text.find("SeamOwner<") == std::string::npos) continue;
        // The iterator refers to text and declaration without copying them, so both must outlive
        // the loop. A header in src/hud/ records "src/hud/", with the final slash that
        // TargetGraph::Holding needs.
        for (std::sregex_iterator it(text.begin(), text.end(), declaration), end; it != end; ++it)
            folders[(*it)[1].str()] = fs::relative(file.path().parent_path(), root).generic_string() + "/";
    }
    return folders;
}

#if !CLIENT_DEV_TOOLS
// The owners declared in headers that only a build with the developer tools compiles.
std::set<std::string> DevToolOwners() {
    namespace fs = std::filesystem;
    const std::regex declaration(R"(struct\s+(\w+)\s*:\s*SeamOwner<\1>)");
    std::set<std::string> owners;
    for (const fs::directory_entry& file :
         fs::recursive_directory_iterator(fs::path(CLIENT_SOURCE_DIR) / "src")) {
        if (!file.is_regular_file() || file.path().extension() != ".h") continue;
        std::ifstream in(file.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The test is per header: if the guard occurs anywhere in it, all the owners it declares
        // count as belonging to the developer tools.
        if (text.find("#if CLIENT_DEV_TOOLS") == std::string::npos) continue;
        for (std::sregex_iterator it(text.begin(), text.end(), declaration), end; it != end; ++it)
            owners.insert((*it)[1].str());
    }
    return owners;
}
#endif

// Every owner declared under src/ is listed, whether the running client asks it or not: an owner
// nobody asks shows its entries empty instead of hiding them.
TEST_F(SeamsCommandTest, EveryDeclaredOwnerIsListed) {
    const std::map<std::string, std::string> declared = OwnerFolders();
    ASSERT_FALSE(declared.empty());
#if CLIENT_DEV_TOOLS
    // With the developer tools compiled in no owner is excused, so each declared one must be
    // listed.
    const std::set<std::string> absent;
#else
    const std::set<std::string> absent = DevToolOwners();
#endif
    // Owners are taken from the entry rows, so an owner appears here only if at least one of its
    // entries is printed.
    std::set<std::string> listed;
    for (const auto& [key, value] : listing().entries) listed.insert(key.first);
    std::string missing;
    // Owners in absent are merely excused; listing one of them is no failure.
    for (const auto& [owner, folder] : declared)
        if (!listed.count(owner) && !absent.count(owner)) missing += "\n  " + owner + " (" + folder + ")";
    EXPECT_TRUE(missing.empty()) << "owners the command does not list:" << missing;
}

// The client's targets as their CMakeLists declare them: the folder of each, and every target it
// links, directly or through another.
struct TargetGraph {
    // Keyed by target name. Folders are relative to the source root and have no final slash;
    // Holding adds it.
    std::map<std::string, std::string> folders;
    std::map<std::string, std::set<std::string>> links;

    // The target whose folder holds the path ("src/features/items/model/"), the deepest one.
    std::string Holding(const std::string& path) const {
        // Adding the slash keeps "src/hud" from matching "src/hudson/". If both "src/a" and
        // "src/a/b" are targets, "src/a/b/c/" belongs to the longer one. The path itself must end
        // in a slash to match its own folder, and the result is empty when no target holds it.
        std::string best;
        for (const auto& [target, folder] : folders)
            if (path.rfind(folder + "/", 0) == 0 && (best.empty() || folder.size() > folders.at(best).size()))
                best = target;
        return best;
    }
    // Looks only in the finished set, so indirect links count too. An unknown target, or one
    // without dependencies, links nothing.
    bool Links(const std::string& from, const std::string& to) const {
        const auto found = links.find(from);
        return found != links.end() && found->second.count(to);
    }
};

// Works in two passes: it first reads the direct dependencies from all the CMakeLists, then
// follows them to the end. The second pass has to wait, since a file read late may declare what an
// earlier one links.
TargetGraph ClientTargets() {
    namespace fs = std::filesystem;
    const fs::path root(CLIENT_SOURCE_DIR);
    // Groups 1 to 3 are the target, its folder and the dependency list, which runs to the first
    // closing bracket and may span several lines.
    const std::regex library(R"(client_library\(\s*(\w+)\s+DIR\s+(\S+)\s+DEPS([^)]*)\))");
    const std::regex comment("#[^\n]*");
    TargetGraph graph;
    std::map<std::string, std::vector<std::string>> direct;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(root / "src")) {
        if (!file.is_regular_file() || file.path().filename() != "CMakeLists.txt") continue;
        std::ifstream in(file.path());
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Comments go first: a bracket inside one would end the dependency list early, and its
        // words would be read as target names.
        text = std::regex_replace(text, comment, "");
        for (std::sregex_iterator it(text.begin(), text.end(), library), end; it != end; ++it) {
            graph.folders[(*it)[1].str()] = (*it)[2].str();
            std::istringstream deps((*it)[3].str());
            for (std::string dep; deps >> dep;) direct[(*it)[1].str()].push_back(dep);
        }
    }
    // Walks the dependencies of each target with a stack. If a links b and b links c, then a
    // reaches {b, c}.
    for (const auto& [target, deps] : direct) {
        std::set<std::string>& reached = graph.links[target];
        std::vector<std::string> next(deps.begin(), deps.end());
        while (!next.empty()) {
            const std::string dep = next.back();
            next.pop_back();
            // A name already reached is not expanded again. This saves work where paths meet and
            // lets the walk end even if the dependencies form a circle.
            if (!reached.insert(dep).second) continue;
            // A name without an entry, such as a target with no dependencies, stays in the set but
            // leads no further.
            if (const auto more = direct.find(dep); more != direct.end())
                next.insert(next.end(), more->second.begin(), more->second.end());
        }
    }
    return graph;
}

// An entry is filled by its provider's own registration, or by src/registry/ where neither side may
// include the other: never by the asker nor by a third subsystem, and not by the registry where
// the provider's target already links the asker's.
TEST_F(SeamsCommandTest, EveryEntryIsFilledInItsProvidersFolderOrTheRegistry) {
    const Listing& seams = listing();
    const std::map<std::string, std::string> owners = OwnerFolders();
    const TargetGraph targets = ClientTargets();
    ASSERT_FALSE(owners.empty());
    ASSERT_FALSE(targets.folders.empty());
    // Two separate faults are gathered: entries filled in the wrong place, and entries in the
    // registry that the provider could fill itself.
    std::string misplaced, joinable;
    std::size_t checked = 0, joined = 0;
    // Goes over the filled entries only, since where has no key for the others; NoEntryIsEmpty
    // deals with those.
    for (const auto& [key, where] : seams.where) {
        const auto owner = owners.find(key.first);
        ASSERT_NE(owner, owners.end()) << "no declaration of " << key.first;
        const std::string& provider = seams.entries.at(key).first;
        ASSERT_TRUE(seams.folders.count(provider)) << provider;
        const std::string folder = "src/" + seams.folders.at(provider) + "/";
        // Cuts the line number at the last colon: "src/world/Npc.cpp:88" becomes
        // "src/world/Npc.cpp".
        const std::string file = where.substr(0, where.rfind(':'));
        ++checked;
        const std::string line =
            "\n  " + key.first + ' ' + key.second + " (" + provider + ", " + folder + ") filled at " + where;
        if (file.rfind("src/registry/", 0) == 0) {
            ++joined;
            // The direction matters: from is the provider's target and to is the asker's. If from
            // already reaches to, the provider can include the asker's header and needs no
            // registry.
            const std::string from = targets.Holding(folder);
            const std::string to = targets.Holding(owner->second);
            ASSERT_FALSE(from.empty()) << "no target holds " << folder;
            ASSERT_FALSE(to.empty()) << "no target holds " << owner->second;
            if (targets.Links(from, to)) joinable += line + " (" + from + " links " + to + ")";
            // A registry place lies outside the provider's folder by design, so it must skip the
            // folder check below.
            continue;
        }
        if (file.rfind(folder, 0) != 0) misplaced += line;
    }
    // These two counts keep the test from passing on nothing, as it would if no place had been
    // parsed or no entry came from the registry.
    EXPECT_GT(checked, 0u);
    EXPECT_GT(joined, 0u) << "no entry joins two subsystems in the registry";
    EXPECT_TRUE(misplaced.empty()) << "entries filled outside their provider's folder:" << misplaced;
    EXPECT_TRUE(joinable.empty()) << "entries the registry fills though the provider links the asker, "
                                     "to fill in the provider's own registration:"
                                  << joinable;
}

// The graph the check above reads: the registry sits above every subsystem, and the skills link
// the items but not the reverse.
TEST(SeamTargetGraphTest, ReadsTheFoldersAndWhatEachTargetLinks) {
    // Needs no run of the client, only the source tree, so it can show whether a failure above
    // comes from reading the graph or from the entries.
    const TargetGraph targets = ClientTargets();
    EXPECT_EQ(targets.Holding("src/features/items/model/"), "features_items");
    EXPECT_EQ(targets.Holding("src/hud/"), "hud");
    EXPECT_TRUE(targets.Links("features_skills", "features_items"));
    // Covers an indirect link, which would be missed if only the direct dependencies were kept.
    EXPECT_TRUE(targets.Links("features_skills", "combat")) << "through the camera";
    EXPECT_FALSE(targets.Links("features_items", "features_skills"));
    EXPECT_TRUE(targets.Links("registry", "features_fashion"));
    EXPECT_FALSE(targets.Links("base", "core"));
}

// Tests, benchmarks and fuzz targets give a seam their own answer through SeamOverride only (the
// mechanism's own tests aside): no assignment to an entry, neither through its owner nor through a
// reference to the owner.
TEST_F(SeamsCommandTest, TestsChangeSeamsOnlyThroughSeamOverride) {
    namespace fs = std::filesystem;
    // Groups the entry names by owner, so that each owner needs just one search pattern per file.
    std::map<std::string, std::set<std::string>> entriesOf;
    for (const auto& [key, value] : listing().entries) entriesOf[key.first].insert(key.second);
    ASSERT_FALSE(entriesOf.empty());
    const fs::path root(CLIENT_SOURCE_DIR);
    std::string found;
    std::size_t read = 0;
    for (const char* folder : {"tests", "bench", "fuzz"}) {
        // The iterator throws if a folder does not exist, so all three must be present.
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(root / folder)) {
            const fs::path& path = file.path();
            if (!file.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h")) continue;
            // Leaves out files directly in this folder. The comparison works because the paths
            // found start with the same root.
            if (path.parent_path() == root / "tests" / "core" / "seam") continue;
            std::ifstream in(path);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            ++read;
            for (const auto& [owner, entries] : entriesOf) {
                // Skips the owners a file never mentions before any pattern is built, as compiling
                // one for each owner and file would be slow.
                if (text.find(owner) == std::string::npos) continue;
                // The owner itself, and the names bound to it.
                std::string holders = owner + "::Instance\\(\\)";
                // Group 2 is the name of the reference: "auto& seams = HudSeams::Instance()" adds
                // "seams" to the holders, so a later "seams.entry = ..." is found as well.
                const std::regex bound("(\\w+)\\s*&\\s*(\\w+)\\s*=\\s*" + owner + "::Instance\\(\\)");
                for (std::sregex_iterator it(text.begin(), text.end(), bound), end; it != end; ++it)
                    holders += "|\\b" + (*it)[2].str();
                std::string names;
                for (const std::string& entry : entries) names += (names.empty() ? "" : "|") + entry;
                // The final [^=] keeps comparisons out: "x.entry = f" matches and "x.entry == f"
                // does not. The brackets in holders are escaped and form no group, so the entry
                // name stays group 2.
                const std::regex assignment("(" + holders + ")\\s*\\.\\s*(" + names + ")\\s*=[^=]");
                for (std::sregex_iterator it(text.begin(), text.end(), assignment), end; it != end; ++it)
                    found += "\n  " + fs::relative(path, root).string() + ": " + owner + "." + (*it)[2].str();
            }
        }
    }
    // Guards against an empty walk, in which no file was searched and found would be empty for
    // that reason alone.
    EXPECT_GT(read, 0u);
    EXPECT_TRUE(found.empty()) << "seam entries assigned outside SeamOverride:" << found;
}

}  // namespace
