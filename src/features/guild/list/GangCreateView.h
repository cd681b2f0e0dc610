/*
 * Holds the widget members of the guild list window and the table that ties them to paths in its
 * frame. BindParts must run before the members are used: it binds the table's widgets and then
 * obtains the two lists, which are not in the table. After that Update keeps the three hint labels
 * current from the hint strings. The page panels are siblings of the details panel, which carries
 * the action buttons for both lists.
 */
#pragma once

#include <array>

#include "ui/view/DeclaredView.h"

class DynamicInfinityListRenderer;
namespace host {
class Button;
class Image;
class InputField;
class Text;
}  // namespace host

// The guild list window: the join page of established guilds, the founding page of guilds that
// gather responders, the create page, and the details of the selected guild beside the two lists.
class GangCreateView : public DeclaredView<GangCreateView> {
public:
    static constexpr const char* kAssetName = "GangCreateView";
    static constexpr const char* kPath = "UI/GangView/GangCreateView";
    // Passed to the join list together with GangJoinInfo's type name, so the two must describe the
    // same cell.
    static constexpr const char* kJoinCellPath = "UI/GangView/GangJoinInfo";
    // The counterpart for the founding list, paired with GangResponseInfo's type name.
    static constexpr const char* kResponseCellPath = "UI/GangView/GangResponseInfo";
    // Set as the character limit of input_create_xuanyan, and meant to stay equal to what the
    // notice editor's counter allows.
    static constexpr int kDeclarationCharacters = 30;

    // frame
    host::Button* btn_close = nullptr;
    host::Text* txt_title = nullptr;
    host::Button* btn_page1 = nullptr;
    host::Button* btn_page2 = nullptr;
    host::Button* btn_page3 = nullptr;
    // The three selection marks lie under btn_pageSelectedList rather than under the page buttons,
    // so a page change has to set them separately from the buttons.
    host::Image* img_pageSelected1 = nullptr;
    host::Image* img_pageSelected2 = nullptr;
    host::Image* img_pageSelected3 = nullptr;
    // panels
    host::Image* gb_joinGang = nullptr;
    // Contains the founding list and its sort buttons, but not the response buttons, which are
    // under gb_gangInfo.
    host::Image* gb_responseGang = nullptr;
    host::Image* gb_createGang = nullptr;
    // Shared by the join and founding pages. Since it is no child of either, hiding a page panel
    // leaves it and its buttons as they were.
    host::Image* gb_gangInfo = nullptr;
    // A child of gb_gangInfo, so it disappears with that panel.
    host::Image* gb_gangInfoRight_bg = nullptr;
    // join page
    host::Button* btn_join = nullptr;
    // Like btn_join it sits in the details panel, so leaving the join page must hide it by itself
    // while the founding page still shows the details.
    host::Button* btn_oneKeyJoin = nullptr;
    // The image and the caption of an action button are separate children, so its look can change
    // without touching the button.
    host::Image* img_btn_join = nullptr;
    host::Image* img_btn_oneKeyJoin = nullptr;
    host::Text* txt_btn_join = nullptr;
    host::Text* txt_btn_oneKeyJoin = nullptr;
    // The join list has four sort buttons, for name, level, num and fanRongDu. They lie in
    // gb_joinGang and are hidden along with it.
    host::Button* btn_join_sort_name = nullptr;
    host::Button* btn_join_sort_level = nullptr;
    host::Button* btn_join_sort_num = nullptr;
    host::Button* btn_join_sort_fanRongDu = nullptr;
    // Each sort button has an up and a down image as its children. They are separate widgets, so
    // showing one does not hide the other; code that marks a sort direction has to set both.
    host::Image* img_join_sort_name_up = nullptr;
    host::Image* img_join_sort_name_down = nullptr;
    host::Image* img_join_sort_level_up = nullptr;
    host::Image* img_join_sort_level_down = nullptr;
    host::Image* img_join_sort_num_up = nullptr;
    host::Image* img_join_sort_num_down = nullptr;
    host::Image* img_join_sort_fanRongDu_up = nullptr;
    host::Image* img_join_sort_fanRongDu_down = nullptr;
    // These four texts are direct children of gb_joinGang, not of the sort buttons, so hiding a
    // button leaves its text in place.
    host::Text* txt_join_gangNameDes = nullptr;
    host::Text* txt_join_gangLevel = nullptr;
    host::Text* txt_join_gangNum = nullptr;
    host::Text* txt_join_gangFanRong = nullptr;
    // founding page
    host::Button* btn_response = nullptr;
    // Lies inside btn_response, and so in the details panel, although it serves the founding page.
    host::Image* img_btn_response = nullptr;
    // The path in Widgets has the same spelling and must match the frame's object name; correcting
    // it in the code alone would break the binding.
    host::Text* txt_btn_reponse = nullptr;
    // A separate button from btn_response with a path of its own, so swapping between them means
    // setting both.
    host::Button* btn_cancelResponse = nullptr;
    host::Text* txt_btn_cancelResponse = nullptr;
    // The founding list sorts by name, num and time, and its buttons lie in gb_responseGang. The
    // up and down images below follow the same pattern as on the join page.
    host::Button* btn_response_sort_name = nullptr;
    host::Button* btn_response_sort_num = nullptr;
    host::Button* btn_response_sort_time = nullptr;
    host::Image* img_response_sort_name_up = nullptr;
    host::Image* img_response_sort_name_down = nullptr;
    host::Image* img_response_sort_num_up = nullptr;
    host::Image* img_response_sort_num_down = nullptr;
    host::Image* img_response_sort_time_up = nullptr;
    host::Image* img_response_sort_time_down = nullptr;
    host::Text* txt_response_gangNameDes = nullptr;
    host::Text* txt_response_gangNum = nullptr;
    host::Text* txt_response_gangTime = nullptr;
    // Placed in gb_gangInfo, unlike the three texts before it, so hiding gb_responseGang does not
    // hide it.
    host::Text* txt_response_prompt = nullptr;
    // create page
    host::InputField* input_create_name = nullptr;
    // BindParts limits its length to kDeclarationCharacters; it sets no such limit on
    // input_create_name.
    host::InputField* input_create_xuanyan = nullptr;
    // Update overwrites this label with nameHint, or with nothing while the field has focus, so a
    // text written straight to it lasts until the next frame. Change nameHint instead.
    host::Text* txt_create_inputName = nullptr;
    // Driven in the same way by declarationHint.
    host::Text* txt_create_inputXuanYan = nullptr;
    // The create page keeps its own button in gb_createGang, unlike the join and response buttons,
    // so it needs no separate hiding.
    host::Button* btn_create = nullptr;
    host::Text* txt_btn_create = nullptr;
    host::Text* txt_create_money = nullptr;
    host::Text* txt_create_requireTitle = nullptr;
    host::Text* txt_create_require1 = nullptr;
    host::Text* txt_create_require2 = nullptr;
    host::Text* txt_create_shuoMingTitle = nullptr;
    host::Text* txt_create_shuoMing1 = nullptr;
    host::Text* txt_create_shuoMing2 = nullptr;
    host::Text* txt_create_gangName = nullptr;
    host::Text* txt_create_xuanYan = nullptr;
    // details
    host::Text* txt_info_name = nullptr;
    host::Text* txt_info_xuanYan = nullptr;
    host::Text* txt_bangZhuName = nullptr;
    // The red and blue camp images are independent siblings; a change of guild has to set both, or
    // the mark of the one shown before may remain.
    host::Image* img_info_redCamp = nullptr;
    host::Image* img_info_blueCamp = nullptr;
    host::Button* btn_info_chat = nullptr;
    // The search field belongs to the details panel, so it is available beside both lists.
    host::InputField* input_info_find = nullptr;
    // Overwritten by Update from findHint; set that string to change the label.
    host::Text* txt_info_input = nullptr;
    host::Button* btn_info_find = nullptr;
    host::Text* txt_info_title = nullptr;
    host::Text* txt_info_bangZhu = nullptr;
    // Found or made by BindParts.
    DynamicInfinityListRenderer* join_scroll = nullptr;
    // Like join_scroll, null until BindParts has run. Its path begins with gb_responseGang, so the
    // list is hidden along with that page.
    DynamicInfinityListRenderer* response_scroll = nullptr;

    // The hint texts the frame shows while their fields have no focus.
    std::string nameHint;
    // The hints start empty, which leaves their labels blank until the strings are filled. A new
    // value reaches the screen at the next Update, without a further call.
    std::string declarationHint;
    std::string findHint;

    // Pairs each member with its path below the window's root. A new widget needs both a member
    // and an entry here; without the entry the pointer keeps its null default unless other code
    // sets it, as BindParts does for the lists.
    static auto Widgets() {
        using V = GangCreateView;
        // The array's length is deduced from the entries, so adding one needs no count. Deduction
        // also requires the entries to share one type, whatever widget class the member points to.
        // Paths are written out in full, so renaming a parent such as gb_gangInfo in the frame
        // means changing the entries below it as well.
        return std::array{
            Widget<&V::btn_close>("btn_close"),
            Widget<&V::txt_title>("txt_title"),
            Widget<&V::btn_page1>("btn_page1"),
            Widget<&V::btn_page2>("btn_page2"),
            Widget<&V::btn_page3>("btn_page3"),
            Widget<&V::img_pageSelected1>("btn_pageSelectedList/Selected1"),
            Widget<&V::img_pageSelected2>("btn_pageSelectedList/Selected2"),
            Widget<&V::img_pageSelected3>("btn_pageSelectedList/Selected3"),
            Widget<&V::gb_joinGang>("gb_joinGang"),
            Widget<&V::gb_responseGang>("gb_responseGang"),
            Widget<&V::gb_createGang>("gb_createGang"),
            Widget<&V::gb_gangInfo>("gb_gangInfo"),
            Widget<&V::gb_gangInfoRight_bg>("gb_gangInfo/gb_gangInfoRight_bg"),
            Widget<&V::btn_join>("gb_gangInfo/btn_join"),
            Widget<&V::btn_oneKeyJoin>("gb_gangInfo/btn_oneKeyJoin"),
            Widget<&V::img_btn_join>("gb_gangInfo/btn_join/img_btn_join"),
            Widget<&V::img_btn_oneKeyJoin>("gb_gangInfo/btn_oneKeyJoin/img_btn_oneKeyJoin"),
            Widget<&V::txt_btn_join>("gb_gangInfo/btn_join/txt_btn_join"),
            Widget<&V::txt_btn_oneKeyJoin>("gb_gangInfo/btn_oneKeyJoin/txt_btn_oneKeyJoin"),
            Widget<&V::btn_join_sort_name>("gb_joinGang/btn_join_sort_name"),
            Widget<&V::btn_join_sort_level>("gb_joinGang/btn_join_sort_level"),
            Widget<&V::btn_join_sort_num>("gb_joinGang/btn_join_sort_num"),
            Widget<&V::btn_join_sort_fanRongDu>("gb_joinGang/btn_join_sort_fanRongDu"),
            Widget<&V::img_join_sort_name_up>("gb_joinGang/btn_join_sort_name/img_join_sort_name_up"),
            Widget<&V::img_join_sort_name_down>("gb_joinGang/btn_join_sort_name/img_join_sort_name_down"),
            Widget<&V::img_join_sort_level_up>("gb_joinGang/btn_join_sort_level/img_join_sort_level_up"),
            Widget<&V::img_join_sort_level_down>("gb_joinGang/btn_join_sort_level/img_join_sort_level_down"),
            Widget<&V::img_join_sort_num_up>("gb_joinGang/btn_join_sort_num/img_join_sort_num_up"),
            Widget<&V::img_join_sort_num_down>("gb_joinGang/btn_join_sort_num/img_join_sort_num_down"),
            Widget<&V::img_join_sort_fanRongDu_up>(
                "gb_joinGang/btn_join_sort_fanRongDu/img_join_sort_fanRongDu_up"),
            Widget<&V::img_join_sort_fanRongDu_down>(
                "gb_joinGang/btn_join_sort_fanRongDu/img_join_sort_fanRongDu_down"),
            Widget<&V::txt_join_gangNameDes>("gb_joinGang/txt_join_gangNameDes"),
            Widget<&V::txt_join_gangLevel>("gb_joinGang/txt_join_gangLevel"),
            Widget<&V::txt_join_gangNum>("gb_joinGang/txt_join_gangNum"),
            Widget<&V::txt_join_gangFanRong>("gb_joinGang/txt_join_gangFanRong"),
            Widget<&V::btn_response>("gb_gangInfo/btn_response"),
            Widget<&V::img_btn_response>("gb_gangInfo/btn_response/img_btn_response"),
            Widget<&V::txt_btn_reponse>("gb_gangInfo/btn_response/txt_btn_reponse"),
            Widget<&V::btn_cancelResponse>("gb_gangInfo/btn_cancelResponse"),
            Widget<&V::txt_btn_cancelResponse>("gb_gangInfo/btn_cancelResponse/txt_btn_cancelResponse"),
            Widget<&V::btn_response_sort_name>("gb_responseGang/btn_response_sort_name"),
            Widget<&V::btn_response_sort_num>("gb_responseGang/btn_response_sort_num"),
            Widget<&V::btn_response_sort_time>("gb_responseGang/btn_response_sort_time"),
            Widget<&V::img_response_sort_name_up>(
                "gb_responseGang/btn_response_sort_name/img_response_sort_name_up"),
            Widget<&V::img_response_sort_name_down>(
                "gb_responseGang/btn_response_sort_name/img_response_sort_name_down"),
            Widget<&V::img_response_sort_num_up>(
                "gb_responseGang/btn_response_sort_num/img_response_sort_num_up"),
            Widget<&V::img_response_sort_num_down>(
                "gb_responseGang/btn_response_sort_num/img_response_sort_num_down"),
            Widget<&V::img_response_sort_time_up>(
                "gb_responseGang/btn_response_sort_time/img_response_sort_time_up"),
            Widget<&V::img_response_sort_time_down>(
                "gb_responseGang/btn_response_sort_time/img_response_sort_time_down"),
            Widget<&V::txt_response_gangNameDes>("gb_responseGang/txt_response_gangNameDes"),
            Widget<&V::txt_response_gangNum>("gb_responseGang/txt_response_gangNum"),
            Widget<&V::txt_response_gangTime>("gb_responseGang/txt_response_gangTime"),
            Widget<&V::txt_response_prompt>("gb_gangInfo/txt_response_prompt"),
            Widget<&V::input_create_name>("gb_createGang/input_create_name"),
            Widget<&V::input_create_xuanyan>("gb_createGang/input_create_xuanyan"),
            Widget<&V::txt_create_inputName>("gb_createGang/input_create_name/txt_create_inputName"),
            Widget<&V::txt_create_inputXuanYan>("gb_createGang/input_create_xuanyan/txt_create_inputXuanYan"),
            Widget<&V::btn_create>("gb_createGang/btn_create"),
            Widget<&V::txt_btn_create>("gb_createGang/btn_create/txt_btn_create"),
            Widget<&V::txt_create_money>("gb_createGang/txt_create_money"),
            Widget<&V::txt_create_requireTitle>("gb_createGang/txt_create_requireTitle"),
            Widget<&V::txt_create_require1>("gb_createGang/txt_create_require1"),
            Widget<&V::txt_create_require2>("gb_createGang/txt_create_require2"),
            Widget<&V::txt_create_shuoMingTitle>("gb_createGang/txt_create_shuoMingTitle"),
            Widget<&V::txt_create_shuoMing1>("gb_createGang/txt_create_shuoMing1"),
            Widget<&V::txt_create_shuoMing2>("gb_createGang/txt_create_shuoMing2"),
            Widget<&V::txt_create_gangName>("gb_createGang/txt_create_gangName"),
            Widget<&V::txt_create_xuanYan>("gb_createGang/txt_create_xuanYan"),
            Widget<&V::txt_info_name>("gb_gangInfo/txt_info_name"),
            Widget<&V::txt_info_xuanYan>("gb_gangInfo/txt_info_xuanYan"),
            Widget<&V::txt_bangZhuName>("gb_gangInfo/txt_bangZhuName"),
            Widget<&V::img_info_redCamp>("gb_gangInfo/img_info_redCamp"),
            Widget<&V::img_info_blueCamp>("gb_gangInfo/img_info_blueCamp"),
            Widget<&V::btn_info_chat>("gb_gangInfo/btn_info_chat"),
            Widget<&V::input_info_find>("gb_gangInfo/input_info_find"),
            Widget<&V::txt_info_input>("gb_gangInfo/input_info_find/txt_info_input"),
            Widget<&V::btn_info_find>("gb_gangInfo/btn_info_find"),
            Widget<&V::txt_info_title>("gb_gangInfo/txt_info_title"),
            Widget<&V::txt_info_bangZhu>("gb_gangInfo/txt_info_bangZhu"),
        };
    }

    // Call this once the view is loaded and before using its widgets. A repeated call binds the
    // widgets and sets the declaration limit again but keeps the lists it already has.
    void BindParts();

protected:
    // The hints show while their fields have no focus.
    void Update() override;
};
