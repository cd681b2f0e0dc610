#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/circle/photo/PhotoTexture.h"
#include "features/circle/photo/TakePhotoType.h"
#include "features/circle/photo/items/TemplateDecorateData.h"
#include "host/mvc/Proxy.h"

class ExportPhotoTemplate;
class IIpItemData;
class PhotoModificationStep;
class SceneCharacters;

namespace host {
class GameObject;
}

// The photo mode's model: the nine stored settings of the device, which other characters stay
// shown by their relation to the player, the six template slots of the role, the items of every
// decoration kind, the screen capture and the gallery save.
class TakePhotoProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "TakePhotoProxy";
    static constexpr std::size_t kSlots = 6;

    TakePhotoProxy();
    ~TakePhotoProxy() override;

    static TakePhotoProxy* Current();

    void InitProxyData();
    // The per-login reset: six empty slots, a new history, missing defaults written, the edit
    // mode off and the example cache emptied.
    void Reset() override;

    // The stored settings: on exactly when the stored int is 1; written 1 or -1. Writing one of
    // the six relations re-applies the visibility rule.
    bool Setting_FQ() const;
    void Setting_FQ(bool value);
    bool Setting_JY() const;
    void Setting_JY(bool value);
    bool Setting_BZ() const;
    void Setting_BZ(bool value);
    bool Setting_HY() const;
    void Setting_HY(bool value);
    bool Setting_LR() const;
    void Setting_LR(bool value);
    bool Setting_NPC() const;
    void Setting_NPC(bool value);
    bool Setting_INFO() const;
    void Setting_INFO(bool value);
    bool Setting_DCODE() const;
    void Setting_DCODE(bool value);
    bool Setting_VIEW() const;
    void Setting_VIEW(bool value);

    // Hides every other character, then shows those whose relation the settings keep.
    void UpdateRoleVisibleSettingInfo();
    // Shows or hides the scene's characters by relation bits (the low six of playerType); those
    // without any relation (monsters, chests...) take monsterAndOtherVis; collection objects stay.
    void SetRoleVisible(std::int32_t playerType, bool value, bool monsterAndOtherVis);
    // The relation bits of a role to the player.
    static std::int32_t RelationBits(std::int32_t characterType, std::int64_t roleId);

    // The item records of one decoration kind; for Template the live slots themselves.
    std::vector<IIpItemData*> GetDecorateListByType(TakePhotoType type);
    // The bytes of the packaged example of a row, cached; none for a row without one.
    std::optional<std::vector<std::uint8_t>> GetStaticTemplate(std::int32_t id);

    TemplateDecorateData* GetEmptyTemplateData();
    TemplateDecorateData* GetCurrentSelectTempData();
    const std::vector<std::unique_ptr<TemplateDecorateData>>& Templates() const { return m_Templates; }
    void EnableEditTemplateClose(bool value);
    bool GetIsEditTemplateMode() const { return m_IsEditTemplateMode; }
    PhotoModificationStep& GetModifyStep() { return *m_Modify; }

    void RequestGetTemplate();
    void RequestLoadTemplate(std::int32_t index, const std::string& url = {});
    void RequestSaveTemplate(std::int32_t index, std::span<const std::uint8_t> bytes);
    void RequestDeleteTemplate(std::int32_t site);
    void DeleteTemplate(std::int32_t site);
    // The store key of a slot of the current role: "<roleid>photo<slot>".
    static std::string TemplateKey(std::int32_t slot);

    static std::optional<std::vector<std::uint8_t>> Export2Bytes(const ExportPhotoTemplate& script,
                                                                 const std::string& fileName,
                                                                 const std::string& picName,
                                                                 const std::string& templateName);
    static bool ImportBytes(host::GameObject& ticketMarkContainer, host::GameObject& frameContainer,
                            host::GameObject& effectContainer, std::span<const std::uint8_t> bytes);
    static std::int32_t GetRandomTpID(const ExportPhotoTemplate& script);

    // Captures the screen at the end of this frame and hands the picture over at the end of the
    // next, on the shared routine host. Without that host (before its first frame) nothing is
    // captured, logged.
    void TakePic(std::function<void(const PhotoTexture&)> OnComplete);
    // Writes the picture as PNG into the gallery folder under the current local time in ticks, asks for
    // a media scan of it and tips "保存成功"; a failed write is only logged. The path, or empty.
    std::filesystem::path SavePhotoInLocalDisk(const PhotoTexture& txt2d);
    // Raises "SHARE_CIRCLE" with the picture.
    void SharePhoto2Cirle(const PhotoTexture& txt2d);
    std::string GetUrlServerPath() const;

    // The nine keys with their defaults, in the settings screen's order.
    struct SettingKey {
        const char* key;
        int defaultValue;
    };
    static const std::array<SettingKey, 9> kSettings;

private:
    static bool Read(const char* key);
    static void Write(const char* key, bool value);
    void WriteRelation(const char* key, bool value);
    void MakeEmptySlots();
    // Says which other characters are hidden after a pass, when that changed since it last said it.
    void SayHidden(SceneCharacters& scene);

    std::unique_ptr<PhotoModificationStep> m_Modify;
    std::vector<std::unique_ptr<TemplateDecorateData>> m_Templates;
    bool m_IsEditTemplateMode = false;
    std::map<std::int32_t, std::vector<std::uint8_t>> m_DictSt;
    // The records a list hands out live until the next list of their kind.
    std::map<std::int32_t, std::vector<std::unique_ptr<IIpItemData>>> m_ListItems;
    std::string m_SaidHidden;
};
