#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "host/widgets/Graphic.h"
#include "ui/view/DeclaredView.h"

// One member's row of the battle statistics: the name, the damage dealt, the damage taken, the
// healing and the career icon.
class MainDungeonItemBattleInfoView : public DeclaredView<MainDungeonItemBattleInfoView> {
public:
    static constexpr const char* kAssetName = "MainDungeon_Item_BattleInfo_Prefab";
    static constexpr const char* kPath = "UI/MainDungeonUI/MainDungeon_Item_BattleInfo_Prefab";

    std::int64_t roleId = 0;
    std::string m_name;
    std::int64_t damage = 0;
    std::int64_t hurt = 0;
    std::int64_t heal = 0;
    std::optional<host::Sprite> clanIcon;

    host::Text* Text_Name = nullptr;
    host::Text* Text_Damage = nullptr;
    host::Text* Text_Hurt = nullptr;
    host::Text* Text_Heal = nullptr;
    host::Image* Image_Icon = nullptr;

    static auto Widgets() {
        using V = MainDungeonItemBattleInfoView;
        return std::array{
            Widget<&V::Text_Name>("Text_Name"),   Widget<&V::Text_Damage>("Text_Damage"),
            Widget<&V::Text_Hurt>("Text_Hurt"),   Widget<&V::Text_Heal>("Text_Heal"),
            Widget<&V::Image_Icon>("Image_Icon"),
        };
    }

    // Keeps the figures and shows them; the name is the server's and is shown as plain text.
    void UpdateInfo(std::int64_t id, const std::string& name, std::int64_t damageDone, std::int64_t hurtTaken,
                    std::int64_t healDone, std::optional<host::Sprite> icon);

    // "name damage/hurt/heal", as the log shows the row.
    std::string Describe() const;
};
