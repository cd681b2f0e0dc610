#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class GameObject;
class RawImage;
class Text;
}  // namespace host
struct CareerPo;
struct NewLinesPo;
struct NewTaskPo;

// The speaker side of the NPC dialog: the speaker's name, the line with its placeholders filled
// and the portrait picture (the speaking NPC's model, or the player's own).
class NpcDialogShowImpl : public host::Component {
public:
    host::Handle<host::Text> m_TxtName;
    host::Handle<host::Text> m_TxtInfo;
    host::Handle<host::GameObject> m_GoNpcPos;
    host::Handle<host::RawImage> m_RawImage;
    glm::vec2 vec2ImgSize{512, 512};
    // The NpcMonster row whose model the portrait shows; 0 for the player's own model.
    std::int32_t portraitModel = 0;

    // Takes the picture of the portrait object, sizes and hides it.
    void Init(host::GameObject& npcPos, host::Text& name, host::Text& info);
    // Draws one line; `taskPo` is the row of the last task dialogue (for "$CHOICE1"/"$CHOICE2").
    // Throws std::runtime_error for an NPC line whose icon is no number, and for a choice task
    // whose `para2` is not two texts.
    void SetData(const NewLinesPo& po, const NewTaskPo* taskPo);

    static constexpr float kPortraitSize = 1024;
    static constexpr float kPortraitFieldOfView = 28;

protected:
    void Update() override;

private:
    void DrawPortrait(const NewLinesPo& po, const CareerPo* career);
};
