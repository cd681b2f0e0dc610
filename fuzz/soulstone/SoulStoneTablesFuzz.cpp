// Random table texts through the soul-stone readers: the input is split at newlines into the suit
// rows' `battlePower`, `levelUpNeed`, `suitPassiveSkillId` and `sealCostCount`, the stone rows'
// `soulStoneResolve`, `soulStoneComposeCost`, `superComposeExtraCost` and `soulStoneRemakeCost`,
// the level rows' `soulStoneSeatLvupCost`, the hole unlock costs (SystemParam 273 to 275, one text
// for all three), the colour stone's id (SystemParam 277), the bonus parameters (272 and 298), and
// bytes for the suits' stages and points and the stones' affixes. The texts are written into their
// tables; the model is asked for every stone's power and bonus, every suit's record, needs and
// passive skills, the highest total and the red point; the decomposing popup chooses every stone
// and flips its switch, the stage advance popup opens on each suit, puts in and feeds, and the
// transfer popup lists its candidates. Every input meets a fresh process.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/ItemVO.h"
#include "features/items/model/ItemProxy.h"
#include "features/soulstone/decompose/DecomposeYield.h"
#include "features/soulstone/decompose/SoulStoneDecomposeMediator.h"
#include "features/soulstone/model/SoulStoneProxy.h"
#include "features/soulstone/model/SoulStoneSuitPo.h"
#include "features/soulstone/transfer/SoulStoneTransferMediator.h"
#include "features/soulstone/upstage/SoulStoneUpStageMediator.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/InputLines.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/widgets/Selectable.h"
#include "role/RoleInfoProxy.h"
#include "ui/screen/UIRoot.h"

namespace {

using N = NotificationConstant;

// The enumerators index the vector of input lines, and kLines, being last, is their count, 13.
// Inserting a name in the middle moves every later one to another line, which changes what
// existing inputs mean.
enum Line : std::size_t {
    kBattlePower,
    kLevelUpNeed,
    kPassiveSkills,
    kSealCost,
    kResolve,
    kComposeCost,
    kExtraCost,
    kRemakeCost,
    kSeatCost,
    kHoleCost,
    kColour,
    kBonus,
    kNumbers,
    kLines
};

// Fill, Ask and Popups go through these ids, while WriteTables spells the suit ids out as
// literals, so both places must change together.
constexpr std::int32_t kSuits[] = {301, 302};
constexpr std::int32_t kStones[] = {520001, 520006, 520016};

// The folder is made once per process, but WriteTables replaces the bundle in it for every input.
const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = MakeTableFolder("soulstone_tables");
    return folder;
}

// Suit 301 of three parts carries the texts, 302 of one part a fixed sound row beside them.
void WriteTables(const std::vector<std::string>& lines) {
    // Each text is placed between quotes in an XML attribute, where a raw quote or angle bracket
    // would break the whole table instead of reaching the field's reader.
    const auto text = [&lines](Line line) { return XmlAttribute(lines[line]); };
    std::string suits = "<RECORDS>";
    // Gives rows 3001 to 3003, with partsid and rank both equal to the part's number, and the same
    // input texts in all three.
    for (int part = 1; part <= 3; ++part)
        suits += "<R id=\"300" + std::to_string(part) +
                 "\" suitid=\"301\" suitname=\"a\" partsNumber=\"3\" partsid=\"" + std::to_string(part) +
                 "\" partsname=\"b\" rank=\"" + std::to_string(part) +
                 "\" sealGetChance=\"2550\" sealCostCount=\"" + text(kSealCost) + "\" levelUpNeed=\"" +
                 text(kLevelUpNeed) + "\" suitPassiveSkillId=\"" + text(kPassiveSkills) +
                 "\" sealItemId=\"105301\" battlePower=\"" + text(kBattlePower) + "\"/>";
    // Row 3010 names items 105212 and 105302, which get rows in the item table below.
    suits +=
        "<R id=\"3010\" suitid=\"302\" partsNumber=\"1\" partsid=\"1\" rank=\"1\" sealCostCount=\"105212|1\" "
        "levelUpNeed=\"1|2|3\" suitPassiveSkillId=\"1,2,3,4\" sealItemId=\"105302\" "
        "battlePower=\"1|2|3|4\"/></RECORDS>";
    std::string stones = "<RECORDS>";
    std::string items = "<RECORDS>";
    // Takes the values 1, 6 and 11 for the three stones. Fill computes the same subtypes as 1 + 5
    // * s, so the two must stay in step.
    int cell = 1;
    for (const std::int32_t stone : kStones) {
        stones += "<R id=\"" + std::to_string(stone) + "\" makeType=\"1\" soulStoneResolve=\"" +
                  text(kResolve) + "\" soulStoneComposeCost=\"" + text(kComposeCost) +
                  "\" superComposeExtraCost=\"" + text(kExtraCost) + "\" soulStoneRemakeCost=\"" +
                  text(kRemakeCost) + "\"/>";
        // The quality follows from the cell: 1 gives 4, 6 gives 3 and 11 gives 5, so the three
        // stones differ in quality.
        items += "<R id=\"" + std::to_string(stone) + "\" type=\"4\" subType=\"" + std::to_string(cell) +
                 "\" packTab=\"1\" max=\"1\" quality=\"" + std::to_string(3 + cell % 3) + "\"/>";
        cell += 5;
    }
    items +=
        "<R id=\"105212\" type=\"2\" subType=\"3\" packTab=\"1\" max=\"999\"/>"
        "<R id=\"105301\" type=\"2\" subType=\"45\" packTab=\"1\" max=\"99\"/>"
        "<R id=\"105302\" type=\"2\" subType=\"45\" packTab=\"1\" max=\"99\"/></RECORDS>";
    std::string levels = "<RECORDS>";
    for (int row = 1; row <= 3; ++row)
        levels += "<R id=\"" + std::to_string(row) + "\" soulStoneSeatLvupCost=\"" + text(kSeatCost) + "\"/>";
    std::string params = "<RECORDS><R id=\"272\" param=\"" + text(kBonus) + "\"/><R id=\"298\" param=\"" +
                         text(kBonus) + "\"/><R id=\"277\" param=\"" + text(kColour) + "\"/>";
    for (int row = 273; row <= 275; ++row)
        params += "<R id=\"" + std::to_string(row) + "\" param=\"" + text(kHoleCost) + "\"/>";
    host::BundleWriter writer;
    writer.Add("Config/Normal/SoulStoneSuit.xml", suits);
    writer.Add("Config/Normal/SoulStone.xml", stones + "</RECORDS>");
    writer.Add("Config/Normal/NewItem.xml", items);
    writer.Add("Config/Normal/NewLvConfig.xml", levels + "</RECORDS>");
    writer.Add("Config/Normal/SystemParam.xml", params + "</RECORDS>");
    // Attribute 1 is the one Fill puts on every stone, so their power calculation has a fixed
    // weight to find.
    writer.Add("Config/Normal/Attribute.xml", "<RECORDS><R id=\"1\" battlePowerParam=\"2|3\"/></RECORDS>");
    std::string error;
    // Going on after a failed write could load the bundle of the previous input and test the wrong
    // texts.
    if (!writer.Write(Folder() / StaticDataManager::kNormalBundle, error)) std::abort();
}

// Unlike a world with a fixed folder, this one uses the base's default constructor, because its
// tables depend on the input. They must be written before the bundle is loaded, and the UI root is
// built before the popup mediators are registered.
struct World : FuzzWorld {
    explicit World(const std::vector<std::string>& lines) {
        WriteTables(lines);
        host::BundleRegistry::SetFolder(Folder());
        std::string error;
        host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error);
        UIRoot::Build();
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<ItemProxy>());
        facade.RegisterProxy(std::make_unique<SoulStoneProxy>());
        facade.RegisterMediator(std::make_unique<SoulStoneDecomposeMediator>());
        facade.RegisterMediator(std::make_unique<SoulStoneUpStageMediator>());
        facade.RegisterMediator(std::make_unique<SoulStoneTransferMediator>());
        auto* role = facade.RetrieveProxy<RoleInfoProxy>();
        role->roleBaseInfo().level = 70;
        role->roleBaseInfo().clan = 1;
    }
    // Moves the clock by a thirtieth of a second before each engine step, so 3 frames are 0.1
    // seconds and 20 are about 0.67.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(1.0 / 30);
            engine.Step();
        }
    }
};

// Worn and bag stones with affixes, points and stages from the numbers; seals and melting stones.
void Fill(World& world, const std::string& numbers) {
    // One read position is shared by all reads below, so their order decides which bytes feed
    // which field; a read added early shifts all later ones.
    std::size_t at = 0;
    auto* model = world.facade.RetrieveProxy<SoulStoneProxy>();
    for (const std::int32_t suit : kSuits)
        if (SoulStoneSuitStageVO* record = model->StageRecordOf(suit)) {
            // The stage is a signed byte and each point a signed 16-bit number, so negative and
            // far too large values reach the model as well.
            record->Stage = ReadRaw<std::int8_t>(numbers, at);
            for (StageVO& affix : record->StageList) affix.point = ReadRaw<std::int16_t>(numbers, at);
        }
    std::vector<ItemVOPtr> held;
    std::int32_t index = 1;
    // Each stone is made twice, once worn and once in the bag, which gives six items.
    for (std::size_t s = 0; s < std::size(kStones); ++s)
        for (const bool worn : {true, false}) {
            auto item = std::make_shared<ItemVO>();
            item->itemId = kStones[s];
            item->num = 1;
            item->type = 4;
            item->subType = 1 + 5 * static_cast<std::int32_t>(s);
            // A worn stone's index comes from its cell and leaves the counter alone, so the bag
            // stones get 1 to 3 and the three materials after them 4 to 6.
            item->index = worn ? SoulStoneProxy::kWornBase + item->subType : index++;
            // The remainder keeps the sign of the byte, so the value lies between -2 and 2.
            item->IsColorStone = ReadRaw<std::int8_t>(numbers, at) % 3;
            // The ids range from 2872 to 3127: a byte of 1 gives the real row 3001 and 10 gives
            // 3010, while 4 gives 3004, which has no row. The same affix may occur more than once
            // on a stone.
            for (int k = 0; k < 3; ++k)
                item->soulStoneSuitAffixList.push_back(3000 + ReadRaw<std::int8_t>(numbers, at));
            item->soulStoneAttrList = {EquipmentAttributeVO{1, ReadRaw<std::int16_t>(numbers, at)}};
            held.push_back(std::move(item));
        }
    for (const std::int32_t id : {105212, 105301, 105302}) {
        auto item = std::make_shared<ItemVO>();
        item->itemId = id;
        // The count can be zero or negative, as the byte is signed.
        item->num = ReadRaw<std::int8_t>(numbers, at);
        // Matches the subtypes that WriteTables gives these ids in the item table.
        item->subType = id == 105212 ? 3 : 45;
        item->index = index++;
        held.push_back(std::move(item));
    }
    world.facade.RetrieveProxy<ItemProxy>()->UpateItem(held);
}

// Covers bag and worn items alike and collects the stones among them for the decomposing yield at
// the end.
void Ask(World& world) {
    auto* model = world.facade.RetrieveProxy<SoulStoneProxy>();
    auto* items = world.facade.RetrieveProxy<ItemProxy>();
    std::vector<ItemVOPtr> stones;
    for (const auto* list : {&items->GetParcelItemList(), &items->getEquip_SoulStoneList()})
        for (const ItemVOPtr& item : *list) {
            (void)model->GetSoulStonePower(item.get(), false);
            (void)model->getIncrease(*item);
            if (item->type == 4) stones.push_back(item);
        }
    for (const std::int32_t suit : kSuits) {
        (void)model->getSoulStoneSuitVOBySuitId(suit);
        // Four stages, as many as the numbers in suit 302's battlePower; for suit 301 the text may
        // hold fewer.
        for (std::int32_t stage = 0; stage <= 3; ++stage)
            (void)model->getSuitAttrBySuitIdAndState(suit, stage);
    }
    for (const std::int32_t affix : {3001, 3002, 3003, 3010}) {
        (void)model->getAffixPointById(affix);
        (void)model->getAffixUpPointById(affix);
    }
    (void)SoulStoneProxy::getMaxLeveUp();
    model->UpdateRedPoint();
    (void)DecomposeYield::Of(stones, 105210);
}

// Each popup is opened by its notification and given three frames, then driven by direct calls on
// its mediator. All share one world, so what one popup changes is what the next one finds.
void Popups(World& world) {
    auto& facade = world.facade;
    facade.SendNotification(N::OPEN_SOULSTONE_DECOMPOSE);
    world.Frames(3);
    if (auto* decompose =
            facade.RetrieveMediator<SoulStoneDecomposeMediator>(SoulStoneDecomposeMediator::NAME)) {
        decompose->ChooseSuitSoulStone(false);
        // Walks a copy, since a change to SoulStoneList during cellCallBack could invalidate the
        // iterators of a loop over the member itself.
        for (const ItemVOPtr& stone : std::vector<ItemVOPtr>(decompose->SoulStoneList))
            decompose->cellCallBack(true, stone);
        // The switch is turned on and off again, so Decompose runs after it was last set to off.
        decompose->UseMeltingStone(true);
        decompose->UseMeltingStone(false);
        decompose->Decompose();
    }
    for (const std::int32_t suit : kSuits) {
        facade.SendNotification(N::OPEN_SOULSTONE_UPSTAGE, suit);
        world.Frames(3);
        if (auto* upstage =
                facade.RetrieveMediator<SoulStoneUpStageMediator>(SoulStoneUpStageMediator::NAME)) {
            // Ranks 2 and 3 occur only in suit 301's rows, so suit 302 is also met with ranks it
            // has no part for.
            for (std::int32_t rank = 1; rank <= 3; ++rank) upstage->ChooseRank(rank, true);
            upstage->ChooseSuit(suit);
            upstage->PutIn();
            upstage->Feed();
            upstage->OpenSealList();
            // No server replies here, so the success notice is sent by hand, whatever came of the
            // calls before it.
            facade.SendNotification(N::SOULSTONE_UPSTAGE_SUC, suit);
        }
    }
    facade.SendNotification(N::OPEN_SOULSTONE_TRANSFER);
    world.Frames(3);
    if (auto* transfer =
            facade.RetrieveMediator<SoulStoneTransferMediator>(SoulStoneTransferMediator::NAME)) {
        transfer->OpenAddPanel();
        // The add panel is opened before and after this choice, so it is built under both settings
        // of the list.
        transfer->ChooseList(SoulStoneTransferMediator::kBag, true);
        transfer->OpenAddPanel();
        // front() on an empty container is undefined, so a stone is added only when there is a
        // candidate; Transfer runs in either case.
        if (!transfer->candidates.empty()) transfer->AddStone(transfer->candidates.front());
        transfer->Transfer();
        facade.SendNotification(N::SOULSTONE_TRANSFER_SUC);
    }
    // Lets whatever the popups started run on for a while before the world is destroyed.
    world.Frames(20);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The code indexes up to lines[kNumbers], which is 12, without a check and so relies on
    // getting all 13 entries.
    const std::vector<std::string> lines = InputLines(data, size, kLines);
    World world(lines);
    // This row is filled by hand, so Load gets the raw texts without the way through XML. There is
    // no try block, so an exception from it would end the run.
    SoulStoneSuitPo row;
    row.battlePower = lines[kBattlePower];
    row.levelUpNeed = lines[kLevelUpNeed];
    row.suitPassiveSkillId = lines[kPassiveSkills];
    row.Load();
    // Fill comes first so that Ask and the popups have stones and stages to work on, and the
    // popups come last because their actions may change the models.
    Fill(world, lines[kNumbers]);
    Ask(world);
    Popups(world);
    return 0;
}
