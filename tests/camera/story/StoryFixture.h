/*
 * Builds a small world in which cutscene rows can be played and watched. Group turns rows into a
 * table under the test's folder, which Resources has as its root, so it has to be called before
 * the controller loads that group number. Story arms the triggers, lets a frame pass and hands
 * back the controller. What follows is read from two records that grow over the test:
 * notifications caught by ear, behind Count and Names, and player lines caught by the sink, behind
 * Said. TearDown detaches the sink and resets the shared state before the base class takes its
 * scene down.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "camera/story/QTETimelineBehaviour.h"
#include "camera/story/StoryController.h"
#include "camera/story/StoryMgr.h"
#include "host/log/UserLines.h"
#include "host/timeline/CameraPathAnimator.h"
#include "host/timeline/PlayableDirector.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Template.h"
#include "support/TestFolder.h"
#include "tests/world/HeroFixture.h"

// The hero in its scene under the main camera, a loopback realm, the cutscene tables and timeline
// templates in a resource folder of the test's own, and an ear for the cutscene's notifications
// and the player's lines.
class StoryFixture : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::path(testing::TempDir()) /
                 ("story_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        test::RemoveTree(folder);
        host::Resources::Instance().SetRoot(folder);
        host::PlayableDirector::RegisterTemplateComponent();
        host::CameraPathAnimator::RegisterTemplateComponent();
        QTETimelineBehaviour::RegisterClipType();
        // The sink holds this fixture, so TearDown has to take it out before the object goes.
        host::UserLines::SetSink([this](const std::string& line) { said.push_back(line); });
        host::GameObject& eye = host::GameObject::Create("Main Camera");
        eye.SetTag("MainCamera");
        eye.AddComponent<host::Camera>();
        hero = &MakeHero({0, 0, 0}, 0);
        controller->setHero(hero);
    }
    void TearDown() override {
        host::UserLines::ResetForTests();
        StoryMgr::ResetForTests();
        host::PlayableDirector::ResetClipTypesForTests();
        host::Resources::ResetForTests();
        test::RemoveTree(folder);
        HeroFixture::TearDown();
    }

    // Replaces a file that is already there, so a test may write the same table again; the stream
    // closes at the end of the statement, and the text is on disk for the next load.
    void Write(const std::string& path, const std::string& text) {
        const std::filesystem::path file = folder / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // One action row: id, category, keyword, step, duration and the optional columns.
    struct Row {
        // groupId is the step inside the group; the group's own number is only in the file name.
        int id;
        std::string funcType, actType;
        int groupId;
        int durationMs = 0;
        std::string specialValue = {}, slot = {}, angle = {}, otherValue = {};
    };
    // Values go into the XML as they are, so they must not hold a double quote, an ampersand or a
    // less-than sign.
    void Group(int group, const std::vector<Row>& rows) {
        std::string text = "<RECORDS>";
        for (const Row& r : rows)
            text += "<R id=\"" + std::to_string(r.id) + "\" funcType=\"" + r.funcType + "\" actType=\"" +
                    r.actType + "\" specialValue=\"" + r.specialValue + "\" slot=\"" + r.slot +
                    "\" angle=\"" + r.angle + "\" otherValue=\"" + r.otherValue + "\" groupId=\"" +
                    std::to_string(r.groupId) + "\" durationMs=\"" + std::to_string(r.durationMs) +
                    "\" storySound=\"\" ease=\"1\"/>";
        Write("StoryConfig/StoryAction/" + std::to_string(group) + ".txt", text + "</RECORDS>");
    }
    // The controller on the main camera with the story's triggers armed.
    StoryController& Story(int storyId = 1) {
        StoryMgr::showStory(storyId, 0);
        Frame();
        StoryController* story = StoryController::instance();
        EXPECT_NE(story, nullptr);
        return *story;
    }
    // Names missing from the list given to ear below count as 0 even when they were sent.
    int Count(const std::string& name) const {
        int count = 0;
        for (const host::Notification& n : ear.Heard()) count += n.Name() == name;
        return count;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const host::Notification& n : ear.Heard()) names.push_back(n.Name());
        return names;
    }
    bool Said(const std::string& line) const {
        for (const std::string& s : said)
            if (s == line) return true;
        return false;
    }

    std::filesystem::path folder;
    Hero* hero = nullptr;
    std::vector<std::string> said;
    NotificationCapture ear{{"STORY_PLAY_START", "STORY_PLAY_FINISHED", "SHOW_DARKVIEW", "CLOSE_DARKVIEW",
                             "STORY_QTE_START", "SHOW_BOSS_SHOW_VIEW", "CLOSE_BOSS_SHOW_VIEW"}};
};
