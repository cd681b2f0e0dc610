#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "features/circle/photo/history/PhotoModificationType.h"
#include "util/kit/ILinkNode.h"

class PtPhotoDecorateTemplate;

// The full state of one decoration after one change: a node of the edit history. A record is
// never changed once made, except for its two links, and finds its decoration by the
// decoration's identity number (HashCode), never by a reference to it.
class ModificationData : public ILinkNode {
public:
    ModificationData() = default;
    ModificationData(PhotoModificationType type, long long hashCode, std::int32_t id, std::string picName,
                     bool isActive, glm::vec3 pos, float mx, glm::quat rz, float tw, float th,
                     std::string txt, float txtScale);

    PhotoModificationType MType = PhotoModificationType::MovePosition;
    // The decoration object's identity number, unique for the process.
    long long HashCode = 0;
    std::int32_t ID = 0;
    std::string PicName;
    bool IsActive = false;
    glm::vec3 Position{0, 0, 0};
    float MirrorX = 0;
    // Stored as x, y, z, w; all four 0 in a blank record.
    glm::quat Rotation{0, 0, 0, 0};
    float TargetW = 0;
    float TargetH = 0;
    std::string Txt;
    float TxtScale = 0;

    ILinkNode* GetNext() const override { return next_; }
    void SetNext(ILinkNode* value) override { next_ = value; }
    ILinkNode* GetPrev() const override { return prev_; }
    void SetPrev(ILinkNode* value) override { prev_ = value; }
    ModificationData* Next() const { return dynamic_cast<ModificationData*>(next_); }
    ModificationData* Prev() const { return dynamic_cast<ModificationData*>(prev_); }

    // The record as a template entry, all fourteen fields present (no picture: the empty string).
    PtPhotoDecorateTemplate Trans2PtStruct() const;

private:
    ILinkNode* prev_ = nullptr;
    ILinkNode* next_ = nullptr;
};

using ModificationDataPtr = std::shared_ptr<ModificationData>;

// Parameter `index` of a bus notification as a record; nullptr when it is missing or another
// kind, so a stray sender changes nothing.
ModificationDataPtr ModificationParam(const std::vector<std::any>& params, std::size_t index);
