/*
 * Holds a constant table that ties a Provider value to its printed name, source folder and short
 * description, and gives two ways to read it. SeamProviders hands out the whole table for listing,
 * while SeamProviderOf searches it for the row of one value. Both return views into the same
 * static array, so nothing is built at run time, no call has to come first, and the results stay
 * valid until the process ends. A value that matches no row ends in std::logic_error instead of a
 * default row.
 */
#include "core/seam/SeamProvider.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The first value of a row is its key, and SeamProviderOf compares that key instead of indexing by
// the enumerator's number, so rows may be moved without breaking a lookup. Moving them does change
// the order that SeamProviders shows. The compiler does not check the table against the enum: a
// new enumerator needs its own row here, or looking it up throws. Keep one row per key, since the
// search stops at the first match. The folder is no key, as several providers can share one:
// "items", "stove" and "medicine" all name features/items. The texts are literals, so the string
// views never dangle.
constexpr SeamProviderRow kProviders[] = {
    {Provider::Core, "core", "core", true, "the facade, the static data and the network"},
    {Provider::Util, "util", "util", true, "the helpers, timers and sound"},
    {Provider::Ui, "ui", "ui", true, "the screens, dialogs and tips"},
    {Provider::Assets, "assets", "assets", true, "start-up, patching, bundles and the resource manager"},
    {Provider::Login, "login", "login", true, "the login road, the role list and the store channels"},
    {Provider::Role, "role", "role", true, "the role model, titles and currencies"},
    {Provider::World, "world", "world", true, "the world scene, its characters and head bars"},
    {Provider::Combat, "combat", "combat", true, "action combat"},
    {Provider::CombatHarness, "combat-harness", "combat", false,
     "the combat layer's list of characters the test hero joins (the test scene and its hero are)"},
    {Provider::Hud, "hud", "hud", true, "the main HUD"},
    {Provider::Items, "items", "features/items", true, "the item model, its messages and requests"},
    {Provider::ItemCells, "item-cells", "features/items", true,
     "item cells made from their resource, with their fades"},
    {Provider::BagCells, "bag-cells", "features/items", true,
     "how many bag cells are open, and the bag-full tip"},
    {Provider::ItemTips, "item-tips", "features/items", true, "the item tips"},
    {Provider::QuickBuy, "quick-buy", "features/items", true, "the quick-buy view"},
    {Provider::TempBag, "temp-bag", "features/items", true, "the temporary bag"},
    {Provider::Stove, "stove", "features/items", true, "the stove"},
    {Provider::Medicine, "medicine", "features/items", true, "the medicine model of the health bottle"},
    {Provider::Skills, "skills", "features/skills", true, "the skill slots and cool-downs"},
    {Provider::SkillModel, "skill-model", "features/skills", true,
     "the genres, upgrades, red tips and the table's cool-down changes"},
    {Provider::Quests, "quests", "features/quests", true,
     "the quest model, its executors and windows, disguise, rumours, the mini-games and the examination"},
    {Provider::Team, "team", "features/team", true, "the team model, the team platform and its windows"},
    {Provider::Chat, "chat", "features/chat", true,
     "the chat model, sending, the intake, the markup, the filter and the private records"},
    {Provider::ChatProtocol, "chat-protocol", "features/chat", true, "the voice clips"},
    {Provider::RedEnvelopes, "red-envelopes", "features/chat", true, "red envelopes"},
    {Provider::Camera, "camera", "camera", true, "the main camera and the effect player"},
    {Provider::OrbitCamera, "orbit-camera", "camera", true, "the orbit camera and the screen effects"},
    {Provider::Cutscenes, "cutscenes", "camera", true, "the cutscene player and the story triggers"},
    {Provider::Settings, "settings", "settings", true,
     "the stored settings, the painting-quality dialog and the focus-monster hint"},
    {Provider::Unlocks, "unlocks", "settings", true, "feature unlocks and level rewards"},
    {Provider::NoviceGuide, "novice-guide", "settings", true, "the novice guide"},
    {Provider::Dungeons, "dungeons", "features/dungeons", true,
     "dungeons, the dragon gate, the endless corridor and watching a battle"},
    {Provider::Activity, "activity", "features/activity", true,
     "the activity hall, its table, notices, world bosses and the race"},
    {Provider::Guild, "guild", "features/guild", true,
     "the guild model, its windows, the plant field, the quiz and the activity list"},
    {Provider::Companions, "companions", "features/companions", true,
     "the companion model, its window, list, information tab and popups"},
    {Provider::CompanionRecruit, "companion-recruit", "features/companions", true,
     "companion recruitment and the Taixuan scripture"},
    {Provider::CompanionIsland, "companion-island", "features/companions", true,
     "the companion island: chambers, practice, the island map and comprehension"},
    {Provider::Enhance, "enhance", "features/enhance", true,
     "gem holes, strengthen levels and advancement stages"},
    {Provider::EnhanceScreens, "enhance-screens", "features/enhance", true,
     "the enhancement screens and their red points"},
    {Provider::Shops, "shops", "features/shops", false, "the mall, the stores and the stall"},
    {Provider::Map, "map", "map", true, "the revive, the tavern and player interaction"},
    {Provider::Battle, "battle", "features/battle", false, "the arenas, battlefields and camps"},
    {Provider::Duel, "duel", "features/battle", true, "the ring duel and the arena events' rows"},
    {Provider::BattleRaid, "battle-raid", "features/battle", true, "the hundred-weapons raid"},
    {Provider::BattleCamps, "battle-camps", "features/battle", true,
     "the camp model, the camp choice window, the camp fight panels, the grade list and the first-PvP guide"},
    {Provider::BattleMessages, "battle-messages", "features/battle", true,
     "the arena, battlefield and peach-garden model and messages"},
    {Provider::BattleModel, "battle-model", "features/battle", true,
     "the arena and battlefield model's queries, requests, continue-matching flags and the peach garden's "
     "join time"},
    {Provider::BattleMatching, "battle-matching", "features/battle", true,
     "the arena and battlefield matching and ready panel"},
    {Provider::Friends, "friends", "features/friends", true,
     "the friend model, the social hub, the wish pop-up and the gift model"},
    {Provider::Mail, "mail", "features/friends", true, "the mailbox and its window"},
    {Provider::GuildWar, "guild-war", "features/guildwar", true,
     "the guild wars: preliminaries, finals and their windows"},
    {Provider::GuildActivities, "guild-activities", "features/guildwar", true,
     "the guild boss, the bonfire, the escort carts, guild tasks and dividends"},
    {Provider::Welfare, "welfare", "features/welfare", false,
     "the welfare tabs, recharge activities and new-server events (only the purchase road and "
     "the questionnaire flag are)"},
    {Provider::SoulStone, "soul-stone", "features/soulstone", true, "soul stones"},
    {Provider::Marriage, "marriage", "features/marriage", false, "marriage and the wedding parade"},
    {Provider::Sworn, "sworn", "features/sworn", false, "sworn brothers and mentorship"},
    {Provider::Circle, "circle", "features/circle", false,
     "the friend circle and the photo panel (only the circle's address is)"},
    {Provider::Temperament, "temperament", "features/temperament", true,
     "the growth guide's check after a level-up"},
    {Provider::GrowthGuides, "growth-guides", "features/temperament", false, "the growth tasks"},
    {Provider::Divination, "divination", "features/temperament", false, "the daily divination"},
    {Provider::Fashion, "fashion", "features/fashion", false, "fashion, mounts and their views"},
};

}  // namespace

// The span takes its size from the array itself, so an added row is listed with no count to
// update. It refers to the table without copying it, and callers may keep it but cannot change the
// rows through it.
std::span<const SeamProviderRow> SeamProviders() { return kProviders; }

// Finds a row by walking the table from the top, so the cost grows with the number of rows. For
// Provider::Mail it passes every row until the one keyed Mail and returns that row, with the name
// "mail" and the folder "features/friends". The caller must pass a value that has a row; anything
// else counts as a programming error and throws.
const SeamProviderRow& SeamProviderOf(Provider provider) {
    // On a plain array std::begin and std::end give pointers, so row points straight into
    // kProviders, or one past its last element when no key matches.
    const auto* row = std::find_if(std::begin(kProviders), std::end(kProviders),
                                   [provider](const SeamProviderRow& r) { return r.provider == provider; });
    // This test has to come before the dereference below, because the end pointer refers to no
    // row. It also catches a number cast to Provider that matches no enumerator.
    if (row == std::end(kProviders)) throw std::logic_error("a seam provider without a row");
    // The reference is to the table's own element, not to the local pointer, so it outlives the
    // call.
    return *row;
}
