/*
 * Runs the window where practice experience is bought, either with one of three fruits or with two
 * resources. Build wires the widgets once and calls SetItem, which turns the system parameters
 * into fruit ids, icons and prices; the fruit toggles then choose m_currentUseFruitId, which the
 * fruit button sends. Both ways of buying check the remaining uses in the current TrainVO and end
 * in SendExp. Nothing is deducted here: the handlers only send the request.
 */
#include "features/skills/window/practice/SkillPracticeLevelUpView.h"

#include <string>
#include <vector>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/net/WireRecord.h"
#include "core/records/NewItemPo.h"
#include "core/records/SystemParamPo.h"
#include "features/items/model/ItemProxy.h"
#include "features/skills/SkillMessage.h"
#include "features/skills/SkillProxy.h"
#include "features/skills/window/practice/PracticeParams.h"
#include "features/skills/window/practice/SkillPracticeMaxLevelTip.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/press/UIScale.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"

using N = NotificationConstant;

namespace {

constexpr std::int32_t kFruitParam = 22;
constexpr std::int32_t kPriceParam = 23;
constexpr const char* kMaterials[] = {"UseXiuLianGuo/CostMaterials/CostMaterial1",
                                      "UseXiuLianGuo/CostMaterials/CostMaterial2",
                                      "UseXiuLianGuo/CostMaterials/CostMaterial3"};

// A missing row gives an empty text, which the readers in PracticeParams turn into zeros.
std::string Param(std::int32_t id) {
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(id);
    return row ? row->param : std::string();
}

// Asked for anew on each click, since there may be no current proxy; callers take null as no uses
// left.
const TrainVO* Train() {
    const SkillProxy* skills = SkillProxy::Current();
    return skills ? &skills->trainSkillsVO : nullptr;
}

void ShowItemIcon(host::Image& icon, std::int32_t itemId) {
    const NewItemPo* item = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
    // Without a row or an icon the image keeps the sprite it has.
    if (!item) return;
    if (const std::optional<host::Sprite> sprite = item->GetItemIcon()) icon.sprite = *sprite;
}

// An item id of 0 stands for a purchase with resources, as UseResource sends it.
void SendExp(std::int32_t itemId, std::int32_t times) {
    NetMgr::Instance().SendRequest(
        wire::Outgoing(ProtocolIn::CMD_TRAIN_EXP, Message::TrainExpRequest{itemId, times}));
}

}  // namespace

void SkillPracticeLevelUpView::Build() {
    if (built_) return;
    built_ = true;
    DeclareWidgets();
    // The index ties the path, the toggle handler and the fruit id together, so these lists must
    // keep the same order: small, middle, high.
    for (std::size_t i = 0; i < materials.size(); ++i) {
        const std::string at = kMaterials[i];
        Material& material = materials[i];
        material.frame = &DeclareWidget<host::Image>(at + "/QualityIcon");
        material.icon = &DeclareWidget<host::Image>(at + "/QualityIcon/Icon");
        material.curCount = &DeclareWidget<host::Text>(at + "/QualityIcon/CurCount");
        material.plus = &DeclareWidget<host::Image>(at + "/QualityIcon/Plus");
        material.toggle = &DeclareWidget<host::Toggle>(at + "/Toggle");
        // The first material declares no text, so its pointer must not be counted on.
        if (i > 0) material.text = &DeclareWidget<host::Text>(at + "/Text");
    }
    host::Handle<SkillPracticeLevelUpView> self(this);
    BindClick(m_close, self, &SkillPracticeLevelUpView::CloseOnClick);
    BindClick(m_levelTip, self, &SkillPracticeLevelUpView::ShowLevelTipOnClick);
    BindClick(m_useExpFruitBtn, self, &SkillPracticeLevelUpView::AddTrainExpUseFruitOnClick);
    BindClick(m_useResourceOneBtn, self, &SkillPracticeLevelUpView::AddTrainExpUseResourceOneOnClick);
    BindClick(m_useResourceTenBtn, self, &SkillPracticeLevelUpView::AddTrainExpUseResourceTenOnClick);
    for (host::Button* button : {m_useResourceOneBtn, m_useResourceTenBtn})
        button->GetGameObject().GetOrAddComponent<UIScale>();
    // One mode and one fruit at a time; the window opens on the fruits and the small fruit.
    for (host::Toggle* toggle : {m_xiuLianGuoToggle, m_bangGongToggle}) {
        toggle->group = m_modeGroup;
        m_modeGroup->Register(*toggle);
    }
    // The states are set silently and before the listeners are added, so the fruit panel is shown
    // by a direct call.
    m_xiuLianGuoToggle->SetIsOnWithoutNotify(true);
    m_bangGongToggle->SetIsOnWithoutNotify(false);
    XiuLianGuoOnValueChanged(true);
    // The handle is resolved at each event, so a listener that outlives the window does nothing.
    m_xiuLianGuoToggle->onValueChanged.AddListener([self](bool on) {
        if (SkillPracticeLevelUpView* window = self.Get()) window->XiuLianGuoOnValueChanged(on);
    });
    m_bangGongToggle->onValueChanged.AddListener([self](bool on) {
        if (SkillPracticeLevelUpView* window = self.Get()) window->BangGongOnValueChanged(on);
    });
    m_levelTipView->GetGameObject().SetActive(false);
    // SetItem fills the fruit ids, so it must run before the small one is taken as the current
    // fruit.
    SetItem();
    m_currentUseFruitId = m_smallFruitId;
    void (SkillPracticeLevelUpView::*const fruitHandlers[])(bool) = {
        &SkillPracticeLevelUpView::UseSmallExpFruit, &SkillPracticeLevelUpView::UseMiddleExpFruit,
        &SkillPracticeLevelUpView::UseHighExpFruit};
    for (std::size_t i = 0; i < materials.size(); ++i) {
        host::Toggle& toggle = *materials[i].toggle;
        toggle.group = m_fruitGroup;
        m_fruitGroup->Register(toggle);
        toggle.SetIsOnWithoutNotify(i == 0);
        // The handler is captured by value because the array it comes from ends with Build.
        toggle.onValueChanged.AddListener([self, handler = fruitHandlers[i]](bool on) {
            if (SkillPracticeLevelUpView* window = self.Get()) (window->*handler)(on);
        });
    }
}

void SkillPracticeLevelUpView::SetItem() {
    // The temporary text lasts until this statement ends, which is enough because Fruits holds
    // only numbers.
    const PracticeParams::Fruits fruits = PracticeParams::ReadFruits(Param(kFruitParam));
    m_smallFruitId = fruits.small;
    m_middleFruitId = fruits.middle;
    m_highFruitId = fruits.high;
    host::Handle<SkillPracticeLevelUpView> self(this);
    for (std::size_t i = 0; i < materials.size(); ++i) {
        const std::int32_t id = FruitId(i);
        Material& material = materials[i];
        ShowItemIcon(*material.icon, id);
        const NewItemPo* item = StaticDataManager::Instance().GetStaticData<NewItemPo>(id);
        if (item)
            if (const std::optional<host::Sprite> frame = item->GetQualityIconSprite())
                material.frame->sprite = *frame;
        // Assigning replaces an earlier handler, so another SetItem call leaves a single one that
        // carries the new id.
        PointerClickListener::Get(material.frame->GetGameObject()).onClick = [self, id](host::GameObject*) {
            if (SkillPracticeLevelUpView* window = self.Get()) window->SkillFruitOnClick(id);
        };
    }
    const PracticeParams::ResourcePrice price = PracticeParams::ReadResourcePrice(Param(kPriceParam));
    for (host::Image* icon : {m_bangGongOne, m_bangGongTen}) ShowItemIcon(*icon, price.contributionItem);
    for (host::Image* icon : {m_yinLiangOne, m_yinLiangTen}) ShowItemIcon(*icon, price.copperItem);
    // The page reads these texts back as the prices: plain decimal numbers.
    m_bangGongNumOne->text = std::to_string(price.contributionAmount);
    // An amount of 20 gives "20" above and "200" here; it was parsed as a 32-bit number, so ten
    // times it fits.
    m_bangGongNumTen->text = std::to_string(price.contributionAmount * 10);
    m_yinLiangNumOne->text = std::to_string(price.copperAmount);
    m_yinLiangNumTen->text = std::to_string(price.copperAmount * 10);
}

std::int32_t SkillPracticeLevelUpView::FruitId(std::size_t index) const {
    const std::int32_t ids[] = {m_smallFruitId, m_middleFruitId, m_highFruitId};
    return index < 3 ? ids[index] : 0;
}

// Each mode toggle switches only its own panel and relies on the toggle group to turn the other
// mode off.
void SkillPracticeLevelUpView::XiuLianGuoOnValueChanged(bool on) {
    m_xiuLianGuo->GetGameObject().SetActive(on);
}

void SkillPracticeLevelUpView::BangGongOnValueChanged(bool on) { m_bangGong->GetGameObject().SetActive(on); }

// Only switching on counts, so the off event of the previous toggle cannot clear the choice,
// whichever of the two comes first.
void SkillPracticeLevelUpView::UseSmallExpFruit(bool on) {
    if (on) m_currentUseFruitId = m_smallFruitId;
}

void SkillPracticeLevelUpView::UseMiddleExpFruit(bool on) {
    if (on) m_currentUseFruitId = m_middleFruitId;
}

void SkillPracticeLevelUpView::UseHighExpFruit(bool on) {
    if (on) m_currentUseFruitId = m_highFruitId;
}

void SkillPracticeLevelUpView::SkillFruitOnClick(std::int32_t itemId) {
    NotifyFacade(N::SHOW_GET_WAY_VIEW, std::vector<std::int32_t>{itemId, 1});
}

// Uses are checked before stock. With uses left but no fruit in the bag, nothing is sent and the
// view of ways to get the fruit is asked for instead; a missing item proxy counts as no fruit.
void SkillPracticeLevelUpView::AddTrainExpUseFruitOnClick() {
    const TrainVO* train = Train();
    if (!train || train->remainItemPoint() < 1) {
        PopTips::ShowPopTips("次数不足");
        return;
    }
    const ItemProxy* items = ItemProxy::Current();
    if (!items || items->GetParcelItemNumByID(m_currentUseFruitId) < 1) {
        SkillFruitOnClick(m_currentUseFruitId);
        return;
    }
    SendExp(m_currentUseFruitId, 1);
    NotifyFacade(N::START_DO_NOVICE, std::int32_t{246});
}

// The purchase goes through whole or not at all: with 4 uses left, a request for one is sent and a
// request for ten is refused.
void SkillPracticeLevelUpView::UseResource(std::int32_t times) {
    const TrainVO* train = Train();
    if (!train || train->remainResourcePoint() < times) {
        PopTips::ShowPopTips("次数不足");
        return;
    }
    SendExp(0, times);
    host::UserLines::Say("skills: practice experience bought with resources, " + std::to_string(times) +
                         " times");
}

void SkillPracticeLevelUpView::AddTrainExpUseResourceOneOnClick() { UseResource(1); }

void SkillPracticeLevelUpView::AddTrainExpUseResourceTenOnClick() { UseResource(10); }

// Null as long as the tip object has no such component; ShowLevelTipOnClick adds it.
SkillPracticeMaxLevelTip* SkillPracticeLevelUpView::Tip() const {
    return m_levelTipView ? m_levelTipView->GetGameObject().GetComponent<SkillPracticeMaxLevelTip>()
                          : nullptr;
}

void SkillPracticeLevelUpView::ShowLevelTipOnClick() {
    host::GameObject& tip = m_levelTipView->GetGameObject();
    // The component is added when first needed and reused afterwards, and Build runs before the
    // tip is made visible.
    tip.GetOrAddComponent<SkillPracticeMaxLevelTip>().Build();
    tip.SetActive(true);
}

void SkillPracticeLevelUpView::CloseOnClick() {
    // Hiding keeps the object, so the chosen mode and fruit are still set when it is shown again.
    GetGameObject().SetActive(false);
    NotifyFacade(N::START_DO_NOVICE, std::int32_t{247});
}

// Runs at each activation, so 245 is sent again when the window reopens after CloseOnClick.
void SkillPracticeLevelUpView::OnEnable() {
    BaseUIView::OnEnable();
    NotifyFacade(N::START_DO_NOVICE, std::int32_t{245});
}
