/*
 * Builds the state record of a decoration, turns it into a template entry and unpacks it from the
 * untyped parameters of a notification.
 */
#include "features/circle/photo/history/ModificationData.h"

#include "features/circle/photo/template/PtPhotoDecorateTemplate.h"

ModificationData::ModificationData(PhotoModificationType type, long long hashCode, std::int32_t id,
                                   std::string picName, bool isActive, glm::vec3 pos, float mx, glm::quat rz,
                                   float tw, float th, std::string txt, float txtScale)
    : MType(type),
      HashCode(hashCode),
      ID(id),
      PicName(std::move(picName)),
      IsActive(isActive),
      Position(pos),
      MirrorX(mx),
      Rotation(rz),
      TargetW(tw),
      TargetH(th),
      Txt(std::move(txt)),
      TxtScale(txtScale) {}

// MType, HashCode and IsActive are left out: the entry carries how the decoration looks, not which
// object it was or what changed.
PtPhotoDecorateTemplate ModificationData::Trans2PtStruct() const {
    PtPhotoDecorateTemplate entry;
    entry.SetID(ID);
    entry.SetPicName(PicName);
    entry.SetPosX(Position.x);
    entry.SetPosY(Position.y);
    entry.SetPosZ(Position.z);
    entry.SetMirrorX(MirrorX);
    entry.SetQuaternionX(Rotation.x);
    entry.SetQuaternionY(Rotation.y);
    entry.SetQuaternionZ(Rotation.z);
    entry.SetQuaternionW(Rotation.w);
    entry.SetTargetW(TargetW);
    entry.SetTargetH(TargetH);
    entry.SetTxt(Txt);
    entry.SetTxtScale(TxtScale);
    return entry;
}

ModificationDataPtr ModificationParam(const std::vector<std::any>& params, std::size_t index) {
    if (index >= params.size()) return nullptr;
    // The pointer form of any_cast gives null on another type instead of throwing. The stored type
    // must be exactly ModificationDataPtr; a raw pointer to a record is refused too.
    if (const auto* record = std::any_cast<ModificationDataPtr>(&params[index])) return *record;
    return nullptr;
}
