/*
 * Declares the attribute tab's view: its widget pointers, the table of paths that fills most of
 * them, and the state behind the model's timed return. Widgets() pairs members with fixed paths,
 * while BindChildren handles what needs a computed path, an added component or an optional node.
 * The mediator works on the public members directly, so they are usable after binding and not
 * before. The array sizes, name list and loops share the constants at the top and have to change
 * together.
 */
#pragma once

#include <array>
#include <functional>
#include <string>

#include "host/scene/Object.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/screens/attribute/RoleAttributeTipsViews.h"
#include "ui/view/DeclaredView.h"

class RoleShowModelView;

// The role window's first tab: name, title, level and experience, camp and guild, the base and
// fight attributes with their tip boxes, the model, and the buttons to the related screens.
class RoleAttributeView : public DeclaredView<RoleAttributeView> {
public:
    static constexpr const char* kAssetName = "RoleAttributePanel";
    // Also the loop bound for the tip box's names and descriptions, whose arrays have a fixed size
    // of 5 in RoleBaseAttrbuteTipsView; a larger count here would index past them.
    static constexpr int kBaseCount = 5;
    // The template needs rows numbered 1 to this count, since BindChildren builds their paths from
    // the index.
    static constexpr int kFightCount = 8;
    // Counted in Update calls, not in time: at 60 updates a second it lasts one second, at 30 it
    // lasts two.
    static constexpr int kModelHideFrames = 60;
    // Interval in engine frames between calls of OnUpdateHandler.
    static constexpr int kUpdateEvery = 100;
    // Pieces of node names, not display text. "Bili" leads to "BiliTxt" in the attribute rows, and
    // to "BiliTxt" and "BiliMiaoShuTxt" in the tip box. The order fixes which array index belongs
    // to which attribute.
    static constexpr const char* kBaseNames[kBaseCount] = {"Bili", "Wuxing", "Shenfa", "Neixi", "Gengu"};

    // The widget pointers from here to fightAttrbuteTipsObj are null until DeclareWidgets has run;
    // the view does not delete them.
    host::CanvasGroup* m_Buff1Content = nullptr;
    host::Text* m_TxtBuff1Text = nullptr;
    host::Text* m_TxtBuff1TextTitle = nullptr;
    host::Button* m_Buff1Image = nullptr;
    host::CanvasGroup* m_ExpSys = nullptr;
    host::CanvasGroup* detailParentObj = nullptr;
    host::CanvasGroup* roleEquipListObj = nullptr;
    host::Text* nameTxt = nullptr;
    host::Button* appellationBtn = nullptr;
    host::Text* appellationTxt = nullptr;
    host::Image* appellationRedPoint = nullptr;
    host::Button* penBtn = nullptr;
    host::Button* weaponShowBtn = nullptr;
    host::Button* wingShowBtn = nullptr;
    host::Button* buff1Btn = nullptr;
    host::Text* buff1Txt = nullptr;
    host::Button* buff2Btn = nullptr;
    host::Text* buff2Txt = nullptr;
    host::Text* levelTxt = nullptr;
    host::Image* levelBg = nullptr;
    host::Text* expTxt = nullptr;
    host::Slider* expBarSlider = nullptr;
    host::Button* expTipsBtn = nullptr;
    host::Button* joinCampBtn = nullptr;
    host::Image* campIcon = nullptr;
    host::Text* joinCampTipsTxt = nullptr;
    host::Text* campNameTxt = nullptr;
    host::Text* campStepLvTxt = nullptr;
    host::Button* addGuildBtn = nullptr;
    host::Text* guildNameTxt = nullptr;
    host::Button* baseAttriBtn = nullptr;
    host::Button* fightingAttriBtn = nullptr;
    host::Button* careerTalentBtn = nullptr;
    host::Button* detailAttriBtn = nullptr;
    // The object ShowModel and HideModel switch on and off. BindChildren also puts the
    // RoleShowModelView on it.
    host::CanvasGroup* roleShowModelObj = nullptr;
    // Switched by ShowBaseTips; the texts inside are reached through baseAttrbuteTips. The fight
    // tip box below is split the same way.
    host::CanvasGroup* baseAttrbuteTipsObj = nullptr;
    host::CanvasGroup* fightAttrbuteTipsObj = nullptr;
    // Filled only when the screen's template has them.
    host::Image* occupation = nullptr;
    host::Text* powerValue = nullptr;

    // Index k belongs to kBaseNames[k] in both base arrays.
    std::array<host::Text*, kBaseCount> baseAttriTxts{};
    std::array<host::Text*, kBaseCount> baseAttriValueTxts{};
    // Index i belongs to template row i + 1 in both fight arrays.
    std::array<host::Text*, kFightCount> fightingAttriTxts{};
    std::array<host::Text*, kFightCount> fightingAttriValueTxts{};
    // Set in BindChildren to the component found on, or added to, the matching object above; empty
    // before that.
    host::Handle<RoleShowModelView> roleShowModel;
    host::Handle<RoleBaseAttrbuteTipsView> baseAttrbuteTips;
    host::Handle<RoleFightAttributeTipsView> fightAttrbuteTips;

    // Update calls left until a hidden model is shown again; 0 when none is pending.
    int _hideModelTime = 0;
    // May be left empty, in which case Update skips the call.
    std::function<void()> OnUpdateHandler;

    // A widget added here needs a member and the exact node path, including the template's own
    // spelling: weaponShowBtn is bound to "WeapenShowBtn".
    static auto Widgets() {
        using V = RoleAttributeView;
        // The array's type is deduced, which requires entries of one common type. The member is
        // therefore a template argument of Widget, and a Button entry and a Text entry can stand
        // side by side.
        return std::array{
            Widget<&V::m_Buff1Content>("BUFF1Content"),
            Widget<&V::m_TxtBuff1Text>("BUFF1Content/value"),
            Widget<&V::m_TxtBuff1TextTitle>("BUFF1Content/Title"),
            Widget<&V::m_Buff1Image>("BUFF1Content/Image"),
            Widget<&V::m_ExpSys>("ExpSysInfo"),
            Widget<&V::detailParentObj>("DetailParent"),
            Widget<&V::roleEquipListObj>("RoleEquipList"),
            Widget<&V::nameTxt>("NameBg/NameText"),
            Widget<&V::appellationBtn>("AppellationBtn"),
            Widget<&V::appellationTxt>("AppellationBtn/AppelTxt"),
            Widget<&V::appellationRedPoint>("AppellationBtn/redPoint"),
            Widget<&V::penBtn>("PenIcon"),
            Widget<&V::weaponShowBtn>("WeapenShowBtn"),
            Widget<&V::wingShowBtn>("WingShowBtn"),
            Widget<&V::buff1Btn>("Buff1Btn"),
            Widget<&V::buff1Txt>("Buff1Btn/Text"),
            Widget<&V::buff2Btn>("Buff2Btn"),
            Widget<&V::buff2Txt>("Buff2Btn/Text"),
            Widget<&V::levelTxt>("LvlExpBg/LevelTxt"),
            Widget<&V::levelBg>("LvlExpBg/levelBg"),
            Widget<&V::expTxt>("LvlExpBg/ExpNumTxt"),
            Widget<&V::expBarSlider>("LvlExpBg/ExpSlider"),
            Widget<&V::expTipsBtn>("LvlExpBg/TipsBtn"),
            Widget<&V::joinCampBtn>("CampGuild/CampBtn"),
            Widget<&V::campIcon>("CampGuild/CampIcon"),
            Widget<&V::joinCampTipsTxt>("CampGuild/CampJoinLvTxt"),
            Widget<&V::campNameTxt>("CampGuild/CampNameTxt"),
            Widget<&V::campStepLvTxt>("CampGuild/CampStepTxt"),
            Widget<&V::addGuildBtn>("CampGuild/AddGuildBtn"),
            Widget<&V::guildNameTxt>("CampGuild/GuildNameTxt"),
            Widget<&V::baseAttriBtn>("BaseAttribute/BaseAttriBgBtn"),
            Widget<&V::fightingAttriBtn>("FightingAttribute/FightingAttriBgBtn"),
            Widget<&V::careerTalentBtn>("CareerTalentBtn"),
            Widget<&V::detailAttriBtn>("DetailAttriBtn"),
            Widget<&V::roleShowModelObj>("RoleShowModel"),
            Widget<&V::baseAttrbuteTipsObj>("BaseAttributeTips"),
            Widget<&V::fightAttrbuteTipsObj>("FightAttributeTips"),
        };
    }

    // Binds the children the list above does not name: the attribute rows, the tip boxes' parts,
    // the model viewer, and the career icon and power text when the template has them.
    void BindChildren();
    // Does nothing while roleShowModelObj is still null, so OnEnable may come before the widgets
    // are bound. HideModel and the two tip switches test their objects likewise.
    void ShowModel();
    void HideModel();
    void ShowBaseTips(bool on);
    void ShowFightTips(bool on);
    bool PanelActive() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};
