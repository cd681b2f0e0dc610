/*
 * Keeps one decoration's transforms, picture and label in step with its row, the player's gestures
 * and the edit history. The creation paths, from a row or a template entry, all pass through the
 * member CreateNew, which sets row and picture before it sends the first records. A gesture
 * changes the scene objects directly, then sends state records through Raise; a record coming back
 * as StepModify::Apply is written onto the same objects by ApplyModification. Stickers and marks
 * share s_DictOper, which MakeTicket fills and which tap selection and ClearAll walk. Bind must
 * run before a widget pointer is used, so entry points call it first.
 */
#include "features/circle/photo/decorate/RectransformOperator.h"

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "assets/ResourcesMgr.h"
#include "base/singleton/TestReset.h"
#include "features/circle/photo/TakePhotoNotifiyType.h"
#include "features/circle/photo/TakePhotoType.h"
#include "features/circle/photo/template/PtPhotoDecorateTemplate.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/SceneQueries.h"
#include "host/scene/Screen.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RectTransformUtility.h"
#include "host/widgets/RenderTexture.h"
#include "ui/effects/DragEvents.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/RowWidget.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"

namespace {

// The bool exists only so that static initialisation files the reset, which empties the shared
// operator map between tests.
[[maybe_unused]] const bool kRectransformOperatorResetFiled =
    TestReset::File(&RectransformOperator::ResetForTests);

constexpr auto kFrame = static_cast<std::int32_t>(TakePhotoType::Frame);
constexpr auto kTicket = static_cast<std::int32_t>(TakePhotoType::Ticket);
constexpr auto kMark = static_cast<std::int32_t>(TakePhotoType::Mark);

// How the player's lines name a decoration of a row type.
std::string KindName(std::int32_t type) {
    if (type == kFrame) return "frame";
    if (type == kTicket) return "sticker";
    if (type == kMark) return "text mark";
    return "decoration";
}

host::RectTransform& RectOf(host::GameObject& object) {
    return object.GetOrAddComponent<host::RectTransform>();
}

// A stored template may hold anything: a value that is no number keeps what the decoration had,
// and a rotation that is no turn (zero or not finite) is none, so no NaN reaches the canvas.
float FiniteOr(float value, float fallback) { return std::isfinite(value) ? value : fallback; }
glm::quat TurnOf(float x, float y, float z, float w) {
    // The parameters come as x, y, z, w, but this constructor takes w first; swapping them would
    // give a different turn.
    const glm::quat q(w, x, y, z);
    const float length = glm::length(q);
    if (!std::isfinite(length) || length < 1e-6f) return glm::quat(1, 0, 0, 0);
    // Only a unit quaternion is a pure rotation, so a stored (0, 0, 0, 2) has length 2 and becomes
    // the identity, w = 1.
    return q / length;
}

// The angle between two vectors in degrees, 0 to 180; 0 when either has no length.
float AngleBetween(glm::vec2 a, glm::vec2 b) {
    const float la = glm::length(a);
    const float lb = glm::length(b);
    if (la < 1e-6f || lb < 1e-6f) return 0;
    // Rounding can push the cosine of two parallel vectors just past 1, where acos gives NaN; the
    // clamp prevents that. The result has no sign, so OnTurn works out the direction separately.
    return glm::degrees(std::acos(glm::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)));
}

}  // namespace

RectransformOperator::RectransformOperator() : m_Notifier(this) {}

void RectransformOperator::DeclareSubscriptions(Notify::Subscriptions<RectransformOperator> s) {
    // The subscription is not tied to one decoration, so ApplyModify has to pick out its own
    // records by identity.
    s.Subscribe(StepModify::Apply, &RectransformOperator::ApplyModify);
}

void RectransformOperator::OnBound() {
    RectOf(GetGameObject());
    uicamera = UIManager::uiCamera();
    // The label starts empty and the handles hidden, so a fresh decoration is unselected.
    // CreateNew binds before it writes a mark's words, so this clearing cannot wipe them.
    m_TxtDesc->text.clear();
    SetShown(m_OperateContainer, false);
}

// The game object's instance id serves both as the key in s_DictOper and as the HashCode of each
// record, so the two must keep coming from here.
long long RectransformOperator::IdentityNumber() const { return GetGameObject().GetInstanceID(); }

host::RectTransform& RectransformOperator::Rect() const { return RectOf(GetGameObject()); }
// Dereferences a bound widget, so callers must have run Bind or checked Bound first.
host::RectTransform& RectransformOperator::PictureRect() const { return RectOf(*m_TargetObject); }

bool RectransformOperator::SetID(std::int32_t id) {
    const DecoratePo* row = DecoratePo::Find(id);
    if (!row) {
        host::Log::Error("DecoratePo null " + std::to_string(id));
        return false;
    }
    // Both are written only once the row is found, so the id and the copied row always belong
    // together.
    _Id = id;
    _PO = *row;
    return true;
}

// The row's type decides how the name is read, so SetID has to come first; without a row the name
// is taken as a photo icon. A sprite that cannot be loaded leaves an empty image and still counts
// as success.
bool RectransformOperator::SetPicture(const std::string& picName) {
    Bind();
    m_PicName = picName;
    if (_PO && _PO->type == kFrame) {
        const std::size_t colon = picName.find(':');
        if (colon == std::string::npos) {
            host::Log::Error("photo frame picture \"" + picName + "\" has no \":\"");
            return false;
        }
        // "a:b" gives "b" at index 1. A name without a colon has no such part, which is why it is
        // turned away above.
        const std::string sprite = StringUtil::Split(picName, ':')[1];
        m_TargetImage->sprite =
            ResourcesMgr::getInstance().loadSpriteSync(kFrameSpriteFolder, sprite).value_or(host::Sprite{});
        m_TargetImage->raycastTarget = false;
        const int width = host::Screen::width();
        // Multiplying in float first avoids an integer division: a 1920 by 1080 screen gives 1136
        // * 1080 / 1920 = 639. A screen width of zero falls back to a square instead of dividing
        // by zero.
        const float height =
            width > 0 ? kFrameWidth * static_cast<float>(host::Screen::height()) / width : kFrameWidth;
        PictureRect().SetSizeDelta({kFrameWidth, height});
    } else {
        m_TargetImage->sprite = KitLite::GetTakePhotoIcons(picName).value_or(host::Sprite{});
        m_TargetImage->raycastTarget = true;
        // The native size comes from the sprite, so this must follow the assignment above. It also
        // discards any earlier resizing, which callers restoring a state have to write again
        // afterwards.
        m_TargetImage->SetNativeSize();
    }
    // White is the neutral tint: the sprite shows in its own colours whatever the image was tinted
    // before.
    m_TargetImage->color = {1, 1, 1, 1};
    return true;
}

bool RectransformOperator::CreateNew(std::int32_t id, const std::string& picName) {
    Bind();
    // The row goes first because SetPicture branches on its type. Either failure returns before
    // Raise, so the history never receives a creation that did not happen.
    if (!SetID(id)) return false;
    if (!SetPicture(picName)) return false;
    const std::int32_t type = _PO->type;
    // The mark's label takes its words before the creation is recorded, so undoing back to the
    // creation keeps the words rather than emptying the label.
    if (type == kMark) m_TxtDesc->text = _PO->words;
    Raise(PhotoModificationType::CreateNew, {GetCurrentModiData(PhotoModificationType::CreateNew)});
    // Nothing has moved yet, so both records hold the same state. Unlike the CreateNew record,
    // whose application toggles visibility, these restore the visibility they stored.
    Raise(PhotoModificationType::MovePosition, {GetCurrentModiData(PhotoModificationType::MovePosition),
                                                GetCurrentModiData(PhotoModificationType::MovePosition)});
    if (type == kTicket) {
        // Despite its name this button mirrors: AddEvent ties it to OnMirrorTap. Marks keep it
        // hidden, and frames get no events at all.
        SetShown(m_BtnScaleOper, true);
        SetShown(m_TxtDesc, false);
        AddEvent();
    } else if (type == kMark) {
        SetShown(m_BtnScaleOper, false);
        SetShown(m_TxtDesc, true);
        AddEvent();
    } else if (type == kFrame) {
        SetShown(m_BtnRemoveOper, false);
        SetShown(m_BtnRROper, false);
        SetShown(m_BtnScaleOper, false);
        SetShown(m_TxtDesc, false);
    }
    host::UserLines::Say("photo: " + KindName(type) + " " + std::to_string(id) + " placed (" + picName + ")");
    return true;
}

ModificationDataPtr RectransformOperator::GetCurrentModiData(PhotoModificationType type) const {
    // Reading the state needs the widgets, so even this const method may have to bind first.
    const_cast<RectransformOperator*>(this)->Bind();
    const glm::vec2 at = Rect().AnchoredPosition();
    // The arguments are positional and must match what ApplyModification writes back. Rotation is
    // that of the whole decoration, while the mirror is the x scale of the picture alone. One
    // label scale is enough because x and y are always written or multiplied by the same factor.
    return std::make_shared<ModificationData>(
        type, IdentityNumber(), _Id, m_PicName, GetGameObject().ActiveSelf(), glm::vec3(at.x, at.y, 0),
        m_TargetObject->GetTransform().LocalScale().x, GetTransform().LocalRotation(),
        PictureRect().SizeDelta().x, PictureRect().SizeDelta().y, m_TxtDesc->text,
        m_TxtDesc->GetTransform().LocalScale().x);
}

void RectransformOperator::ApplyModify(const Notify::Notification& note) {
    const ModificationDataPtr record = ModificationParam(note.Params, 0);
    // A missing record, or one that belongs to another decoration, is ignored.
    if (record && record->HashCode == IdentityNumber()) ApplyModification(*record);
}

void RectransformOperator::ApplyModification(const ModificationData& data) {
    Bind();
    // A creation record is a toggle: landing on it while the decoration shows hides it, which
    // undoes the creation, and landing on it again shows it, which redoes it. Every other type
    // restores the stored flag, so a Delete record, taken after hiding, hides.
    const bool shown =
        data.MType == PhotoModificationType::CreateNew ? !GetGameObject().ActiveSelf() : data.IsActive;
    GetGameObject().SetActive(shown);
    Rect().SetAnchoredPosition({data.Position.x, data.Position.y});
    GetTransform().SetLocalRotation(data.Rotation);
    // Read first so that only x, which carries the mirroring, changes and y and z stay.
    glm::vec3 scale = m_TargetObject->GetTransform().LocalScale();
    scale.x = data.MirrorX;
    m_TargetObject->GetTransform().SetLocalScale(scale);
    // The size must be written after the picture, since SetPicture resets it: a sticker enlarged
    // to 200 wide would otherwise snap back to its sprite's own width.
    SetPicture(data.PicName);
    PictureRect().SetSizeDelta({data.TargetW, data.TargetH});
    m_TxtDesc->text = data.Txt;
    m_TxtDesc->GetTransform().SetLocalScale({data.TxtScale, data.TxtScale, 1});
}

// Does not load the picture, so CreateNew must have run; the values it left are the fallbacks. A
// stored width of NaN with a height of 120 keeps the current width and takes 120. No record is
// sent from here.
void RectransformOperator::ApplyModification(const PtPhotoDecorateTemplate& data) {
    Bind();
    GetGameObject().SetActive(true);
    const glm::vec2 at = Rect().AnchoredPosition();
    Rect().SetAnchoredPosition({FiniteOr(data.PosX(), at.x), FiniteOr(data.PosY(), at.y)});
    GetTransform().SetLocalRotation(
        TurnOf(data.QuaternionX(), data.QuaternionY(), data.QuaternionZ(), data.QuaternionW()));
    glm::vec3 scale = m_TargetObject->GetTransform().LocalScale();
    scale.x = FiniteOr(data.MirrorX(), scale.x);
    m_TargetObject->GetTransform().SetLocalScale(scale);
    const glm::vec2 size = PictureRect().SizeDelta();
    PictureRect().SetSizeDelta({FiniteOr(data.TargetW(), size.x), FiniteOr(data.TargetH(), size.y)});
    m_TxtDesc->text = data.Txt();
    const float txtScale = FiniteOr(data.TxtScale(), m_TxtDesc->GetTransform().LocalScale().x);
    m_TxtDesc->GetTransform().SetLocalScale({txtScale, txtScale, 1});
}

void RectransformOperator::SetEditEnable(bool value) {
    Bind();
    // Without a row the kind is unknown and nothing changes. Frames are passed over because
    // CreateNew hides their handles, and a mark's mirror button is left hidden.
    if (!_PO) return;
    if (_PO->type == kTicket) {
        SetShown(m_BtnScaleOper, value);
        SetShown(m_BtnRemoveOper, value);
        SetShown(m_BtnRROper, value);
    } else if (_PO->type == kMark) {
        SetShown(m_BtnRemoveOper, value);
        SetShown(m_BtnRROper, value);
    }
}

bool RectransformOperator::Selected() const { return m_OperateContainer && m_OperateContainer->ActiveSelf(); }

void RectransformOperator::AddEvent() {
    Bind();
    // CreateNew can run again on the same operator. Wiring twice could run one tap's handler
    // twice, and two mirrorings cancel out.
    if (eventsAdded_) return;
    eventsAdded_ = true;
    using O = RectransformOperator;
    const host::Handle<O> self(this);
    BindClick(m_TargetObject, self, &O::OnPictureTap);
    BindClick(m_TxtDesc, self, &O::OnLabelTap);
    BindClick(m_BtnScaleOper, self, &O::OnMirrorTap);
    BindClick(m_BtnRemoveOper, self, &O::OnRemoveTap);
    auto& move = m_TargetObject->GetOrAddComponent<DragImage>();
    move.beginDrag = [this](host::PointerEventData& d) { OnMoveBegin(d); };
    move.drag = [this](host::PointerEventData& d) { OnMove(d); };
    move.endDrag = [this](host::PointerEventData& d) { OnMoveEnd(d); };
    // This one handle both turns and resizes: OnTurn takes the angle and the distance from the
    // same drag.
    auto& turn = m_BtnRROper->GetGameObject().GetOrAddComponent<DragImage>();
    turn.beginDrag = [this](host::PointerEventData& d) { OnTurnBegin(d); };
    turn.drag = [this](host::PointerEventData& d) { OnTurn(d); };
    turn.endDrag = [this](host::PointerEventData& d) { OnTurnEnd(d); };
}

void RectransformOperator::OnPictureTap() {
    // Copied first: a handle may have gone, and showing one changes nothing in the map.
    const auto operators = s_DictOper;
    for (const auto& [id, handle] : operators) {
        RectransformOperator* oper = handle.Get();
        if (!oper || !oper->m_OperateContainer) continue;
        // Whatever was selected is switched off, this decoration included, so at most one in the
        // map stays selected. With A selected, tapping B hides A's handles and shows B's; tapping
        // B again hides them too.
        if (oper->Selected())
            oper->m_OperateContainer->SetActive(false);
        else if (oper == this)
            oper->m_OperateContainer->SetActive(true);
    }
}

void RectransformOperator::OnLabelTap() { m_Notifier.Send(TakePhotoNotifiyType::ActiveInput, {m_TxtDesc}); }

void RectransformOperator::OnMirrorTap() {
    // Taken before the flip, because undo needs the old sign of the x scale.
    ModificationDataPtr before = GetCurrentModiData(PhotoModificationType::Mirror);
    glm::vec3 scale = m_TargetObject->GetTransform().LocalScale();
    // Only the picture is flipped; the label and the handles are separate objects and stay
    // readable. A second tap restores the first state.
    scale.x = -scale.x;
    m_TargetObject->GetTransform().SetLocalScale(scale);
    Raise(PhotoModificationType::Mirror, {before, GetCurrentModiData(PhotoModificationType::Mirror)});
}

void RectransformOperator::OnRemoveTap() {
    // Hidden first, so the removal's step holds the removed state: redoing the removal, or
    // undoing back onto it, leaves the sticker removed.
    GetGameObject().SetActive(false);
    Raise(PhotoModificationType::Delete, {GetCurrentModiData(PhotoModificationType::Delete)});
}

glm::vec2 RectransformOperator::FingerOnScreen(const host::PointerEventData& data) {
    return host::EventSystem::CanvasToScreen(data.position);
}

glm::vec2 RectransformOperator::ScreenPositionOf(const host::GameObject& object) const {
    return host::RectTransformUtility::WorldToScreenPoint(uicamera.Get(), object.GetTransform().Position());
}

glm::vec2 RectransformOperator::ScreenPosition() const { return ScreenPositionOf(GetGameObject()); }

void RectransformOperator::OnMoveBegin(const host::PointerEventData& data) {
    startMoveImgMData = GetCurrentModiData(PhotoModificationType::MovePosition);
    // Remembers where the decoration was grabbed so it does not jump to the finger. Grabbed at
    // (300, 200) with its origin at (280, 190), the offset is (20, 10); a finger at (350, 200)
    // then puts the origin at (330, 190).
    targetDragOffset = FingerOnScreen(data) - ScreenPosition();
}

void RectransformOperator::OnMove(const host::PointerEventData& data) {
    glm::vec3 world;
    // When the screen point does not land on the rectangle's plane there is no world point, and
    // the decoration stays where the last event left it.
    if (!host::RectTransformUtility::ScreenPointToWorldPointInRectangle(
            Rect(), FingerOnScreen(data) - targetDragOffset, uicamera.Get(), world))
        return;
    GetTransform().SetPosition(world);
    glm::vec3 local = GetTransform().LocalPosition();
    // Setting a world position can leave a depth offset; zeroing the local z keeps the decoration
    // in its parent's plane.
    local.z = 0;
    GetTransform().SetLocalPosition(local);
}

void RectransformOperator::OnMoveEnd(const host::PointerEventData&) {
    endMoveImgMData = GetCurrentModiData(PhotoModificationType::MovePosition);
    // Sent once per drag, from the state at its start to the state at its end, so one undo step
    // covers the whole movement.
    Raise(PhotoModificationType::MovePosition, {startMoveImgMData, endMoveImgMData});
    const glm::vec2 at = Rect().AnchoredPosition();
    host::UserLines::Say("photo: " + KindName(_PO ? _PO->type : 0) + " " + std::to_string(_Id) +
                         " dragged to (" + std::to_string(static_cast<int>(std::lround(at.x))) + ", " +
                         std::to_string(static_cast<int>(std::lround(at.y))) + ")");
}

void RectransformOperator::OnTurnBegin(const host::PointerEventData& data) {
    // The vector from the decoration's centre to the finger. OnTurn replaces it at each event, so
    // it holds the previous finger position, not the starting one.
    rotateDragOffset = FingerOnScreen(data) - ScreenPosition();
    startScaleRotateMData = GetCurrentModiData(PhotoModificationType::ScaleAndRotate);
}

void RectransformOperator::OnTurn(const host::PointerEventData& data) {
    const glm::vec2 centre = ScreenPosition();
    const glm::vec2 finger = FingerOnScreen(data) - centre;
    const glm::vec2 corner = ScreenPositionOf(m_BtnRROper->GetGameObject()) - centre;
    // The handle's direction turned 90 degrees counter-clockwise; the finger's movement along it
    // gives the sign of the turn. With the handle and the last finger at (100, 0), this is (0,
    // 100). A finger now at (100, 10) moved by (0, 10), the dot product is 1000, and the turn is
    // about +5.7 degrees.
    const glm::vec2 cross(-corner.y, corner.x);
    const float dot = glm::dot(finger - rotateDragOffset, cross);
    const float side = dot > 0 ? 1.0f : (dot < 0 ? -1.0f : 0.0f);
    const float angle = AngleBetween(rotateDragOffset, finger);
    if (side != 0 && angle != 0) {
        // Counter-clockwise on the screen is a positive turn about +z: the canvas shows +x to the
        // right and +y up.
        GetTransform().SetRotation(glm::angleAxis(glm::radians(side * angle), glm::vec3(0, 0, 1)) *
                                   GetTransform().Rotation());
    }
    const float before = glm::length(rotateDragOffset);
    // Moving straight outward from (100, 0) to (150, 0) turns nothing and gives 1.5, so a 200 by
    // 80 picture becomes 300 by 120 and a label scale of 1 becomes 1.5.
    const float ratio = before > 0 ? glm::length(finger) / before : 1.0f;
    // Updated before the early return, so that a drag begun exactly on the centre has a usable
    // length at the next event. Angle and ratio are per event and add up over the drag.
    rotateDragOffset = finger;
    if (before <= 0) return;
    PictureRect().SetSizeDelta(PictureRect().SizeDelta() * ratio);
    glm::vec3 label = m_TxtDesc->GetTransform().LocalScale();
    label.x *= ratio;
    label.y *= ratio;
    m_TxtDesc->GetTransform().SetLocalScale(label);
}

void RectransformOperator::OnTurnEnd(const host::PointerEventData&) {
    endScaleRotateMData = GetCurrentModiData(PhotoModificationType::ScaleAndRotate);
    Raise(PhotoModificationType::ScaleAndRotate, {startScaleRotateMData, endScaleRotateMData});
}

void RectransformOperator::Raise(PhotoModificationType type, std::vector<std::any> records) {
    // The modification type itself is the message. Creation and removal send one record; moves,
    // turns and mirrorings send the state before and the state after, in that order.
    m_Notifier.Send(type, std::move(records));
}

void RectransformOperator::LateUpdate() {
    // Before binding there are no widgets to size. Afterwards the handle container and m_GoImgWF
    // follow the picture each frame, so gestures, undo and templates need not resize them
    // themselves.
    if (!Bound()) return;
    const glm::vec2 size = PictureRect().SizeDelta();
    RectOf(*m_OperateContainer).SetSizeDelta(size);
    RectOf(*m_GoImgWF).SetSizeDelta(size);
}

void RectransformOperator::OnDestroy() {
    m_Notifier.Destory();
    const auto found = s_DictOper.find(IdentityNumber());
    // The entry goes only if it still refers to this operator. The frame is never in the map, so
    // for it the lookup finds nothing.
    if (found != s_DictOper.end() && found->second.Get() == this) s_DictOper.erase(found);
}

void RectransformOperator::ClearAll() {
    // Destroying an operator runs OnDestroy, which may erase from s_DictOper. Walking a local map
    // keeps the iteration valid, and the clear below is needed because a moved-from map has no
    // guaranteed contents.
    const auto operators = std::move(s_DictOper);
    s_DictOper.clear();
    for (const auto& [id, handle] : operators)
        if (RectransformOperator* oper = handle.Get()) host::Engine::DestroyImmediate(oper->GetGameObject());
}

bool RectransformOperator::CreateNew(std::int32_t id, RectransformOperator& frameOper) {
    const DecoratePo* row = DecoratePo::Find(id);
    if (!row) {
        host::Log::Error("DecoratePo null " + std::to_string(id));
        return false;
    }
    if (row->trueP.empty()) {
        // SetID is not reached, so the hidden frame keeps the row and picture it had before.
        frameOper.GetGameObject().SetActive(false);
        return true;
    }
    // Shown before the creation is recorded, so the records carry an active frame even when an
    // earlier choice had hidden it.
    frameOper.GetGameObject().SetActive(true);
    return frameOper.CreateNew(id, row->trueP);
}

RectransformOperator* RectransformOperator::MakeTicket(host::GameObject& parentObj, glm::vec3 localPosition) {
    host::GameObject* made = nullptr;
    if (const auto ticket = ResourcesMgr::Load(kTicketTemplate)) {
        made = &ticket->Instantiate(&parentObj);
        made->SetName("SmallTicket");
    } else {
        // No packaged layout: the operator builds the parts it declares.
        made = &host::GameObject::Create("SmallTicket", &parentObj);
    }
    RectOf(*made);
    auto& oper = made->GetOrAddComponent<RectransformOperator>();
    // The packaged layout may bring its own placement, so position, turn and scale are all set
    // here. The layer is taken from the parent for the whole subtree.
    made->GetTransform().SetLocalPosition(localPosition);
    made->GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    made->GetTransform().SetLocalScale({1, 1, 1});
    host::SetLayerRecursively(*made, parentObj.Layer());
    // Registered before any row is set, so selection and ClearAll reach the object from the start;
    // if creation then fails, destroying it drops the entry through OnDestroy.
    s_DictOper[oper.IdentityNumber()] = host::Handle<RectransformOperator>(&oper);
    return &oper;
}

std::vector<RectransformOperator*> RectransformOperator::CreateNew(std::int32_t id,
                                                                   host::GameObject& parentObj) {
    const DecoratePo* row = DecoratePo::Find(id);
    if (!row) {
        host::Log::Error("DecoratePo null " + std::to_string(id));
        return {};
    }
    const std::vector<std::string> parts = StringUtil::Split(row->trueP, '|');
    std::vector<RectransformOperator*> made;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // A single part sits in the middle; "A|B" puts A at -50 and B at 50, so the two do not
        // start on the same spot.
        const float x = parts.size() == 1 ? 0.0f : (i == 0 ? -50.0f : 50.0f);
        RectransformOperator* oper = MakeTicket(parentObj, {x, 0, 0});
        oper->CreateNew(id, parts[i]);
        made.push_back(oper);
    }
    return made;
}

RectransformOperator* RectransformOperator::CreateNewFromPt(const PtPhotoDecorateTemplate& temp,
                                                            host::GameObject& parentObj) {
    RectransformOperator* oper = MakeTicket(parentObj, {0, 0, 0});
    if (!oper->CreateNew(temp.ID(), temp.PicName())) {
        // An entry of a damaged template: no sticker without its row.
        host::Engine::DestroyImmediate(oper->GetGameObject());
        return nullptr;
    }
    // Applied last because CreateNew sets the sprite's own size and a mark's default words, which
    // the entry's stored size and text must replace.
    oper->ApplyModification(temp);
    return oper;
}

void RectransformOperator::CreateNewFromPt(const PtPhotoDecorateTemplate& temp, RectransformOperator& oper) {
    // The operator belongs to the caller and is reused, so a failed entry destroys nothing here
    // and leaves its visibility alone.
    if (!oper.CreateNew(temp.ID(), temp.PicName())) return;
    oper.GetGameObject().SetActive(true);
    oper.ApplyModification(temp);
}
