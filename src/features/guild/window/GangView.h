#pragma once

#include <array>
#include <vector>

#include "host/scene/Object.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class CanvasGroup;
class Image;
class InputField;
class Text;
}  // namespace host
class DynamicInfinityListRenderer;
class GangFuLiInfo;

// The main guild window: five pages chosen by tabs (information, members, buildings, welfare and
// the auction records), the founding guild's response panel in place of the information, and the
// pop-up panels of the pages.
class GangView : public DeclaredView<GangView> {
public:
    static constexpr const char* kAssetName = "GangView";
    static constexpr const char* kPath = "UI/GangView/GangView";
    static constexpr const char* kFuLiContent =
        "Content/Panel_FuLi/Content/ContentScrollView/Viewport/Content";
    static constexpr std::size_t kPages = 5;
    static constexpr std::size_t kFuLiEntries = 12;
    static constexpr std::size_t kDays = 7;
    static constexpr const char* kResponseCellPath = "UI/GangView/GangMainResponseInfo";
    static constexpr const char* kHanHuaCellPath = "UI/GangView/GangHanHuaInfo";

    // Pages and pop-up panels.
    host::CanvasGroup* gb_info = nullptr;
    host::CanvasGroup* gb_main = nullptr;
    host::CanvasGroup* gb_response = nullptr;
    host::CanvasGroup* gb_member = nullptr;
    host::CanvasGroup* gb_building = nullptr;
    host::CanvasGroup* gb_fuli = nullptr;
    host::CanvasGroup* gb_pm = nullptr;
    host::CanvasGroup* gb_populartity = nullptr;
    host::CanvasGroup* gb_hanHua = nullptr;
    host::CanvasGroup* gb_hanHuaList = nullptr;
    // The frame.
    host::Text* txt_title = nullptr;
    host::Button* btn_close = nullptr;
    host::Button* btn_page1 = nullptr;
    host::Button* btn_page2 = nullptr;
    host::Button* btn_page3 = nullptr;
    host::Button* btn_page4 = nullptr;
    host::Button* btn_page5 = nullptr;
    host::Text* txt_btn_page1 = nullptr;
    host::Text* txt_btn_page2 = nullptr;
    host::Text* txt_btn_page3 = nullptr;
    host::Text* txt_btn_page4 = nullptr;
    host::Image* img_Pm_redPoint = nullptr;
    host::Image* img_member_redPoint = nullptr;
    host::Image* img_member_shenqing_redPoint = nullptr;
    host::Image* img_member_qingJia_redPoint = nullptr;
    host::Image* img_fuli_redPoint = nullptr;
    host::Image* img_fuli_reward_redPoint = nullptr;
    // The guild's name and camp above both information panels.
    host::Text* txt_gangName = nullptr;
    host::Image* img_gangCamp_red = nullptr;
    host::Image* img_gangCamp_blue = nullptr;
    // The main panel.
    host::Text* txt_main_gangDes = nullptr;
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
    host::Image* img_main_gangCapitalIcon = nullptr;
    host::Image* img_main_woodIcon = nullptr;
    host::CanvasGroup* gb_main_costIcon = nullptr;
    host::Image* img_main_welfareIcon = nullptr;
    host::Image* img_main_gangMoneyNumIcon = nullptr;
    host::Text* txt_main_day = nullptr;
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
    host::Text* txt_main_btn_gangList = nullptr;
    host::Text* txt_main_btn_backGang = nullptr;
    host::Button* btn_main_gangList = nullptr;
    host::Button* btn_main_editNotice = nullptr;
    host::Button* btn_main_backGang = nullptr;
    host::Button* btn_main_tips = nullptr;
    host::Button* btn_populartity_close = nullptr;
    host::Text* txt_populartity_Title = nullptr;
    host::Text* txt_populartity_Prompt = nullptr;
    // The response panel.
    host::Text* txt_response_gang_id = nullptr;
    host::Text* txt_response_num = nullptr;
    host::Text* txt_response_time = nullptr;
    host::Text* txt_response_gangName = nullptr;
    host::Text* txt_response_des = nullptr;
    host::Text* txt_response_bangZhuName = nullptr;
    host::Image* img_response_gangCamp_red = nullptr;
    host::Image* img_response_gangCamp_blue = nullptr;
    host::Text* txt_response_Title = nullptr;
    host::Text* txt_response_gangBossDes = nullptr;
    host::Text* txt_response_list_name = nullptr;
    host::Text* txt_response_list_level = nullptr;
    host::Text* txt_response_list_job = nullptr;
    host::Text* txt_response_xyrs = nullptr;
    host::Text* txt_response_xysj = nullptr;
    host::Button* btn_response_xiangYing = nullptr;
    host::Button* btn_response_cancelXiangYing = nullptr;
    host::Button* btn_response_list = nullptr;
    host::Button* btn_response_chat = nullptr;
    host::Button* btn_response_notice = nullptr;
    // The recruitment shout.
    host::Button* btn_response_hanHua = nullptr;
    host::Button* btn_response_hanHua_close = nullptr;
    host::Button* btn_response_liShi = nullptr;
    host::Button* btn_response_dangQian = nullptr;
    host::Button* btn_response_shiJie = nullptr;
    host::InputField* input_response_hanHua = nullptr;
    host::Text* txt_response_hanHua = nullptr;
    host::Text* txt_hanHua_inputField = nullptr;
    host::Text* txt_hanHua_liShi = nullptr;
    host::Text* txt_hanHua_dangQian = nullptr;
    host::Text* txt_hanHua_shiJie = nullptr;

    static auto Widgets() {
        using V = GangView;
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

    // Declares the widgets and collects the lists: the tab highlights, the chart's bars, value
    // labels and day names, and the welfare entries (twelve default ones where the template has
    // none), each slot empty where a child carries no entry.
    void BindParts();

    std::array<host::Button*, kPages> PageButtons() const {
        return {btn_page1, btn_page2, btn_page3, btn_page4, btn_page5};
    }
    std::vector<host::Handle<host::GameObject>> pageSelectedList;
    std::vector<host::Handle<host::Image>> populartityList;
    std::vector<host::Handle<host::Text>> populartityTextList;
    std::vector<host::Handle<host::Text>> txt_populartityList;
    std::vector<host::Handle<GangFuLiInfo>> fuliItemList;
    // The founding guild's responders and the recruitment shout history, built where the template
    // has no list there.
    DynamicInfinityListRenderer* response_scroll = nullptr;
    DynamicInfinityListRenderer* response_hanHua_scroll = nullptr;

protected:
    // Polls the auction records' red point every tenth frame.
    void Update() override;
};
