#pragma once

#include <vector>

#include "features/quests/games/SmallGameUnit.h"
#include "host/scene/Task.h"

namespace host {
class GameObject;
}
class JigsawPuzzleFrag;

// The map jigsaw: six fragments at half size around an empty frame. Each dragged near its place
// snaps in; with the sixth the picture slides aside, the whole map shows with a tip and two seconds
// later the task moves on and the game closes. The close button leaves without completing.
class JigsawPuzzle : public SmallGameUnit {
public:
    static constexpr const char* kName = "JigsawPuzzle";
    static constexpr int TargetCount = 6;
    static constexpr const char* kTip = "你成功复原了长乐帮地图！";

    host::Handle<host::GameObject> m_node;
    host::Handle<host::GameObject> m_contentNode;
    host::Handle<host::GameObject> m_closeBtn;
    host::Handle<host::GameObject> m_particle1;
    host::Handle<host::GameObject> m_particle2;
    host::Handle<host::GameObject> m_all;
    host::Handle<host::GameObject> m_fragsNode;
    std::vector<host::Handle<JigsawPuzzleFrag>> m_frags;
    int m_count = 0;

    // False when the board's parts are missing.
    bool Init();
    void ActionDone();
    void Complete();
    void CloseGame() override;
    void PlayParticleEffect(host::GameObject* holder);
    void StopEffect(host::GameObject* holder);

private:
    static host::Task CompleteLater(host::Handle<JigsawPuzzle> unit);
    static host::Task FinishLater(host::Handle<JigsawPuzzle> unit, std::optional<NewTaskPo> row);
};
