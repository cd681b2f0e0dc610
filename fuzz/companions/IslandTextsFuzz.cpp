// Random table texts through what the island classes read of them. The input is split at newlines:
// SystemParam 182 (the comprehension's token kinds) and 183 (the search price: base, step, cap),
// read through the island map's model for every token index and search count that matter; a
// chamber row's per-clan columns (descriptions, quests, school skills) and a track point's
// `showItem`, written into their tables and read back as records; and the rest as a whole
// KnightIslandReward document. Every input meets a fresh process.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "features/companions/island/KnightIslandPo.h"
#include "features/companions/island/KnightIslandProxy.h"
#include "features/companions/island/KnightIslandRewardPo.h"
#include "features/items/model/ItemProxy.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/InputLines.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"

namespace {

constexpr std::size_t kLines = 5;

// One folder for the whole run; each input rewrites its bundle.
const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = MakeTableFolder("island_texts");
    return folder;
}

void WriteTables(const std::vector<std::string>& lines) {
    const std::string clan = XmlAttribute(lines[2]);
    host::BundleWriter writer;
    writer.Add("Config/Normal/SystemParam.xml", "<RECORDS><R id=\"182\" param=\"" + XmlAttribute(lines[0]) +
                                                    "\"/><R id=\"183\" param=\"" + XmlAttribute(lines[1]) +
                                                    "\"/></RECORDS>");
    writer.Add("Config/Normal/KnightIsland.xml",
               "<RECORDS><R id=\"1\" name=\"" + clan + "\" text=\"" + clan + "\" unlockTaskId=\"" + clan +
                   "\" schoolSkillId=\"" + clan + "\" ordinaryReward=\"" + clan + "\" rareReward=\"" + clan +
                   "\" val=\"" + clan + "\" sceneId=\"" + clan + "\"/></RECORDS>");
    writer.Add("Config/Normal/KnightIslandReward.xml",
               "<RECORDS><R id=\"1\" islandId=\"1\" pointId=\"101\" showItem=\"" + XmlAttribute(lines[3]) +
                   "\" drop=\"\" isEnd=\"0\" nextPoint=\"\"/></RECORDS>");
    std::string error;
    if (!writer.Write(Folder() / StaticDataManager::kNormalBundle, error)) std::abort();
}

struct World : FuzzWorld {
    explicit World(const std::vector<std::string>& lines) {
        WriteTables(lines);
        host::BundleRegistry::SetFolder(Folder());
        std::string error;
        host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error);
        facade.RegisterProxy(std::make_unique<ItemProxy>());
        facade.RegisterProxy(std::make_unique<KnightIslandProxy>());
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> lines = InputLines(data, size, kLines);
    World world(lines);
    KnightIslandProxy* model = world.facade.RetrieveProxy<KnightIslandProxy>();
    for (const std::int32_t searches : {0, 1, 7, std::numeric_limits<std::int32_t>::max()}) {
        model->RandomCount = searches;
        (void)model->CostMoney();
    }
    for (std::int32_t kind = -1; kind <= 8; ++kind) {
        (void)KnightIslandProxy::GetItemID(kind);
        (void)KnightIslandProxy::GetMoney(kind);
    }
    (void)model->List_Point();
    StaticDataManager& tables = StaticDataManager::Instance();
    try {
        for (const KnightIslandPo& row : tables.GetStaticData<KnightIslandPo>())
            (void)row.unlockTaskId.size();
        for (const KnightIslandRewardPo& row : tables.GetStaticData<KnightIslandRewardPo>())
            (void)row.showItem.size();
        (void)KnightIslandRewardPo::XmlParse(lines[4]);
    } catch (const std::exception&) {
        // A document the reader refuses is reported by the static data as malformed.
    }
    return 0;
}
