/*
 * Scoped enumerations with explicit numeric values, so converting to or from a plain integer needs
 * a cast. The zero value does not mean the same thing throughout: in some types it is None, in
 * others a real choice, and two have no enumerator for it.
 */
#pragma once

// Shared enumerations of items, bag screens, the market and the friend circle.
namespace CommonEnum {

enum class BagPackType { None = 0, ParcelView = 1, WarehouseView = 2, MedicamentView = 3, StoveView = 4 };

// Here None is 4 and zero is All, so a value-initialised ParcelType selects everything rather than
// nothing.
enum class ParcelType { All = 0, Equipment = 1, Consume = 2, Other = 3, None = 4 };

enum class ItemType { None = 0, Prop = 1, Equipment = 2, Resource = 3, SoulStone = 4 };

// There is no None; zero is already White.
enum class SellOrDecomposeType { White = 0, Green = 1, Blue = 2 };

// Numbering starts at 1, so a zero matches no enumerator. It runs without gaps to 48, then jumps
// to 99 for Other.
enum class PropSubType {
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
    // SoulStone is 35 here but 4 in ItemType; the two numberings are not interchangeable.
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

enum class EquipmentSubType {
    arms = 1,
    clothes = 2,
    Leggings = 3,
    Helmet = 4,
    glove = 5,
    Ring = 6,
    Earrings = 7,
    Necklace = 8,
};

enum class GemSynthesisType { None = 0, OrdinaryView = 1, QucikView = 2 };

enum class StallDataType { None = 0, SearchMore = 1, SearchOne = 2 };

enum class CircleType { MyCircle = 0, CircleSquare = 1, CircleRank = 2, OtherCircle = 3 };

}  // namespace CommonEnum
