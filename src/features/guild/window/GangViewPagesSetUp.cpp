// The set-up the member, rights, appointment, applications, leave and building pages add to the
// guild window's view: their lists, cells, marks, controls and fixed labels.

#include <functional>
#include <memory>
#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/guild/model/GangProxy.h"
#include "features/guild/window/GangBuildingInfo.h"
#include "features/guild/window/GangView.h"
#include "features/guild/window/GangViewMediator.h"
#include "features/guild/window/GangViewText.h"
#include "features/guild/window/GangZhiWeiInfo.h"
#include "features/quests/OpenNpcDialogVO.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Selectable.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"

namespace {
using N = NotificationConstant;
using gang_text::Show;

// The appointment cells give 999, 40 and then ten less each.
constexpr std::int32_t kFirstAfterLeader = 40;
// Taken off once for each appointment cell from the third on, so adding a cell to the end of the
// panel gives it the next lower position without a table entry.
constexpr std::int32_t kPositionStep = 10;
// Entry i belongs to powerPageBtnList[i]: it is the position whose rights a click on that tab
// loads. The rights page keeps its own list in the same order to light the tab marks, so a change
// of order here must be made there too, or a click would light a different tab from the one
// pressed.
constexpr std::int32_t kPowerTabPositions[GangView::kPowerPages] = {GangProxy::kLeader, 40, 30, 20, 10};

// How a fixed label takes its key: as it is, followed by the full-width colon, or as a format
// whose placeholder takes the empty text or one blank.
enum class As { Text, Colon, EmptyFormat, BlankFormat };
// One row of the label table. The path is what the view's Label lookup receives and the key names
// the localized text; a row that leaves out the last field gets As::Text. Keys may repeat, as
// Gang_level does for the member and applications headings, but each path names one label.
struct FixedLabel {
    const char* path;
    const char* key;
    As as = As::Text;
};
// clang-format off
constexpr FixedLabel kLabels[] = {
    {"gb_member/txt_member_memberDes", "Gang_zxrs"},
    {"gb_member/gb_member_baseBack/txt_member_baseName", "Gang_cymz"},
    {"gb_member/gb_member_xiangXiBack/txt_member_xiangXiName", "Gang_cymz"},
    {"gb_member/gb_member_baseBack/txt_member_basePosition", "Gang_zw"},
    {"gb_member/gb_member_xiangXiBack/txt_member_xiangXiPosition", "Gang_zw"},
    {"gb_member/gb_member_baseBack/txt_member_baseLv", "Gang_level"},
    {"gb_member/gb_member_baseBack/txt_member_baseProfession", "Activity_zy"},
    {"gb_member/gb_member_baseBack/txt_member_baseFightingNum", "STRENGTHEN_FIGHT"},
    {"gb_member/gb_member_baseBack/txt_member_baseState", "Gang_zxzt"},
    {"gb_member/gb_member_xiangXiBack/txt_member_xiangXiBenZhouZiJin", "Gang_bzzj"},
    {"gb_member/gb_member_xiangXiBack/txt_member_xiangXiBenZhouNeiZheng", "Gang_bznz"},
    {"gb_member/gb_member_xiangXiBack/txt_member_xiangXiBenZhouZhenying", "Gang_bzzy"},
    {"gb_member/gb_member_xiangXiBack/txt_member_xiangXiTime", "Gang_rbsj"},
    {"gb_member/btn_member_shenQing/txt_member_btn_shenQing", "Gang_sqlb"},
    {"gb_member/btn_member_xuanYan/txt_member_btn_xuanYan", "Gang_xgxy"},
    {"gb_member/btn_member_quanXian/txt_member_btn_quanXian", "Gang_bhqx"},
    {"gb_member/btn_member_qingJia/txt_member_btn_qingJia", "Gang_sqqj"},
    {"gb_member/btn_member_cancelQingJia/txt_member_btn_cancelQingJia", "Gang_qxqj"},
    {"gb_member/btn_member_changeQingJia/txt_member_btn_changeQingJia", "Gang_qjpz"},
    {"gb_member/btn_member_quit/txt_member_btn_quit", "Gang_tcbh"},
    {"gb_member/tog_member_base/txt_member_tog_base", "Gang_jbxx"},
    {"gb_member/tog_member_detailed/txt_member_tog_xiangXi", "Tovan_xxxx"},
    {"gb_powerSetting/txt_power_title", "Gang_szqx"},
    {"gb_powerSetting/txt_power_basePrompt", "Gang_jcqx"},
    {"gb_powerSetting/checks/btn_power_check_SZZW/txt_power_check_SZZW", "Gang_szzw"},
    {"gb_powerSetting/checks/btn_power_check_NZSJ/txt_power_check_NZSJ", "Gang_nzsj"},
    {"gb_powerSetting/checks/btn_power_check_BMZHZB/txt_power_check_BMZHZB", "Gang_bmzhzb"},
    {"gb_powerSetting/checks/btn_power_check_SZGG/txt_power_check_SZGG", "Gang_szgg"},
    {"gb_powerSetting/checks/btn_power_check_KQHD/txt_power_check_KQHD", "Gang_kqhd"},
    {"gb_powerSetting/txt_power_managerPrompt", "Gang_bzgl"},
    {"gb_powerSetting/checks/btn_power_check_GLRB/txt_power_check_GLRB", "Gang_glrb"},
    {"gb_powerSetting/checks/btn_power_check_PZQJ/txt_power_check_PZQJ", "Gang_pzqj"},
    {"gb_powerSetting/checks/btn_power_check_QLBH/txt_power_check_QLBH", "Gang_qlbh"},
    {"gb_powerSetting/tabs/btn_power_bangZhu/txt_power_btn_bangZhu", "Gang_bz", As::EmptyFormat},
    {"gb_powerSetting/tabs/btn_power_fuBangZhu/txt_power_btn_fuBangZhu", "Gang_fbz"},
    {"gb_powerSetting/tabs/btn_power_guanYuan/txt_power_btn_guanYuan", "Gang_gy", As::EmptyFormat},
    {"gb_powerSetting/tabs/btn_power_bangZhong/txt_power_btn_bangZhong", "Gang_bzz", As::EmptyFormat},
    {"gb_powerSetting/tabs/btn_power_xueTu/txt_power_btn_xueTu", "Gang_xt", As::EmptyFormat},
    {"gb_shenQing/txt_shenQing_title", "Gang_sqlb"},
    {"gb_shenQing/txt_shenQing_name", "Stall_Name"},
    {"gb_shenQing/txt_shenQing_level", "Gang_level"},
    {"gb_shenQing/txt_shenQing_job", "Activity_zy"},
    {"gb_shenQing/txt_shenQing_fightNum", "STRENGTHEN_FIGHT"},
    {"gb_shenQing/btn_shenQing_allSelected/txt_shenQing_allSelected", "Gang_qx"},
    {"gb_shenQing/btn_shenQing_refuse/txt_shenQing_btn_refuse", "Gang_jj"},
    {"gb_shenQing/btn_shenQing_pass/txt_shenQing_btn_pass", "Gang_tgsq"},
    {"gb_qingJia/txt_qingJia_title", "Gang_pzqj"},
    {"gb_qingJia/txt_qingJia_prompt", "Gang_pzqjhbzbhywcsjlxbzdtcbh"},
    {"gb_qingJia/txt_qingJia_piZhun", "Gang_ypzrs"},
    {"gb_qingJia/txt_qingJia_weiChuLi", "Gang_wclrs"},
    {"gb_zhiWei/txt_zhiWei_title", "Gang_szzw"},
    {"gb_zhiWei/btn_zhiWei_ok/txt_zhiWei_btn_ok", "Friend_Sure"},
    {"gb_zhiWei/txt_zhiWei_btn_bangZhu", "Gang_bz", As::BlankFormat},
    {"gb_zhiWei/txt_zhiWei_btn_fuBangZhu", "Gang_fbz"},
    {"gb_zhiWei/txt_zhiWei_btn_guanYuan", "Gang_gy", As::BlankFormat},
    {"gb_zhiWei/txt_zhiWei_btn_bangZhong", "Gang_bzz", As::BlankFormat},
};
// clang-format on

std::string LabelText(const FixedLabel& label) {
    // There is no default branch, so a compiler that warns about unhandled enumerators can point
    // at a newly added As value. Text leaves the switch and takes the plain lookup at the end.
    switch (label.as) {
        case As::Colon:
            return gang_text::Key(label.key) + "：";
        case As::EmptyFormat:
            // The argument fills the placeholder with nothing, leaving just the words around it.
            // Gang_bz is used both ways: with the empty text on the rights tab and with one blank
            // in the appointment panel, so the two labels can differ in spacing although the key
            // is the same.
            return gang_text::KeyFormat(label.key, {""});
        case As::BlankFormat:
            return gang_text::KeyFormat(label.key, {" "});
        case As::Text:
            break;
    }
    return gang_text::Key(label.key);
}
}  // namespace

// Brings the pages to their starting state before any guild data is drawn: lists are readied
// without records, marks are hidden and counts are zero. The position numbers given to the
// appointment cells here are read at click time by the handlers that InitPagesUIEvent binds, so
// they must be set before the player can click, not before the binding.
void GangViewMediator::InitPagesView() {
    GangView* view = viewUI();
    if (!view) return;
    // The row callbacks are stored in the lists and may run after the mediator is gone, so they
    // hold a weak reference to a cell containing its pointer. A call goes through only if that
    // cell still exists and the pointer in it is not null.
    std::weak_ptr<GangViewMediator*> self = self_;
    // Turns a mediator method into a row callback. In the call, the first star yields the stored
    // pointer and the second the mediator itself, on which the chosen method is run with the
    // clicked item.
    const auto handler = [self](void (GangViewMediator::*select)(DynamicInfinityItem*)) {
        return [self, select](DynamicInfinityItem* item) {
            if (const auto m = self.lock(); m && *m) ((**m).*select)(item);
        };
    };
    // The leave list gets no callbacks, so the mediator is not told when one of its rows is
    // selected, unlike the member and applications lists below.
    if (view->qingJia_listScroll) view->qingJia_listScroll->InitRendererList(nullptr, nullptr);
    if (view->member_baseScroll)
        view->member_baseScroll->InitRendererList(handler(&GangViewMediator::ShowBaseTips), nullptr);
    if (view->member_detailedScroll)
        view->member_detailedScroll->InitRendererList(handler(&GangViewMediator::ShowDetailedTips), nullptr);
    if (view->shenQing_listScroll)
        view->shenQing_listScroll->InitRendererList(
            handler(&GangViewMediator::OnSelectTargetApplyListHandler), nullptr);
    Show(view->img_shenQing_allSelected, false);
    // The ticks stay hidden until SelectPowerPage sets each one from the rights of the position
    // being shown.
    for (const host::Handle<host::Image>& tick : view->powerCheckBtnSelectedList) Show(tick.Get(), false);
    // Placeholders until RefreshQingJiaTextData counts the members who are on leave or waiting for
    // an answer.
    gang_text::SetText(view->txt_qingJia_piZhunNum, "0");
    gang_text::SetText(view->txt_qingJia_weiChuLiNum, "0");
    // The number is worked out from the index before the cell is tested, so an absent cell still
    // uses up its position and the ones after it keep theirs. With five cells the leader's value
    // goes to index 0, then 40, 30, 20 and 10 to indexes 1 to 4.
    std::int32_t position = GangProxy::kLeader;
    for (std::size_t i = 0; i < view->zhiWeiList.size(); ++i) {
        if (i == 1) position = kFirstAfterLeader;
        if (i > 1) position -= kPositionStep;
        if (GangZhiWeiInfo* cell = view->zhiWeiList[i].Get()) {
            // This id is what SelectZhiWei compares and stores, and what ConfirmZhiWei finally
            // sends as the new position. It also looks up the GuildPowerPo row, so it has to match
            // that table's keys.
            cell->id = position;
            Show(cell->img_selected, false);
        }
    }
}

// Connects the pages' controls to the mediator. The handlers take the weak self reference instead
// of a raw pointer, and those that depend on a cell or a button state read it when clicked, so
// later changes to ids or to interactable need no new binding.
void GangViewMediator::InitPagesUIEvent() {
    GangView* view = viewUI();
    if (!view) return;
    std::weak_ptr<GangViewMediator*> self = self_;
    // Each closure keeps its own copy of the cell's handle and tests it again on the click,
    // because the cell may have gone since the binding.
    for (const host::Handle<GangZhiWeiInfo>& cell : view->zhiWeiList)
        if (cell)
            BindClick(cell->btn_onClick, self, [cell](GangViewMediator& m) {
                if (cell) m.SelectZhiWei(cell->id);
            });
    BindClick(view->btn_zhiWei_close, self, [](GangViewMediator& m) { m.HideZhiWeiUI(); });
    BindClick(view->btn_zhiWei_ok, self, [](GangViewMediator& m) { m.ConfirmZhiWei(); });
    // Earlier listeners are removed first, so running the set-up again does not make one switch
    // select the page twice. A toggle also reports false when it is turned off; only the true
    // report counts, so moving from one tab to the other selects a page once.
    const auto toggle = [self](host::Toggle* tog, std::int32_t page) {
        if (!tog) return;
        tog->onValueChanged.RemoveAllListeners();
        tog->onValueChanged.AddListener([self, page](bool on) {
            if (const auto m = self.lock(); on && m && *m) (*m)->SeletcMemberPage(page);
        });
    };
    toggle(view->tog_member_base, kMemberBase);
    toggle(view->tog_member_detailed, kMemberDetailed);
    BindClick(view->btn_member_xuanYan, self,
              [](GangViewMediator&) { NotifyFacade(N::GANG_VIEW_OPEN_NOTICE_UI, 0); });
    BindClick(view->btn_member_shenQing, self, [](GangViewMediator& m) { m.OpenApplications(); });
    BindClick(view->btn_shenQing_close, self,
              [](GangViewMediator& m) { Show(m.viewUI()->gb_shenQing, false); });
    BindClick(view->btn_shenQing_allSelected, self, [](GangViewMediator& m) { m.SelectAllApplications(); });
    // Refuse and pass share one method and differ only in the flag: false turns the chosen
    // applications down, true accepts them.
    BindClick(view->btn_shenQing_refuse, self,
              [](GangViewMediator& m) { m.SendGuildDealwithApplication(false); });
    BindClick(view->btn_shenQing_pass, self,
              [](GangViewMediator& m) { m.SendGuildDealwithApplication(true); });
    BindClick(view->btn_member_quanXian, self, [](GangViewMediator& m) { m.OpenPowerSetting(); });
    BindClick(view->btn_power_close, self, [](GangViewMediator& m) { m.ClosePowerSetting(); });
    // The position is copied into the closure at binding, so the third tab, index 2, selects 30.
    // SayPowers follows because SelectPowerPage writes no user line itself, and it must come
    // second to report the new page's ticks.
    for (std::size_t i = 0; i < GangView::kPowerPages; ++i)
        BindClick(view->powerPageBtnList[i], self, [position = kPowerTabPositions[i]](GangViewMediator& m) {
            m.SelectPowerPage(position);
            m.SayPowers();
        });
    // Rights are numbered from 1 while the check buttons are indexed from 0: button 0 stands for
    // right 1. SelectPowerButton and SetPowerState take the right's number and subtract one again
    // for the widget lists.
    for (std::size_t i = 0; i < GangView::kRights; ++i) {
        const host::Handle<host::Button> check(view->powerCheckBtns[i]);
        BindClick(view->powerCheckBtns[i], self,
                  [check, right = static_cast<std::int32_t>(i + 1)](GangViewMediator& m) {
                      // SetPowerState writes this flag for the page on show, and SelectPowerButton
                      // does not test it. This condition is therefore what keeps a click from
                      // changing a right that is locked.
                      if (check && check->interactable) m.SelectPowerButton(right);
                  });
    }
    // Quitting is not done from this window. The click asks for a run to the kQuitNpc character
    // and its dialog, and then closes the window.
    BindClick(view->btn_member_quit, self, [](GangViewMediator& m) {
        NotifyFacade(N::START_RUN2NPC_AND_DOING_ACITVITY, OpenNpcDialogVO(kQuitNpc, 0));
        m.HideUI(true);
    });
    // The three leave buttons share one place on the page's logic: RefreshQingJiaState decides
    // which of them is visible, and each handler checks its own conditions again.
    BindClick(view->btn_member_cancelQingJia, self, [](GangViewMediator& m) { m.CancelLeave(); });
    BindClick(view->btn_member_qingJia, self, [](GangViewMediator& m) { m.AskForLeave(); });
    BindClick(view->btn_member_changeQingJia, self, [](GangViewMediator& m) { m.OpenQingJia(); });
    BindClick(view->btn_qingJia_close, self,
              [](GangViewMediator& m) { Show(m.viewUI()->gb_qingJia, false); });
    for (const host::Handle<GangBuildingInfo>& cell : view->buildingPageList)
        if (cell)
            BindClick(cell->btn_click, self, [cell](GangViewMediator& m) {
                if (cell) m.SelectedBuildingPage(*cell.Get());
            });
    // The handle is copied so that the closure can test the button itself when clicked; a button
    // that is not interactable at that moment starts no upgrade.
    const host::Handle<host::Button> levelUp(view->btn_building_levelUp);
    BindClick(view->btn_building_levelUp, self, [levelUp](GangViewMediator& m) {
        if (levelUp && levelUp->interactable) m.UpgradeBuilding();
    });
    // Both member tables have the same number of sortable columns, so one loop serves them. The
    // flag passed on tells SortMembers which table was clicked: true for the basic one, false for
    // the detailed one.
    for (std::size_t i = 0; i < GangView::kSortColumns; ++i) {
        BindClick(view->baseSortHeaders[i].button, self,
                  [i](GangViewMediator& m) { m.SortMembers(true, i); });
        BindClick(view->detailedSortHeaders[i].button, self,
                  [i](GangViewMediator& m) { m.SortMembers(false, i); });
    }
}

// Fills the labels whose wording does not depend on guild data. A further fixed label needs only a
// row in kLabels; counts, names and other changing texts are set where their data is drawn.
void GangViewMediator::InitPagesLocalizationText() {
    GangView* view = viewUI();
    if (!view) return;
    for (const FixedLabel& label : kLabels) gang_text::SetText(view->Label(label.path), LabelText(label));
}
