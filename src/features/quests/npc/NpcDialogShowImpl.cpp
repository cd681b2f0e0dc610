/*
 * Fills the speaker side of the NPC dialog for one line at a time. Init comes first and stores
 * handles to the portrait object, the name and the line text; SetData then settles who speaks,
 * draws the portrait through DrawPortrait and writes the line with its placeholders filled.
 * portraitModel carries the choice of model from SetData to DrawPortrait. The handles are tested
 * before use, so a widget that is gone is skipped, and a portrait that cannot be drawn does not
 * hold back the text.
 */
#include "features/quests/npc/NpcDialogShowImpl.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/records/CareerPo.h"
#include "core/records/NewLinesPo.h"
#include "core/records/NewTaskPo.h"
#include "features/quests/npc/NpcMenuText.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/scene/ShaderLibrary.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RichText.h"
#include "role/RoleInfoProxy.h"
#include "ui/preview/CameraSettingParams.h"
#include "ui/previewbuilders/PreviewBuilders.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {
// The taskCondition value for which SetData reads para2 as the two choice texts.
constexpr std::int32_t kChoiceCondition = 795;
}

// The object stays hidden until the first SetData. Without a RawImage on it m_RawImage is empty,
// and DrawPortrait and the shader step then do nothing.
void NpcDialogShowImpl::Init(host::GameObject& npcPos, host::Text& name, host::Text& info) {
    m_GoNpcPos = &npcPos;
    m_TxtName = &name;
    m_TxtInfo = &info;
    host::RawImage* picture = npcPos.GetComponent<host::RawImage>();
    m_RawImage = picture;
    if (auto* rect = npcPos.GetComponent<host::RectTransform>()) rect->SetSizeDelta(vec2ImgSize);
    npcPos.SetActive(false);
}

// The order matters when something throws: a bad icon ends the call before the name is written,
// while a bad choice task ends it after name and portrait have changed but before the line text
// has.
void NpcDialogShowImpl::SetData(const NewLinesPo& po, const NewTaskPo* taskPo) {
    host::GameObject* npcPos = m_GoNpcPos.Get();
    if (npcPos) npcPos->SetActive(true);
    RoleInfoProxy* role = RoleInfoProxy::Current();
    const std::int32_t clan = role ? role->roleBaseInfo().clan : 0;
    // May be null, for instance when no role is there and the clan falls back to 0; "$CLAN" then
    // becomes an empty text.
    const CareerPo* career = StaticDataManager::Instance().GetStaticData<CareerPo>(clan);
    // The player's name reaches rich text, where it must stay a plain text.
    const std::string roleName =
        StringUtil::EscapeRichText(role ? role->roleBaseInfo().name() : std::string());
    host::Text* name = m_TxtName.Get();
    std::string speaker;
    // An npcName of "none" means that the player speaks. The icon is judged separately, so such a
    // line can still show an NPC's model.
    if (po.npcName != "none") {
        speaker = po.npcName;
        const std::optional<std::int32_t> icon = NpcMenuText::Int(po.npcIcon);
        if (!icon)
            throw std::runtime_error("NewLine npcIcon " + po.npcIcon + " Type Error ID" +
                                     std::to_string(po.id));
        portraitModel = *icon;
    } else {
        speaker = roleName;
        Hero* hero = SceneController::instance() ? SceneController::instance()->hero() : nullptr;
        // With no hero in the scene the name is the only text this call sets.
        if (!hero) {
            if (name) name->text = speaker;
            return;
        }
        // Two "none" values select the player's own model, marked by 0; a number beside the name
        // "none" keeps the player's name over that NPC's portrait.
        if (po.npcIcon == "none") {
            portraitModel = 0;
        } else {
            const std::optional<std::int32_t> icon = NpcMenuText::Int(po.npcIcon);
            if (!icon) throw std::invalid_argument("npcIcon " + po.npcIcon + " is not a number");
            portraitModel = *icon;
        }
    }
    if (name) name->text = speaker;
    if (npcPos)
        if (auto* rect = npcPos->GetComponent<host::RectTransform>()) rect->SetSizeDelta(vec2ImgSize);
    // Only the portrait is inside the try, so the errors for icons and choices still reach the
    // caller.
    try {
        DrawPortrait(po, career);
    } catch (const std::exception& error) {
        // A placement that is not three numbers leaves the portrait empty; the line still shows.
        host::Log::Warning("npc dialog: line " + std::to_string(po.id) + " has no portrait: " + error.what());
    }
    // Colour codes are parsed before anything is inserted, so the player's name is not read as
    // one. "$NAME" comes after "$CLAN", so a name that contains "$CLAN" keeps it as written.
    std::string text = KitLite::ParseColorString(po.lines);
    text = NpcMenuText::ReplaceAll(std::move(text), "$CLAN", career ? career->name : std::string());
    text = NpcMenuText::ReplaceAll(std::move(text), "$NAME", roleName);
    if (taskPo && taskPo->taskCondition == kChoiceCondition) {
        // A para2 of "Stay|Leave" puts "Stay" at "$CHOICE1" and "Leave" at "$CHOICE2"; one text or
        // three throw, even if the line uses neither placeholder.
        const std::vector<std::string> choices = StringUtil::Split(taskPo->para2, '|');
        if (choices.size() != 2)
            throw std::runtime_error("对话eventid choice error " + std::to_string(po.eventId) + " taskid " +
                                     std::to_string(taskPo->id));
        text = NpcMenuText::ReplaceAll(std::move(text), "$CHOICE1", choices[0]);
        text = NpcMenuText::ReplaceAll(std::move(text), "$CHOICE2", choices[1]);
    }
    if (host::Text* info = m_TxtInfo.Get()) {
        info->SetMarkup(host::Markup::Own(text));
        host::UserLines::Say("npc dialog: UI/NpcDialog/NpcDialogPanel " + speaker + ": " +
                             host::RichText(text, info->fontSize, 0).PlainText());
    }
    // The portrait's shader is found again by its name: a shader the content does not have
    // leaves the picture without one.
    if (host::RawImage* picture = m_RawImage.Get()) {
        host::Material& material = picture->material;
        material.shader = host::ShaderLibrary::Find(material.shader) ? material.shader : std::string();
    }
}

// Puts the portrait's size back on every update, so a size set elsewhere does not last. To resize
// the picture, change vec2ImgSize.
void NpcDialogShowImpl::Update() {
    if (host::GameObject* npcPos = m_GoNpcPos.Get())
        if (auto* rect = npcPos->GetComponent<host::RectTransform>()) rect->SetSizeDelta(vec2ImgSize);
}

// The speaker's model rendered into the portrait: an NPC's placed by the line, the player's own
// framed by his career's camera.
void NpcDialogShowImpl::DrawPortrait(const NewLinesPo& po, const CareerPo* career) {
    host::RawImage* picture = m_RawImage.Get();
    if (!picture) return;
    // The size of the rendered picture, apart from the size it is shown at: 1024 against the
    // default 512 gives two rendered pixels per unit along each side.
    const glm::vec2 size(kPortraitSize, kPortraitSize);
    CameraSettingParams camera;
    camera.FieldOfView = kPortraitFieldOfView;
    // Both fields must be "none" for the player's own model. An NPC's name with the icon "none"
    // does not get here, since SetData throws on it.
    const bool self = po.npcName == "none" && po.npcIcon == "none";
    if (!self) {
        camera.LocalPosition = {0, 1, 5};
        // The line's three texts are comma lists such as "0,1,0"; a malformed one throws, and
        // SetData catches it.
        const ModelObjectSettingParams model(po.position, po.rotation, po.scale, ',');
        PreviewBuilders::SetNpcRenderTexture(portraitModel, size, &camera, &model, *picture);
        return;
    }
    SceneController* scene = SceneController::instance();
    Hero* hero = scene ? scene->hero() : nullptr;
    RoleInfoProxy* role = RoleInfoProxy::Current();
    if (!hero || !hero->characterVo || !career || !role) return;
    // Used here only to parse the career's camera texts: position and angles are copied to the
    // camera, and the scale "1,1,1" just fills the third argument.
    const ModelObjectSettingParams framing(career->positionC, career->CrotationC, "1,1,1", ',');
    camera.LocalPosition = framing.LocalPosition;
    camera.LocalEulerAngles = framing.LocalEulerAngles;
    const ModelObjectSettingParams model(career->position, career->rotation, "1,1,1", ',');
    const CharacterVo& look = *hero->characterVo;
    // The looks come from the hero in the scene, clan and gender from the role data, which is why
    // both had to be present above.
    PreviewBuilders::SetRoleRTWithDressAndWeapon(
        look.modelAvatar, look.bodyDressId, look.weaponAvatar, look.wingAvatar, role->roleBaseInfo().clan,
        role->roleBaseInfo().gender, size, &camera, &model, *picture);
}
