/*
 * Gives the bag's screen and template paths as compile-time strings under UIType, so callers name
 * a path by its identifier. Being inline, each constant is one object shared by the sources that
 * include the header.
 */
#pragma once

// The bag window's screens and the templates its pages build from.
namespace UIType {
inline constexpr const char* BagPackView = "UI/Bagpack/BagPackView";
inline constexpr const char* ParcelView = "UI/Bagpack/ParcelView";
inline constexpr const char* WarehouseView = "UI/Bagpack/WarehouseView";
inline constexpr const char* StoveView = "UI/Bagpack/StoveView";
inline constexpr const char* TempBagView = "UI/Bagpack/TempBagView";
// The space before Parcel belongs to the path; its warehouse counterpart uses underscores.
inline constexpr const char* ParcelCellTemplate = "UI/Bagpack/ItemCellView Parcel";
inline constexpr const char* BagBtnLeft = "UI/Bagpack/BtnLeft";
inline constexpr const char* BagPopUpView = "UI/BagPopUp/BagPopUpView";
inline constexpr const char* WarehouseParcelCellTemplate = "UI/Bagpack/ItemCellView_W_Parcel";
inline constexpr const char* WarehouseCellTemplate = "UI/Bagpack/ItemCellView_Warehouse";
inline constexpr const char* BtnCenter = "UI/Bagpack/BtnCenter";
}  // namespace UIType
