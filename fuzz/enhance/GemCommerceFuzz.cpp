// Random gem replies and gem table texts. An input whose first byte is even is a run of server
// messages (each a length byte then the message, command id first), dispatched through the command
// table as the network manager does: the five gem replies (7060 to 7064), the slot message (7016)
// that fills the holes and the exchange's confirmation (1111), the gem model asked after each
// message. An odd first byte makes the
// rest texts, split at newlines: a recipe's gem and second-material texts (GemCompose `gemItem`,
// `costItem`), the slots' gem kinds (SystemParam 13) and the levels' worths (SystemParam 19). They
// are written into the tables beside sound chains of four kinds, and the gem lookups are built from
// them and asked what the gem screens ask: a table that breaks the chain rules plans nothing, a
// number that is no number counts as none. Every input meets a fresh process.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "core/records/GemVO.h"
#include "features/enhance/GemMessage.h"
#include "features/enhance/GemProxy.h"
#include "features/enhance/StrengthenViewMessage.h"
#include "features/enhance/StrengthenViewProxy.h"
#include "features/enhance/gems/GemComposePo.h"
#include "features/enhance/gems/GemTables.h"
#include "features/items/model/ItemProxy.h"
#include "features/shops/exchange/CurrencyExchangeMessage.h"
#include "features/shops/exchange/CurrencyExchangeProxy.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/InputLines.h"
#include "fuzz/MessageRuns.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "role/RoleInfoProxy.h"

namespace {

constexpr std::int32_t Gem(std::int32_t kind, std::int32_t level) {
    return 600000 + 100 * (kind - 1) + level;
}

// One folder for the whole run; each text input rewrites its bundle.
const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = MakeTableFolder("gem_commerce");
    return folder;
}

// Chains of four kinds and levels 1 to 5, the first red recipe with the input's texts; gem rows,
// the slots' unlock levels and the chamber's gem goods.
void WriteTables(const std::vector<std::string>& lines) {
    std::string items, recipes, goods, slots;
    for (std::int32_t kind = 1; kind <= 4; ++kind)
        for (std::int32_t level = 1; level <= 5; ++level) {
            const std::string id = std::to_string(Gem(kind, level));
            items += "<R id=\"" + id + "\" subType=\"17\" gemType=\"" + std::to_string(kind) + "\" gemLv=\"" +
                     std::to_string(level) + "\" gemPositon1=\"" + std::to_string(kind) +
                     "\" gemAtb1=\"1|5\"/>";
            if (level == 5) continue;
            const bool fuzzed = kind == 1 && level == 1;
            recipes += "<R id=\"" + std::to_string(100 * (kind - 1) + level) + "\" type=\"" +
                       std::to_string(kind) + "\" makeItem=\"" + std::to_string(Gem(kind, level + 1)) +
                       "\" gemItem=\"" + (fuzzed ? XmlAttribute(lines[0]) : id + "|3") + "\" costItem=\"" +
                       (fuzzed ? XmlAttribute(lines[1]) : "null") + "\"/>";
            if (level <= 3)
                goods += "<R id=\"" + std::to_string(3 * kind + 7 + level) + "\" type=\"2\" tab=\"" +
                         std::to_string(kind) + "\" itemId=\"" + id + "\" price=\"100\" limitNum=\"5\"/>";
        }
    for (std::int32_t slot = 1; slot <= 8; ++slot)
        slots += "<R id=\"" + std::to_string(slot) + "\" firstGem=\"1\" secondGem=\"2\" thirdGem=\"3\"/>";
    host::BundleWriter writer;
    writer.Add("Config/Normal/NewItem.xml", "<RECORDS>" + items + "</RECORDS>");
    writer.Add("Config/Normal/GemCompose.xml", "<RECORDS>" + recipes + "</RECORDS>");
    writer.Add("Config/Normal/CommerceShop.xml", "<RECORDS>" + goods + "</RECORDS>");
    writer.Add("Config/Normal/GemsSlot.xml", "<RECORDS>" + slots + "</RECORDS>");
    writer.Add("Config/Normal/OpenSystem.xml", R"(<RECORDS><R id="5232" openLv="1"/></RECORDS>)");
    writer.Add("Config/Normal/SystemParam.xml", "<RECORDS><R id=\"13\" param=\"" + XmlAttribute(lines[2]) +
                                                    "\"/><R id=\"19\" param=\"" + XmlAttribute(lines[3]) +
                                                    "\"/></RECORDS>");
    std::string error;
    if (!writer.Write(Folder() / StaticDataManager::kNormalBundle, error)) std::abort();
}

struct World : FuzzWorld {
    World() {
        facade.RegisterProxy(std::make_unique<ItemProxy>());
        facade.RegisterProxy(std::make_unique<StrengthenViewProxy>());
        facade.RegisterProxy(std::make_unique<GemProxy>());
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<CurrencyExchangeProxy>());
        const CommandManager::Registration decoders[] = {&Message::StrengthenViewMessage::RegisterDecoders,
                                                         &Message::GemMessage::RegisterDecoders,
                                                         &Message::CurrencyExchangeMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
};

void AskGems(const World& world) {
    const auto* gems = world.facade.RetrieveProxy<GemProxy>();
    for (std::int32_t slot = 0; slot <= 9; ++slot) (void)gems->getGemVOByType(slot);
    (void)gems->allGemLevel();
}

void AskTables(World& world) {
    GemTables::ResetForTests();
    const GemTables& tables = GemTables::Get();
    (void)tables.Sound();
    for (const GemComposePo& recipe : tables.Recipes()) {
        (void)tables.NeedGemCount(recipe);
        (void)recipe.HasCostItem();
        (void)recipe.GemItemId();
        (void)recipe.GemItemCount();
        (void)recipe.CostItemId();
        (void)recipe.CostItemCount();
        (void)tables.ByMaterial(recipe.GemItemId());
    }
    for (std::int32_t position = -1; position <= 9; ++position) (void)tables.SlotKind(position);
    for (std::int32_t level = -1; level <= 16; ++level) (void)tables.Worth(level);
    for (std::int32_t kind = 0; kind <= 5; ++kind) {
        (void)tables.Chain(kind);
        (void)tables.Goods(kind);
    }
    // The red points read the slots' kinds from the same parameter.
    auto* role = world.facade.RetrieveProxy<RoleInfoProxy>();
    role->roleBaseInfo().level = 10;
    for (std::int32_t slot = 0; slot <= 9; ++slot) (void)role->GemRedPoint(GemVO{slot, 1, Gem(1, 2), 0});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 0 && data[0] % 2 == 1) {
        WriteTables(InputLines(data + 1, size - 1, 4));
        World world;
        host::BundleRegistry::SetFolder(Folder());
        std::string error;
        host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error);
        AskTables(world);
        return 0;
    }
    World world;
    DispatchMessageRuns(data, size, [&] { AskGems(world); });
    return 0;
}
