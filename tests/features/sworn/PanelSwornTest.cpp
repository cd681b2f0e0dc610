/*
 * Tests the sworn panel and its photo card on screens loaded from the fixture folder. A test forms
 * a group or adds friends, opens the panel by notification and steps the manual clock until the
 * view exists, then reads cells, texts and button visibility from the scene. Photos enter through
 * the mediator, by a direct call or by the taken-photo notification, and uploads go to small local
 * HTTP servers whose recorded requests are checked. Requests for the group's image are counted by
 * a listening mediator in the fixture's told.
 */
#include "features/sworn/panel/Panel_SwornMediator.h"

#include <chrono>
#include <thread>

#include "SwornFixture.h"
#include "core/http/HttpUtility.h"
#include "features/circle/photo/TakePhotoProxy.h"
#include "features/circle/service/AliCloudOSS.h"
#include "features/circle/service/CircleProxy.h"
#include "features/sworn/panel/Panel_SwornView.h"
#include "features/sworn/picture/SwornView_Picture.h"
#include "host/capture/Capture.h"
#include "host/http/LocalHttpServer.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/LoopScrollRect.h"
#include "host/widgets/Resources.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"

namespace sworn_test {
namespace {

// Hears what the panel asks the sworn requests to send.
class ImageRequests : public host::Mediator {
public:
    // Keeps a reference to the fixture's counter, so a test reads the count without having to find
    // this mediator again.
    explicit ImageRequests(int& told) : host::Mediator("ImageRequests"), told_(told) {}
    std::vector<std::string> ListNotificationInterests() const override { return {N::CMD_SWORN_IMG_IN}; }
    // Needs no look at the name, since it listens to a single notification.
    void HandleNotification(const host::Notification&) override { ++told_; }

private:
    int& told_;
};

class PanelSwornTest : public SwornTest {
protected:
    void SetUp() override {
        SwornTest::SetUp();
        // Set before the UI root and any view are built, so that they are loaded from the source
        // tree's fixture folder.
        host::Resources::Instance().SetRoot(std::string(CLIENT_SOURCE_DIR) + "/fixtures/ui");
        UIRoot::Build();
        http_ = &host::GameObject::Create("Startup").AddComponent<HttpUtility>();
        capture->RegisterProxy(std::make_unique<TakePhotoProxy>());
        capture->RegisterMediator(std::make_unique<Panel_SwornMediator>());
        capture->RegisterMediator(std::make_unique<ImageRequests>(told));
        // Borrowed from the facade, which was given ownership on registration.
        mediator = dynamic_cast<Panel_SwornMediator*>(capture->RetrieveMediator(Panel_SwornMediator::NAME));
        // The name and level reappear in the tests as the texts of the player's own cell.
        role()->roleBaseInfo().setName("本尊");
        role()->roleBaseInfo().level = 45;
        Frames(2);
    }
    // A frame is a thirtieth of a second of manual time, so 60 frames are two seconds for delays
    // and animations, however fast the test runs.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock_.Advance(1.0 / 30);
            engine_.Step();
        }
    }
    // For work that finishes in real time, such as HTTP answers. The condition is tried before a
    // frame is run, the short sleep lets the servers get on, and the limit of 20 seconds is
    // measured on the real clock because the manual one runs at its own pace.
    template <class Done>
    bool FramesUntil(Done done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // Waits at most 30 frames, one second of manual time, and returns null if the view has not
    // come by then; callers assert on the result.
    Panel_SwornView* Open() {
        capture->SendNotification(N::PANEL_SWORN_OPEN);
        for (int i = 0; i < 30 && !mediator->mView(); ++i) Frames(1);
        return mediator->mView();
    }
    // A missing widget counts as hidden, so a negative check also passes when the view lacks the
    // widget.
    static bool Shown(host::Component* widget) { return widget && widget->GetGameObject().ActiveSelf(); }
    // The marker text keeps a missing child or text component apart from a text that is empty.
    static std::string TextOf(host::GameObject& cell, const char* child) {
        host::GameObject* part = cell.FindChild(child);
        auto* text = part ? part->GetComponent<host::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    // CanImg is set before the group reaches the model, so the panel does not see a group without
    // it.
    void FormGroup(std::int32_t canImg, std::vector<std::pair<std::int64_t, std::int32_t>> members) {
        NewSwornRef group = Group(12, std::move(members));
        group->CanImg = canImg;
        model().UpdateSworn(group);
    }

    HttpUtility* http_ = nullptr;
    Panel_SwornMediator* mediator = nullptr;
    int told = 0;
};

TEST_F(PanelSwornTest, AGroupOfThreeFillsItsCellsInSeniorityAndHidesTheRest) {
    Friend(7002, 1);
    // Friend() has just appended this entry, so the last one in the list is 7002. The clan decides
    // the ending of the title: 弟 for clan 1 and 妹 for clan 2 below.
    friends().m_friendDataList.back()->clan = 1;
    Friend(7003, 2);
    friends().m_friendDataList.back()->clan = 2;
    // Listed out of order on purpose; the cells must come out as seniority 1, 2, 3, with the
    // player first.
    FormGroup(1, {{7003, 3}, {kSelf, 1}, {7002, 2}});
    Panel_SwornView* view = Open();
    ASSERT_TRUE(view);
    ASSERT_EQ(view->List_role.size(), 5u);
    EXPECT_TRUE(view->Panel_HasSworn->ActiveSelf());
    EXPECT_FALSE(view->Panel_NoSworn->ActiveSelf());
    const char* titles[] = {"本人", "二弟", "三妹"};
    const char* names[] = {"本尊", "友7002", "友7003"};
    for (int i = 0; i < 3; ++i) {
        host::GameObject& cell = *view->List_role[static_cast<std::size_t>(i)];
        EXPECT_TRUE(cell.ActiveSelf()) << i;
        EXPECT_EQ(TextOf(cell, "Text_Name"), titles[i]) << i;
        EXPECT_EQ(TextOf(cell, "Text_Lv"), names[i]) << i;
    }
    EXPECT_EQ(TextOf(*view->List_role[0], "Text_Sort"), "45");
    EXPECT_FALSE(view->List_role[3]->ActiveSelf());
    EXPECT_FALSE(view->List_role[4]->ActiveSelf());
    EXPECT_TRUE(Shown(view->Btn_Picture) && Shown(view->Btn_Modify) && Shown(view->Btn_Save))
        << "the leader of a group that may take a photo";

    // The player still leads, so the missing photo permission alone has to hide the three buttons
    // on the next update.
    FormGroup(0, {{kSelf, 1}, {7002, 2}});
    capture->SendNotification(N::PANEL_SWORN_UPDATE);
    EXPECT_FALSE(Shown(view->Btn_Picture) || Shown(view->Btn_Modify) || Shown(view->Btn_Save));
}

TEST_F(PanelSwornTest, WithoutAGroupTheFiveClosestFriendsShowOrTheNoFriendMark) {
    Panel_SwornView* view = Open();
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->LoopScrollRect->GetGameObject().ActiveSelf());
    EXPECT_TRUE(view->GO_NOFriend->ActiveSelf());
    EXPECT_FALSE(Shown(view->Text_Title));

    // Closeness rises from 0 to 1100 in steps of 100, in the reverse of the order wanted. The five
    // closest are 1100, 1000, 900, 800 and 700, so both the sorting and the cut are tested.
    for (int i = 0; i < 12; ++i) Friend(8000 + i, 1, 100 * i);
    capture->SendNotification(N::PANEL_SWORN_UPDATE);
    EXPECT_TRUE(view->LoopScrollRect->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view->GO_NOFriend->ActiveSelf());
    EXPECT_EQ(view->LoopScrollRect->totalCount, 5);
    const auto cells = view->LoopScrollRect->Cells();
    ASSERT_EQ(cells.size(), 5u);
    EXPECT_EQ(TextOf(*cells[0], "Text_Degree"), "好友度：1100");
    EXPECT_EQ(TextOf(*cells[4], "Text_Degree"), "好友度：700");
}

TEST_F(PanelSwornTest, ThePhotoAnswerDecidesThePictureButtonAndTheStoredAddress) {
    FormGroup(0, {{kSelf, 1}, {7002, 2}});
    Panel_SwornView* view = Open();
    ASSERT_TRUE(view);
    EXPECT_FALSE(Shown(view->Btn_Picture));
    // An empty key means that no photo is stored yet: the picture button appears, while modifying
    // and saving stay hidden.
    mediator->GetPhotoSuc("");
    EXPECT_TRUE(Shown(view->Btn_Picture));
    EXPECT_FALSE(Shown(view->Btn_Modify) || Shown(view->Btn_Save));
    mediator->GetPhotoSuc("k-1");
    EXPECT_EQ(told, 0) << "CanImg 0 tells nothing";
    // The same key as before but with CanImg 1, so the one request counted is due to the flag and
    // not to the key.
    FormGroup(1, {{kSelf, 1}, {7002, 2}});
    mediator->GetPhotoSuc("k-1");
    EXPECT_EQ(told, 1);

    // Bytes that are no picture leave the photo as it was; a picture replaces it.
    mediator->SetTextureInfo(std::vector<std::uint8_t>{1, 2, 3});
    EXPECT_FALSE(mediator->mTexture);
    // Three columns by two rows at three bytes a pixel make the 18 bytes.
    mediator->SetTextureInfo(host::Capture::EncodePng(host::Picture{3, 2, std::vector<std::uint8_t>(18, 9)}));
    ASSERT_TRUE(mediator->mTexture);
    EXPECT_EQ(mediator->mTexture->width, 3);
}

TEST_F(PanelSwornTest, ATakenPictureShowsAllThreeButtonsAndOnlyWhileTheViewLives) {
    FormGroup(0, {{kSelf, 1}, {7002, 2}});
    auto picture =
        std::make_shared<const host::Picture>(host::Picture{2, 2, std::vector<std::uint8_t>(12, 1)});
    // Sent before the panel is open. The picture is dropped and not kept for later, so it has to
    // be sent again once the view exists.
    capture->SendNotification(N::TAKE_PHOTO_SUCCESS, PhotoTexture(picture));
    EXPECT_FALSE(mediator->mTexture) << "no view: nothing";
    Panel_SwornView* view = Open();
    ASSERT_TRUE(view);
    capture->SendNotification(N::TAKE_PHOTO_SUCCESS, PhotoTexture(picture));
    EXPECT_TRUE(Shown(view->Btn_Picture) && Shown(view->Btn_Modify) && Shown(view->Btn_Save));
    // Compares pointers: the mediator shares the picture it was given and does not copy it.
    EXPECT_EQ(mediator->mTexture, picture);
    EXPECT_EQ(view->RawImage_Main->texture, "photo 2x2");
}

// The service may only name a photo the store holds: a failed put shows the failure and posts
// nothing; a stored one is posted after.
TEST_F(PanelSwornTest, TheUploadPutsFirstAndPostsOnlyAStoredPhoto) {
    FormGroup(1, {{kSelf, 1}, {7002, 2}});
    // Three servers play the photo service, a store that answers 500 and a store that accepts.
    // Keeping them apart lets each request list show who was contacted.
    LocalHttpServer circle(LocalHttpServer::Response(200, "OK", R"({"success":"true"})"));
    LocalHttpServer failing(LocalHttpServer::Response(500, "Internal Server Error", ""));
    LocalHttpServer store(LocalHttpServer::Response(200, "OK", ""));
    // The local servers speak plain HTTP, which the service has to be told to accept.
    CircleProxy::allowHttp = true;
    CircleProxy::circleUrl = circle.Url("/circle/");
    auto picture = std::make_shared<const host::Picture>(host::Picture{2, 1, {1, 2, 3, 4, 5, 6}});

    // No store at all.
    mediator->SendUploadPhotos(picture, 12);
    // No frame has run since the call, so without a store the failure is reported at once. Tips
    // are not cleared in this test, and the waits below count them: one, then two, then three.
    EXPECT_EQ(Tips(), std::vector<std::string>{"上传图片失败"});
    // A store that refuses the put.
    AliCloudOSS::base = failing.Url("/store/");
    mediator->SendUploadPhotos(picture, 12);
    ASSERT_TRUE(FramesUntil([&] { return Tips().size() == 2; }));
    EXPECT_EQ(Tips().back(), "上传图片失败");
    // Extra frames after the failure tip, so that a late post would have time to arrive before the
    // list is checked.
    Frames(10);
    EXPECT_TRUE(circle.Requests().empty()) << "nothing is posted for a photo the store does not hold";

    AliCloudOSS::base = store.Url("/store/");
    mediator->SendUploadPhotos(picture, 12);
    ASSERT_TRUE(FramesUntil([&] { return Tips().size() == 3; }));
    EXPECT_EQ(Tips().back(), "上传图片成功");
    ASSERT_EQ(store.Requests().size(), 1u);
    const std::string put = store.Requests()[0];
    // "PUT /store/" is 11 characters long, so the photo's name starts at offset 11; the next 36
    // characters are the name.
    const std::string name = put.substr(11, 36);
    EXPECT_EQ(put.rfind("PUT /store/", 0), 0u);
    const std::vector<std::uint8_t> png = host::Capture::EncodePng(*picture);
    // The picture is the body, so it is compared with the tail of the raw request, whatever the
    // length of the headers.
    EXPECT_EQ(put.substr(put.size() - png.size()), std::string(png.begin(), png.end()));
    ASSERT_FALSE(circle.Requests().empty());
    const std::string post = circle.Requests()[0];
    EXPECT_EQ(post.rfind("POST /circle/uploadPhotoSworn", 0), 0u) << post;
    // The body starts after the blank line, four characters past the start of its marker. It must
    // carry the very name used for the put, because that ties the post to the stored photo.
    EXPECT_EQ(post.substr(post.find("\r\n\r\n") + 4), "roleId=12&serverId=0&photo=" + name);
}

TEST_F(PanelSwornTest, TheUploadAnswerTipsAndAsksForThePhotoAgain) {
    FormGroup(1, {{kSelf, 1}, {7002, 2}});
    mediator->UploadPhotosSuc(false);
    EXPECT_EQ(Tips(), std::vector<std::string>{"上传图片失败"});
    // A key is stored in the record before the success answer; told is 1 after both answers, so
    // the failed one asked for nothing.
    model().m_DataBaseSvo->ImgUrl = "k-9";
    mediator->UploadPhotosSuc(true);
    EXPECT_EQ(Tips().back(), "上传图片成功");
    EXPECT_EQ(told, 1);
}

TEST_F(PanelSwornTest, ThePhotoCardNamesThePlayerAndOffersSavingOnlyAfterTheReveal) {
    Friend(7002, 1);
    friends().m_friendDataList.back()->clan = 1;
    FormGroup(1, {{kSelf, 1}, {7002, 2}});
    auto picture = std::make_shared<const host::Picture>(host::Picture{2, 1, {1, 2, 3, 4, 5, 6}});
    SwornView_Picture::Show(*model().GetDataBaseSworn(), picture);
    // The card does not appear within the call, so up to ten frames are allowed for it.
    for (int i = 0; i < 10 && !SwornView_Picture::Instance; ++i) Frames(1);
    SwornView_Picture* card = SwornView_Picture::Instance.Get();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Text_Title->text, "桃园 双 义");
    EXPECT_EQ(TextOf(*card->List_Role[0], "Text_Sort"), "本人");
    EXPECT_EQ(TextOf(*card->List_Role[0], "Text_Name"), "本尊");
    EXPECT_EQ(TextOf(*card->List_Role[1], "Text_Sort"), "二弟");
    EXPECT_FALSE(card->List_Role[2]->ActiveSelf());
    EXPECT_FALSE(Shown(card->Btn_Save) || Shown(card->Btn_Share));
    Frames(60);  // the delay, and half the reveal
    EXPECT_FALSE(Shown(card->Btn_Save) || Shown(card->Btn_Share));
    // In all 105 frames, or 3.5 seconds, since the card was found. The buttons must still be
    // hidden after two seconds and be there by now; a longer delay or reveal needs these counts
    // changed.
    Frames(45);
    EXPECT_TRUE(Shown(card->Btn_Save) && Shown(card->Btn_Share));

    // A second show only shows the card again.
    SwornView_Picture::Show(*Group(13, {{kSelf, 1}}, true, "金兰|一|结"), nullptr);
    Frames(2);
    EXPECT_EQ(SwornView_Picture::Instance.Get(), card);
    EXPECT_EQ(card->Text_Title->text, "桃园 双 义");
    EXPECT_EQ(card->Photo(), picture);
}

}  // namespace
}  // namespace sworn_test
