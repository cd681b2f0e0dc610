/*
 * Connects combat to the code that may not include it. RegisterCombatClasses installs the entries
 * other services call, then files the proxy, the command and the message decoders with the
 * catalog. The functions installed here capture nothing and work on static state, so they depend
 * on no object's lifetime.
 */
#include "combat/RegisterCombatClasses.h"

#include <optional>
#include <string>
#include <vector>

#include "assets/AssetCombatSeams.h"
#include "combat/config/ActionConfig.h"
#include "combat/control/RoleCommand.h"
#include "combat/control/RoleControlProxy.h"
#include "combat/effect/EffectHelper.h"
#include "combat/entity/ActBatSysUtils.h"
#include "combat/entity/EntitySeams.h"
#include "combat/message/BattleMessage.h"
#include "combat/message/BattleProxy.h"
#include "combat/message/MessageStartup.h"
#include "combat/scene/ActBatBehavior.h"
#include "core/facade/ClassCatalog.h"
#include "role/RoleSeams.h"
#include "settings/SettingProxySeams.h"
#include "util/sound/SoundSeams.h"

void InstallCombatSeams() {
    AssetCombatSeams::Instance().battleEffectNames =
        [](const std::string& text) -> std::optional<std::vector<std::string>> {
        const auto config = ActionConfig::Parse(text);
        // An unreadable configuration gives no value, which the caller can tell from a readable
        // one whose list is empty.
        if (!config) return std::nullopt;
        return config->BattleEffectNames();
    };
    AssetCombatSeams::Instance().keepBattleEffect = [](const std::string& name) {
        // A full pool or a low-end device hands back none.
        if (EffectCache* effect =
                EffectHelper::GetEffectItem(name, nullptr, 0, false, 3, false, "", 0, 0, 0)) {
            effect->nodelete = true;
        }
    };
    AssetCombatSeams::Instance().clearEffects = [] { EffectHelper::ClearEffects(); };
    // While a voice message plays the action effects fall silent with the rest.
    SoundSeams::Instance().setCombatSounds = [](bool on) {
        // `on` means action effects may sound again; false stops them.
        if (on) {
            ActBatSysUtils::resumeActEffectSound();
        } else {
            ActBatSysUtils::stopActEffectSound();
        }
    };
    // The picture quality's effect count level, which the settings apply with the scene's quality.
    SettingProxySeams::Instance().setEffectCountLevel = [](float level) {
        // Stored in a static, so the level can be set before there is an effect.
        EffectHelper::EffectCountLevel = level;
    };
}

void RegisterCombatClasses(ClassCatalog& catalog) {
    InstallCombatSeams();
    InstallEntitySeams();
    // Lets role code clear the battle flag without including the battle proxy.
    RoleSeams::Instance().leaveBattle = [] { BattleProxy::inBattle = false; };
    catalog.AddProxy<RoleControlProxy>();
    catalog.AddCommand<RoleCommand>();
    RoleCommand::InstallWorldSeams();
    catalog.AddDecoders(&Message::BattleMessage::RegisterDecoders);
    InstallMessageSeams();
    ActBatBehavior::InstallWorldSeams();
}
