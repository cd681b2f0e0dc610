/*
 * Draws one dialogue line at a time on the talk strip. SetData first runs Prepare, then takes one
 * of two paths by the row's speaker: an npc row brings its own name and icon, while a row named
 * "none" is spoken by the player and uses the hero's current look. Both paths render a model into
 * m_ImgHead and write the text through ShowText, which also logs it.
 */
#include "features/quests/minidlg/NpcMiniDialogPanel.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "core/records/NewLinesPo.h"
#include "features/quests/npc/NpcMenuText.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/scene/Screen.h"
#include "host/scene/Transform.h"
#include "role/RoleBaseInfoVO.h"
#include "role/RoleInfoProxy.h"
#include "ui/preview/CameraSettingParams.h"
#include "ui/previewbuilders/PreviewBuilders.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

constexpr std::int32_t kLongScreenPosX = 55;

// Shared by both kinds of speaker, so that portraits are framed alike; the row's position,
// rotation and scale do the adjusting per model.
CameraSettingParams PortraitCamera() {
    CameraSettingParams camera;
    camera.FieldOfView = 28;
    camera.LocalPosition = {0, 1, 5};
    return camera;
}

}  // namespace

void NpcMiniDialogPanel::Prepare() {
    DeclareWidgets();
    // SetData calls this for each line, so the guard keeps a strip that has already slid in from
    // jumping back to the hidden x.
    if (prepared_) return;
    prepared_ = true;
    // The strip takes no input: taps go through it to the HUD and the world below.
    for (host::CanvasGroup* group : {&canvasGroup(), m_GoContainer}) {
        group->blocksRaycasts = false;
        group->interactable = false;
    }
    host::Transform& strip = m_GoContainer->GetGameObject().GetTransform();
    const glm::vec3 at = strip.LocalPosition();
    strip.SetLocalPosition({kHiddenPosX, at.y, at.z});
    KitLite::SetAbnormalScreenFunc(host::Screen::width(), host::Screen::height(),
                                   [this](bool isLong) { InitContainerPosX = isLong ? kLongScreenPosX : 0; });
}

void NpcMiniDialogPanel::SetData(const NewLinesPo& po) {
    Prepare();
    const glm::vec2 size(kPortraitSize, kPortraitSize);
    const CameraSettingParams camera = PortraitCamera();
    if (po.npcName != "none") {
        m_TxtName->text = po.npcName;
        // The text comes before the portrait, so that a row with a broken icon still says its line.
        ShowText(po.npcName, po.lines);
        // The icon is text in the row and must parse as a number. The throw leaves the name and
        // text already on the strip, and the mediator logs it and goes on with the event.
        const std::optional<std::int32_t> icon = NpcMenuText::Int(po.npcIcon);
        if (!icon)
            throw std::runtime_error("NewLine npcIcon " + po.npcIcon + " Type Error ID" +
                                     std::to_string(po.id));
        const ModelObjectSettingParams model(po.position, po.rotation, po.scale, ',');
        PreviewBuilders::SetNpcRenderTexture(*icon, size, &camera, &model, *m_ImgHead);
        return;
    }
    RoleInfoProxy* role = RoleInfoProxy::Current();
    // The player's own name reaches rich text, where it must stay plain text.
    const std::string speaker =
        StringUtil::EscapeRichText(role ? role->roleBaseInfo().name() : std::string());
    m_TxtName->text = speaker;
    SceneController* scene = SceneController::instance();
    Hero* hero = scene ? scene->hero() : nullptr;
    if (!hero || !hero->characterVo) return;
    const CharacterVo& look = *hero->characterVo;
    const ModelObjectSettingParams model(po.position, po.rotation, po.scale, ',');
    PreviewBuilders::SetRoleRenderTexture(
        look.modelAvatar, look.bodyDressId, look.faceDressId, "", role ? role->roleBaseInfo().clan : 0,
        role ? role->roleBaseInfo().gender : 0, size, &camera, &model, *m_ImgHead, 0);
    ShowText(speaker, po.lines);
}

// The speaker is used for the log line alone; the name widget is set by SetData.
void NpcMiniDialogPanel::ShowText(const std::string& speaker, const std::string& lines) {
    m_TxtInfo->text = lines;
    host::UserLines::Say(std::string("scene talk: ") + kUIPath + " " + speaker + ": " + lines);
}
