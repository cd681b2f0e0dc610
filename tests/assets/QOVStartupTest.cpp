#include "assets/QOVStartup.h"

#include "PatchWorld.h"
#include "host/scene/GameObject.h"

namespace {

TEST_F(PatchWorld, DeleteVideoKeepsOnlyTheSubFolder) {
    Write(data / "Video" / "a.mp4", "a");
    Write(data / "Video" / "b.mp4", "b");
    Write(data / "Video" / "keep" / "c.mp4", "c");
    QOVStartup::deleteVideo();
    EXPECT_FALSE(std::filesystem::exists(data / "Video" / "a.mp4"));
    EXPECT_FALSE(std::filesystem::exists(data / "Video" / "b.mp4"));
    EXPECT_TRUE(std::filesystem::exists(data / "Video" / "keep" / "c.mp4"));
    std::filesystem::remove_all(data / "Video");
    QOVStartup::deleteVideo();
    EXPECT_TRUE(std::filesystem::is_directory(data / "Video")) << "a missing folder is made";
}

TEST_F(PatchWorld, TheBackKeyAsksTheChannelOrShowsTheQuitQuestion) {
    QOVStartup& startup = host::GameObject::Create("QOVStartup").AddComponent<QOVStartup>();
    int exits = 0;
    seams.Set(StartupSeams::Instance().channelExit, [&] {
        ++exits;
        return true;
    });
    startup.OnBackKeyReleased();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(Dump().find("是否确认退出游戏？"), std::string::npos) << "the channel's exit only";
    seams.Set(StartupSeams::Instance().channelExit, [] { return false; });
    startup.OnBackKeyReleased();
    Frame();
    EXPECT_NE(Dump().find("是否确认退出游戏？"), std::string::npos);
}

}  // namespace
