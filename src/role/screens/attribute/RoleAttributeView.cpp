/*
 * Binds the attribute tab's widgets and runs its small per-frame work. BindChildren has to come
 * before any use of the rows or tip boxes: it resolves the declared widgets first, then builds the
 * numbered and named paths, and attaches the model and tip components to objects found in that
 * first step. Enabling and disabling the view shows and hides the model, and Update counts down a
 * hidden model's return and calls the periodic handler.
 */
#include "role/screens/attribute/RoleAttributeView.h"

#include <string>

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "role/modelview/RoleShowModelView.h"

void RoleAttributeView::BindChildren() {
    // Has to run first: roleShowModelObj and the two tip objects dereferenced further down are
    // filled here.
    DeclareWidgets();
    const std::string base = "BaseAttribute/BaseAttriBgBtn/";
    for (int k = 0; k < kBaseCount; ++k) {
        // For k = 0 this gives "BaseAttribute/BaseAttriBgBtn/BiliTxt", with the value in its child
        // "ValueTxt".
        const std::string label = base + kBaseNames[k] + "Txt";
        baseAttriTxts[static_cast<std::size_t>(k)] = &DeclareWidget<host::Text>(label);
        baseAttriValueTxts[static_cast<std::size_t>(k)] = &DeclareWidget<host::Text>(label + "/ValueTxt");
    }
    const std::string fight = "FightingAttribute/FightingAttriBgBtn/FightingAttri";
    for (int i = 0; i < kFightCount; ++i) {
        // The nodes count from 1 and the arrays from 0, so index 0 holds "FightingAttri1Txt" and
        // index 7 "FightingAttri8Txt".
        const std::string label = fight + std::to_string(i + 1) + "Txt";
        fightingAttriTxts[static_cast<std::size_t>(i)] = &DeclareWidget<host::Text>(label);
        fightingAttriValueTxts[static_cast<std::size_t>(i)] = &DeclareWidget<host::Text>(label + "/ValueTxt");
    }
    roleShowModel = &roleShowModelObj->GetGameObject().GetOrAddComponent<RoleShowModelView>();

    auto& baseTips = baseAttrbuteTipsObj->GetGameObject().GetOrAddComponent<RoleBaseAttrbuteTipsView>();
    baseTips.mask = &DeclareWidget<host::Button>("BaseAttributeTips/BaseAttributeMarsk");
    for (int k = 0; k < kBaseCount; ++k) {
        const std::string at = std::string("BaseAttributeTips/Bg/") + kBaseNames[k];
        baseTips.names[static_cast<std::size_t>(k)] = &DeclareWidget<host::Text>(at + "Txt");
        baseTips.descriptions[static_cast<std::size_t>(k)] = &DeclareWidget<host::Text>(at + "MiaoShuTxt");
    }
    baseTips.careerIntroduce = &DeclareWidget<host::Text>("BaseAttributeTips/Bg/CareerIntroduceTxt");
    baseAttrbuteTips = &baseTips;

    auto& fightTips = fightAttrbuteTipsObj->GetGameObject().GetOrAddComponent<RoleFightAttributeTipsView>();
    fightTips.mask = &DeclareWidget<host::Button>("FightAttributeTips/FightAttributeMarsk");
    fightTips.detail = &DeclareWidget<host::Text>("FightAttributeTips/Bg/ScView/Grid/DetailTxt");
    fightAttrbuteTips = &fightTips;

    // Optional parts: only a template's own.
    if (host::GameObject* icon = GetGameObject().FindChild("Occupation"))
        occupation = icon->GetComponent<host::Image>();
    // A template without this node leaves powerValue null, as a missing "Occupation" does for
    // occupation, so users of either must test it.
    if (host::GameObject* power = GetGameObject().FindChild("PowerValue"))
        powerValue = power->GetComponent<host::Text>();
}

void RoleAttributeView::ShowModel() {
    if (roleShowModelObj) roleShowModelObj->GetGameObject().SetActive(true);
}

// Hiding is temporary while updates run: the countdown started here makes Update show the model
// again after 60 calls. Calling it again restarts the count.
void RoleAttributeView::HideModel() {
    if (roleShowModelObj) roleShowModelObj->GetGameObject().SetActive(false);
    _hideModelTime = kModelHideFrames;
}

void RoleAttributeView::ShowBaseTips(bool on) {
    if (baseAttrbuteTipsObj) baseAttrbuteTipsObj->GetGameObject().SetActive(on);
}

void RoleAttributeView::ShowFightTips(bool on) {
    if (fightAttrbuteTipsObj) fightAttrbuteTipsObj->GetGameObject().SetActive(on);
}

bool RoleAttributeView::PanelActive() const {
    // The destroy test comes first, so the game object of a view already being destroyed is not
    // asked for its state.
    return !IsDestroyRequested() && GetGameObject().ActiveInHierarchy();
}

void RoleAttributeView::OnEnable() {
    BaseUIView::OnEnable();
    ShowModel();
}

void RoleAttributeView::OnDisable() {
    BaseUIView::OnDisable();
    HideModel();
}

void RoleAttributeView::Update() {
    // Zero means no countdown is pending. The decrement sits behind the test, so the count stops
    // at zero and ShowModel runs once per countdown, on the step from 1 to 0.
    if (_hideModelTime > 0 && --_hideModelTime == 0) ShowModel();
    host::Engine* engine = host::Engine::Current();
    // Tied to the engine's frame number, not to when the view was enabled: frames 100, 200 and 300
    // qualify. The handler is copied before the call, so it may replace or clear OnUpdateHandler
    // while it runs.
    if (engine && engine->Time().frameCount % kUpdateEvery == 0)
        if (auto action = OnUpdateHandler) action();
}
