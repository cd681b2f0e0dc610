/*
 * Drives the role attribute panel. A show message supplies the panel object, whose view is stored
 * in view_ and then bound, filled and wired by InitPanel. Later messages refresh single parts
 * through the set methods, which read the role proxy and the static tables afresh and return early
 * when what they need is absent. Hiding resets view_, after which the refresh handlers do nothing
 * until the next show.
 */
#include "role/screens/attribute/RoleAttributeMediator.h"

#include <algorithm>
#include <any>
#include <charconv>
#include <map>
#include <vector>

#include "base/sprite/SpriteLoader.h"
#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/AttributePo.h"
#include "core/records/CareerPo.h"
#include "core/records/ItemVO.h"
#include "core/records/NewLvConfigPo.h"
#include "core/records/PvpGradePo.h"
#include "core/records/RoleTableTexts.h"
#include "core/wire/ByteArray.h"
#include "host/log/Log.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/scene/GameObject.h"
#include "role/RoleAttributeType.h"
#include "role/RoleAttributesVO.h"
#include "role/RoleBaseInfoVO.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleSeams.h"
#include "role/TitleViewProxy.h"
#include "role/modelview/RoleShowModelView.h"
#include "role/screens/RoleScreenSeams.h"
#include "role/screens/RoleViews.h"
#include "role/screens/attribute/ExpSysInfoView.h"
#include "role/screens/equipment/RoleEquipListBody.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/color/ColorUtil.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"

using NC = NotificationConstant;

namespace {

constexpr const char* kRoleAtlas = "SpriteSheet/role_ui";
constexpr const char* kOccupationAtlas = "SpriteSheet/NewRoleTabSprite_ui";
constexpr int kNoviceSteps[] = {22, 42, 173, 303};
constexpr int kDressWeapon = 4;
constexpr int kDressWing = 3;
constexpr int kActivityCampPage = 3;

// One placeholder of a tip text with the numbers of its formula: the attribute's value divided by
// (level * f + c), cut at cap when cap is above 0, and shown as a percentage.
struct Formula {
    const char* placeholder;
    std::int32_t attribute;
    float f;
    float c;
    float cap;  // 0: none
};
// The closing # keeps "#1#" from matching inside "#10#", so the rows can stand in any order.
constexpr Formula kFormulas[] = {
    {"#1#", 8, 66.72f, 600, 0.95f}, {"#2#", 10, 66.72f, 600, 0.95f}, {"#3#", 11, 66.72f, 600, 0},
    {"#4#", 12, 66.72f, 600, 0},    {"#5#", 14, 100, 900, 0},        {"#6#", 16, 100, 900, 0},
    {"#7#", 15, 100, 900, 0},       {"#8#", 17, 100, 900, 0},        {"#9#", 13, 33.36f, 300, 0},
    {"#10#", 19, 50, 450, 0},
};

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty: an empty match is found
    // after each step and the loop would not end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string OneDecimal(float value) {
    char buffer[64];
    // to_chars ignores the locale, so the decimal sign is a point everywhere: 12.34 gives "12.3".
    // The largest float has 39 digits before the point, which the 64 characters hold.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
    return std::string(buffer, result.ptr);
}

// The sprite of the atlas, or, for an atlas not at hand, the sprite named as a renderer would ask.
host::Sprite SpriteOf(const std::string& atlas, const std::string& name) {
    if (auto sprite = SpriteLoader::LoadSprite(atlas, name)) return *sprite;
    return host::Sprite{atlas, name};
}

// May be null for an id without a row; the callers here turn that into empty text.
const AttributePo* Attribute(std::int32_t id) {
    return StaticDataManager::Instance().GetStaticData<AttributePo>(id);
}

std::string AttributeName(std::int32_t id) {
    const AttributePo* row = Attribute(id);
    return row ? row->name : std::string();
}

std::vector<std::int32_t> CareerAttributes(const CareerPo& career) {
    return RoleTableTexts::ParseCareerAtb(career.careerAtb);
}

void Click(host::Button* button, std::function<void()> action) {
    if (!button) return;
    // Assigning onClick replaces the action set before, so wiring the same button at each show or
    // refresh does not pile up actions. The action ignores the clicked object it is passed.
    PointerClickListener::Get(button->GetGameObject()).onClick =
        [action = std::move(action)](host::GameObject*) { action(); };
}

}  // namespace

RoleAttributeMediator::RoleAttributeMediator() : TableMediator(NAME) {
    RegisterRoleViews();
    // Stays null when there is no facade yet; OnPanelShow tries again.
    if (host::Facade* facade = host::Facade::Current()) roleProxy = facade->RetrieveProxy<RoleInfoProxy>();
}

RoleAttributeMediator::~RoleAttributeMediator() {
    // The handler set in InitPanel captures this mediator, so a view that outlives it must not
    // keep the handler.
    if (RoleAttributeView* view = view_.Get()) view->OnUpdateHandler = {};
}

host::InterestTable<RoleAttributeMediator> RoleAttributeMediator::Interests() {
    return {
        {NC::ROLE_ATTRIBUTE_PANEL_SHOW, &RoleAttributeMediator::OnPanelShow},
        {NC::ROLE_ATTRIBUTE_PANEL_HIDE, &RoleAttributeMediator::OnPanelHide},
        {NC::ROLE_ATTRIBUTE_UPDATE, &RoleAttributeMediator::OnAttributesChanged},
        {NC::BATTLE_POWER_CHANGE, &RoleAttributeMediator::OnAttributesChanged},
        {NC::EQUIPMENT_LIST_OPEN, &RoleAttributeMediator::OnEquipmentListOpen},
        {NC::ROLE_TITLE_UPDATE, &RoleAttributeMediator::OnTitleUpdate},
        {NC::ROLE_TITLE_CHECK, &RoleAttributeMediator::OnTitleCheck},
        {NC::CHANGE_CAMP, &RoleAttributeMediator::OnCampChange},
        {NC::ROLE_BASE_INFO_UPDATE, &RoleAttributeMediator::OnBaseInfoUpdate},
        {NC::EXP_ADDREDUCE_SERVERLV, &RoleAttributeMediator::OnServerLevel},
    };
}

// Gate for the refresh handlers: without a view it answers false, so their messages may arrive
// before the first show or after a hide.
bool RoleAttributeMediator::PanelActive() const {
    RoleAttributeView* view = view_.Get();
    return view && view->PanelActive();
}

void RoleAttributeMediator::OnPanelShow(const host::Notification& n) {
    // The body must hold exactly a GameObject*. The pointer form of any_cast gives null for
    // another type instead of throwing, and such a message is dropped.
    host::GameObject* const* panel = std::any_cast<host::GameObject*>(&n.Body());
    if (!panel || !*panel) return;
    auto* view = (*panel)->GetComponent<RoleAttributeView>();
    if (!view) {
        host::Log::Error("RoleAttributeMediator: the panel carries no RoleAttributeView");
        return;
    }
    // Second attempt for a mediator built before the facade or the proxy was there. If it fails
    // too, the panel still opens, but SetViewData logs and leaves it unfilled.
    if (!roleProxy)
        if (host::Facade* facade = host::Facade::Current())
            roleProxy = facade->RetrieveProxy<RoleInfoProxy>();
    panelObj = *panel;
    // Set before InitPanel, because that method and the set methods it calls reach the view only
    // through view_.
    view_ = view;
    InitPanel();
    // Without a proxy the clan sent is 0.
    const std::int32_t clan = roleProxy ? roleProxy->roleBaseInfo().clan : 0;
    SendNotification(NC::SEND_USERID, clan);
    NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_EXP_ADDREDUCE_SERVERLV));
}

void RoleAttributeMediator::OnPanelHide() {
    RoleAttributeView* view = view_.Get();
    if (!view) return;
    // The model is hidden only while the panel's object is active in the hierarchy. The handle is
    // reset last, since the asset name for HideUI is read from the view.
    if (view->GetGameObject().ActiveInHierarchy()) view->HideModel();
    UIManager::HideUI(view->uiAssetName(), true, true);
    view_.Reset();
}

void RoleAttributeMediator::OnAttributesChanged() {
    if (PanelActive()) setRoleAttributeData();
}

void RoleAttributeMediator::OnEquipmentListOpen() {
    if (PanelActive()) CloseTips();
}

void RoleAttributeMediator::OnTitleUpdate() {
    if (PanelActive()) setTitle();
}

void RoleAttributeMediator::OnTitleCheck() {
    if (PanelActive()) checkTitleChecked();
}

void RoleAttributeMediator::OnCampChange() {
    if (PanelActive()) setCamp();
}

void RoleAttributeMediator::OnBaseInfoUpdate() {
    // Asks only for a view, not for an active panel, so level and experience are also refreshed
    // while the panel is inactive.
    if (view_) setExp();
}

void RoleAttributeMediator::OnServerLevel(const ExpValueTable& table) {
    RoleAttributeView* view = view_.Get();
    if (!view) return;
    ExpSysInfoView::SetDatasOn(view->m_ExpSys->GetGameObject(), table);
    const auto rate = table.find("addRate");
    // A table without "addRate" counts as 0, which hides the button; the title and the text are
    // written in either case.
    const std::int32_t addRate = rate == table.end() ? 0 : rate->second;
    SetShown(view->buff1Btn, addRate > 0);
    view->m_TxtBuff1TextTitle->SetMarkup(host::Markup::Own(LocalizationText::GetText("GRSX_FQ_TITLE")));
    // With addRate 20, each {0} of the content text becomes "20% " inside the colour tag.
    const std::string argument = "<color='#66ff66'>" + std::to_string(addRate) + "% </color>";
    view->m_TxtBuff1Text->SetMarkup(
        host::Markup::Own(ReplaceAll(LocalizationText::GetText("GRSX_FQ_CONTENT"), "{0}", argument)));
}

// Closes the base and the fight tip. m_Buff1Content and m_ExpSys are left as they are.
void RoleAttributeMediator::CloseTips() {
    if (RoleAttributeView* view = view_.Get()) {
        view->ShowBaseTips(false);
        view->ShowFightTips(false);
    }
}

void RoleAttributeMediator::InitPanel() {
    RoleAttributeView* view = view_.Get();
    if (!view) return;
    // BindChildren runs before the steps that use the view's widgets. The tips are then closed, so
    // the panel opens without one left from an earlier show.
    view->BindChildren();
    CloseTips();
    view->roleShowModel->InitPanel();
    view->ShowModel();
    SetViewData();
    WireButtons(*view);
    view->OnUpdateHandler = [this] {
        // The state is asked at each call, since the panel may have been closed after the handler
        // was set.
        if (PanelActive()) setTitle();
    };
    for (int step : kNoviceSteps) SendNotification(NC::START_DO_NOVICE, step);
    NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_CAMP_GETCOUNT));
}

void RoleAttributeMediator::WireButtons(RoleAttributeView& view) {
    // Wraps an action so that both tips close before it runs. The order matters for the two tip
    // buttons: closing afterwards would hide the tip just opened. Buttons wired without it either
    // leave the tips alone or close them themselves.
    auto closing = [this](std::function<void()> action) {
        return [this, action = std::move(action)] {
            CloseTips();
            action();
        };
    };
    // One action serves two buttons; each Click call receives its own copy.
    auto titles = closing([this] { SendNotification(NC::ROLE_TITLE_OPEN); });
    Click(view.appellationBtn, titles);
    Click(view.penBtn, titles);
    Click(view.weaponShowBtn, closing([this] {
              SendNotification(NC::DRESS_VIEW_OPEN, kDressWeapon);
              SendNotification(NC::ROLE_ATTRIBUTE_TAB_HIDE);
          }));
    Click(view.wingShowBtn, closing([this] {
              SendNotification(NC::DRESS_VIEW_OPEN, kDressWing);
              SendNotification(NC::ROLE_ATTRIBUTE_TAB_HIDE);
          }));
    Click(view.buff1Btn, closing([this] {
              // The view is looked up at click time instead of capturing the reference, which may
              // no longer be valid when the click comes.
              if (RoleAttributeView* live = view_.Get()) SetShown(live->m_Buff1Content, true);
          }));
    Click(view.m_Buff1Image, [this] {
        if (RoleAttributeView* live = view_.Get()) SetShown(live->m_Buff1Content, false);
    });
    Click(view.buff2Btn, closing([this] { SendNotification(NC::USE_DOUBLE_EXPITEM); }));
    Click(view.expTipsBtn, closing([this] {
              SendNotification(NC::EQUIPMENT_LIST_CLOSE);
              if (RoleAttributeView* live = view_.Get()) SetShown(live->m_ExpSys, true);
          }));
    Click(view.joinCampBtn, [this] {
        // A missing proxy is treated like too low a level: the tip shows and the page stays
        // closed. At exactly kCampLevel the button works. The attribute tips close only on the
        // path that opens the page.
        if (!roleProxy || roleProxy->roleBaseInfo().level < kCampLevel) {
            PopTips::ShowPopTips(kCampLevelTip);
            return;
        }
        SendNotification(NC::UI_ACTIVITYHALLVIEW_OPEN, kActivityCampPage);
        CloseTips();
    });
    Click(view.addGuildBtn, [this] {
        // The same gate as for the camp, with the guild's own level and tip text.
        if (!roleProxy || roleProxy->roleBaseInfo().level < kGuildLevel) {
            PopTips::ShowPopTips(kGuildLevelTip);
            return;
        }
        SendNotification(NC::GANG_VIEW_OPEN_CREATE_UI);
        CloseTips();
    });
    Click(view.baseAttriBtn, closing([this] {
              if (RoleAttributeView* live = view_.Get()) live->ShowBaseTips(true);
          }));
    Click(view.fightingAttriBtn, closing([this] {
              if (RoleAttributeView* live = view_.Get()) live->ShowFightTips(true);
          }));
    Click(view.careerTalentBtn, closing([this] {
              // The model is hidden before the talent screen is asked to open.
              if (RoleAttributeView* live = view_.Get()) live->HideModel();
              SendNotification(NC::ROLE_CARREER_TALENT_OPEN);
          }));
    Click(view.detailAttriBtn, closing([this] {
              // The message carries the address of the live view's parent object, so without a
              // view nothing is sent.
              if (RoleAttributeView* live = view_.Get())
                  SendNotification(NC::ROLE_ATTRIBUTE_DETAIL_SHOW, &live->detailParentObj->GetGameObject());
          }));
}

void RoleAttributeMediator::SetViewData() {
    RoleAttributeView* view = view_.Get();
    RoleAttributesVO* attributes = roleProxy ? roleProxy->roleAttributes() : nullptr;
    // All three are needed, so a panel opened before the attributes arrive is not filled at all.
    // The base info is read through the proxy, which is why its entry in the log repeats the
    // proxy's state.
    if (!view || !roleProxy || !attributes) {
        host::Log::Error(std::string("RoleAttributeMediator    SetViewData  null     rBaseVo == ") +
                         (roleProxy ? "set" : "null") + " roleProxy == " + (roleProxy ? "set" : "null") +
                         " rAttriVo == " + (attributes ? "set" : "null"));
        return;
    }
    const RoleBaseInfoVO& base = roleProxy->roleBaseInfo();
    setRoleAttributeData();
    // The zero is fixed text: clan 3 asks for "Role_vocation_03", and a clan of 12 would ask for
    // "Role_vocation_012".
    if (view->occupation)
        view->occupation->sprite = SpriteOf(kOccupationAtlas, "Role_vocation_0" + std::to_string(base.clan));
    if (view->powerValue) view->powerValue->text = std::to_string(base.power);
    view->nameTxt->text = base.name();
    setTitle();
    setExp();
    setCamp();
    setGuild();

    // The hero model is optional. Without one the texts and the equipment list are still filled,
    // and only the call that shows the model is skipped.
    if (auto hero = RoleScreenSeams::HeroModel()) {
        ModelVariable mv;
        mv.ModelAvatar = hero->ModelAvatar;
        mv.WeaponAvatar = hero->WeaponAvatar;
        mv.CareerId = hero->CareerId;
        mv.id = hero->id;
        mv.bodyDressId = hero->bodyDressId;
        mv.faceDressId = hero->faceDressId;
        mv.ShowShadows = true;
        mv.ShowMirror = true;
        mv.Source = NAME;
        view->roleShowModel->showRoleModal(std::move(mv));
    }
    checkTitleChecked();

    RoleEquipListBody body;
    body.roleEquipListObj = &view->roleEquipListObj->GetGameObject();
    // Items are keyed by subType, so of two with the same subType the later one stays. Null
    // entries are skipped.
    for (const ItemVO* item : RoleSeams::RoleEquip())
        if (item) body.equips[item->subType] = item;
    SendNotification(NC::ROLE_EQUIPLIST_PANEL_SHOW, body);
}

void RoleAttributeMediator::setRoleAttributeData() {
    RoleAttributeView* view = view_.Get();
    if (!view || !roleProxy) return;
    // The career row, found by clan, decides which base attribute is highlighted and which ids the
    // fighting list shows. Without it the method logs and leaves the panel's numbers as they were.
    const CareerPo* career =
        StaticDataManager::Instance().GetStaticData<CareerPo>(roleProxy->roleBaseInfo().clan);
    if (!career) {
        host::Log::Error("SetRoleAttributeData   error    cPo == null");
        return;
    }
    // The ids 1 to kBaseCount double as positions: id k fills slot k - 1, so id 1 goes to slot 0.
    for (int k = 1; k <= RoleAttributeView::kBaseCount; ++k) {
        const std::string name = AttributeName(k);
        const std::string value = roleProxy->GetAttriValueString(k);
        host::Text* label = view->baseAttriTxts[static_cast<std::size_t>(k - 1)];
        host::Text* number = view->baseAttriValueTxts[static_cast<std::size_t>(k - 1)];
        // The model's "value" colour is the panel's label colour, its "title" colour the value's.
        if (k == career->mainAtb) {
            label->SetMarkup(host::Markup::Own(RoleAttributeType::MainAttriChangeColor(name)));
            number->SetMarkup(host::Markup::Own(RoleAttributeType::MainAttriChangeColor(value)));
        } else {
            label->SetMarkup(host::Markup::Own(RoleAttributeType::OtherAttriValueChangeColor(name)));
            number->SetMarkup(host::Markup::Own(RoleAttributeType::OtherAttriTitleChangeColor(value)));
        }
    }
    // A career of more than eight ids shows its first eight.
    const std::vector<std::int32_t> ids = CareerAttributes(*career);
    // A career with fewer ids than slots fills only the first ones; the others keep the text they
    // had.
    for (std::size_t i = 0; i < ids.size() && i < view->fightingAttriTxts.size(); ++i) {
        view->fightingAttriTxts[i]->text = AttributeName(ids[i]);
        view->fightingAttriValueTxts[i]->text = roleProxy->GetAttriValueString(ids[i]);
    }
    // The tips are rebuilt along with the numbers, because the percentages in the fight tip are
    // computed from attribute values and level.
    InitBaseAttrbuteTips(*view, *career);
    InitFightAttrbuteTips(*view, *career);
}

// Uses the same id-to-slot rule as the panel's labels and sets the career's main attribute apart
// by colour. An id without a row gets an empty name and description, so no text from an earlier
// fill stays in its slot.
void RoleAttributeMediator::InitBaseAttrbuteTips(RoleAttributeView& view, const CareerPo& career) {
    RoleBaseAttrbuteTipsView* tips = view.baseAttrbuteTips.Get();
    if (!tips) return;
    Click(tips->mask, [this] {
        if (RoleAttributeView* live = view_.Get()) live->ShowBaseTips(false);
    });
    for (int k = 1; k <= RoleAttributeView::kBaseCount; ++k) {
        const AttributePo* row = Attribute(k);
        const std::string name = row ? row->name : std::string();
        tips->names[static_cast<std::size_t>(k - 1)]->SetMarkup(
            host::Markup::Own(k == career.mainAtb ? RoleAttributeType::MainAttriChangeColor(name)
                                                  : RoleAttributeType::OtherAttriTitleChangeColor(name)));
        tips->descriptions[static_cast<std::size_t>(k - 1)]->text = row ? row->descrip : std::string();
    }
    tips->careerIntroduce->text = career.careerIntroduce;
}

void RoleAttributeMediator::InitFightAttrbuteTips(RoleAttributeView& view, const CareerPo& career) {
    RoleFightAttributeTipsView* tips = view.fightAttrbuteTips.Get();
    if (!tips || !roleProxy) return;
    Click(tips->mask, [this] {
        if (RoleAttributeView* live = view_.Get()) live->ShowFightTips(false);
    });
    const std::int32_t level = roleProxy->roleBaseInfo().level;
    // All ids of the career go into one text, a name line followed by a description line for each,
    // without the slot limit of the panel's labels.
    std::string text;
    for (std::int32_t id : CareerAttributes(career)) {
        const AttributePo* row = Attribute(id);
        text += RoleAttributeType::OtherAttriTitleChangeColor(row ? row->name : std::string());
        text += "\n";
        text += replaceFormulaStr(row ? row->descrip : std::string(), *roleProxy, level);
        text += "\n";
    }
    tips->detail->text = text;
}

std::string RoleAttributeMediator::replaceFormulaStr(const std::string& description,
                                                     const RoleInfoProxy& role, std::int32_t level) {
    // Works on a copy and replaces one kind of placeholder after another. At level 50 with a value
    // of 1968 in attribute 8, "#1#" gives 1968 / (50 * 66.72 + 600) = 1968 / 3936 = 0.5, written
    // as "50.0%".
    std::string text = description;
    for (const Formula& formula : kFormulas) {
        // Skips the attribute lookup for placeholders this text does not contain.
        if (text.find(formula.placeholder) == std::string::npos) continue;
        const float a = static_cast<float>(role.GetAttriValueInt(formula.attribute));
        const float L = static_cast<float>(level);
        // Each c in the table is above 0, so the divisor stays positive at level 0 too.
        float p = a / (L * formula.f + formula.c);
        // A value of 7872 in the example would give 2 and is cut to 0.95, shown as "95.0%". Rows
        // with cap 0 may go past 100%: "#5#" at level 11 with a value of 3000 gives 3000 / 2000,
        // shown as "150.0%".
        if (formula.cap > 0) p = std::min(p, formula.cap);
        text = ReplaceAll(text, formula.placeholder, OneDecimal(p * 100.0f) + "%");
    }
    return text;
}

void RoleAttributeMediator::setTitle() {
    RoleAttributeView* view = view_.Get();
    if (!view || !roleProxy) return;
    const RoleBaseInfoVO& base = roleProxy->roleBaseInfo();
    // A title id below 1 means none is worn: the label gets the fixed text and the colour of
    // quality 1, and the title proxy is not asked.
    if (base.title < 1) {
        view->appellationTxt->text = kNoTitle;
        view->appellationTxt->color = ColorUtil::getColorByQuality(1);
        return;
    }
    TitleViewProxy* titles = host::Registered<TitleViewProxy>();
    // The hero's own title name goes first; the record for the title id is looked up only when
    // that name is empty. If both fail, an empty name is passed on.
    std::string name = RoleScreenSeams::HeroTitleName();
    if (name.empty() && titles)
        if (const TitleVo* record = titles->getTitleVoByID(base.title)) name = record->titleName;
    view->appellationTxt->text = RoleInfoProxy::StringOutBoxProcess(name, kTitleLength);
    // The colour comes from the record of nowTitleID. Without the proxy or such a record the label
    // keeps the colour it had.
    if (titles)
        if (const TitleVo* worn = titles->getTitleVoByID(titles->nowTitleID))
            view->appellationTxt->color = ColorUtil::getColorByQuality(worn->quality);
}

void RoleAttributeMediator::checkTitleChecked() {
    RoleAttributeView* view = view_.Get();
    if (!view) return;
    TitleViewProxy* titles = host::Registered<TitleViewProxy>();
    bool fresh = false;
    // One title with checkNew above 0 is enough to show the red point. Without the title proxy
    // nothing counts as new and the point is hidden.
    if (titles)
        fresh = std::any_of(titles->titles.begin(), titles->titles.end(),
                            [](const TitleVo& title) { return title.checkNew > 0; });
    SetShown(view->appellationRedPoint, fresh);
}

void RoleAttributeMediator::setExp() {
    RoleAttributeView* view = view_.Get();
    if (!view || !roleProxy) return;
    const RoleBaseInfoVO& base = roleProxy->roleBaseInfo();
    const NewLvConfigPo* row = StaticDataManager::Instance().GetStaticData<NewLvConfigPo>(base.level);
    // A level without a table row leaves the level text, the bar and the background untouched, so
    // they keep matching each other.
    if (!row) return;
    view->levelTxt->text = KitLite::GetLevelString(base.level, false);
    // The maximum goes first, because a slider that clamps would cut the value at the old limit:
    // 300 experience against an old maximum of 100 would end at 100, even if the new one is 500.
    view->expBarSlider->maxValue = static_cast<float>(row->exp);
    view->expBarSlider->SetValue(static_cast<float>(base.exp));
    view->expTxt->text = std::to_string(base.exp) + "/" + std::to_string(row->exp);
    const char* background = KitLite::IsLevelOver(base.level) ? "levelcbg" : "levelBg";
    view->levelBg->sprite = SpriteOf("SpriteSheet/role_ui", background);
}

void RoleAttributeMediator::setCamp() {
    RoleAttributeView* view = view_.Get();
    if (!view || !roleProxy) return;
    const RoleBaseInfoVO& base = roleProxy->roleBaseInfo();
    // Both branches switch the same three widgets, so joining or leaving a camp while the panel is
    // open leaves no label from the earlier state. A camp below 1 means none.
    if (base.camp < 1) {
        SetShown(view->joinCampTipsTxt, true);
        SetShown(view->campNameTxt, false);
        SetShown(view->campStepLvTxt, false);
        return;
    }
    SetShown(view->joinCampTipsTxt, false);
    SetShown(view->campNameTxt, true);
    SetShown(view->campStepLvTxt, true);
    // Camp 1 has the first name, and a higher number gets the second. The icon below uses the
    // number itself, so camp 2 asks for "camp_2".
    view->campNameTxt->text = base.camp == 1 ? "仗剑" : "隐刃";
    // A grade without a row shows no grade name.
    const PvpGradePo* grade = StaticDataManager::Instance().GetStaticData<PvpGradePo>(base.grade);
    // The bar in a grade name is shown as a space: "A|2" becomes "A 2".
    view->campStepLvTxt->text = grade ? ReplaceAll(grade->name, "|", " ") : std::string();
    view->campIcon->sprite = SpriteOf(kRoleAtlas, "camp_" + std::to_string(base.camp));
}

void RoleAttributeMediator::setGuild() {
    RoleAttributeView* view = view_.Get();
    if (!view || !roleProxy) return;
    const std::string& guild = roleProxy->roleBaseInfo().guild;
    // The join button and the guild name exclude each other: an empty name shows the button, any
    // other the name. SetViewData calls this at opening, and no message handler here does, so a
    // guild joined later appears at the next show.
    SetShown(view->addGuildBtn, guild.empty());
    SetShown(view->guildNameTxt, !guild.empty());
    if (!guild.empty()) view->guildNameTxt->text = guild;
}
