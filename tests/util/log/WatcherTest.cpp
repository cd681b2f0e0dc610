/*
 * Registers scene objects with the Watcher under a help text, destroys one, and reads back the
 * report. The report has one line per object whose help text contains the search word, with its
 * name, instance id and whether it is still alive. The Watcher is a static instance, so it is
 * reset first, and Begin starts it with an empty list.
 */
#include "util/log/Watcher.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"

TEST(WatcherTest, RemembersObjectsByHelpTextAndTellsWhichAreAlive) {
    Watcher::ResetForTests();
    host::ManualClock clock;
    host::Engine engine(clock);
    Watcher* watcher = Watcher::Instance();
    ASSERT_NE(watcher, nullptr);
    watcher->Begin();
    EXPECT_TRUE(watcher->alllist().empty());

    auto& hero = host::GameObject::Create("hero");
    auto& monster = host::GameObject::Create("monster");
    watcher->SetWatchHasRetain(hero, "hero model");
    watcher->SetWatchHasRetain(monster, "monster model");
    // Both halves of an entry must be unique: first the object is already watched, then a new
    // object asks for a text already in use.
    EXPECT_THROW(watcher->SetWatchHasRetain(hero, "again"), std::invalid_argument);
    EXPECT_THROW(watcher->SetWatchHasRetain(engine.Scenes().KeptScene().CreateGameObject("x"), "hero model"),
                 std::invalid_argument);
    // The entry outlives its object and must report it as dead, not vanish.
    host::Engine::DestroyImmediate(monster);

    const std::string heroCode = std::to_string(hero.GetInstanceID());
    EXPECT_EQ(watcher->GetWatchHasRetain("hero"), "name:hero model,code:" + heroCode + ",alive:True\n");
    const std::string all = watcher->GetWatchHasRetain("model");
    // Position 0 shows that the object registered first leads the report.
    EXPECT_EQ(all.find("name:hero model"), 0u);
    EXPECT_NE(all.find("name:monster model,code:"), std::string::npos);
    EXPECT_NE(all.find(",alive:False\n"), std::string::npos);
    EXPECT_EQ(watcher->GetWatchHasRetain("dragon"), "");
}
