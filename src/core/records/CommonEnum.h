#pragma once

#include <cstdint>
#include <string_view>

// The item enumerations the whole client shares: what an item is, where it is worn, which bag tab
// shows it, what using it does, and the quality groups of automatic selling and decomposing; and
// the pages of the bag window, the gem screens, the market's searches and the friend circle.
struct CommonEnum {
    // The item table's `type`.
    enum class ItemType : std::int32_t { None = 0, Prop = 1, Equipment = 2, Resource = 3, SoulStone = 4 };

    // The wear slots, the `subType` of equipment.
    enum class EquipmentSubType : std::int32_t {
        arms = 1,
        clothes = 2,
        Leggings = 3,
        Helmet = 4,
        glove = 5,
        Ring = 6,
        Earrings = 7,
        Necklace = 8,
    };

    // The bag tabs, also the tabs of the warehouse page.
    enum class ParcelType : std::int32_t { All = 0, Equipment = 1, Consume = 2, Other = 3, None = 4 };

    // What using a prop does, the `subType` of props. The member names are localisation keys too.
    enum class PropSubType : std::int32_t {
        StrengtheningStone = 1,
        gourd = 2,
        Aquarius = 3,
        Universalbag = 4,
        Randomstrengtheningstone = 5,
        Meltingofcaststone = 6,
        Bloodreturningdrugs = 7,
        Bloodpoolmedicine = 8,
        Resources = 9,
        Mingwen = 10,
        Consumables = 11,
        MaterialScience = 12,
        Petexperience = 13,
        PetXilian = 14,
        Petqualification = 15,
        Petskills = 16,
        gemstone = 17,
        Gift = 18,
        Pet = 19,
        Gift2 = 20,
        Lifeskills = 21,
        TricksPoint = 22,
        Practicefruit = 23,
        RedBag = 24,
        Ding = 25,
        Horn = 26,
        Experience = 27,
        Resourcerecovery = 28,
        Make = 29,
        treasureMap = 30,
        DoubleExp = 31,
        FashionMaterial = 32,
        Cheats = 33,
        RenqiGifts = 34,
        SoulStone = 35,
        Plant = 36,
        BotWine = 37,
        ColorStone = 38,
        MeltingStone = 39,
        TanHunDing = 40,
        ShiHuoJing = 41,
        LinQiaoChui = 42,
        ShanElin = 43,
        DaizhongT = 44,
        SoulIndiv = 45,
        LangHao = 46,
        PetPiece = 47,
        TovanRecruit = 48,
        Other = 99,
    };

    // The index of a switch of automatic selling (white) or decomposing (green, blue).
    enum class SellOrDecomposeType : std::int32_t { White = 0, Green = 1, Blue = 2 };

    // The pages of the bag window.
    enum class BagPackType : std::int32_t {
        None = 0,
        ParcelView = 1,
        WarehouseView = 2,
        MedicamentView = 3,
        StoveView = 4
    };
    // The gem-synthesis screens, the market's searches and the friend circle's pages.
    enum class GemSynthesisType : std::int32_t { None = 0, OrdinaryView = 1, QucikView = 2 };
    enum class StallDataType : std::int32_t { None = 0, SearchMore = 1, SearchOne = 2 };
    enum class CircleType : std::int32_t { MyCircle = 0, CircleSquare = 1, CircleRank = 2, OtherCircle = 3 };

    // The member name of a prop sub type; empty for a value that is no member.
    static std::string_view PropSubTypeName(std::int32_t subType);
    // The member name of a wear slot; empty for a value that is no member.
    static std::string_view EquipmentSubTypeName(std::int32_t subType);
};
