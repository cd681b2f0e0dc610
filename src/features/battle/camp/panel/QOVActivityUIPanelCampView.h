/*
 * Declares the widgets of the camp tab and ties each one to its place in the scene tree. The
 * fields start as null and Widgets() pairs them with paths, which DeclareWidgets resolves; the
 * mediator calls that before it binds buttons or draws. The class holds no logic of its own: what
 * is shown, hidden or filled is decided by the mediator, which reads and writes these public
 * fields directly.
 */
#pragma once

#include <array>

#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

namespace host {
// Forward declarations are enough for pointer fields; code that uses a widget's members includes
// the host headers itself.
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// The activity hall's camp tab: both camps' shares, the player's military grade and its
// experience, guild contribution, the kill target with its reward box, and the buttons around
// them; a power map and a weak-camp tip it shows and hides.
class QOVActivityUIPanelCampView : public DeclaredView<QOVActivityUIPanelCampView> {
public:
    // Serves as both the view name and the asset name at registration, and is also the last
    // segment of kPath.
    static constexpr const char* kAssetName = "QOVActivity_Panel_Camp_View";
    static constexpr const char* kPath = "UI/QOVActivity/QOVActivity_Panel_Camp_View";

    host::Text* m_zhangJianPercentText = nullptr;
    // Shown only while this camp's share is below 50; a click puts m_weakTip beside it.
    // m_yinRenDescBtn works the same way for the other camp.
    host::Button* m_zhangJianDescBtn = nullptr;
    host::Text* m_yinRenPercentText = nullptr;
    host::Button* m_yinRenDescBtn = nullptr;
    // Title and level are the two halves of one grade name, split at '|'; the level is empty when
    // the name has no bar.
    host::Text* m_gradeTitleText = nullptr;
    host::Text* m_gradeLevelText = nullptr;
    host::Image* m_gradeExpImg = nullptr;
    host::Text* m_gradeExpText = nullptr;
    // Shown only when the experience equals what the grade needs and the grade is not the top one.
    host::Button* m_breakThroughBtn = nullptr;
    host::Text* m_bangGongNumText = nullptr;
    // Its position follows the number of digits in m_bangGongNumText, so both must be updated
    // together.
    host::Image* m_bangGongIcon = nullptr;
    host::Button* m_gangGongShopBtn = nullptr;
    // This text and the progress bar give way to m_defectFinishTxt once the reward is taken or
    // when there is no kill target.
    host::Text* m_defectExpText = nullptr;
    host::Text* m_defectFinishTxt = nullptr;
    // The mediator hides this image's parent to hide the whole bar, background included, so the
    // image has to stay a direct child of that background.
    host::Image* m_defectExpImg = nullptr;
    // Button and image share one scene object: the button decides whether the box can be clicked,
    // the image whether it looks gray. The red point is a child of the same object.
    host::Button* m_treasureBoxBtn = nullptr;
    host::Image* m_treasureBoxImg = nullptr;
    host::GameObject* m_treasureBoxRedPoint = nullptr;
    // Also a button and an image on one object. The click opens the grade list, and the image
    // carries the camp's flag, or is made transparent when the player has no camp.
    host::Button* m_campFlagBtn = nullptr;
    host::Image* m_campFlagImg = nullptr;
    host::Button* m_spriteBtn = nullptr;
    host::Button* m_arrangementBtn = nullptr;
    host::Button* m_activityBtn = nullptr;
    host::Button* m_changeCamp = nullptr;
    host::Button* m_powerBtn = nullptr;
    host::Button* m_enterBtn = nullptr;
    // The power map, shown by m_powerBtn and hidden by m_closeMapBtn, which lies inside it.
    host::GameObject* m_mapTran = nullptr;
    host::Button* m_closeMapBtn = nullptr;
    // First of six groups of four fields, for three places (HouJianJi, ZhenJiang, JiangBei) with a
    // Ying and a Jie side each. A group has an Exist object holding a camp image and a name text,
    // and a sibling NExist object. Hiding Exist hides its image and text too, as they are its
    // children.
    host::GameObject* m_houJianJiYingExistTran = nullptr;
    host::Image* m_houJianJiYingExistCampImg = nullptr;
    host::Text* m_houJianJiYingExistNameText = nullptr;
    host::GameObject* m_houJianJiYingNExistTran = nullptr;
    host::GameObject* m_houJianJiJieExistTran = nullptr;
    host::Image* m_houJianJiJieExistCampImg = nullptr;
    host::Text* m_houJianJiJieExistNameText = nullptr;
    host::GameObject* m_houJianJiJieNExistTran = nullptr;
    host::GameObject* m_zhenJiangYingExistTran = nullptr;
    host::Image* m_zhenJiangYingExistCampImg = nullptr;
    // Spelled zhengJiang, as is the Jie name text below, while the other fields of these groups
    // say zhenJiang; all of them lie under Power/ZhenJiang.
    host::Text* m_zhengJiangYingExistNameText = nullptr;
    host::GameObject* m_zhenJiangYingNExistTran = nullptr;
    host::GameObject* m_zhenJiangJieExistTran = nullptr;
    host::Image* m_zhenJiangJieExistCampImg = nullptr;
    host::Text* m_zhengJiangJieExistNameText = nullptr;
    host::GameObject* m_zhenJiangJieNExistTran = nullptr;
    host::GameObject* m_jiangBeiYingExistTran = nullptr;
    host::Image* m_jiangBeiYingExistCampImg = nullptr;
    host::Text* m_jiangBeiYingExistNameText = nullptr;
    host::GameObject* m_jiangBeiYingNExistTran = nullptr;
    host::GameObject* m_jiangBeiJieExistTran = nullptr;
    host::Image* m_jiangBeiJieExistCampImg = nullptr;
    host::Text* m_jiangBeiJieExistNameText = nullptr;
    host::GameObject* m_jiangBeiJieNExistTran = nullptr;
    // One tip for both camps, moved to the button that was clicked. m_closeWeakTipBtn is its own
    // child, so it is there to click only while the tip shows.
    host::GameObject* m_weakTip = nullptr;
    host::Button* m_closeWeakTipBtn = nullptr;
    // The confirm box; the cancel and close buttons both hide it.
    host::GameObject* m_ensureTipTran = nullptr;
    host::Button* m_ensureOKBtn = nullptr;
    host::Button* m_ensureTipCancelBtn = nullptr;
    host::Button* m_ensureTipCloseBtn = nullptr;

    // The return type is deduced, so this body must be visible wherever the table is used.
    static auto Widgets() {
        using V = QOVActivityUIPanelCampView;
        // The array's type and length come from its entries, so Widget and ObjectAt must yield the
        // same type, and a new field needs just one more line. Paths are matched by name:
        // spellings such as Arrangment and BtnCancle have to stay in step with the scene objects.
        // Two fields may name the same path, as the box and the flag do.
        return std::array{
            Widget<&V::m_zhangJianPercentText>("Up/Left/Percent"),
            Widget<&V::m_zhangJianDescBtn>("Up/Left/Desc"),
            Widget<&V::m_yinRenPercentText>("Up/Right/Percent"),
            Widget<&V::m_yinRenDescBtn>("Up/Right/Desc"),
            Widget<&V::m_gradeTitleText>("Middle/Up/Grade/Name"),
            Widget<&V::m_gradeLevelText>("Middle/Up/Grade/Num"),
            Widget<&V::m_gradeExpImg>("Middle/Up/ProgressBg/Progress"),
            Widget<&V::m_gradeExpText>("Middle/Up/Exp"),
            Widget<&V::m_breakThroughBtn>("Middle/Up/Breakthrough"),
            Widget<&V::m_bangGongNumText>("Middle/Down/GangGong/Num"),
            Widget<&V::m_bangGongIcon>("Middle/Down/GangGong/Image"),
            Widget<&V::m_gangGongShopBtn>("Middle/Down/GangGong/Shop"),
            Widget<&V::m_defectExpText>("Middle/Down/Aim/Defect/Exp"),
            Widget<&V::m_defectFinishTxt>("Middle/Down/Aim/Defect/Text"),
            Widget<&V::m_defectExpImg>("Middle/Down/Aim/Defect/ProgressBg/Progress"),
            Widget<&V::m_treasureBoxBtn>("Middle/Down/Aim/Box/Box"),
            Widget<&V::m_treasureBoxImg>("Middle/Down/Aim/Box/Box"),
            ObjectAt<&V::m_treasureBoxRedPoint>("Middle/Down/Aim/Box/Box/RedPoint"),
            Widget<&V::m_campFlagBtn>("Middle/Camp"),
            Widget<&V::m_campFlagImg>("Middle/Camp"),
            Widget<&V::m_spriteBtn>("Bottom/Sprite"),
            Widget<&V::m_arrangementBtn>("Bottom/Arrangment"),
            Widget<&V::m_activityBtn>("Bottom/Activity"),
            Widget<&V::m_changeCamp>("Bottom/Change"),
            Widget<&V::m_powerBtn>("Bottom/Power"),
            Widget<&V::m_enterBtn>("Bottom/Enter"),
            ObjectAt<&V::m_mapTran>("Power"),
            Widget<&V::m_closeMapBtn>("Power/Close"),
            ObjectAt<&V::m_houJianJiYingExistTran>("Power/HouJianJi/Ying/Exist"),
            Widget<&V::m_houJianJiYingExistCampImg>("Power/HouJianJi/Ying/Exist/Camp"),
            Widget<&V::m_houJianJiYingExistNameText>("Power/HouJianJi/Ying/Exist/Name"),
            ObjectAt<&V::m_houJianJiYingNExistTran>("Power/HouJianJi/Ying/NExist"),
            ObjectAt<&V::m_houJianJiJieExistTran>("Power/HouJianJi/Jie/Exist"),
            Widget<&V::m_houJianJiJieExistCampImg>("Power/HouJianJi/Jie/Exist/Camp"),
            Widget<&V::m_houJianJiJieExistNameText>("Power/HouJianJi/Jie/Exist/Name"),
            ObjectAt<&V::m_houJianJiJieNExistTran>("Power/HouJianJi/Jie/NExist"),
            ObjectAt<&V::m_zhenJiangYingExistTran>("Power/ZhenJiang/Ying/Exist"),
            Widget<&V::m_zhenJiangYingExistCampImg>("Power/ZhenJiang/Ying/Exist/Camp"),
            Widget<&V::m_zhengJiangYingExistNameText>("Power/ZhenJiang/Ying/Exist/Name"),
            ObjectAt<&V::m_zhenJiangYingNExistTran>("Power/ZhenJiang/Ying/NExist"),
            ObjectAt<&V::m_zhenJiangJieExistTran>("Power/ZhenJiang/Jie/Exist"),
            Widget<&V::m_zhenJiangJieExistCampImg>("Power/ZhenJiang/Jie/Exist/Camp"),
            Widget<&V::m_zhengJiangJieExistNameText>("Power/ZhenJiang/Jie/Exist/Name"),
            ObjectAt<&V::m_zhenJiangJieNExistTran>("Power/ZhenJiang/Jie/NExist"),
            ObjectAt<&V::m_jiangBeiYingExistTran>("Power/JiangBei/Ying/Exist"),
            Widget<&V::m_jiangBeiYingExistCampImg>("Power/JiangBei/Ying/Exist/Camp"),
            Widget<&V::m_jiangBeiYingExistNameText>("Power/JiangBei/Ying/Exist/Name"),
            ObjectAt<&V::m_jiangBeiYingNExistTran>("Power/JiangBei/Ying/NExist"),
            ObjectAt<&V::m_jiangBeiJieExistTran>("Power/JiangBei/Jie/Exist"),
            Widget<&V::m_jiangBeiJieExistCampImg>("Power/JiangBei/Jie/Exist/Camp"),
            Widget<&V::m_jiangBeiJieExistNameText>("Power/JiangBei/Jie/Exist/Name"),
            ObjectAt<&V::m_jiangBeiJieNExistTran>("Power/JiangBei/Jie/NExist"),
            ObjectAt<&V::m_weakTip>("Tip"),
            Widget<&V::m_closeWeakTipBtn>("Tip/Image"),
            ObjectAt<&V::m_ensureTipTran>("EnsureTip"),
            Widget<&V::m_ensureOKBtn>("EnsureTip/BG/BtnOk"),
            Widget<&V::m_ensureTipCancelBtn>("EnsureTip/BG/BtnCancle"),
            Widget<&V::m_ensureTipCloseBtn>("EnsureTip/BG/BtnClose"),
        };
    }

    // Hands the lookup to CellObject and returns its reference unchanged, so callers have no null
    // to test for.
    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }
};
