/*
 * Declares the mediator between the role proxy and the attribute tab's view, with an interest
 * table for the notifications it listens to. The handlers are private, while InitPanel,
 * SetViewData and the single fill steps are public, so one part of the tab can be refreshed
 * without the rest. Scene objects are held through handles, the proxy through a plain pointer that
 * starts out null.
 */
#pragma once

#include <cstdint>
#include <string>

#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"
#include "role/BufferVO.h"
#include "role/screens/attribute/RoleAttributeView.h"

class RoleInfoProxy;
struct RoleAttributesVO;
struct RoleBaseInfoVO;
namespace host {
class GameObject;
}

// Fills and drives the role window's first tab from the role model, and keeps it current while it
// is shown.
class RoleAttributeMediator : public host::TableMediator<RoleAttributeMediator> {
public:
    static constexpr const char* NAME = "RoleAttributeMediator";
    static constexpr const char* kNoTitle = "暂无称号";
    static constexpr const char* kCampLevelTip = "人物等级不足16级！";
    static constexpr const char* kGuildLevelTip = "15级以上才可加入帮会";
    // The number 16 is also written out in kCampLevelTip, and kGuildLevel's 15 in kGuildLevelTip,
    // so a changed level needs its text changed with it.
    static constexpr int kCampLevel = 16;
    static constexpr int kGuildLevel = 15;
    static constexpr int kTitleLength = 10;

    RoleAttributeMediator();
    ~RoleAttributeMediator() override;
    static host::InterestTable<RoleAttributeMediator> Interests();

    // Null while no view is held, so callers test the result before using it.
    RoleAttributeView* View() const { return view_.Get(); }

    // Every placeholder of the table ("#1#" to "#10#") in the description replaced by its
    // percentage for the attribute values and level given.
    static std::string replaceFormulaStr(const std::string& description, const RoleInfoProxy& role,
                                         std::int32_t level);

    void InitPanel();
    void SetViewData();
    void setRoleAttributeData();
    void setTitle();
    void checkTitleChecked();
    void setExp();
    void setCamp();
    void setGuild();

private:
    void OnPanelShow(const host::Notification& n);
    void OnPanelHide();
    void OnAttributesChanged();
    void OnEquipmentListOpen();
    void OnTitleUpdate();
    void OnTitleCheck();
    void OnCampChange();
    void OnBaseInfoUpdate();
    void OnServerLevel(const ExpValueTable& table);

    void WireButtons(RoleAttributeView& view);
    void InitBaseAttrbuteTips(RoleAttributeView& view, const struct CareerPo& career);
    void InitFightAttrbuteTips(RoleAttributeView& view, const struct CareerPo& career);
    void CloseTips();
    bool PanelActive() const;

    RoleInfoProxy* roleProxy = nullptr;
    host::Handle<host::GameObject> panelObj;
    // Starts empty; View() hands out what this handle currently resolves to.
    host::Handle<RoleAttributeView> view_;
};
