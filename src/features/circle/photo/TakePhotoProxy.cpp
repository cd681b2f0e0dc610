/*
 * Holds the photo mode's data and applies it to the scene: switches kept in the preferences,
 * template slots kept in memory and in the player's stored data, and the records behind the
 * decoration lists. Switches about relations are turned into a bit mask that decides which
 * characters show. Templates are loaded, saved and deleted by slot, with notifications telling the
 * screen to redraw. It also captures the screen, writes the picture to disk and passes it on for
 * sharing.
 */
#include "features/circle/photo/TakePhotoProxy.h"

#include <random>
#include <string>

#include "account/JARUtility.h"
#include "base/log/DebugUtil.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/NewMonsterPo.h"
#include "features/circle/photo/DecoratePo.h"
#include "features/circle/photo/PhotoSeams.h"
#include "features/circle/photo/PlayerDataIO.h"
#include "features/circle/photo/TakePhotoVisiblePlayerEnum.h"
#include "features/circle/photo/decorate/ExportPhotoTemplate.h"
#include "features/circle/photo/history/PhotoModificationStep.h"
#include "features/circle/photo/items/STDecorateData.h"
#include "features/circle/photo/items/TpItemDecorateData.h"
#include "features/circle/service/CircleProxy.h"
#include "host/capture/Capture.h"
#include "host/capture/Pictures.h"
#include "host/log/UserLines.h"
#include "host/mvc/FacadeLookup.h"
#include "host/prefs/Prefs.h"
#include "host/system/LocalTime.h"
#include "role/RoleInfoProxy.h"
#include "ui/dialog/MessageBox.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/tips/PopTips.h"
#include "world/characters/CharacterMgr.h"
#include "world/characters/Player.h"
#include "world/characters/RoleType.h"
#include "world/scene/SceneCharacters.h"

namespace {
using V = TakePhotoVisiblePlayerEnum;

// One frame passes before the capture and another before the callback, so the result reaches the
// caller at least two frames after the request. The picture is shared and const: receivers can
// keep it but not alter it. An empty callback is allowed.
host::Task CaptureRoutine(std::function<void(const PhotoTexture&)> done) {
    co_await RenderTextureKit::WaitNextFrame;
    PhotoTexture picture = std::make_shared<const host::Picture>(host::Capture::Frame());
    co_await RenderTextureKit::WaitNextFrame;
    if (done) done(picture);
}
}  // namespace

// Each switch is stored as 1 for on and -1 for off; 0 stands for not stored yet and is replaced by
// the default here. On a first run six switches are on, while LR, NPC and DCODE are off.
const std::array<TakePhotoProxy::SettingKey, 9> TakePhotoProxy::kSettings{{
    {"Setting_FQ", 1},
    {"Setting_BZ", 1},
    {"Setting_JY", 1},
    {"Setting_HY", 1},
    {"Setting_LR", -1},
    {"Setting_NPC", -1},
    {"Setting_INFO", 1},
    {"Setting_DCODE", -1},
    {"Setting_VIEW", 1},
}};

TakePhotoProxy::TakePhotoProxy() : host::Proxy(NAME) {
    InitProxyData();
    DataModelManager::RegisterDataModel(this);
}

TakePhotoProxy::~TakePhotoProxy() = default;

TakePhotoProxy* TakePhotoProxy::Current() { return host::Registered<TakePhotoProxy>(); }

// Runs at construction and again on Reset. Both the modification history and the slots are
// rebuilt, so pointers taken from them earlier no longer hold. Switches already stored as 1 or -1
// keep their value.
void TakePhotoProxy::InitProxyData() {
    m_Modify = std::make_unique<PhotoModificationStep>();
    for (const SettingKey& setting : kSettings)
        if (host::Prefs::GetInt(setting.key) == 0) host::Prefs::SetInt(setting.key, setting.defaultValue);
    host::Prefs::Save();
    MakeEmptySlots();
}

// Slots are numbered from 1 but kept from index 0, so slot n is m_Templates[n - 1]. The methods
// below convert between the two.
void TakePhotoProxy::MakeEmptySlots() {
    m_Templates.clear();
    for (std::int32_t slot = 1; slot <= static_cast<std::int32_t>(kSlots); ++slot)
        m_Templates.push_back(std::make_unique<TemplateDecorateData>(slot));
}

// Only memory is emptied: the stored template bytes stay and can be read again with
// RequestGetTemplate. Clearing m_ListItems destroys records that earlier lists still point to, so
// a list must be bound anew afterwards.
void TakePhotoProxy::Reset() {
    InitProxyData();
    m_IsEditTemplateMode = false;
    m_DictSt.clear();
    m_ListItems.clear();
}

bool TakePhotoProxy::Read(const char* key) { return host::Prefs::GetInt(key) == 1; }

// Off is written as -1 rather than 0, because InitProxyData takes 0 for a missing value. With 0, a
// player who turned Setting_FQ off would find it on again after the next start.
void TakePhotoProxy::Write(const char* key, bool value) {
    host::Prefs::SetInt(key, value ? 1 : -1);
    host::Prefs::Save();
}

// For the switches that take part in the visibility mask: the scene follows at once instead of
// waiting for the panel's next refresh. The INFO, DCODE and VIEW setters use plain Write, since
// they are not in the mask.
void TakePhotoProxy::WriteRelation(const char* key, bool value) {
    Write(key, value);
    UpdateRoleVisibleSettingInfo();
}

bool TakePhotoProxy::Setting_FQ() const { return Read("Setting_FQ"); }
void TakePhotoProxy::Setting_FQ(bool value) { WriteRelation("Setting_FQ", value); }
bool TakePhotoProxy::Setting_JY() const { return Read("Setting_JY"); }
void TakePhotoProxy::Setting_JY(bool value) { WriteRelation("Setting_JY", value); }
bool TakePhotoProxy::Setting_BZ() const { return Read("Setting_BZ"); }
void TakePhotoProxy::Setting_BZ(bool value) { WriteRelation("Setting_BZ", value); }
bool TakePhotoProxy::Setting_HY() const { return Read("Setting_HY"); }
void TakePhotoProxy::Setting_HY(bool value) { WriteRelation("Setting_HY", value); }
bool TakePhotoProxy::Setting_LR() const { return Read("Setting_LR"); }
void TakePhotoProxy::Setting_LR(bool value) { WriteRelation("Setting_LR", value); }
bool TakePhotoProxy::Setting_NPC() const { return Read("Setting_NPC"); }
void TakePhotoProxy::Setting_NPC(bool value) { WriteRelation("Setting_NPC", value); }
bool TakePhotoProxy::Setting_INFO() const { return Read("Setting_INFO"); }
void TakePhotoProxy::Setting_INFO(bool value) { Write("Setting_INFO", value); }
bool TakePhotoProxy::Setting_DCODE() const { return Read("Setting_DCODE"); }
void TakePhotoProxy::Setting_DCODE(bool value) { Write("Setting_DCODE", value); }
bool TakePhotoProxy::Setting_VIEW() const { return Read("Setting_VIEW"); }
void TakePhotoProxy::Setting_VIEW(bool value) { Write("Setting_VIEW", value); }

void TakePhotoProxy::UpdateRoleVisibleSettingInfo() {
    std::int32_t mask = V::None;
    if (Setting_FQ()) mask |= V::FQ;
    if (Setting_JY()) mask |= V::JY;
    if (Setting_BZ()) mask |= V::BZ;
    if (Setting_HY()) mask |= V::HY;
    if (Setting_LR()) mask |= V::LR;
    if (Setting_NPC()) mask |= V::NPC;
    // The hide has to come first. SetRoleVisible leaves a character alone when its bits miss the
    // mask, so a role whose switch was just turned off would otherwise stay on screen.
    CharacterMgr::getInstance().setRolesVisibel(false, -1);
    SetRoleVisible(mask, true, false);
}

// Bits add up, so one character can answer to several switches: a player who is also a friend gets
// LR and HY, and shows when either is on. NPC and LR exclude each other. A character that is
// neither and has no relation gets None.
std::int32_t TakePhotoProxy::RelationBits(std::int32_t characterType, std::int64_t roleId) {
    const PhotoSeams& relations = PhotoSeams::Instance();
    std::int32_t bits = V::None;
    if (relations.checkIsLover(roleId)) bits |= V::FQ;
    if (relations.checkIfFriend(roleId)) bits |= V::HY;
    if (characterType == RoleType::NPC)
        bits |= V::NPC;
    else if (characterType == RoleType::PLAYER)
        bits |= V::LR;
    if (relations.isGangMember(roleId)) bits |= V::BZ;
    if (relations.isSworn(roleId)) bits |= V::JY;
    return bits;
}

// A character without bits takes monsterAndOtherVis, one whose bits meet the mask takes value, and
// one whose bits miss it is left as it is. The hero and characters without a vo are not touched.
// Opening the mode passes the switches with false for the rest; leaving it passes ALL with true
// for both.
void TakePhotoProxy::SetRoleVisible(std::int32_t playerType, bool value, bool monsterAndOtherVis) {
    // Keeps the low six bits, one for each relation switch; a playerType of -1 becomes 63, for
    // example.
    const std::int32_t mask = playerType & 0x3F;
    SceneCharacters* scene = CharacterMgr::getInstance().scene();
    if (!scene) return;
    for (Character* character : scene->characters()) {
        if (!character) continue;
        const std::shared_ptr<CharacterVo>& vo = character->characterVo;
        if (vo && vo->id == scene->heroUid()) continue;
        // Checked only when showing: an NPC whose row has showNpc 0 must not be brought up by the
        // photo mode, not even when the mode closes and everyone is restored. An NPC without a row
        // goes on to the normal rules.
        if (value && vo && vo->type == RoleType::NPC) {
            const NewMonsterPo* row =
                StaticDataManager::Instance().GetStaticData<NewMonsterPo>(vo->monsterTemplateId);
            if (row && row->showNpc == 0) continue;
        }
        if (!vo) continue;
        const std::int32_t bits = RelationBits(vo->type, vo->roleId);
        if (bits == V::None) {
            character->setVisibel(monsterAndOtherVis);
        } else if ((bits & mask) != 0) {
            // Only players have a weapon to consider; any other type with a matching bit follows
            // the switch directly.
            if (vo->type != RoleType::PLAYER) {
                character->setVisibel(value);
            } else if (auto* player = dynamic_cast<Player*>(character)) {
                // A player whose weapon already shows keeps its state. One without a weapon object
                // follows the switch too: left as it was, a player the mode hid would stay hidden
                // after the mode closed.
                host::GameObject* weapon = player->goWeapon.Get();
                if (!weapon || !weapon->ActiveInHierarchy()) {
                    player->setVisibel(value);
                    if (weapon) player->HideWeapon(false);
                }
            }
        }
        // Comes last on purpose: a collection object without relation bits was just given
        // monsterAndOtherVis, which is false during the mode, and this line shows it again.
        if (vo->type == RoleType::COLLECTION) character->setVisibel(true);
    }
    SayHidden(*scene);
}

// Builds one line from the characters now invisible, such as "photo: hidden 12 (player), 40
// (npc)", and compares it with the last one said. The hero is left out, since the pass does not
// govern it.
void TakePhotoProxy::SayHidden(SceneCharacters& scene) {
    std::string hidden;
    for (Character* character : scene.characters()) {
        if (!character || !character->characterVo || character->visibel) continue;
        const CharacterVo& vo = *character->characterVo;
        if (vo.id == scene.heroUid()) continue;
        const std::string kind = vo.type == RoleType::PLAYER    ? std::string("player")
                                 : vo.type == RoleType::NPC     ? std::string("npc")
                                 : vo.type == RoleType::MONSTER ? std::string("monster")
                                                                : "type " + std::to_string(vo.type);
        hidden += (hidden.empty() ? "" : ", ") + std::to_string(vo.id) + " (" + kind + ")";
    }
    // Each pass runs every few seconds: only a change is worth a line.
    std::string line = hidden.empty() ? "photo: no character hidden" : "photo: hidden " + hidden;
    if (line == m_SaidHidden) return;
    m_SaidHidden = std::move(line);
    host::UserLines::Say(m_SaidHidden);
}

// The returned pointers are borrowed. For templates they are the slots themselves, empty ones
// included, and the selection is cleared. For other kinds the records live in m_ListItems until
// the same kind is asked for again, which destroys the earlier ones; lists of different kinds do
// not disturb each other.
std::vector<IIpItemData*> TakePhotoProxy::GetDecorateListByType(TakePhotoType type) {
    std::vector<IIpItemData*> list;
    if (type == TakePhotoType::Template) {
        for (auto& slot : m_Templates) {
            slot->SetIsSelect(false);
            list.push_back(slot.get());
        }
        return list;
    }
    const auto kind = static_cast<std::int32_t>(type);
    std::vector<std::unique_ptr<IIpItemData>>& kept = m_ListItems[kind];
    kept.clear();
    for (const DecoratePo& row : StaticDataManager::Instance().GetStaticData<DecoratePo>()) {
        if (row.type != kind) continue;
        if (type == TakePhotoType::Fanli) {
            auto example = std::make_unique<STDecorateData>(row.id);
            // An example whose bytes cannot be read is still listed, just without bytes.
            if (auto bytes = GetStaticTemplate(row.id)) example->SetBytes(std::move(*bytes));
            kept.push_back(std::move(example));
        } else {
            kept.push_back(std::make_unique<TpItemDecorateData>(row));
        }
        // The list holds the record's own address, which stays valid while kept grows, because
        // only the unique_ptr is moved.
        list.push_back(kept.back().get());
    }
    return list;
}

// Successful reads are cached by id, and callers get a copy they may move from. A failed read is
// not remembered, so the next call tries again; an unknown id gives nullopt.
std::optional<std::vector<std::uint8_t>> TakePhotoProxy::GetStaticTemplate(std::int32_t id) {
    if (const auto cached = m_DictSt.find(id); cached != m_DictSt.end()) return cached->second;
    const DecoratePo* row = DecoratePo::Find(id);
    if (!row) return std::nullopt;
    auto bytes = STDecorateData::ReadExample(*row);
    if (bytes) m_DictSt[id] = *bytes;
    return bytes;
}

// An id of -1 marks a free slot. The lowest free one is returned, or null when all are taken,
// which the caller must handle.
TemplateDecorateData* TakePhotoProxy::GetEmptyTemplateData() {
    for (auto& slot : m_Templates)
        if (slot->id == -1) return slot.get();
    return nullptr;
}

// Gives the first selected slot. Asking for the template list clears the selection, so this
// returns null until a slot is selected again.
TemplateDecorateData* TakePhotoProxy::GetCurrentSelectTempData() {
    for (auto& slot : m_Templates)
        if (slot->GetIsSelect()) return slot.get();
    return nullptr;
}

void TakePhotoProxy::EnableEditTemplateClose(bool value) {
    m_IsEditTemplateMode = value;
    for (auto& slot : m_Templates) slot->m_CloseEnable = value;
}

// The role id is part of the key, so roles on one device keep separate templates: role 1001 and
// slot 2 give "1001photo2". Without a role proxy the id is 0, so loading needs the role to be
// known first.
std::string TakePhotoProxy::TemplateKey(std::int32_t slot) {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    const std::int64_t roleid = role ? role->roleBaseInfo().roleid : 0;
    return std::to_string(roleid) + "photo" + std::to_string(slot);
}

void TakePhotoProxy::RequestGetTemplate() {
    for (std::int32_t index = 0; index < static_cast<std::int32_t>(kSlots); ++index)
        RequestLoadTemplate(index);
}

// Unlike saving and deleting, this counts from 0: index 0 reads the key of slot 1. An index out of
// range or a slot with nothing stored returns quietly, with no notification. The second parameter
// is not used.
void TakePhotoProxy::RequestLoadTemplate(std::int32_t index, const std::string&) {
    if (index < 0 || index >= static_cast<std::int32_t>(kSlots)) return;
    auto bytes = PlayerDataIO::GetByteArray(TemplateKey(index + 1));
    if (!bytes) return;
    TemplateDecorateData& slot = *m_Templates[static_cast<std::size_t>(index)];
    slot.SetBytes(std::move(bytes));
    // Bytes that are no template leave the slot empty; there is nothing to redraw then.
    if (slot.HoldsTemplate()) SendNotification(NotificationConstant::Refresh_Photo_Template);
}

// Takes the slot number from 1. Only the stored bytes are written; the slot in m_Templates is not
// updated here.
void TakePhotoProxy::RequestSaveTemplate(std::int32_t index, std::span<const std::uint8_t> bytes) {
    if (index < 1 || index > static_cast<std::int32_t>(kSlots)) return;
    PopTips::ShowPopTips("保存模板成功");
    PlayerDataIO::SetByteArray(TemplateKey(index), bytes);
}

void TakePhotoProxy::RequestDeleteTemplate(std::int32_t site) {
    if (site < 1 || site > static_cast<std::int32_t>(kSlots)) return;
    const std::string name = m_Templates[static_cast<std::size_t>(site - 1)]->GetItemName();
    // Nothing is deleted until the player confirms. The callback keeps the slot number and looks
    // the proxy up again, so it holds no pointer that could be stale by the time the box is
    // answered.
    MessageBox::Show(
        "", "是否确定删除模板" + name,
        [site] {
            PopTips::ShowPopTips("删除保存模板成功");
            if (TakePhotoProxy* proxy = Current()) proxy->DeleteTemplate(site);
        },
        MessageBoxStyleType::OK_CANCLE, {}, {}, 0, "确定删除", "取消", CanvasLayerOption::Overlay);
}

// Closes the gap instead of leaving a hole, so filled slots stay together at the front. If four
// slots held A, B, C and nothing, deleting slot 2 would leave A, C and two empty ones. Storage is
// then brought in line, and the notification goes out last so that listeners see the final state.
void TakePhotoProxy::DeleteTemplate(std::int32_t site) {
    if (site < 1 || site > static_cast<std::int32_t>(kSlots)) return;
    // Slot k takes the bytes of slot k + 1, going upwards so that each source is copied before it
    // is overwritten. When site is the last slot the loop does not run and only the clearing below
    // applies.
    for (std::int32_t k = site; k < static_cast<std::int32_t>(kSlots); ++k) {
        TemplateDecorateData& into = *m_Templates[static_cast<std::size_t>(k - 1)];
        const TemplateDecorateData& from = *m_Templates[static_cast<std::size_t>(k)];
        into.SetBytes(from.GetBytes());
    }
    m_Templates[kSlots - 1]->SetBytes(std::nullopt);
    // Slots before site did not move, so only those from site on are written. The stored entry of
    // a slot that ended up empty is deleted, or the old template would come back on the next load.
    for (std::int32_t k = site; k <= static_cast<std::int32_t>(kSlots); ++k) {
        const TemplateDecorateData& slot = *m_Templates[static_cast<std::size_t>(k - 1)];
        if (slot.HoldsTemplate() && slot.GetBytes())
            PlayerDataIO::SetByteArray(TemplateKey(k), *slot.GetBytes());
        else
            PlayerDataIO::Delete(TemplateKey(k));
    }
    SendNotification(NotificationConstant::DELETE_PHOTO_TEMPLATE_OK, site);
}

std::optional<std::vector<std::uint8_t>> TakePhotoProxy::Export2Bytes(const ExportPhotoTemplate& script,
                                                                      const std::string& fileName,
                                                                      const std::string& picName,
                                                                      const std::string& templateName) {
    return ExportPhotoTemplate::Export2Bytes(script, fileName, picName, templateName);
}

bool TakePhotoProxy::ImportBytes(host::GameObject& ticketMarkContainer, host::GameObject& frameContainer,
                                 host::GameObject& effectContainer, std::span<const std::uint8_t> bytes) {
    return ExportPhotoTemplate::ImportBytes(ticketMarkContainer, frameContainer, effectContainer, bytes);
}

std::int32_t TakePhotoProxy::GetRandomTpID(const ExportPhotoTemplate& script) {
    return ExportPhotoTemplate::GetRandomTpID(script);
}

// Returns before the picture exists; the result comes only through OnComplete. Without a routine
// host nothing is captured and OnComplete is not called.
void TakePhotoProxy::TakePic(std::function<void(const PhotoTexture&)> OnComplete) {
    RenderTextureKit* kit = RenderTextureKit::GetInstance();
    if (!kit) {
        DebugUtil::log("photo: no routine host yet, the screen is not captured", DebugUtil::ERROR);
        return;
    }
    kit->StartCoroutine(CaptureRoutine(std::move(OnComplete)));
}

// Returns the path written, or an empty path when there is no picture or the write failed, so
// callers can test the result. The scan and the success messages come after the write, once the
// file is there.
std::filesystem::path TakePhotoProxy::SavePhotoInLocalDisk(const PhotoTexture& txt2d) {
    if (!txt2d) return {};
    // Named by the local time's ticks, as the gallery of the phone sorts them.
    const std::filesystem::path path =
        host::Pictures::Folder() / (std::to_string(host::LocalTime::Ticks()) + ".png");
    std::string error;
    if (!host::Capture::WritePng(*txt2d, path, error)) {
        // A picture that is not in the gallery is not reported as saved.
        DebugUtil::log("photo: the picture was not saved: " + error, DebugUtil::ERROR);
        return {};
    }
    JARUtility::callAndroidFunc("scanFile", {path.string()});
    host::UserLines::Say("photo: saved " + path.string());
    PopTips::ShowPopTips("保存成功");
    return path;
}

// The picture travels as the notification's body, a shared pointer, so no pixels are copied.
void TakePhotoProxy::SharePhoto2Cirle(const PhotoTexture& txt2d) {
    NotifyFacade(NotificationConstant::SHARE_TO_CIRCLE, txt2d);
}

std::string TakePhotoProxy::GetUrlServerPath() const { return CircleProxy::circleUrl; }
