#include "core/records/CommonEnum.h"

#include <array>

std::string_view CommonEnum::PropSubTypeName(std::int32_t subType) {
    static constexpr std::array<std::string_view, 48> kNames{
        "StrengtheningStone",
        "gourd",
        "Aquarius",
        "Universalbag",
        "Randomstrengtheningstone",
        "Meltingofcaststone",
        "Bloodreturningdrugs",
        "Bloodpoolmedicine",
        "Resources",
        "Mingwen",
        "Consumables",
        "MaterialScience",
        "Petexperience",
        "PetXilian",
        "Petqualification",
        "Petskills",
        "gemstone",
        "Gift",
        "Pet",
        "Gift2",
        "Lifeskills",
        "TricksPoint",
        "Practicefruit",
        "RedBag",
        "Ding",
        "Horn",
        "Experience",
        "Resourcerecovery",
        "Make",
        "treasureMap",
        "DoubleExp",
        "FashionMaterial",
        "Cheats",
        "RenqiGifts",
        "SoulStone",
        "Plant",
        "BotWine",
        "ColorStone",
        "MeltingStone",
        "TanHunDing",
        "ShiHuoJing",
        "LinQiaoChui",
        "ShanElin",
        "DaizhongT",
        "SoulIndiv",
        "LangHao",
        "PetPiece",
        "TovanRecruit",
    };
    if (subType == static_cast<std::int32_t>(PropSubType::Other)) return "Other";
    if (subType < 1 || subType > static_cast<std::int32_t>(kNames.size())) return {};
    return kNames[static_cast<std::size_t>(subType - 1)];
}

std::string_view CommonEnum::EquipmentSubTypeName(std::int32_t subType) {
    static constexpr std::array<std::string_view, 8> kNames{"arms",  "clothes", "Leggings", "Helmet",
                                                            "glove", "Ring",    "Earrings", "Necklace"};
    if (subType < 1 || subType > static_cast<std::int32_t>(kNames.size())) return {};
    return kNames[static_cast<std::size_t>(subType - 1)];
}
