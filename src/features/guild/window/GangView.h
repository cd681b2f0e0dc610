/*
 * Declares the guild window as a set of widget pointers, two tables that tie each table-bound
 * pointer to a path in the UI tree, and lists for the parts that repeat. Every raw pointer starts
 * null, so nothing here can be used until BindParts has run. Widgets() covers the frame, the page
 * groups, the information, popularity and response panels; PageWidgets() covers what lies inside
 * the member and building pages and the pop-ups that stand beside them. The scrolling lists, sort
 * headers and rights checks are in neither table and are collected separately. Page code such as
 * the applications panel reads these public fields directly and keeps its null checks.
 */
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "host/scene/Object.h"
#include "ui/view/DeclaredView.h"

namespace host {
// Forward declarations are enough here because the class holds only pointers and handles to these
// types. A source file that calls into a widget has to include its real header, as the
// applications page does for the canvas and list types.
class Button;
class CanvasGroup;
class Image;
class InputField;
class Text;
class Toggle;
}  // namespace host
// The list renderer and the cell types belong to the global namespace, unlike the host widgets
// above. Moving one of these lines into the namespace block would declare a different type and
// break the fields that use it.
class DynamicInfinityListRenderer;
class GangBuildingInfo;
class GangFuLiInfo;
class GuildPMPanel;
class GangZhiWeiInfo;

// The main guild window: five pages chosen by tabs (information, members, buildings, welfare and
// the auction records), the founding guild's response panel in place of the information, and the
// pop-up panels of the pages.
class GangView : public DeclaredView<GangView> {
public:
    // The asset name and path are compile-time members, and the class hands itself to DeclaredView
    // as a template argument, so the base can read them and the widget tables without virtual
    // calls.
    static constexpr const char* kAssetName = "GangView";
    static constexpr const char* kPath = "UI/GangView/GangView";
    // This path starts at Content/Panel_FuLi, while the tables address the welfare page as
    // gb_fuli. The two name different branches of the tree, so a renamed node in one has to be
    // checked against the other.
    static constexpr const char* kFuLiContent =
        "Content/Panel_FuLi/Content/ContentScrollView/Viewport/Content";
    // Sizes the array that PageButtons returns. Adding a page means a new button field, a new
    // table row and a new element there; raising the count alone would leave a null button at the
    // end.
    static constexpr std::size_t kPages = 5;
    // Number of default entries for a template that has none of its own. A template with entries
    // decides its own number, so loop over fuliItemList by its size and not by this constant.
    static constexpr std::size_t kFuLiEntries = 12;
    static constexpr std::size_t kDays = 7;
    // Cells a template without them gets: the four positions one may appoint, the four buildings.
    static constexpr std::size_t kZhiWeiCells = 4;
    // Like the position cells, this is a fallback count. Code that walks buildingPageList should
    // use the size of the list, since a template may bring its own cells.
    static constexpr std::size_t kBuildingCells = 4;
    // Six cell paths stand here against six list renderers in the class: two for members and one
    // each for applications, leave, responders and shouts. A new kind of list needs both a
    // renderer field and a cell path.
    static constexpr const char* kMemberCellPath = "UI/GangView/GangMemberInfo";
    static constexpr const char* kMemberDetailCellPath = "UI/GangView/GangMemberXiangXiInfo";
    static constexpr const char* kApplicationCellPath = "UI/GangView/GangApplicationInfo";
    static constexpr const char* kQingJiaCellPath = "UI/GangView/GangQingJiaInfo";
    static constexpr const char* kResponseCellPath = "UI/GangView/GangMainResponseInfo";
    static constexpr const char* kHanHuaCellPath = "UI/GangView/GangHanHuaInfo";

    // Pages and pop-up panels.
    host::CanvasGroup* gb_info = nullptr;
    // The main and response panels are both children of gb_info and take turns inside it. The
    // guild name and camp images belong to gb_info itself, so gb_info has to be shown for either
    // panel.
    host::CanvasGroup* gb_main = nullptr;
    host::CanvasGroup* gb_response = nullptr;
    // The member, building, welfare and auction groups are siblings of gb_info at the root of the
    // window. Changing page therefore means hiding the old group as well as showing the new one.
    host::CanvasGroup* gb_member = nullptr;
    host::CanvasGroup* gb_building = nullptr;
    host::CanvasGroup* gb_fuli = nullptr;
    host::CanvasGroup* gb_pm = nullptr;
    // The pop-ups from here on are nested: gb_populartity lies in gb_main, gb_hanHua in
    // gb_response, and gb_hanHuaList in gb_hanHua. Opening one presumes that the panel around it
    // is already shown.
    host::CanvasGroup* gb_populartity = nullptr;
    host::CanvasGroup* gb_hanHua = nullptr;
    host::CanvasGroup* gb_hanHuaList = nullptr;
    // The frame.
    host::Text* txt_title = nullptr;
    host::Button* btn_close = nullptr;
    // The number in the name is the page's place in the tab row, counted from one, while
    // PageButtons counts from zero: btn_page1 is index 0 and btn_page5 is index 4.
    host::Button* btn_page1 = nullptr;
    host::Button* btn_page2 = nullptr;
    host::Button* btn_page3 = nullptr;
    host::Button* btn_page4 = nullptr;
    host::Button* btn_page5 = nullptr;
    // Only the first four tabs have a label field. The fifth has none, so a loop that sets tab
    // captions must stop at four or treat that tab apart.
    host::Text* txt_btn_page1 = nullptr;
    host::Text* txt_btn_page2 = nullptr;
    host::Text* txt_btn_page3 = nullptr;
    host::Text* txt_btn_page4 = nullptr;
    // The red points come on two levels. Those for the auction, members and welfare sit on tabs 5,
    // 2 and 4, where they show from any page; the shenqing, qingJia and reward ones sit inside the
    // member and welfare pages.
    host::Image* img_Pm_redPoint = nullptr;
    host::Image* img_member_redPoint = nullptr;
    host::Image* img_member_shenqing_redPoint = nullptr;
    host::Image* img_member_qingJia_redPoint = nullptr;
    host::Image* img_fuli_redPoint = nullptr;
    host::Image* img_fuli_reward_redPoint = nullptr;
    // The guild's name and camp above both information panels.
    host::Text* txt_gangName = nullptr;
    // The camp is shown by two separate images, not by one image with a changing sprite. A refresh
    // has to set both, or the mark of the camp shown before stays beside the new one.
    host::Image* img_gangCamp_red = nullptr;
    host::Image* img_gangCamp_blue = nullptr;
    // The main panel.
    host::Text* txt_main_gangDes = nullptr;
    // These texts hold the changing values. Their fixed captions are the separate _prompt fields
    // further down, so a refresh writes the bare value and leaves the caption alone.
    host::Text* txt_main_gangBoss = nullptr;
    host::Text* txt_main_gangLv = nullptr;
    host::Text* txt_main_gangID = nullptr;
    host::Text* txt_main_memberNum = nullptr;
    host::Text* txt_main_fanRongDu = nullptr;
    host::Text* txt_main_popularity = nullptr;
    host::Text* txt_main_gangCapital = nullptr;
    host::Text* txt_main_wood = nullptr;
    host::Text* txt_main_cost = nullptr;
    host::Text* txt_main_welfare = nullptr;
    host::Text* txt_main_gangMoneyNum = nullptr;
    host::Text* txt_main_zhiWei = nullptr;
    // The icons from here to img_main_gangMoneyNumIcon are children of the value texts they belong
    // to, as their paths show. Moving or removing a value text in the template takes its icon with
    // it.
    host::Image* img_main_gangCapitalIcon = nullptr;
    host::Image* img_main_woodIcon = nullptr;
    // This icon is declared as a CanvasGroup while its neighbours are Images. The table binds
    // through the member pointer, so the field type decides which component is asked for; it
    // cannot be handled in one loop with the Images.
    host::CanvasGroup* gb_main_costIcon = nullptr;
    host::Image* img_main_welfareIcon = nullptr;
    host::Image* img_main_gangMoneyNumIcon = nullptr;
    host::Text* txt_main_day = nullptr;
    // Captions of the values above. Each value from txt_main_gangDes to txt_main_gangMoneyNum has
    // one; txt_main_zhiWei has no caption field.
    host::Text* txt_main_gangBoss_prompt = nullptr;
    host::Text* txt_main_gangLv_prompt = nullptr;
    host::Text* txt_main_gangID_prompt = nullptr;
    host::Text* txt_main_memberNum_prompt = nullptr;
    host::Text* txt_main_fanRongDu_prompt = nullptr;
    host::Text* txt_main_popularity_prompt = nullptr;
    host::Text* txt_main_gangCapital_prompt = nullptr;
    host::Text* txt_main_wood_prompt = nullptr;
    host::Text* txt_main_cost_prompt = nullptr;
    host::Text* txt_main_welfare_prompt = nullptr;
    host::Text* txt_main_gangMoneyNum_prompt = nullptr;
    host::Text* txt_main_gangDes_prompt = nullptr;
    // These two labels are children of their buttons, so their paths contain the button names.
    // Renaming a button node means changing the label's row in Widgets() too.
    host::Text* txt_main_btn_gangList = nullptr;
    host::Text* txt_main_btn_backGang = nullptr;
    host::Button* btn_main_gangList = nullptr;
    host::Button* btn_main_editNotice = nullptr;
    host::Button* btn_main_backGang = nullptr;
    host::Button* btn_main_tips = nullptr;
    // The close button and both texts live inside gb_populartity and come and go with it. The
    // misspelt name is also the node name in the paths, so correcting it in one place only would
    // stop the binding from matching.
    host::Button* btn_populartity_close = nullptr;
    host::Text* txt_populartity_Title = nullptr;
    host::Text* txt_populartity_Prompt = nullptr;
    // The response panel.
    host::Text* txt_response_gang_id = nullptr;
    // The response panel carries its own texts for the guild. They are distinct from the txt_main_
    // fields, so filling one panel leaves the other as it was.
    host::Text* txt_response_num = nullptr;
    host::Text* txt_response_time = nullptr;
    host::Text* txt_response_gangName = nullptr;
    host::Text* txt_response_des = nullptr;
    host::Text* txt_response_bangZhuName = nullptr;
    // A second pair of camp images, beside the pair held by gb_info. Both pairs have to follow the
    // same guild, and within each pair one image has to be hidden when the other is shown.
    host::Image* img_response_gangCamp_red = nullptr;
    host::Image* img_response_gangCamp_blue = nullptr;
    host::Text* txt_response_Title = nullptr;
    host::Text* txt_response_gangBossDes = nullptr;
    host::Text* txt_response_list_name = nullptr;
    host::Text* txt_response_list_level = nullptr;
    host::Text* txt_response_list_job = nullptr;
    host::Text* txt_response_xyrs = nullptr;
    host::Text* txt_response_xysj = nullptr;
    // Two separate buttons rather than one that changes its caption. Each has its own path and its
    // own click, so code that switches between them has to set both.
    host::Button* btn_response_xiangYing = nullptr;
    host::Button* btn_response_cancelXiangYing = nullptr;
    host::Button* btn_response_list = nullptr;
    host::Button* btn_response_chat = nullptr;
    host::Button* btn_response_notice = nullptr;
    // The recruitment shout.
    host::Button* btn_response_hanHua = nullptr;
    // From here on the widgets lie inside gb_hanHua, while btn_response_hanHua lies outside it on
    // gb_response. That keeps the opening button within reach while the shout panel is hidden.
    host::Button* btn_response_hanHua_close = nullptr;
    host::Button* btn_response_liShi = nullptr;
    host::Button* btn_response_dangQian = nullptr;
    host::Button* btn_response_shiJie = nullptr;
    // The one editable field of the window. What the player types is here; txt_response_hanHua and
    // txt_hanHua_inputField are plain texts beside it, not its content.
    host::InputField* input_response_hanHua = nullptr;
    host::Text* txt_response_hanHua = nullptr;
    host::Text* txt_hanHua_inputField = nullptr;
    host::Text* txt_hanHua_liShi = nullptr;
    host::Text* txt_hanHua_dangQian = nullptr;
    host::Text* txt_hanHua_shiJie = nullptr;

    // The member page.
    DynamicInfinityListRenderer* member_baseScroll = nullptr;
    // Neither member list appears in Widgets() or PageWidgets(), and the same holds for the
    // application and leave lists. These pointers stay null until the lists are bound, so page
    // code tests them before use.
    DynamicInfinityListRenderer* member_detailedScroll = nullptr;
    // The member page has two forms, each with a heading group and a scroll group: the base pair
    // and the xiangXi/detailed pair. Switching form has to change all four groups, or the headings
    // of one stand over the rows of the other.
    host::CanvasGroup* gb_member_baseBack = nullptr;
    host::CanvasGroup* gb_member_baseScroll = nullptr;
    host::CanvasGroup* gb_member_xiangXiBack = nullptr;
    host::CanvasGroup* gb_member_detailedScroll = nullptr;
    // One toggle for each form of the member page. The renderers behind them are separate, so a
    // refresh of member data that fills only one leaves the other with its older rows.
    host::Toggle* tog_member_base = nullptr;
    host::Toggle* tog_member_detailed = nullptr;
    host::Text* txt_member_onlineNum = nullptr;
    host::Button* btn_member_shenQing = nullptr;
    host::Button* btn_member_xuanYan = nullptr;
    host::Button* btn_member_quanXian = nullptr;
    host::Button* btn_member_qingJia = nullptr;
    host::Button* btn_member_cancelQingJia = nullptr;
    host::Button* btn_member_changeQingJia = nullptr;
    host::Button* btn_member_quit = nullptr;
    // The rights panel.
    host::CanvasGroup* gb_powerSetting = nullptr;
    host::Button* btn_power_close = nullptr;
    // The appointment panel.
    host::CanvasGroup* gb_zhiWei = nullptr;
    // The appointment, rights, applications and leave panels are bound at the root of the window,
    // not under gb_member. Hiding the member page does not reach them through the tree, so each is
    // closed on its own.
    host::Button* btn_zhiWei_ok = nullptr;
    host::Button* btn_zhiWei_close = nullptr;
    // The applications panel.
    host::CanvasGroup* gb_shenQing = nullptr;
    DynamicInfinityListRenderer* shenQing_listScroll = nullptr;
    // The button takes the click and the image inside it is the tick. SelectAllApplications reads
    // whether the tick is shown to decide what the next click does, so showing or hiding it
    // elsewhere changes that behaviour.
    host::Button* btn_shenQing_allSelected = nullptr;
    host::Image* img_shenQing_allSelected = nullptr;
    host::Button* btn_shenQing_refuse = nullptr;
    host::Button* btn_shenQing_pass = nullptr;
    host::Button* btn_shenQing_close = nullptr;
    // The leave approvals.
    host::CanvasGroup* gb_qingJia = nullptr;
    DynamicInfinityListRenderer* qingJia_listScroll = nullptr;
    host::Button* btn_qingJia_close = nullptr;
    // Two counts shown beside the leave list. They are plain texts outside the renderer, so they
    // need their own update when the rows change.
    host::Text* txt_qingJia_piZhunNum = nullptr;
    host::Text* txt_qingJia_weiChuLiNum = nullptr;
    // The building page.
    host::Image* img_building_icon = nullptr;
    // The texts and icon up to txt_building_need form one detail area for whichever building is
    // being shown. They are single fields, not one set per building, so each change of building
    // has to rewrite them all.
    host::Text* txt_building_name = nullptr;
    host::Text* txt_building_level = nullptr;
    host::Text* txt_building_des = nullptr;
    host::Text* txt_building_effect = nullptr;
    host::Text* txt_building_need = nullptr;
    // Holds the gold and wood costs and the upgrade button. Hiding this one group takes all of
    // them away together, while the name, level and description stay.
    host::CanvasGroup* gb_building_bottom = nullptr;
    host::Text* txt_building_gold = nullptr;
    host::Text* txt_building_wood = nullptr;
    host::Image* img_building_woodIcon = nullptr;
    host::Button* btn_building_levelUp = nullptr;
    // Picture and caption of the upgrade button are bound apart from the button itself, so its
    // look can change without replacing the button or its click handling.
    host::Image* img_building_btn_levelUp = nullptr;
    host::Text* txt_building_btn_levelUp = nullptr;

    // Each row pairs a member pointer with the path of its node from the root of the window. The
    // order is not strictly parent first: the label txt_main_btn_gangList comes before the button
    // that contains it. Code that walks the table must not rely on a parent's row having been
    // handled already.
    static auto Widgets() {
        using V = GangView;
        // The element type and length are deduced from the rows, so a new row needs no count to be
        // changed. Deduction requires every row to have the same type, whatever widget type its
        // member pointer names.
        return std::array{
            Widget<&V::gb_info>("gb_info"),
            Widget<&V::gb_main>("gb_info/gb_main"),
            Widget<&V::gb_response>("gb_info/gb_response"),
            Widget<&V::gb_member>("gb_member"),
            Widget<&V::gb_building>("gb_building"),
            Widget<&V::gb_fuli>("gb_fuli"),
            Widget<&V::gb_pm>("gb_pm"),
            Widget<&V::gb_populartity>("gb_info/gb_main/gb_populartity"),
            Widget<&V::gb_hanHua>("gb_info/gb_response/gb_hanHua"),
            Widget<&V::gb_hanHuaList>("gb_info/gb_response/gb_hanHua/gb_hanHuaList"),
            Widget<&V::txt_title>("txt_title"),
            Widget<&V::btn_close>("btn_close"),
            Widget<&V::btn_page1>("tabs/btn_page1"),
            Widget<&V::btn_page2>("tabs/btn_page2"),
            Widget<&V::btn_page3>("tabs/btn_page3"),
            Widget<&V::btn_page4>("tabs/btn_page4"),
            Widget<&V::btn_page5>("tabs/btn_page5"),
            Widget<&V::txt_btn_page1>("tabs/btn_page1/txt_btn_page1"),
            Widget<&V::txt_btn_page2>("tabs/btn_page2/txt_btn_page2"),
            Widget<&V::txt_btn_page3>("tabs/btn_page3/txt_btn_page3"),
            Widget<&V::txt_btn_page4>("tabs/btn_page4/txt_btn_page4"),
            Widget<&V::img_Pm_redPoint>("tabs/btn_page5/img_Pm_redPoint"),
            Widget<&V::img_member_redPoint>("tabs/btn_page2/img_member_redPoint"),
            Widget<&V::img_member_shenqing_redPoint>("gb_member/img_member_shenqing_redPoint"),
            Widget<&V::img_member_qingJia_redPoint>("gb_member/img_member_qingJia_redPoint"),
            Widget<&V::img_fuli_redPoint>("tabs/btn_page4/img_fuli_redPoint"),
            Widget<&V::img_fuli_reward_redPoint>("gb_fuli/img_fuli_reward_redPoint"),
            Widget<&V::txt_gangName>("gb_info/txt_gangName"),
            Widget<&V::img_gangCamp_red>("gb_info/img_gangCamp_red"),
            Widget<&V::img_gangCamp_blue>("gb_info/img_gangCamp_blue"),
            Widget<&V::txt_main_gangDes>("gb_info/gb_main/txt_main_gangDes"),
            Widget<&V::txt_main_gangBoss>("gb_info/gb_main/txt_main_gangBoss"),
            Widget<&V::txt_main_gangLv>("gb_info/gb_main/txt_main_gangLv"),
            Widget<&V::txt_main_gangID>("gb_info/gb_main/txt_main_gangID"),
            Widget<&V::txt_main_memberNum>("gb_info/gb_main/txt_main_memberNum"),
            Widget<&V::txt_main_fanRongDu>("gb_info/gb_main/txt_main_fanRongDu"),
            Widget<&V::txt_main_popularity>("gb_info/gb_main/txt_main_popularity"),
            Widget<&V::txt_main_gangCapital>("gb_info/gb_main/txt_main_gangCapital"),
            Widget<&V::txt_main_wood>("gb_info/gb_main/txt_main_wood"),
            Widget<&V::txt_main_cost>("gb_info/gb_main/txt_main_cost"),
            Widget<&V::txt_main_welfare>("gb_info/gb_main/txt_main_welfare"),
            Widget<&V::txt_main_gangMoneyNum>("gb_info/gb_main/txt_main_gangMoneyNum"),
            Widget<&V::txt_main_zhiWei>("gb_info/gb_main/txt_main_zhiWei"),
            Widget<&V::img_main_gangCapitalIcon>(
                "gb_info/gb_main/txt_main_gangCapital/img_main_gangCapitalIcon"),
            Widget<&V::img_main_woodIcon>("gb_info/gb_main/txt_main_wood/img_main_woodIcon"),
            Widget<&V::gb_main_costIcon>("gb_info/gb_main/txt_main_cost/gb_main_costIcon"),
            Widget<&V::img_main_welfareIcon>("gb_info/gb_main/txt_main_welfare/img_main_welfareIcon"),
            Widget<&V::img_main_gangMoneyNumIcon>(
                "gb_info/gb_main/txt_main_gangMoneyNum/img_main_gangMoneyNumIcon"),
            Widget<&V::txt_main_day>("gb_info/gb_main/txt_main_day"),
            Widget<&V::txt_main_gangBoss_prompt>("gb_info/gb_main/txt_main_gangBoss_prompt"),
            Widget<&V::txt_main_gangLv_prompt>("gb_info/gb_main/txt_main_gangLv_prompt"),
            Widget<&V::txt_main_gangID_prompt>("gb_info/gb_main/txt_main_gangID_prompt"),
            Widget<&V::txt_main_memberNum_prompt>("gb_info/gb_main/txt_main_memberNum_prompt"),
            Widget<&V::txt_main_fanRongDu_prompt>("gb_info/gb_main/txt_main_fanRongDu_prompt"),
            Widget<&V::txt_main_popularity_prompt>("gb_info/gb_main/txt_main_popularity_prompt"),
            Widget<&V::txt_main_gangCapital_prompt>("gb_info/gb_main/txt_main_gangCapital_prompt"),
            Widget<&V::txt_main_wood_prompt>("gb_info/gb_main/txt_main_wood_prompt"),
            Widget<&V::txt_main_cost_prompt>("gb_info/gb_main/txt_main_cost_prompt"),
            Widget<&V::txt_main_welfare_prompt>("gb_info/gb_main/txt_main_welfare_prompt"),
            Widget<&V::txt_main_gangMoneyNum_prompt>("gb_info/gb_main/txt_main_gangMoneyNum_prompt"),
            Widget<&V::txt_main_gangDes_prompt>("gb_info/gb_main/txt_main_gangDes_prompt"),
            Widget<&V::txt_main_btn_gangList>("gb_info/gb_main/btn_main_gangList/txt_main_btn_gangList"),
            Widget<&V::txt_main_btn_backGang>("gb_info/gb_main/btn_main_backGang/txt_main_btn_backGang"),
            Widget<&V::btn_main_gangList>("gb_info/gb_main/btn_main_gangList"),
            Widget<&V::btn_main_editNotice>("gb_info/gb_main/btn_main_editNotice"),
            Widget<&V::btn_main_backGang>("gb_info/gb_main/btn_main_backGang"),
            Widget<&V::btn_main_tips>("gb_info/gb_main/btn_main_tips"),
            Widget<&V::btn_populartity_close>("gb_info/gb_main/gb_populartity/btn_populartity_close"),
            Widget<&V::txt_populartity_Title>("gb_info/gb_main/gb_populartity/txt_populartity_Title"),
            Widget<&V::txt_populartity_Prompt>("gb_info/gb_main/gb_populartity/txt_populartity_Prompt"),
            Widget<&V::txt_response_gang_id>("gb_info/gb_response/txt_response_gang_id"),
            Widget<&V::txt_response_num>("gb_info/gb_response/txt_response_num"),
            Widget<&V::txt_response_time>("gb_info/gb_response/txt_response_time"),
            Widget<&V::txt_response_gangName>("gb_info/gb_response/txt_response_gangName"),
            Widget<&V::txt_response_des>("gb_info/gb_response/txt_response_des"),
            Widget<&V::txt_response_bangZhuName>("gb_info/gb_response/txt_response_bangZhuName"),
            Widget<&V::img_response_gangCamp_red>("gb_info/gb_response/img_response_gangCamp_red"),
            Widget<&V::img_response_gangCamp_blue>("gb_info/gb_response/img_response_gangCamp_blue"),
            Widget<&V::txt_response_Title>("gb_info/gb_response/txt_response_Title"),
            Widget<&V::txt_response_gangBossDes>("gb_info/gb_response/txt_response_gangBossDes"),
            Widget<&V::txt_response_list_name>("gb_info/gb_response/txt_response_list_name"),
            Widget<&V::txt_response_list_level>("gb_info/gb_response/txt_response_list_level"),
            Widget<&V::txt_response_list_job>("gb_info/gb_response/txt_response_list_job"),
            Widget<&V::txt_response_xyrs>("gb_info/gb_response/txt_response_xyrs"),
            Widget<&V::txt_response_xysj>("gb_info/gb_response/txt_response_xysj"),
            Widget<&V::btn_response_xiangYing>("gb_info/gb_response/btn_response_xiangYing"),
            Widget<&V::btn_response_cancelXiangYing>("gb_info/gb_response/btn_response_cancelXiangYing"),
            Widget<&V::btn_response_list>("gb_info/gb_response/btn_response_list"),
            Widget<&V::btn_response_chat>("gb_info/gb_response/btn_response_chat"),
            Widget<&V::btn_response_notice>("gb_info/gb_response/btn_response_notice"),
            Widget<&V::btn_response_hanHua>("gb_info/gb_response/btn_response_hanHua"),
            Widget<&V::btn_response_hanHua_close>("gb_info/gb_response/gb_hanHua/btn_response_hanHua_close"),
            Widget<&V::btn_response_liShi>("gb_info/gb_response/gb_hanHua/btn_response_liShi"),
            Widget<&V::btn_response_dangQian>("gb_info/gb_response/gb_hanHua/btn_response_dangQian"),
            Widget<&V::btn_response_shiJie>("gb_info/gb_response/gb_hanHua/btn_response_shiJie"),
            Widget<&V::input_response_hanHua>("gb_info/gb_response/gb_hanHua/input_response_hanHua"),
            Widget<&V::txt_response_hanHua>("gb_info/gb_response/gb_hanHua/txt_response_hanHua"),
            Widget<&V::txt_hanHua_inputField>("gb_info/gb_response/gb_hanHua/txt_hanHua_inputField"),
            Widget<&V::txt_hanHua_liShi>("gb_info/gb_response/gb_hanHua/btn_response_liShi/txt_hanHua_liShi"),
            Widget<&V::txt_hanHua_dangQian>(
                "gb_info/gb_response/gb_hanHua/btn_response_dangQian/txt_hanHua_dangQian"),
            Widget<&V::txt_hanHua_shiJie>(
                "gb_info/gb_response/gb_hanHua/btn_response_shiJie/txt_hanHua_shiJie"),
        };
    }

    // The widgets of the member, rights, appointment, applications, leave and building pages.
    static auto PageWidgets() {
        using V = GangView;
        // The rows under gb_member and gb_building rely on groups that Widgets() declares, whereas
        // each pop-up's own group is a row here, placed before its children. A field listed in
        // neither table keeps its null value unless it is bound by hand.
        return std::array{
            Widget<&V::gb_member_baseBack>("gb_member/gb_member_baseBack"),
            Widget<&V::gb_member_baseScroll>("gb_member/gb_member_baseScroll"),
            Widget<&V::gb_member_xiangXiBack>("gb_member/gb_member_xiangXiBack"),
            Widget<&V::gb_member_detailedScroll>("gb_member/gb_member_detailedScroll"),
            Widget<&V::tog_member_base>("gb_member/tog_member_base"),
            Widget<&V::tog_member_detailed>("gb_member/tog_member_detailed"),
            Widget<&V::txt_member_onlineNum>("gb_member/txt_member_onlineNum"),
            Widget<&V::btn_member_shenQing>("gb_member/btn_member_shenQing"),
            Widget<&V::btn_member_xuanYan>("gb_member/btn_member_xuanYan"),
            Widget<&V::btn_member_quanXian>("gb_member/btn_member_quanXian"),
            Widget<&V::btn_member_qingJia>("gb_member/btn_member_qingJia"),
            Widget<&V::btn_member_cancelQingJia>("gb_member/btn_member_cancelQingJia"),
            Widget<&V::btn_member_changeQingJia>("gb_member/btn_member_changeQingJia"),
            Widget<&V::btn_member_quit>("gb_member/btn_member_quit"),
            Widget<&V::gb_powerSetting>("gb_powerSetting"),
            Widget<&V::btn_power_close>("gb_powerSetting/btn_power_close"),
            Widget<&V::gb_zhiWei>("gb_zhiWei"),
            Widget<&V::btn_zhiWei_ok>("gb_zhiWei/btn_zhiWei_ok"),
            Widget<&V::btn_zhiWei_close>("gb_zhiWei/btn_zhiWei_close"),
            Widget<&V::gb_shenQing>("gb_shenQing"),
            Widget<&V::btn_shenQing_allSelected>("gb_shenQing/btn_shenQing_allSelected"),
            Widget<&V::img_shenQing_allSelected>(
                "gb_shenQing/btn_shenQing_allSelected/img_shenQing_allSelected"),
            Widget<&V::btn_shenQing_refuse>("gb_shenQing/btn_shenQing_refuse"),
            Widget<&V::btn_shenQing_pass>("gb_shenQing/btn_shenQing_pass"),
            Widget<&V::btn_shenQing_close>("gb_shenQing/btn_shenQing_close"),
            Widget<&V::gb_qingJia>("gb_qingJia"),
            Widget<&V::btn_qingJia_close>("gb_qingJia/btn_qingJia_close"),
            Widget<&V::txt_qingJia_piZhunNum>("gb_qingJia/txt_qingJia_piZhunNum"),
            Widget<&V::txt_qingJia_weiChuLiNum>("gb_qingJia/txt_qingJia_weiChuLiNum"),
            Widget<&V::img_building_icon>("gb_building/img_building_icon"),
            Widget<&V::txt_building_name>("gb_building/txt_building_name"),
            Widget<&V::txt_building_level>("gb_building/txt_building_level"),
            Widget<&V::txt_building_des>("gb_building/txt_building_des"),
            Widget<&V::txt_building_effect>("gb_building/txt_building_effect"),
            Widget<&V::txt_building_need>("gb_building/txt_building_need"),
            Widget<&V::gb_building_bottom>("gb_building/gb_building_bottom"),
            Widget<&V::txt_building_gold>("gb_building/gb_building_bottom/txt_building_gold"),
            Widget<&V::txt_building_wood>("gb_building/gb_building_bottom/txt_building_wood"),
            Widget<&V::img_building_woodIcon>(
                "gb_building/gb_building_bottom/txt_building_wood/img_building_woodIcon"),
            Widget<&V::btn_building_levelUp>("gb_building/gb_building_bottom/btn_building_levelUp"),
            Widget<&V::img_building_btn_levelUp>(
                "gb_building/gb_building_bottom/btn_building_levelUp/img_building_btn_levelUp"),
            Widget<&V::txt_building_btn_levelUp>(
                "gb_building/gb_building_bottom/btn_building_levelUp/txt_building_btn_levelUp"),
        };
    }

    // Declares the widgets and collects the lists: the tab highlights, the chart's bars, value
    // labels and day names, and the welfare entries (twelve default ones where the template has
    // none), each slot empty where a child carries no entry; then the pages' widgets, their lists,
    // the sort headers, the rights checks and the position and building cells. Pop-up panels the
    // template lacks start hidden, as a layout has them.
    void BindParts();
    // The fixed label at the path, built where the template has none.
    host::Text* Label(std::string_view path) { return &DeclareWidget<host::Text>(path); }

    // Builds the array anew from the current pointers at each call, so a result taken before
    // binding holds nulls and does not fill in later. Elements are in tab order: index 2 is
    // btn_page3, the buildings.
    std::array<host::Button*, kPages> PageButtons() const {
        return {btn_page1, btn_page2, btn_page3, btn_page4, btn_page5};
    }
    // Highlights of the tabs, in the same order as PageButtons, so one page index serves both. A
    // slot can be empty, so test the handle before using it.
    std::vector<host::Handle<host::GameObject>> pageSelectedList;
    // The images are the bars of the popularity chart; the two text lists after it hold its value
    // labels and day names. All three are filled by position, so an empty slot has to stay in
    // place for the later days to keep their index.
    std::vector<host::Handle<host::Image>> populartityList;
    std::vector<host::Handle<host::Text>> populartityTextList;
    std::vector<host::Handle<host::Text>> txt_populartityList;
    // Slots follow the order of the children in the template. A child without an entry leaves an
    // empty handle instead of being skipped, so an index always means the same child.
    std::vector<host::Handle<GangFuLiInfo>> fuliItemList;
    // The boss loot auction, the content of the auction page.
    host::Handle<GuildPMPanel> pmPanel;
    // The founding guild's responders and the recruitment shout history, built where the template
    // has no list there.
    DynamicInfinityListRenderer* response_scroll = nullptr;
    // Built in code when the template lacks it, so its place in the tree may not come from the
    // template. It is separate from gb_hanHuaList, which is the group bound by path.
    DynamicInfinityListRenderer* response_hanHua_scroll = nullptr;

    // A sort header of a member list: its button and the arrows of the two directions.
    struct SortHeader {
        // The button takes the click that sorts by this column. The two arrows are separate
        // images, so a change of direction has to show one and hide the other.
        host::Button* button = nullptr;
        host::Image* up = nullptr;
        host::Image* down = nullptr;
    };
    // Both member lists have six columns, but only the first two mean the same in each. Index 2 is
    // the level in the base list and the funds in the detailed one, so a chosen column cannot be
    // carried from one to the other.
    static constexpr std::size_t kSortColumns = 6;
    // Name, position, level, career, battle power, state.
    std::array<SortHeader, kSortColumns> baseSortHeaders{};
    // Name, position, funds, affairs, camp deeds, time in the guild.
    std::array<SortHeader, kSortColumns> detailedSortHeaders{};
    // One tab for each position whose rights can be viewed. The index is not the position number:
    // index 0 stands for position 999 and index 4 for position 10, so a lookup is needed between
    // them.
    static constexpr std::size_t kPowerPages = 5;
    static constexpr std::size_t kRights = 8;
    // Tabs of positions 999, 40, 30, 20, 10 and their highlights.
    std::array<host::Button*, kPowerPages> powerPageBtnList{};
    // Parallel to powerPageBtnList: the same index gives a tab and its highlight. This one is a
    // vector and may hold empty handles, while the array has a fixed length.
    std::vector<host::Handle<host::Image>> powerPageBtnSelectedList;
    // Check buttons of rights 1 to 8, their boxes and ticks.
    std::array<host::Button*, kRights> powerCheckBtns{};
    // Boxes and ticks share the index of powerCheckBtns. Rights are numbered from one and slots
    // from zero, so right 3 has its button, box and tick at index 2, and right 8 at index 7.
    std::vector<host::Handle<host::Image>> powerCheckBtnList;
    std::vector<host::Handle<host::Image>> powerCheckBtnSelectedList;
    // The cells of the appointment panel, one for each position that can be given. With the
    // fallback cells there are four, fewer than the five tabs of the rights panel, so the two do
    // not share an index.
    std::vector<host::Handle<GangZhiWeiInfo>> zhiWeiList;
    std::vector<host::Handle<GangBuildingInfo>> buildingPageList;

private:
    // Private, so code outside the class binds the pages through BindParts and cannot bind them
    // ahead of the frame and page groups they lie in.
    void BindPages();

protected:
    // Polls the auction records' red point every tenth frame.
    void Update() override;
};
