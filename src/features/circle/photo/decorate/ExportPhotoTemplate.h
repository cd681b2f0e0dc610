#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/scene/Component.h"

class EffectformOperator;
class RectransformOperator;

namespace host {
class GameObject;
}

// On the photo screen: collects the decorations now on screen for a template, and turns a
// template back into decorations. The photo mode's export, template picture and import run
// here, over the operators this room holds.
class ExportPhotoTemplate : public host::Component {
public:
    static constexpr const char* kType = "ExportPhotoTemplate";
    static constexpr const char* kEmptyField = "有空字段！！请检查";
    static constexpr std::int32_t kNoTpID = std::numeric_limits<std::int32_t>::min();

    host::GameObject* m_GoFrameContainer = nullptr;
    host::GameObject* m_GoTicketContainer = nullptr;
    host::GameObject* m_GoEffectContainer = nullptr;
    std::string m_FileName;
    std::string m_TemplateName;
    std::string m_PicName;

    // Every shown rectangle decoration on this object or below, depth first; removed stickers
    // and a hidden frame are left out.
    std::vector<RectransformOperator*> GetAllRectransformOpers() const;
    // The first shown effect decoration in the effect container, or none.
    EffectformOperator* GetEffectformOper() const;

    // The template of what is on screen, with the current filter. An empty file, picture or
    // template name fails with "有空字段！！请检查" (logged) and gives nothing.
    static std::optional<std::vector<std::uint8_t>> Export2Bytes(const ExportPhotoTemplate& script,
                                                                 const std::string& fileName,
                                                                 const std::string& picName,
                                                                 const std::string& templateName);
    // A decoration id to take a template's picture from, drawn among the decorations on screen,
    // the effect and the filter when it is not None; kNoTpID with none of them.
    static std::int32_t GetRandomTpID(const ExportPhotoTemplate& script);
    // Sets the template's filter and rebuilds its decorations: effects on the effect decoration,
    // the frame on the frame decoration, anything else as a new sticker. What is on screen stays;
    // callers clear it first. False, nothing changed, for bytes that are no template (logged).
    static bool ImportBytes(host::GameObject& ticketMarkContainer, host::GameObject& frameContainer,
                            host::GameObject& effectContainer, std::span<const std::uint8_t> bytes);
};
