#include "features/enhance/gems/GemMediator.h"

#include <algorithm>
#include <any>
#include <functional>
#include <string>

#include "base/sprite/SpriteLoader.h"
#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"
#include "camera/EffectController.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/GemsSlotPo.h"
#include "core/records/NewItemPo.h"
#include "core/records/SystemParamPo.h"
#include "features/enhance/GemAgreement.h"
#include "features/enhance/GemProxy.h"
#include "features/enhance/gems/Equiphole.h"
#include "features/enhance/gems/GemAttribute.h"
#include "features/enhance/gems/GemQuickUpLevelVO.h"
#include "features/enhance/gems/GemView.h"
#include "features/items/model/ItemProxy.h"
#include "features/temperament/GrowUpProxy.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleAttributeType.h"
#include "role/RoleInfoProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/sceneobject/SceneObjectUtility.h"
#include "util/sound/SoundUtil.h"
#include "util/string/StringUtil.h"

using N = NotificationConstant;

namespace {

constexpr std::int32_t kCopper = 100002;

std::string Text(const char* key) { return LocalizationText::GetText(key); }

const NewItemPo* ItemRow(std::int32_t itemId) {
    return StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
}

std::int32_t HoleValue(const GemVO& entry, int hole) {
    return hole == 1 ? entry.Gem1Id : hole == 2 ? entry.Gem2Id : entry.Gem3Id;
}

std::int32_t UnlockLevel(const GemsSlotPo* row, int hole) {
    if (!row) return 0;
    return hole == 1 ? row->firstGem : hole == 2 ? row->secondGem : row->thirdGem;
}

}  // namespace

GemMediator::GemMediator() : TableMediator(NAME) {
    UIViewLoader::RegisterView<GemView>(GemView::kAssetName);
    gems_ = GemProxy::Current();
    items_ = ItemProxy::Current();
    role_ = RoleInfoProxy::Current();
}

GemMediator::~GemMediator() { Unbind(); }

host::InterestTable<GemMediator> GemMediator::Interests() {
    using M = GemMediator;
    return {
        {N::ROLE_STRENGTHEN_BAOSHI_SHOW, &M::OnShow},
        {N::UPDATE_ROELGEM_ITEM, &M::OnGemsChanged},
        {N::UPDATE_PARCEL_ITEM, &M::OnBagChanged},
    };
}

std::int32_t GemMediator::RoleLevel() const {
    RoleInfoProxy* role = role_ ? role_ : RoleInfoProxy::Current();
    return role ? role->roleBaseInfo().level : 0;
}

std::optional<std::int32_t> GemMediator::SlotKind() const {
    const SystemParamPo* kinds = StaticDataManager::Instance().GetStaticData<SystemParamPo>(kKindsParam);
    if (!kinds) return std::nullopt;
    const std::vector<std::string> pieces = StringUtil::Split(kinds->param, '|');
    if (nowSelectEquip < 0 || static_cast<std::size_t>(nowSelectEquip) >= pieces.size()) return std::nullopt;
    return StringUtil::TryParseInt(pieces[static_cast<std::size_t>(nowSelectEquip)]);
}

std::function<void(std::int32_t)> GemMediator::InsertAction() const {
    return [self = std::weak_ptr<GemMediator*>(self_)](std::int32_t itemId) {
        if (const auto live = self.lock(); live && *live) (*live)->InsertGem(itemId);
    };
}

void GemMediator::Unbind() {
    GemView* view = View();
    if (!view) return;
    // The role window keeps the panel: its widgets must not call into a mediator that is gone.
    for (Equiphole* slot : view->slots)
        if (slot) slot->onSelect = nullptr;
    for (GemSet* cell : cells_)
        if (cell) cell->onClick = nullptr;
    for (GemHoleParts& hole : view->holes)
        for (host::Button* button : {hole.bg, hole.lock, hole.upLevel})
            if (button) button->onClick.RemoveAllListeners();
    for (host::Button* button : {view->Synthesis, view->Buy, view->InfoButton, view->GemTips})
        if (button) button->onClick.RemoveAllListeners();
    for (host::Toggle* tab : {view->TabEquip, view->TabPet})
        if (tab) tab->onValueChanged.RemoveAllListeners();
}

void GemMediator::Bind(GemView& view) {
    Unbind();
    for (std::size_t i = 0; i < view.slots.size(); ++i)
        view.slots[i]->onSelect = [this](const GemVO& entry, int index) {
            if (!updatingToggles_) SelectSlot(entry, index);
        };
    for (int h = 1; h <= 3; ++h) {
        GemHoleParts& hole = view.holes[static_cast<std::size_t>(h - 1)];
        BindButton(hole.bg, self_, [h](GemMediator& m) { m.ClickHole(h); });
        BindButton(hole.lock, self_, [h](GemMediator& m) { m.OpenHole(h); });
        BindButton(hole.upLevel, self_, [h](GemMediator& m) { m.QuickUpLevel(h); });
    }
    view.TabPet->onValueChanged.AddListener([this](bool on) {
        if (!on) return;
        nowPage = 0;
        if (GemView* shown = View()) shown->TabEquip->SetIsOn(true);
        PopTips::ShowPopTips(Text("FuntionNotOpen"));
    });
    view.TabEquip->onValueChanged.AddListener([this](bool) { nowPage = 0; });
    BindButton(view.Synthesis, self_,
               [](GemMediator& m) { m.SendNotification(N::GEMORDINARYSYNTHESIS_OPEN); });
    BindButton(view.Buy, self_, &GemMediator::OpenCommerce);
    BindButton(view.InfoButton, self_,
               [](GemMediator& m) { SetShown(m.View() ? m.View()->GemTips : nullptr, true); });
    BindButton(view.GemTips, self_,
               [](GemMediator& m) { SetShown(m.View() ? m.View()->GemTips : nullptr, false); });
    for (GemSet* cell : cells_)
        if (cell) cell->onClick = InsertAction();
}

void GemMediator::OnShow(const host::Notification& notification) {
    host::GameObject* const* panel = notification.BodyAs<host::GameObject*>();
    if (!panel || !*panel) return;
    GemView* view = (*panel)->GetComponent<GemView>();
    if (!view) view = &(*panel)->AddComponent<GemView>();
    if (view != View()) cells_.clear();
    view_ = view;
    view->BindParts();
    if (!gems_) gems_ = GemProxy::Current();
    if (!items_) items_ = ItemProxy::Current();
    Bind(*view);
    RefreshSlots();
    view->TitleTxt->SetMarkup(host::Markup::Own(Text("Gem")));
    view->TabEquipLabel->SetMarkup(host::Markup::Own(Text("Person")));
    view->TabPetLabel->SetMarkup(host::Markup::Own(Text("Knight")));
    view->AttrTitle->SetMarkup(host::Markup::Own(Text("AllAttr")));
    view->RightTitle->SetMarkup(host::Markup::Own(Text("PleaseChooseGem")));
    view->SynthesisText->SetMarkup(host::Markup::Own(Text("GoSynthesis")));
    view->BuyText->SetMarkup(host::Markup::Own(Text("GoBuy")));
    SetShown(view->GemTips, false);
    updatingToggles_ = true;
    view->SlotContent->SetAllTogglesOff();
    updatingToggles_ = false;
    // Turning the first slot on selects it.
    view->slots[0]->toggle->SetIsOn(true);
    RefreshGemList();
    host::UserLines::Say("gems: the gem panel is shown");
    SendNotification(N::START_DO_NOVICE, 43);
    SendNotification(N::START_DO_NOVICE, 174);
}

void GemMediator::OnGemsChanged() {
    if (View()) RefreshSlots();
}

void GemMediator::OnBagChanged() {
    if (!View()) return;
    RefreshSlots();
    RefreshGemList();
}

void GemMediator::RefreshSlots() {
    GemView* view = View();
    if (!view || !gems_) return;
    _showRedPoint = false;
    roleEquipmentlist = items_ ? items_->getRoleEquip() : std::vector<ItemVOPtr>{};
    GemList = gems_->getGemBaseInfo();
    RoleInfoProxy* role = role_ ? role_ : RoleInfoProxy::Current();
    for (std::size_t i = 0; i < view->slots.size() && i < GemList.size(); ++i) {
        Equiphole& cell = *view->slots[i];
        cell.update(*GemList[i], static_cast<int>(i));
        cell.UpdateEquip(nullptr);
        const bool red = role && role->GemRedPoint(*GemList[i]);
        cell.SetRedPoint(red);
        _showRedPoint = _showRedPoint || red;
        if (static_cast<int>(i) == nowSelectEquip) RedrawSelected(*GemList[i], static_cast<int>(i));
    }
    for (const ItemVOPtr& item : roleEquipmentlist) {
        if (!item) continue;
        const NewItemPo* row = ItemRow(item->itemId);
        const std::int32_t sub = row ? row->subType : item->subType;
        if (sub >= 1 && sub <= static_cast<std::int32_t>(view->slots.size()))
            view->slots[static_cast<std::size_t>(sub - 1)]->UpdateEquip(item.get());
    }
    SendNotification(N::GEM_SHOWREDPOINT, _showRedPoint);
    SetShown(view->Red, _showRedPoint);
    if (GrowUpProxy* growth = GrowUpProxy::Current()) growth->CheckNumPoint();
}

void GemMediator::SelectSlot(const GemVO& entry, int index) {
    GemView* view = View();
    if (!view) return;
    RedrawSelected(entry, index);
    for (std::size_t i = 0; i < view->slots.size() && i < GemList.size(); ++i)
        view->slots[i]->update(*GemList[i], static_cast<int>(i));
}

void GemMediator::RedrawSelected(const GemVO& entry, int index) {
    GemView* view = View();
    if (!view) return;
    nowSelectEquip = index;
    const std::int32_t slot = index + 1;
    po = StaticDataManager::Instance().GetStaticData<GemsSlotPo>(slot);
    const std::int32_t level = RoleLevel();
    // The best level of a bag gem of the slot's kind: a hole below it earns a red point.
    std::int32_t bestBagLevel = 0;
    if (const std::optional<std::int32_t> kind = SlotKind(); kind && items_)
        for (const ItemVOPtr& item : items_->getParcelItemBySubType(kGemSubType))
            if (const NewItemPo* row = item ? ItemRow(item->itemId) : nullptr; row && row->gemType == *kind)
                bestBagLevel = std::max(bestBagLevel, row->gemLv);
    std::optional<IdValueVO<int, int>> summed;
    for (int h = 1; h <= 3; ++h) {
        GemHoleParts& hole = view->holes[static_cast<std::size_t>(h - 1)];
        const std::int32_t value = HoleValue(entry, h);
        const std::int32_t unlock = UnlockLevel(po, h);
        const NewItemPo* gem = value > GemVO::kEmpty ? ItemRow(value) : nullptr;
        bool& flag = GemPart[static_cast<std::size_t>(h - 1)];
        if (level >= unlock && value != GemVO::kClosed) {
            SetShown(hole.lock, false);
            flag = value > GemVO::kEmpty;
            SetShown(hole.add, !flag);
            SetShown(hole.quality, flag);
            SetShown(hole.icon, flag);
            SetShown(hole.level, flag);
            if (flag && gem) {
                hole.quality->sprite = gem->GetCircularQualityIconSprite().value_or(host::Sprite{});
                hole.icon->sprite =
                    SpriteLoader::LoadSprite("SpriteSheet/icon", gem->icon).value_or(host::Sprite{});
                hole.icon->SetNativeSize();
                hole.level->SetMarkup(host::Markup::Own(std::to_string(gem->gemLv) + Text("Grade")));
            } else if (flag) {
                host::Log::Warning("gems: hole " + std::to_string(h) + " of slot " + std::to_string(slot) +
                                   " holds item " + std::to_string(value) + ", which the item table lacks");
            }
            const std::int32_t holeLevel = gem ? gem->gemLv : 0;
            SetShown(hole.upLevel, flag && gem && gem->gemLv < kQuickUpButtonBelow);
            SetShown(hole.red, bestBagLevel > holeLevel);
        } else {
            flag = true;
            SetShown(hole.lock, true);
            hole.lockText->SetMarkup(
                host::Markup::Own(TextFormat::FormatPositional(Text("Gem_Level"), {std::to_string(unlock)})));
            for (host::Component* part :
                 {static_cast<host::Component*>(hole.add), static_cast<host::Component*>(hole.quality),
                  static_cast<host::Component*>(hole.icon), static_cast<host::Component*>(hole.level),
                  static_cast<host::Component*>(hole.upLevel)})
                SetShown(part, false);
            SetShown(hole.red, level >= unlock && value == GemVO::kClosed);
        }
        if (gem)
            if (const auto attribute = GemAttributeInSlot(*gem, slot))
                summed = IdValueVO<int, int>(attribute->id, (summed ? summed->value : 0) + attribute->value);
    }
    if (summed && summed->value != 0) {
        view->Attr->text =
            RoleAttributeType::GetRoleAttributeNameByTypeId(summed->id) + "+" + std::to_string(summed->value);
        SetShown(view->Attr, true);
    } else {
        SetShown(view->Attr, false);
    }
    RefreshGemList();
}

void GemMediator::RefreshGemList() {
    GemView* view = View();
    if (!view) return;
    for (GemSet* cell : cells_)
        if (cell) cell->GetGameObject().SetActive(false);
    std::vector<GemBagRecord> records;
    const std::optional<std::int32_t> kind = SlotKind();
    if (kind && items_)
        for (const ItemVOPtr& item : items_->getParcelItemBySubType(kGemSubType)) {
            const NewItemPo* row = item ? ItemRow(item->itemId) : nullptr;
            if (!row || row->gemType != *kind) continue;
            const bool seen = std::any_of(records.begin(), records.end(),
                                          [&](const GemBagRecord& r) { return r.itemId == item->itemId; });
            if (!seen) records.push_back({item->itemId, items_->GetParcelItemNumByID(item->itemId)});
        }
    host::GameObject& parent = view->GemContent->GetGameObject();
    host::GameObject& pattern = view->GemSetTemplate->GetGameObject();
    while (cells_.size() < records.size()) {
        host::GameObject& made = host::GameObject::Instantiate(pattern, &parent);
        made.SetName("GemSet" + std::to_string(cells_.size()));
        GemSet& cell = made.GetOrAddComponent<GemSet>();
        cell.Bind();
        cell.onClick = InsertAction();
        made.SetActive(false);
        cells_.push_back(&cell);
    }
    std::stable_sort(records.begin(), records.end(), [](const GemBagRecord& a, const GemBagRecord& b) {
        const NewItemPo* ra = ItemRow(a.itemId);
        const NewItemPo* rb = ItemRow(b.itemId);
        return (ra ? ra->gemLv : 0) > (rb ? rb->gemLv : 0);
    });
    for (std::size_t n = 0; n < records.size(); ++n) {
        if (const NewItemPo* row = ItemRow(records[n].itemId))
            cells_[n]->UpdateGem(*row, records[n], nowSelectEquip);
        cells_[n]->GetGameObject().SetActive(true);
    }
    if (records.empty())
        CanUseGem.reset();
    else
        CanUseGem = records.front();
}

void GemMediator::InsertGem(std::int32_t itemId) {
    GemView* view = View();
    if (!view) return;
    int hole = 0;
    for (int h = 1; h <= 3 && hole == 0; ++h)
        if (!GemPart[static_cast<std::size_t>(h - 1)]) hole = h;
    canSetGem = hole != 0;
    if (!canSetGem) {
        PopTips::ShowPopTips(Text("NotHoleUse"));
        return;
    }
    const std::int32_t slot = nowSelectEquip + 1;
    host::UserLines::Say("gems: gem " + std::to_string(itemId) + " goes into hole " + std::to_string(hole) +
                         " of slot " + std::to_string(slot));
    SendNotification(N::SEND_SETGEM, GemAgreement{slot, hole, itemId});
    PlayEffect(view->holes[static_cast<std::size_t>(hole - 1)].setEffect);
    if (hole == 1) SoundUtil::playUISound(SoundUtil::ui_sound_gems, 1);
}

void GemMediator::ClickHole(int hole) {
    SendNotification(N::START_DO_NOVICE, 44);
    GemView* view = View();
    if (!view || hole < 1 || hole > 3) return;
    const std::int32_t slot = nowSelectEquip + 1;
    if (GemPart[static_cast<std::size_t>(hole - 1)]) {
        host::UserLines::Say("gems: the gem of hole " + std::to_string(hole) + " of slot " +
                             std::to_string(slot) + " is taken out");
        SendNotification(N::SEND_REMOVEGEM, GemAgreement{slot, hole, 0});
        return;
    }
    if (CanUseGem) {
        host::UserLines::Say("gems: gem " + std::to_string(CanUseGem->itemId) + " goes into hole " +
                             std::to_string(hole) + " of slot " + std::to_string(slot));
        SendNotification(N::SEND_SETGEM, GemAgreement{slot, hole, CanUseGem->itemId});
        PlayEffect(view->holes[static_cast<std::size_t>(hole - 1)].setEffect);
        return;
    }
    OpenCommerce();
}

void GemMediator::OpenHole(int hole) {
    if (hole < 1 || hole > 3) return;
    const std::int32_t unlock = UnlockLevel(po, hole);
    if (RoleLevel() < unlock) {
        PopTips::ShowPopTips(Text("LevelNotEnough") + std::to_string(unlock) + Text("Grade"));
        return;
    }
    NowGemIndex = hole;
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    const std::int32_t copper = points ? points->getPoint(kCopper) : 0;
    if (copper >= kOpenHolePrice) {
        SendUnlock();
        return;
    }
    const std::int32_t gap = kOpenHolePrice - copper;
    host::UserLines::Say("gems: opening hole " + std::to_string(hole) + " lacks " + std::to_string(gap) +
                         " copper, the exchange is offered");
    SendNotification(N::OPEN_PE_SILVER,
                     std::vector<std::any>{gap, std::function<void()>([this] { SendUnlock(); })});
}

void GemMediator::SendUnlock() {
    const std::int32_t slot = nowSelectEquip + 1;
    host::UserLines::Say("gems: hole " + std::to_string(NowGemIndex) + " of slot " + std::to_string(slot) +
                         " is asked to open");
    SendNotification(N::SEND_GEMUNLOCK, GemAgreement{slot, NowGemIndex, 0});
    if (GemView* view = View(); view && NowGemIndex >= 1 && NowGemIndex <= 3)
        PlayEffect(view->holes[static_cast<std::size_t>(NowGemIndex - 1)].openEffect);
}

void GemMediator::QuickUpLevel(int hole) {
    if (hole < 1 || hole > 3 || static_cast<std::size_t>(nowSelectEquip) >= GemList.size()) return;
    const std::int32_t value = HoleValue(*GemList[static_cast<std::size_t>(nowSelectEquip)], hole);
    if (const NewItemPo* gem = value > GemVO::kEmpty ? ItemRow(value) : nullptr;
        gem && gem->gemLv >= kQuickUpTopLevel) {
        PopTips::ShowPopTips(Text("最高只能快速升级到7级"));
        return;
    }
    SendNotification(N::OPEN_GEM_QUICKUPLEVEL, GemQuickUpLevelVO{nowSelectEquip + 1, hole});
}

void GemMediator::OpenCommerce() {
    const std::optional<std::int32_t> kind = SlotKind();
    if (!kind) {
        host::Log::Warning("gems: the gem kind of slot " + std::to_string(nowSelectEquip + 1) +
                           " is missing from parameter 13, the chamber is not opened");
        return;
    }
    SendNotification(N::COMMERCETOTALVIEW_OPEN, std::vector<std::int32_t>{1, 0, 3 * *kind + 8});
}

void GemMediator::PlayEffect(host::Component* holder) {
    if (!holder) return;
    host::GameObject& object = holder->GetGameObject();
    ScriptExtension::SetLayerIncludeChildren(object, "UI_Effect");
    if (EffectController* effects = EffectController::instance())
        effects->playEffect(EffectController::EffectPathFolderOther, object.Name(), &object, glm::vec3(0),
                            false, 1);
}
