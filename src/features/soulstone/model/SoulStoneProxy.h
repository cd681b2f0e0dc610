#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/soulstone/model/SoulStoneRecords.h"
#include "host/mvc/Proxy.h"

struct ItemVO;
struct SoulStoneSuitPo;

// The soul-stone cells and their levels, the melting luck, the suits' stages and points, and the
// soul-stone requests. The stones themselves are the item model's: worn ones at item index
// 4000 + cell, bag ones of a cell by their item row's sub type. Cell levels change only through
// 7100 and 7102, stages and points only through 7101.
class SoulStoneProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "SoulStoneProxy";
    static constexpr std::int32_t kCells = 16;
    static constexpr std::int32_t kWornBase = 4000;
    // System parameters: the cell bonus per level and the colour-stone bonus, both in 1/10000.
    static constexpr std::int32_t kCellBonusParam = 272;
    static constexpr std::int32_t kColourBonusParam = 298;

    SoulStoneProxy();
    ~SoulStoneProxy() override;

    static SoulStoneProxy* Current();

    bool haveRedPoint = false;
    std::int32_t luckPoint = 0;

    // The sixteen cells, ids 1 to 16 in order, built (at level 0) on first use.
    std::vector<SoulStoneCellVO>& SoulStoneCellList();
    void SetSoulStoneCellList(std::vector<SoulStoneCellVO> cells);
    // Suit id to the suit's rows in table order, built on first use; the suit ids in the order
    // they first appear in the table.
    std::map<std::int32_t, std::vector<const SoulStoneSuitPo*>>& SoulStoneSuitDic();
    const std::vector<std::int32_t>& SuitOrder();
    // One record per suit in the suits' order, each with one entry per affix, built on first use.
    std::vector<SoulStoneSuitStageVO>& SoulStoneSuitStageInfoList();
    void SetSoulStoneSuitStageInfoList(std::vector<SoulStoneSuitStageVO> stages);

    // The sum of the cell levels: the upgrades done.
    std::int32_t getSoulStoneAllLevel();
    std::int32_t SoulStoneCellLevel() { return getSoulStoneAllLevel(); }
    std::int32_t SoulStoneCellUpgradeCount() { return getSoulStoneAllLevel(); }
    // The highest total cell level: the leading level rows that name an upgrade cost.
    static std::int32_t getMaxLeveUp();
    std::int32_t MaxLeveUp();

    SoulStoneCellVO* getSoulStoneCellVoById(std::int32_t cellId);
    // The suit's own row list (the map's, not a copy); empty and logged for a suit the table lacks.
    std::vector<const SoulStoneSuitPo*>& getSoulStoneSuitPartsListBySuitId(std::int32_t suitId);
    std::int32_t getSoulStoneSuitStageLvBySuitID(std::int32_t suitId);
    SoulStoneSuitStageVO* StageRecordOf(std::int32_t suitId);

    // Every affix on a worn stone, once each.
    std::set<std::int32_t> getSoulStoneSuitAffixDic() const;
    // The suit as the screens show it; sorts the suit's rows by part, for later readers too.
    SoulStoneSuitAffixVO getSoulStoneSuitVOBySuitId(std::int32_t suitId);
    bool getUnLockSuit(std::int32_t suitId);
    std::int32_t getAffixPointById(std::int32_t affixId);
    std::int32_t getAffixUpPointById(std::int32_t affixId);
    std::optional<std::vector<std::int32_t>> getSuitAttrBySuitIdAndState(std::int32_t suitId,
                                                                         std::int32_t stage);
    std::vector<std::int32_t> getAdviseSoulStoneSuid() const;
    static bool HaveSuitAffix(const ItemVO& item);

    // The factor of an attribute for a clan (clan 1 first); 0 where the row names none.
    static float getClanPlus(std::int32_t attributeId, std::int32_t clanId);
    // A stone's battle power from its attributes (or its unsaved washing), its affixes at their
    // suits' stages, its cell's level and its colour.
    std::int32_t GetSoulStonePower(const ItemVO* item, bool isClear);
    // The bonus factor of the stone's cell: level × parameter 272 / 10000 + 1.
    float getIncrease(const ItemVO& item);
    // Lit when a bag stone beats the worn one of its cell, or an open empty cell has a bag stone;
    // raises "UPDATESOULSTONE_REDPOINT".
    void UpdateRedPoint();
    // The level at which a cell opens: 60 for 1 to 5, 68 for 6 to 10, 70 for 11 to 16.
    static std::int32_t CellOpenLevel(std::int32_t cellId);

    void SendUpgradeRequest();
    void SendEquipSoulStone(std::int32_t index);
    void SendUnEquipSoulStone(std::int32_t SoulStoneIndex);
    void SendUnlockSoulStonHoleRequest(std::int32_t chooseItemIndex, std::int32_t index);
    void SendMeltingRequest(std::int32_t chooseItemIndex, std::int32_t MeltingAffixId, std::int32_t index);
    // The material stones' bag indexes in the order they were chosen, with no count before them.
    void SendMakeSoulStone(std::int32_t itemId, const std::vector<std::int32_t>& TempSelectItemDic,
                           bool IsUseColorStone);
    void SendDecomposeRequest(std::int32_t num, const std::vector<std::int32_t>& itemIndexList);
    void SendClearRequest(std::int32_t chooseItemIndex);
    void SendClearRequestSave(std::int32_t chooseItemIndex);
    void SendTransferRequest(std::int32_t chooseItemIndex, std::int32_t tempItemIndex);
    void SendAffixAddPointRequest(std::int32_t suitId, std::int32_t soulindiaIndex);

    // Drops the cells, the stages and the suit map (rebuilt at zero on first use); the luck, the
    // red point and the highest total stay.
    void Reset() override;

private:
    const SoulStoneSuitPo* AffixRow(std::int32_t affixId);
    std::int32_t CellLevelOf(std::int32_t cellId);
    // Static data read once: the red point asks for the power of every bag stone on each bag
    // change, and the tables do not change while the client runs.
    float ParamOnce(std::int32_t id);
    float ClanFactorOnce(std::int32_t attributeId, std::int32_t clanId);
    // The cell of a soul-stone item (its row's sub type); 0 for any other item.
    std::int32_t StoneCellOnce(std::int32_t itemId);
    // A table fault is logged once per row and what, not on every power the red point asks.
    void ReportOnce(std::int32_t rowId, const std::string& what);

    std::int32_t _maxLeveUp = 0;
    std::optional<std::map<std::int32_t, std::vector<const SoulStoneSuitPo*>>> _SoulStoneSuitDic;
    std::vector<std::int32_t> suitOrder_;
    std::unordered_map<std::int32_t, const SoulStoneSuitPo*> affixRows_;
    std::set<std::string> reported_;
    std::unordered_map<std::int32_t, float> params_;
    std::unordered_map<std::int32_t, std::vector<float>> clanFactors_;
    std::unordered_map<std::int32_t, std::int32_t> itemCells_;
    std::optional<std::vector<SoulStoneCellVO>> _SoulStoneCellList;
    std::optional<std::vector<SoulStoneSuitStageVO>> _SoulStoneSuitStageInfoList;
};
