#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "core/records/ItemVO.h"
#include "core/records/UserItemVo.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/mvc/Notification.h"
#include "host/mvc/Proxy.h"
#include "host/scene/Object.h"

class ItemProxy;
class ParcelView;
class RoleInfoProxy;
struct NewItemPo;

// The bag page: the bag grid by pack tab with locked cells for sale, the capacity, the sort button
// and the details panel of the chosen record. It changes no record: sorting and buying cells are
// requests, and it redraws from the item notifications that follow.
class ParcelMediator : public host::TableMediator<ParcelMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "ParcelMediator";

    ParcelMediator();
    ~ParcelMediator() override;
    static host::InterestTable<ParcelMediator> Interests();

    void OnParcelOpen(const host::Notification& n);
    void OnChooseParcelTab(const host::Notification& n);
    void OnUpdateParcelItem();
    void OnUpdateBagPropInfo(const ItemVOPtr& record);
    void OnDeleteParcelItem(const host::Notification& n);
    void OnParcelItemCellUpdate();
    void OnComprehensionPathEnd(const host::Notification& n);
    void Reset() override {}

    void showView();
    void createLattice();
    void ChooseParcelTab(const ItemVOPtr& record);
    void BtnTabOnClick(bool on, std::int32_t filter);
    void refreshCells();
    void getParcelItemList();
    void updateUserCount();
    void setPropSelectType(const ItemVOPtr& record);
    void selectPop();
    static void SortItem(std::vector<ItemVOPtr>& list);
    static bool SortMoreCondition(const ItemVOPtr& a, const ItemVOPtr& b);
    void BtnArrangementOnClick();
    void BtnSellOrDecomposeOnClick();

    // The details panel.
    void updatePopInfo();
    void EquipProperties(const NewItemPo& po);
    void SuitProperties(std::int32_t itemId);
    void SoulStoneProperties(const NewItemPo& po);
    // An attribute entry's value: the integer, or value / 100 with "%" for a percent attribute.
    static std::string FormatAttribute(std::int32_t attrId, std::int32_t value);
    // A soul stone's attribute raised by its cell's factor: a percent in general format, else the
    // whole number below.
    static std::string ScaledAttribute(std::int32_t attrId, std::int32_t value, float factor);
    // Whole days of a trade freeze still to run, counted from the server's second, plus one.
    static std::int64_t FreezeDays(std::int64_t sellDttm, double serverSecond);

    ParcelView* View() const { return parceView.Get(); }
    bool Shown() const;

    ItemVOPtr itemVo;
    ItemVOPtr TargetItemVo;
    bool isCJB = false;
    bool needArrangement = false;
    std::int32_t PropBtnCount = 0;
    ItemProxy* itemProxy = nullptr;
    RoleInfoProxy* roleInfoProxy = nullptr;
    host::Proxy* soulStoneProxy = nullptr;

    // The actions.
    void createPropBtns(const NewItemPo& po);
    void BtnMore();
    void BtnMerge();
    void BtnSynthesis();
    void BtnChambersale();
    void BtnStallsale();
    void BtnDiscard();
    void BtnDecompose();
    void BtnSale();
    void BtnLock();
    void BtnUnLock();
    void BtnUserOnClick();
    void BtnEquipOnClick();
    bool DoEquipCheck(const NewItemPo& po) const;

private:
    ItemProxy* Items();
    void SayChosen() const;
    const NewItemPo* ChosenRow() const;
    UserItemVo UseRecord() const;
    void UseCheats(const NewItemPo& po);
    void UsePlant();
    void clearPropBtns();

    host::Handle<ParcelView> parceView;
    // The model's list the shown list is, sorted in place so the model keeps the display order.
    std::vector<ItemVOPtr>* source_ = nullptr;
    std::shared_ptr<ParcelMediator*> self_;
};
