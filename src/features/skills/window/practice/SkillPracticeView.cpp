/*
 * Draws the practice page from the skill proxy's train data and sends the player's choices to the
 * server. Placed points wait in tempTrainSkillList: confirm sends them, cancel and a new showing
 * drop them, and the server's answer leads to another UpdateView. That method runs the first list
 * before the second and third, because the first resets the fill counter and the others carry on
 * from it. pieces_ mirrors the content's children index by index, which lets a rebuild fill the
 * old objects in place. The same pass ends by refreshing the level-up window.
 */
#include "features/skills/window/practice/SkillPracticeView.h"

#include <string>

#include "core/bus/Notifier.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/net/WireRecord.h"
#include "core/records/AttributePo.h"
#include "core/records/NewLvConfigPo.h"
#include "core/wire/ByteArray.h"
#include "features/items/model/ItemProxy.h"
#include "features/skills/SkillMessage.h"
#include "features/skills/SkillProxy.h"
#include "features/skills/TrainVO.h"
#include "features/skills/window/SkillTemplate.h"
#include "features/skills/window/practice/PracticeParams.h"
#include "features/skills/window/practice/SkillPracticeItemView.h"
#include "features/skills/window/practice/SkillPracticeLevelUpView.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/EventSystem.h"
#include "role/ResourcePointProxy.h"
#include "role/ResourcePointType.h"
#include "role/RoleInfoProxy.h"
#include "ui/dialog/MessageBox.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/press/UIScale.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"

using N = NotificationConstant;

namespace {

constexpr const char* kTitle = "UI/SkillUI/SkillPractice/Title";
constexpr const char* kLine = "UI/SkillUI/SkillPractice/Line";
constexpr const char* kItem = "UI/SkillUI/SkillPractice/PracticeAttributeItem";
constexpr const char* kItemOther = "UI/SkillUI/SkillPractice/PracticeAttributeItemOther";
constexpr int kRebuildFrames = 30;
// The fingers a touch screen tells apart; a press of any of them may be held over the page.
constexpr int kPointers = 10;
// The row mark of a blank cell once emptied.
constexpr std::int32_t kBlankRow = -1;

StaticDataManager& Tables() { return StaticDataManager::Instance(); }

// A text child of a template instance; made when the template has none.
host::Text& ChildText(host::GameObject& parent, const char* name) {
    host::GameObject* child = parent.FindChild(name);
    if (!child) child = &host::GameObject::Create(name, &parent);
    return child->GetOrAddComponent<host::Text>();
}

// Without a resource proxy the amount is 0, so a reset is refused rather than sent.
std::int64_t Copper() {
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    return points ? points->getPoint(ResourcePointType::COPPER) : 0;
}

// The press scaling, where the button has it, is switched together with the button, so a disabled
// one does not still react to the finger.
void SetUsable(host::Button& button, bool usable) {
    button.interactable = usable;
    if (UIScale* scale = button.GetGameObject().GetComponent<UIScale>()) scale->SetEnabled(usable);
}

}  // namespace

SkillPracticeView::SkillPracticeView() = default;

// Defined here, where Notifier is a complete type: the header only declares it, and the unique_ptr
// member needs the full type to delete it.
SkillPracticeView::~SkillPracticeView() = default;

// Null as long as there is no skill proxy, so callers check the result before using it.
TrainVO* SkillPracticeView::Train() const {
    // Proxies live as long as the facade; the page asks once it has one.
    if (!skills_) skills_ = SkillProxy::Current();
    return skills_ ? &skills_->trainSkillsVO : nullptr;
}

void SkillPracticeView::Awake() {
    BaseUIView::Awake();
    Build();
}

// Reached from both Awake and OnEnable; the flag turns the second call into a no-op, so buttons
// and the notification are bound once.
void SkillPracticeView::Build() {
    if (built_) return;
    built_ = true;
    DeclareWidgets();
    role_ = RoleInfoProxy::Current();
    skills_ = SkillProxy::Current();
    // The callbacks hold a handle instead of the bare pointer, so one that runs after the page is
    // gone finds null and does nothing.
    host::Handle<SkillPracticeView> self(this);
    BindClick(m_okBtn, self, &SkillPracticeView::TrainSkillOKOnClick);
    BindClick(m_cancelBtn, self, &SkillPracticeView::TrainSkillCancelOnClick);
    BindClick(m_resetBtn, self, &SkillPracticeView::ResetPointOnClick);
    BindClick(m_upLevelBtn, self, &SkillPracticeView::UpLevelOnClick);
    BindClick(m_helpBtn, self, &SkillPracticeView::ShowDescTip);
    BindClick(m_descTip, self, &SkillPracticeView::CloseDescTip);
    m_descTip->GetGameObject().SetActive(false);
    m_levelUpRoot->GetGameObject().SetActive(false);
    notifier_ = std::make_unique<Notify::Notifier>();
    notifier_->Add(Message::SkillMessage::TY::CMD_TRAIN_POINT, [self](const Notify::Notification& n) {
        if (SkillPracticeView* page = self.Get()) page->OnReceivePointOK(n);
    });
    if (SkillProxy* skills = SkillProxy::Current()) {
        skills->LoadAllPoint();
        skills->LoadTrainLimit();
        skills->UpdateGrade();
    }
}

void SkillPracticeView::OnEnable() {
    BaseUIView::OnEnable();
    Build();
    // Points left unconfirmed at the last showing are dropped before the rebuild, so the page
    // opens on the committed distribution.
    if (TrainVO* train = Train()) train->tempTrainSkillList.clear();
    UpdateView();
    NotifyFacade(N::START_DO_NOVICE, std::int32_t{244});
}

void SkillPracticeView::Update() {
    BaseUIView::Update();
    const host::Engine* engine = host::Engine::Current();
    // Counts the engine's frames, not those since the page was shown: the first rebuild after
    // OnEnable's own comes 1 to 30 frames later.
    if (engine && engine->Time().frameCount % kRebuildFrames == 0) UpdateView();
}

// The number is kept even when the text widget is not bound yet.
void SkillPracticeView::SetFreePoint(std::int32_t value) {
    freePoint_ = value;
    if (m_freePoint) m_freePoint->text = std::to_string(value);
}

// Added up in 64 bits and narrowed only at the end; an empty list or missing train data gives 0.
std::int32_t SkillPracticeView::PendingSum() const {
    const TrainVO* train = Train();
    std::int64_t sum = 0;
    if (train)
        for (const TrainVO::Pair& pair : train->tempTrainSkillList) sum += pair.value;
    return static_cast<std::int32_t>(sum);
}

void SkillPracticeView::UpdateView() {
    TrainVO* train = Train();
    if (!built_ || !train) return;
    for (std::vector<const TrainSkillsPo*>& group : groups_) group.clear();
    // Steps 1 to 3 go to lists 0 to 2 and rows of another step are left out. The lists hold
    // pointers into the static table, not copies, so they rely on its rows staying where they are.
    for (const TrainSkillsPo& row : Tables().GetStaticData<TrainSkillsPo>())
        if (row.step >= 1 && row.step <= 3) groups_[row.step - 1].push_back(&row);
    host::GameObject& content = m_content->GetGameObject();
    // These three calls must stay in this order: children are claimed in sequence through filled_,
    // which only the first call sets back to 0.
    UpdateFirstSkillList(content, groups_[0]);
    UpdateOtherSkillList(content, groups_[1], 2);
    UpdateOtherSkillList(content, groups_[2], 3);
    // Removes what an earlier, longer rebuild left over: with 40 children then and 36 filled now,
    // the last four go.
    DestroyFrom(content, filled_);
    const std::int32_t remain = train->remainPoint();
    // With 5 free points and pending entries of 2 and 1, the figure shows 2.
    SetFreePoint(remain - PendingSum());
    // One of the two bars is visible at a time: the confirm bar while a free point remains, the
    // level panel at 0. Pending points do not count here, so placing the last point keeps the
    // confirm bar up.
    m_confirmBar->GetGameObject().SetActive(remain >= 1);
    m_levelPanel->GetGameObject().SetActive(remain < 1);
    m_levelText->text = "修炼等级：" + std::to_string(train->m_trainLevel) + "级";
    UpdateLevelUpView();
}

// A rebuild fills the children that the last one made again, in child order, and makes only those
// it lacks: instantiating the templates costs more than the thirty frames between rebuilds. A
// child that does not hold what this place needs, or that a held press landed on, is made anew
// with all after it, as the press would have lost its object to a new one.
host::GameObject& SkillPracticeView::Take(host::GameObject& parent, Piece piece) {
    // Claims the next place. After the call the piece sits at filled_ - 1, which MakeCell, AddRow,
    // AddTitle and the blank cells rely on.
    const std::size_t at = filled_++;
    if (at < pieces_.size()) {
        // An object is used again only if it still lives, was made from the same kind of piece, is
        // still the child at this index and is not being pressed. If place 7 holds a Line where an
        // Item is due, children 7 and up are destroyed and the new Item becomes child 7.
        host::GameObject* object = pieces_[at].object.Get();
        if (object && pieces_[at].piece == piece && at < parent.ChildCount() &&
            &parent.GetChild(at) == object && !Pressed(*object))
            return *object;
        DestroyFrom(parent, at);
    }
    // Blank shares the template of ItemOther, so a blank cell takes up the same room as a real
    // one; its children are hidden by the caller.
    const char* path = piece == Piece::Title  ? kTitle
                       : piece == Piece::Line ? kLine
                       : piece == Piece::Item ? kItem
                                              : kItemOther;
    host::GameObject& object = InstantiateSkillTemplate(path, parent);
    // Appended in step with the new child, so that index i means the same object in pieces_ and in
    // the parent. Row 0 marks it as not filled yet.
    pieces_.push_back({host::Handle<host::GameObject>(&object), piece, {}, {}, {}, 0});
    return object;
}

// A press usually lands on a button or text inside a cell, so a hit on a descendant counts as well
// as one on the object itself.
bool SkillPracticeView::Pressed(const host::GameObject& object) const {
    for (const host::Handle<host::GameObject>& held : pressed_) {
        const host::GameObject* hit = held.Get();
        if (hit && (hit == &object || hit->IsChildOf(object))) return true;
    }
    return false;
}

void SkillPracticeView::DestroyFrom(host::GameObject& parent, std::size_t index) {
    // The destruction has to be immediate: the loop ends only because ChildCount drops with each
    // pass. Going from the last child down keeps the lower indices unchanged.
    while (parent.ChildCount() > index)
        host::Engine::DestroyImmediate(parent.GetChild(parent.ChildCount() - 1));
    if (pieces_.size() > index) pieces_.resize(index);
}

SkillPracticeItemView& SkillPracticeView::MakeCell(host::GameObject& parent, Piece piece) {
    host::GameObject& object = Take(parent, piece);
    // Fetched after Take, which may grow or cut the vector and leave an earlier reference
    // dangling.
    Made& made = pieces_[filled_ - 1];
    SkillPracticeItemView* cell = made.cell.Get();
    // A newly made piece has an empty handle, so its view is looked up and built here once; a
    // reused piece goes straight to Renew.
    if (!cell) {
        cell = &object.GetOrAddComponent<SkillPracticeItemView>();
        cell->Build(*this);
        made.cell = cell;
    }
    cell->Renew();
    return *cell;
}

SkillPracticeItemView& SkillPracticeView::AddRow(host::GameObject& parent, Piece piece,
                                                 const TrainSkillsPo& row, bool editable) {
    SkillPracticeItemView& cell = MakeCell(parent, piece);
    // What the row alone decides stays with a cell filled again from the same row.
    Made& made = pieces_[filled_ - 1];
    // A new piece has row 0 and so differs from the table row; a cell filled again from the same
    // row skips the renaming and the attribute lookup.
    if (made.row != row.id) {
        cell.GetGameObject().SetName(std::to_string(row.id));
        const AttributePo* attribute = Tables().GetStaticData<AttributePo>(row.atbId);
        cell.SetItem(attribute ? attribute->name : std::string());
        made.row = row.id;
    }
    // Starts from 0 because the callers set a count only for rows that have a pair in the list;
    // without this a reused cell would keep its old count.
    cell.SetSkillPoint(0);
    cell.SetValueText(role_ ? role_->GetAttriValueString(row.atbId) : std::string("0"));
    cell.m_skillId = row.id;
    cell.m_attrGrade = row.step;
    // addAtb is in hundredths: 250 gives 2.5 for each point.
    cell.m_percentPerPoint = static_cast<float>(row.addAtb) / 100.0f;
    // The same for every fill of the cell.
    if (!cell.m_actClicked) {
        host::Handle<SkillPracticeView> self(this);
        cell.m_actClicked = [self](host::GameObject* obj) {
            if (SkillPracticeView* page = self.Get()) page->OnClickShowKeyboard(obj);
        };
    }
    cell.Show(editable);
    // Blank cells do not come through here, which is what keeps them out of cells_.
    cells_.emplace_back(&cell);
    return cell;
}

// Makes two children, the title and the line under it, and returns the title's index. A null
// caption leaves the template's own text.
std::size_t SkillPracticeView::AddTitle(host::GameObject& parent, const char* caption) {
    Take(parent, Piece::Title);
    // Kept as an index, since the next Take may move the elements of pieces_. It stays valid
    // through the rebuild because later calls cut only at their own, higher places.
    const std::size_t at = filled_ - 1;
    if (caption) TitleText(at, pieces_[at].caption, "Text").text = caption;
    Take(parent, Piece::Line);
    return at;
}

host::Text& SkillPracticeView::TitleText(std::size_t title, host::Handle<host::Text>& cached,
                                         const char* name) {
    // The search by name runs only while the handle is empty. The cached reference points into
    // pieces_, so no Take may come between fetching it and this call.
    if (host::Text* text = cached.Get()) return *text;
    host::Text& text = ChildText(*pieces_[title].object, name);
    cached = &text;
    return text;
}

void SkillPracticeView::UpdateFirstSkillList(host::GameObject& parent,
                                             const std::vector<const TrainSkillsPo*>& list) {
    TrainVO* train = Train();
    if (!train) return;
    // The keypad target and a selected input box stay with a cell filled again, so that digits
    // typed across the rebuild of every thirtieth frame still arrive; a cell made anew lets them go
    // with the old one.
    filled_ = 0;
    cells_.clear();
    // The held objects are collected before the first Take, which asks Pressed about them. With
    // nothing pressed the ten pointers are not looked at.
    pressed_.clear();
    if (host::EventSystem::AnyPressed())
        for (int pointer = 0; pointer < kPointers; ++pointer)
            if (host::GameObject* hit = host::EventSystem::PressedObject(pointer)) pressed_.emplace_back(hit);
    AddTitle(parent, nullptr);
    // Counted afresh in each rebuild as committed plus pending points of the group, so repeated
    // rebuilds do not add up.
    train->m_firstTrainSkillsPoint = 0;
    const bool editable = train->remainPoint() >= 1;
    for (const TrainSkillsPo* row : list) {
        SkillPracticeItemView& cell = AddRow(parent, Piece::Item, *row, editable);
        // One pending entry anywhere switches the whole list to pending figures. A row with 5
        // committed and 2 pending points then shows 2 and adds 7 to the total; a row without a
        // pending entry shows 0 but still adds its committed points.
        if (train->tempTrainSkillList.empty()) {
            for (const TrainVO::Pair& pair : train->curTrainSkillList) {
                if (pair.id != row->id) continue;
                cell.SetSkillPoint(pair.value);
                train->m_firstTrainSkillsPoint += pair.value;
            }
            continue;
        }
        // Read before the loop overwrites the value text. With a value of 10, 4 pending points and
        // 0.5 for each point, the cell gets 12.
        const double attribute = cell.EditableValue();
        for (const TrainVO::Pair& pair : train->tempTrainSkillList) {
            if (pair.id != row->id) continue;
            cell.SetSkillPoint(pair.value);
            cell.m_value->text = PracticeParams::PercentText(attribute + pair.value * cell.m_percentPerPoint);
            cell.SetValueColor(pair.value != 0);
            train->m_firstTrainSkillsPoint += pair.value;
        }
        // The count shows the pending points only; the total holds the committed ones too.
        for (const TrainVO::Pair& pair : train->curTrainSkillList)
            if (pair.id == row->id) train->m_firstTrainSkillsPoint += pair.value;
    }
}

// Handles the second and third groups, index being 2 or 3. It continues at the place the previous
// list stopped, so it cannot run on its own. Only the second group's points are totalled.
void SkillPracticeView::UpdateOtherSkillList(host::GameObject& parent,
                                             const std::vector<const TrainSkillsPo*>& list,
                                             std::int32_t index) {
    TrainVO* train = Train();
    if (!train) return;
    const std::size_t title =
        AddTitle(parent, index == 2 ? "二重修炼  需要前置点数：" : "三重修炼  需要前置点数：");
    if (index == 2) train->m_secondTrainSkillsPoint = 0;
    const bool editable = train->remainPoint() > 0;
    for (const TrainSkillsPo* row : list) {
        SkillPracticeItemView& cell = AddRow(parent, Piece::ItemOther, *row, editable);
        cell.m_stepPoint = row->stepNeedPoint;
        // The list alternates real and blank cells and ends with a blank one.
        host::GameObject& blank = Take(parent, Piece::Blank);
        // Row 0 means the object was just made: it is renamed and its children hidden once. The
        // mark set afterwards lets later rebuilds skip this.
        if (Made& made = pieces_[filled_ - 1]; made.row == 0) {
            blank.SetName("Blank");
            for (std::size_t i = 0; i < blank.ChildCount(); ++i) blank.GetChild(i).SetActive(false);
            made.row = kBlankRow;
        }
        if (!train->tempTrainSkillList.empty()) {
            for (const TrainVO::Pair& pair : train->tempTrainSkillList) {
                if (pair.id != row->id) continue;
                cell.SetSkillPoint(pair.value);
                // Unlike in the first group, the attribute's present value is not added: 3 pending
                // points at 0.5 each show as 1.5.
                cell.m_value->text = PracticeParams::PercentText(pair.value * cell.m_percentPerPoint);
                cell.SetValueColor(pair.value != 0);
                if (index == 2) train->m_secondTrainSkillsPoint += pair.value;
            }
            // The cell displays pending points only, yet the group total must also hold the
            // committed ones.
            if (index == 2)
                for (const TrainVO::Pair& pair : train->curTrainSkillList)
                    if (pair.id == row->id) train->m_secondTrainSkillsPoint += pair.value;
        } else {
            for (const TrainVO::Pair& pair : train->curTrainSkillList) {
                if (pair.id != row->id) continue;
                cell.SetSkillPoint(pair.value);
                if (index == 2) train->m_secondTrainSkillsPoint += pair.value;
            }
        }
        // Comes last, when the cell already has its step requirement and its count, and the second
        // group's total includes this row.
        cell.UpdateButtonState();
    }
    // A group without rows has no point figure to show.
    TitleText(title, pieces_[title].point, "Point").text =
        list.empty() ? std::string() : std::to_string(list.front()->stepNeedPoint);
}

// A lighter refresh than UpdateView: it touches the buttons and the free-point figure without
// filling or making any child. Handles of cells destroyed meanwhile are skipped.
void SkillPracticeView::UpdateButtonState() {
    for (const host::Handle<SkillPracticeItemView>& cell : cells_)
        if (SkillPracticeItemView* live = cell.Get()) live->UpdateButtonState();
    if (const TrainVO* train = Train()) SetFreePoint(train->remainPoint() - PendingSum());
}

void SkillPracticeView::UpdateLevelUpView() {
    SkillPracticeLevelUpView* window = levelUpView_.Get();
    TrainVO* train = Train();
    // The window's view exists only after the first press of the level-up button; until then the
    // call from each rebuild ends here.
    if (!window || !window->IsBuilt() || !train) return;
    const NewLvConfigPo* level = Tables().GetStaticData<NewLvConfigPo>(train->m_trainLevel);
    const std::int32_t need = level ? level->trainSkillExp : 0;
    window->m_trainExp->text = std::to_string(train->m_trainExp) + "/" + std::to_string(need);
    window->m_trainLevel->text = std::to_string(train->m_trainLevel);
    // A level without a config row has a need of 0, which gives an empty bar instead of a division
    // by zero. 30 of 120 fills a quarter.
    window->m_progressBar->fillAmount =
        need > 0 ? static_cast<float>(train->m_trainExp) / static_cast<float>(need) : 0.0f;
    window->m_itemRemainNum->text = std::to_string(train->remainItemPoint());
    window->m_resourceRemainNum->text = std::to_string(train->remainResourcePoint());
    window->m_maxLevel->text =
        std::to_string(PracticeParams::At(train->tranLevelLimit, train->m_tranLevelGrade));
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    const std::int64_t copper = points ? points->getPoint(ResourcePointType::COPPER) : 0;
    const std::int64_t contribution = points ? points->getPoint(ResourcePointType::GAMGCONTRIBUTION) : 0;
    const bool usesLeft = train->remainResourcePoint() >= 1;
    // The prices are read back from the window's own labels, so these must be written before this
    // runs; the IsBuilt check above sees to that. Both currencies have to cover the price, and a
    // use must be left.
    const auto affordable = [&](const host::Text* contributionText, const host::Text* copperText) {
        return copper >= PracticeParams::Amount(copperText->text) &&
               contribution >= PracticeParams::Amount(contributionText->text) && usesLeft;
    };
    SetUsable(*window->m_useResourceOneBtn, affordable(window->m_bangGongNumOne, window->m_yinLiangNumOne));
    SetUsable(*window->m_useResourceTenBtn, affordable(window->m_bangGongNumTen, window->m_yinLiangNumTen));
    const ItemProxy* items = ItemProxy::Current();
    for (std::size_t i = 0; i < window->materials.size(); ++i) {
        const std::int32_t owned = items ? items->GetParcelItemNumByID(window->FruitId(i)) : 0;
        SkillPracticeLevelUpView::Material& material = window->materials[i];
        // Owning none shows 0/1 in red together with the plus sign; owning 3 shows 3/1 in dark
        // grey without it.
        material.curCount->SetMarkup(
            host::Markup::Own(std::string(owned < 1 ? "<color=#FF3232>" : "<color=#323232>") +
                              std::to_string(owned) + "/1</color>"));
        material.plus->GetGameObject().SetActive(owned < 1);
    }
    // Toggle and text exclude each other: the text stands in while the fruit is not offered.
    const auto offer = [](SkillPracticeLevelUpView::Material& material, bool offered) {
        material.toggle->GetGameObject().SetActive(offered);
        if (material.text) material.text->GetGameObject().SetActive(!offered);
    };
    // The middle fruit appears from practice level 40 and the high one from 80; the small fruit
    // has no such condition.
    offer(window->materials[1], train->m_trainLevel > 39);
    offer(window->materials[2], train->m_trainLevel > 79);
    if (SkillProxy* skills = SkillProxy::Current()) skills->UpdateGrade();
}

// Works on the object last given to OnClickShowKeyboard and looks upwards from it for the cell. If
// that cell was destroyed by a rebuild, the handle is empty and the value is dropped.
void SkillPracticeView::Change(std::int32_t value) {
    host::GameObject* target = keyboardTarget_.Get();
    if (!target) return;
    if (SkillPracticeItemView* cell = target->GetComponentInParent<SkillPracticeItemView>())
        cell->SetCount(value);
}

void SkillPracticeView::TrainSkillOKOnClick() {
    TrainVO* train = Train();
    if (!train) return;
    Message::TrainPointRequest request;
    std::int64_t sum = 0;
    for (const TrainVO::Pair& pair : train->tempTrainSkillList) {
        request.entries.push_back({pair.id, pair.value});
        sum += pair.value;
    }
    // Entries that are all 0 count as no change too, so the check is on the sum rather than on an
    // empty list. Nothing is sent and the list is kept.
    if (sum == 0) {
        PopTips::ShowPopTips("分配方案无改变");
        return;
    }
    NetMgr::Instance().SendRequest(wire::Outgoing(ProtocolIn::CMD_TRAIN_POINT, request));
    // Cleared once the request is out, so a second press finds nothing to send. The committed
    // points change only with the server's data, shown by a later rebuild.
    train->tempTrainSkillList.clear();
    host::UserLines::Say("skills: practice points sent, " + std::to_string(sum) + " in all");
}

void SkillPracticeView::TrainSkillCancelOnClick() {
    if (TrainVO* train = Train()) train->tempTrainSkillList.clear();
    UpdateView();
}

// Asks first and leaves the copper check to ResetPoint, which runs on confirmation and so sees the
// amount held at that moment. The price in the text is written out and has to match kResetCopper.
void SkillPracticeView::ResetPointOnClick() {
    host::Handle<SkillPracticeView> self(this);
    MessageBox::Show(
        "提示", "是否愿意花费50000铜钱进行重置？",
        [self] {
            if (SkillPracticeView* page = self.Get()) page->ResetPoint();
        },
        MessageBoxStyleType::OK_CANCLE_SPECIAL_0, {}, {}, 0, "确定", "取消", CanvasLayerOption::Overlay);
}

void SkillPracticeView::ResetPoint() {
    // Exactly 50000 is enough. The request carries the command alone, and no points are changed on
    // this side.
    if (Copper() < kResetCopper) {
        PopTips::ShowPopTips("当前铜钱不足");
        return;
    }
    NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_TRAIN_RESET));
    host::UserLines::Say("skills: practice reset asked");
}

void SkillPracticeView::UpLevelOnClick() {
    // The view is added to its root on the first press and then reused. Build comes before the
    // handle is stored and before the figures are filled, because UpdateLevelUpView reads the
    // price labels.
    if (!levelUpView_) {
        SkillPracticeLevelUpView& window =
            m_levelUpRoot->GetGameObject().GetOrAddComponent<SkillPracticeLevelUpView>();
        window.Build();
        levelUpView_ = &window;
    }
    m_levelUpRoot->GetGameObject().SetActive(true);
    UpdateLevelUpView();
}

void SkillPracticeView::ShowDescTip() { m_descTip->GetGameObject().SetActive(true); }

void SkillPracticeView::CloseDescTip() { m_descTip->GetGameObject().SetActive(false); }

void SkillPracticeView::OnReceivePointOK(const Notify::Notification&) {
    // An inactive page skips this, as OnEnable rebuilds it anyway when it is next shown.
    if (GetGameObject().ActiveInHierarchy()) StartCoroutine(RebuildSoon());
}

host::Task SkillPracticeView::RebuildSoon() {
    // The rebuild follows a tenth of a second after the notification and reads the train data as
    // it stands then.
    co_await host::WaitForSeconds{0.1};
    UpdateView();
}

// Only remembers the target; the digits arrive later through Change.
void SkillPracticeView::OnClickShowKeyboard(host::GameObject* obj) { keyboardTarget_ = obj; }
