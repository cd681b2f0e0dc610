#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/model/IDataModel.h"
#include "core/records/CommonEnum.h"
#include "core/records/ItemVO.h"
#include "core/records/UserItemVo.h"
#include "features/items/model/ItemSettingVO.h"
#include "host/mvc/Proxy.h"

class ByteArray;
struct ChuanjiabaoPo;
struct NewItemPo;

// The client's model of every item the player owns: one record per occupied cell in the bag, the
// temporary bag, the warehouse, the worn equipment and the worn soul stones. Only the item
// messages change it; screens get its lists by reference and keep their marks on the shared
// records.
class ItemProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "ItemProxy";
    using ItemList = std::vector<ItemVOPtr>;

    // The cell places by index.
    static constexpr std::int32_t kBagLast = 1000;
    static constexpr std::int32_t kTempBagLast = 2000;
    static constexpr std::int32_t kWarehouseLast = 3000;
    static constexpr std::int32_t kWornLast = 4000;
    // What the index queries answer when nothing is found.
    static constexpr std::int32_t kNoIndex = -100;
    // The role level heirloom rows are read at, at most.
    static constexpr std::int32_t kHeirloomLevelCap = 60;
    // The feature whose level opens refining.
    static constexpr std::int32_t kRefineSystem = 5233;
    // The VIP function of extra bag cell purchases.
    static constexpr std::int32_t kVipBagMaxCount = 14;

    ItemProxy();

    // The proxy of the current facade; nullptr without one.
    static ItemProxy* Current();

    // Every owned record in order of first arrival, and the lists by place.
    ItemList m_itemList;
    ItemList parcel_itemList;
    // Bag records by tab: keys "1", "2" and "3" only.
    std::map<std::string, ItemList> parcel_itemDic;
    ItemList m_itemListTemp;
    ItemList warehours_itemList;
    ItemList role_equipmentList;
    ItemList equip_soulStoneList;
    ItemSettingVO itemSettingVo;
    // Heirloom rows by equipment id, genre and level, built on first use.
    std::map<std::int32_t, std::map<std::int32_t, std::map<std::int32_t, const ChuanjiabaoPo*>>> CJBDic;
    bool cjbBuilt = false;

    std::int32_t bagNum = 0;
    std::int32_t openCount = 0;
    std::int32_t storeBagNum = 0;
    std::int32_t wareHouseOpenCount = 0;
    std::int32_t tempBagNum = 12;
    std::int32_t comSuccess = 0;
    bool IsRefresh = true;
    // One pending flag per place while a batch is sorted: temporary bag, warehouse, worn
    // equipment, worn soul stones, bag.
    std::array<bool, 5> Toggle{};

    // The bag page's and the warehouse page's state.
    ItemList BagitemList;
    CommonEnum::ParcelType Bagtype = CommonEnum::ParcelType::All;
    std::int32_t BagTotalCount = 0;
    ItemList ParcelitemList;
    ItemList WarehouseList;
    CommonEnum::ParcelType WareHousetype = CommonEnum::ParcelType::All;
    std::int32_t parcelTotalCount = 0;
    std::int32_t warehouseTotalCount = 0;

    // Updates, called by the item messages.
    void UpateItem(const ItemList& mitemList);
    void DeleteItem(std::int32_t index);
    void GetItem(std::int32_t index, std::int32_t itemCount);
    void ItemAuto(std::int32_t type, std::int32_t toggle);
    void UseritemResponse(bool result, std::int32_t targetItemId);
    // Gives an heirloom the table's attributes for the player's genre and level; false (and the
    // record untouched) when there is no such row.
    bool getCJBItemVo(ItemVO* vo);

    // Queries; none changes the model.
    ItemVOPtr GetItemByIndex(std::int32_t index) const;
    ItemVOPtr GetItemById(std::int32_t id) const;
    std::int32_t GetIndexByID(std::int32_t id) const;
    ItemVOPtr GetParcelItemVOByID(std::int32_t id) const;
    std::int32_t GetParcelIndexByID(std::int32_t id) const;
    std::int32_t GetParcelItemNumByID(std::int32_t id) const;
    ItemList& GetParcelItemList() { return parcel_itemList; }
    // The tab list of tab 1, 2 or 3; nullptr for another value.
    ItemList* GetparcelItemListByType(std::int32_t type);
    ItemList& getParcelEquip();
    ItemList GetParcelItemsBySubType(std::int32_t subType) const;
    ItemList getParcelItemBySubType(std::int32_t subType) const { return GetParcelItemsBySubType(subType); }
    ItemList getParcelCanUseGemstone() const;
    ItemList getSoulStonList(std::int32_t Index) const;
    ItemList& getTempBagitemList() { return m_itemListTemp; }
    ItemList& GetWarehoursitemList() { return warehours_itemList; }
    ItemList& getRoleEquip() { return role_equipmentList; }
    ItemList& getEquip_SoulStoneList() { return equip_soulStoneList; }
    ItemVOPtr getRoleEquipByType(CommonEnum::EquipmentSubType type) const;
    bool getRoleEquipById(std::int32_t id) const;
    ItemVOPtr getEquip_SoulStoneByType(std::int32_t Id) const;
    ItemList GetEquipByLevelAndQuality(std::int32_t level, std::int32_t quality) const;
    ItemList GetUnEquipByLevelAndQuality(std::int32_t level, std::int32_t quality) const;
    ItemList GetUnEquipByLevelAndQualityAndPosition(std::int32_t level, std::int32_t quality,
                                                    std::int32_t position, std::int32_t itemId) const;
    ItemList getChatShowItemList() const;
    ItemList GetCanShelvesPropList() const;
    bool CanMerge(std::int32_t itemId) const;
    // Room in the bag, with the bag-full tip when there is none.
    bool canPutinBackpack() const;
    bool canPutinBackpack(std::int32_t number) const;
    bool getCanUnlockCell(bool showAlert) const;
    // The entries of the cell price list (system parameter 1) that bag and warehouse purchases share:
    // one price per purchase.
    static std::int32_t CellPriceCount();
    bool IsCanRefineAtRoleEquip(const ItemVO* itemVO) const;
    bool PowerUp(const ItemVO& itemvo) const;
    // The chat item record of a record as JSON, and a record from such JSON (nullptr, logged, for
    // JSON that is no chat item record).
    std::string toJasonStrByItemVo(const ItemVO& itemVo) const;
    ItemVOPtr toItemVoByJson(const std::string& jsonStr) const;
    // The drop-broadcast form and the worn-equipment detail form (nullptr for its index 0).
    static ItemVOPtr buildItemVoByByteArray(ByteArray& byteArray);
    static ItemVOPtr buildEquipedData(ByteArray& byteArray);

    // Requests.
    void SendUseItem(const UserItemVo& useritemvo);
    void useItem(const UserItemVo& useritemvo);
    void SendDeleteItem(std::int32_t index);
    void SendOpenBagNum();
    void SendSortItem();
    void SendInWareHouse(std::int32_t index);
    void SendRemoveWareHouse(std::int32_t index);
    void SendItemEquip(std::int32_t index);
    void SendItemUnEquip(std::int32_t index);
    void SetItemAuto(std::uint8_t type, std::uint8_t toggle);
    void SendItemAllbreak(std::uint8_t type);
    void SendItemLock(std::int32_t index);
    void SendItemUnLock(std::int32_t index);
    void SendSortWareHouseItem();
    void SendOpenWareHouseNum();
    void SendSellItem(std::int32_t index);
    void SendBreakItem(std::int32_t index);
    void SendTempBagPackGetAll();
    void SendMergeItem(std::int32_t index);
    void SendComposeItem(std::int32_t materialId, std::int32_t tarItemId);
    void useTreasureMap(std::int32_t itemId);
    void RandomMosterAward(std::int32_t id, std::int32_t aid);

    void Reset() override;

    // Fills what the neighbours below ask of the item model.
    static void InstallSeams();

private:
    // The held record of every cell, whatever its place: what a record sent again replaces and
    // what a delete takes, found without a walk over the lists.
    std::unordered_map<std::int32_t, ItemVOPtr> cells_;

    void inscriptionRoad(const UserItemVo& use, const NewItemPo& row);
    void weddingCandyRoad(const UserItemVo& use);
    void sendUse(std::int32_t index, std::int32_t count, std::int32_t itemId);
    bool IsCanRefine(const ItemVO& vo, std::int32_t copper) const;
    void checkGrowUp() const;
};
