/*
 * Holds the album tab's widgets as plain pointers and ties the declared ones to object names in
 * Widgets(). The head list, the model view and the skill cells are not declared there; BindParts
 * sets them up from the bound objects. The mediator then reads and writes the members directly, so
 * BindParts has to run first.
 */
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "ui/view/CellWidget.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

class DynamicInfinityListRenderer;
class RoleShowModelView;
class TovanSkillInfo;
namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// The album tab of the companion window: the heads of every displayed companion and, for the one
// picked, its model, needed level, name, marks, description, skills, growth and aptitude ranges.
class TovanAlbumView : public DeclaredView<TovanAlbumView> {
public:
    static constexpr const char* kAssetName = "TovanAlbumView";
    static constexpr const char* kPath = "UI/TovanView/TovanAlbumView";
    // A minimum, not a cap: BindParts adds cells up to this number but keeps further children that
    // the layout already has.
    static constexpr std::size_t kSkillCells = 8;

    // Bound to the object named tujian_tovanModelView; the member of that name is the component
    // BindParts puts on this object.
    host::GameObject* modelObject = nullptr;
    host::Text* txt_name = nullptr;
    host::Text* tujian_txt_need = nullptr;
    host::Text* tujian_txt_des = nullptr;
    // At most one of these four shows. Quality 2 lights img_puTong, 3 img_zhenGui, 4 img_xiYou and
    // 5 img_jueShi; another quality hides them all.
    host::Image* img_puTong = nullptr;
    host::Image* img_zhenGui = nullptr;
    host::Image* img_xiYou = nullptr;
    host::Image* img_jueShi = nullptr;
    // These five follow the companion's type, from 1 for img_wai to 5 for img_fu.
    host::Image* img_wai = nullptr;
    host::Image* img_nei = nullptr;
    host::Image* img_fang = nullptr;
    host::Image* img_yi = nullptr;
    host::Image* img_fu = nullptr;
    // Parent of the skill cells; its children end up in tujian_SkillList.
    host::GameObject* skillListObject = nullptr;
    // Growth shows two stored bounds, whereas the six aptitude texts after it show a stored
    // minimum and a top computed from it.
    host::Text* tujian_txt_czl_value = nullptr;
    host::Text* tujian_txt_gjzz_value = nullptr;
    host::Text* tujian_txt_fyzz_value = nullptr;
    host::Text* tujian_txt_blzz_value = nullptr;
    host::Text* tujian_txt_sjzz_value = nullptr;
    host::Text* tujian_txt_jzzz_value = nullptr;
    host::Text* tujian_txt_jrzz_value = nullptr;
    // The captions from here on are the same for every companion, so they are written on opening
    // and not on each pick.
    host::Text* tujian_txt_jczz_bg = nullptr;
    host::Text* tujian_txt_czl_bg = nullptr;
    host::Text* tujian_txt_gjzz_bg = nullptr;
    host::Text* tujian_txt_fyzz_bg = nullptr;
    host::Text* tujian_txt_blzz_bg = nullptr;
    host::Text* tujian_txt_sjzz_bg = nullptr;
    host::Text* tujian_txt_jzzz_bg = nullptr;
    host::Text* tujian_txt_jrzz_bg = nullptr;
    host::Button* tujian_btn_tuJing = nullptr;

    // Found or made by BindParts.
    DynamicInfinityListRenderer* tujian_headList = nullptr;
    RoleShowModelView* tujian_tovanModelView = nullptr;
    // Pointers to components on the children of skillListObject, not owned here. A non-empty list
    // also tells BindParts that the cells are already collected.
    std::vector<TovanSkillInfo*> tujian_SkillList;

    static auto Widgets() {
        using V = TovanAlbumView;
        // The array's size and element type are deduced, so every entry must yield the same type.
        // A new declared widget needs its member and a line here.
        return std::array{
            ObjectAt<&V::modelObject>("tujian_tovanModelView"),
            Widget<&V::txt_name>("txt_name"),
            Widget<&V::tujian_txt_need>("tujian_txt_need"),
            Widget<&V::tujian_txt_des>("tujian_txt_des"),
            Widget<&V::img_puTong>("img_puTong"),
            Widget<&V::img_zhenGui>("img_zhenGui"),
            Widget<&V::img_xiYou>("img_xiYou"),
            Widget<&V::img_jueShi>("img_jueShi"),
            Widget<&V::img_wai>("img_wai"),
            Widget<&V::img_nei>("img_nei"),
            Widget<&V::img_fang>("img_fang"),
            Widget<&V::img_yi>("img_yi"),
            Widget<&V::img_fu>("img_fu"),
            ObjectAt<&V::skillListObject>("tujian_SkillList"),
            Widget<&V::tujian_txt_czl_value>("tujian_txt_czl_value"),
            Widget<&V::tujian_txt_gjzz_value>("tujian_txt_gjzz_value"),
            Widget<&V::tujian_txt_fyzz_value>("tujian_txt_fyzz_value"),
            Widget<&V::tujian_txt_blzz_value>("tujian_txt_blzz_value"),
            Widget<&V::tujian_txt_sjzz_value>("tujian_txt_sjzz_value"),
            Widget<&V::tujian_txt_jzzz_value>("tujian_txt_jzzz_value"),
            Widget<&V::tujian_txt_jrzz_value>("tujian_txt_jrzz_value"),
            Widget<&V::tujian_txt_jczz_bg>("tujian_txt_jczz_bg"),
            Widget<&V::tujian_txt_czl_bg>("tujian_txt_czl_bg"),
            Widget<&V::tujian_txt_gjzz_bg>("tujian_txt_gjzz_bg"),
            Widget<&V::tujian_txt_fyzz_bg>("tujian_txt_fyzz_bg"),
            Widget<&V::tujian_txt_blzz_bg>("tujian_txt_blzz_bg"),
            Widget<&V::tujian_txt_sjzz_bg>("tujian_txt_sjzz_bg"),
            Widget<&V::tujian_txt_jzzz_bg>("tujian_txt_jzzz_bg"),
            Widget<&V::tujian_txt_jrzz_bg>("tujian_txt_jrzz_bg"),
            Widget<&V::tujian_btn_tuJing>("tujian_btn_tuJing"),
        };
    }

    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

    // The mediator calls this when it first receives the view, before it uses the list or the
    // cells.
    void BindParts();
};
