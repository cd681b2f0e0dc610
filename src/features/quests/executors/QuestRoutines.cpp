#include "features/quests/executors/QuestRoutines.h"

#include <utility>

#include "host/scene/Engine.h"
#include "ui/preview/RenderTextureKit.h"

void StartQuestRoutine(host::Task task) {
    if (RenderTextureKit* kit = RenderTextureKit::GetInstance()) {
        kit->StartCoroutine(std::move(task));
    } else if (host::Engine* engine = host::Engine::Current()) {
        engine->StartCoroutine(std::move(task));
    }
}
