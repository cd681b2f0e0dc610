// The head bar's frame work: a bar is placed again only when its head moved a pixel or more on the
// screen and its rows are laid out again only when what they show changed; neither may leave a
// bar behind its head or its badges where they stood before a change.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/records/NewMonsterPo.h"
#include "host/physics/Colliders.h"
#include "host/scene/Engine.h"
#include "host/scene/LayoutInputs.h"
#include "host/scene/Screen.h"
#include "host/scene/Transform.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/RectTransform.h"
#include "tests/world/headbar/HeadBarFixture.h"
#include "util/sceneobject/WorldCameraSeams.h"
#include "world/characters/Horse.h"
#include "world/characters/Player.h"
#include "world/headbar/HeadBarDump.h"
#include "world/headbar/HeadBarSeams.h"
#include "world/headbar/HeadBarWalk.h"

namespace {

class CharacterInfoBarFrameTest : public HeadBarTest {
protected:
    // The screen pixel the bar stands on, through the overlay camera.
    static glm::vec2 BarPixel(CharacterInfoBar& bar) {
        const host::Camera* overlay = host::GameObject::Find("UI Camera")->GetComponent<host::Camera>();
        const glm::vec3 at = overlay->WorldToScreenPoint(bar.GetTransform().Position());
        return {at.x, at.y};
    }
    // The screen pixel of the head the bar belongs over.
    static glm::vec2 HeadPixel(Character& character, CharacterInfoBar& bar) {
        const glm::vec3 at =
            host::Camera::main()->WorldToScreenPoint(character.Trans().Position() + bar.offset());
        return {at.x, at.y};
    }
    static void ExpectWithinAPixel(Character& character, CharacterInfoBar& bar) {
        const glm::vec2 off = BarPixel(bar) - HeadPixel(character, bar);
        EXPECT_LT(std::abs(off.x), 1.0f);
        EXPECT_LT(std::abs(off.y), 1.0f);
    }
    // Where placing the bar at once puts it now.
    static void ExpectPlacedNow(Character& character, CharacterInfoBar& bar) {
        const glm::vec3 now = SceneObjectUtil::worldToUI(character.Trans().Position() + bar.offset());
        const glm::vec3 at = bar.GetTransform().Position();
        EXPECT_NEAR(at.x, now.x, 1e-3f);
        EXPECT_NEAR(at.y, now.y, 1e-3f);
    }
    // The rows stand as a layout of everything they show right now would put them: each row shown
    // when a child of it is, every child where its row's layout places it.
    static void ExpectRowsLaidOut(CharacterInfoBar& bar) {
        for (const host::Handle<host::GameObject>& row : bar.Groups) {
            SCOPED_TRACE(row->Name());
            bool any = false;
            std::vector<glm::vec3> before;
            for (std::size_t i = 0; i < row->ChildCount(); ++i) {
                any = any || row->GetChild(i).ActiveSelf();
                before.push_back(row->GetChild(i).GetTransform().LocalPosition());
            }
            EXPECT_EQ(row->ActiveSelf(), any);
            row->GetComponent<host::HorizontalLayoutGroup>()->Apply();
            for (std::size_t i = 0; i < row->ChildCount(); ++i)
                EXPECT_EQ(row->GetChild(i).GetTransform().LocalPosition(), before[i])
                    << row->GetChild(i).Name();
        }
    }
    static std::string Dump() {
        std::ostringstream out;
        HeadBarDump::Write(out);
        return out.str();
    }
    // A monster table row of that id, its name at that height (in hundredths of a metre).
    static NewMonsterPo MonsterRow(std::int32_t id, std::int32_t nameHigh = 0) {
        NewMonsterPo row;
        row.id = id;
        row.namehigh = nameHigh;
        return row;
    }
    // Settles a bar: its first frames lay it out and place it.
    CharacterInfoBar& Settled(Character& character) {
        Frames(2);
        return Bar(character);
    }
};

// About 0.048 m at the head's height is one pixel on a 720 pixel high screen from 30 m.
constexpr float kPixel = 2 * 29.8f * 0.57735f / 720;

TEST_F(CharacterInfoBarFrameTest, ABarStaysPutThroughASubPixelJitterAndFollowsOnceTheHeadDriftsAPixel) {
    Character& npc = Make(RoleType::NPC, {1, 0, 1}, 20, "Elder");
    CharacterInfoBar& bar = Settled(npc);
    ExpectPlacedNow(npc, bar);
    const glm::vec3 placed = bar.GetTransform().Position();
    // Back and forth by a fifth of a pixel: the bar does not move at all.
    for (int i = 0; i < 6; ++i) {
        npc.Trans().SetPosition(glm::vec3(1 + (i % 2 ? -0.2f : 0.2f) * kPixel, 0, 1));
        Frames(1);
        EXPECT_EQ(bar.GetTransform().Position(), placed);
        ExpectWithinAPixel(npc, bar);
    }
    // A slow drift of a third of a pixel a frame: counted from where the bar was placed, so it
    // never falls a pixel behind and it moves once the drift adds up.
    bool moved = false;
    for (int i = 1; i <= 6; ++i) {
        npc.Trans().SetPosition(glm::vec3(1 + static_cast<float>(i) * kPixel / 3, 0, 1));
        Frames(1);
        ExpectWithinAPixel(npc, bar);
        moved = moved || bar.GetTransform().Position() != placed;
    }
    EXPECT_TRUE(moved);
}

TEST_F(CharacterInfoBarFrameTest, AMoveOfAPixelOrMorePlacesTheBarInTheNextFrame) {
    const float moves[] = {1.05f * kPixel, 3 * kPixel, 40 * kPixel};
    Character& npc = Make(RoleType::NPC, {1, 0, 1}, 20, "Elder");
    CharacterInfoBar& bar = Settled(npc);
    float x = 1;
    for (const float move : moves) {
        SCOPED_TRACE(move / kPixel);
        const glm::vec3 placed = bar.GetTransform().Position();
        x += move;
        npc.Trans().SetPosition(glm::vec3(x, 0, 1));
        Frames(1);
        EXPECT_NE(bar.GetTransform().Position(), placed);
        ExpectPlacedNow(npc, bar);
        ExpectWithinAPixel(npc, bar);
    }
}

TEST_F(CharacterInfoBarFrameTest, TheCameraMovingOrTheBarBeingMovedPlacesItAgain) {
    Character& npc = Make(RoleType::NPC, {1, 0, 1}, 20, "Elder");
    CharacterInfoBar& bar = Settled(npc);
    host::Transform& eye = host::Camera::main()->GetTransform();
    eye.SetPosition(eye.Position() + glm::vec3(0.5f, 0, 0));
    Frames(1);
    ExpectPlacedNow(npc, bar);
    ExpectWithinAPixel(npc, bar);
    // Closer to the ground the head stands further from the middle of the screen.
    eye.SetPosition(eye.Position() - glm::vec3(0, 10, 0));
    Frames(1);
    ExpectPlacedNow(npc, bar);
    // Other code moved the bar: it goes back over the head although nothing else moved.
    bar.GetTransform().SetLocalPosition(glm::vec3(1000, 1000, 0));
    Frames(1);
    ExpectPlacedNow(npc, bar);
    // The screen's size changed under it.
    host::Screen::SetResolution(1920, 1080);
    Frames(1);
    ExpectPlacedNow(npc, bar);
    ExpectWithinAPixel(npc, bar);
    host::Screen::ResetForTests();
}

TEST_F(CharacterInfoBarFrameTest, TheCameraTurningAwayHidesTheBarAndTurningBackShowsItOverTheHead) {
    Character& npc = Make(RoleType::NPC, {1, 0, 1}, 20, "Elder");
    CharacterInfoBar& bar = Settled(npc);
    ASSERT_TRUE(npc.characterInfoBar->ActiveSelf());
    host::Transform& eye = host::Camera::main()->GetTransform();
    eye.SetEulerAngles(glm::vec3(-90, 0, 0));
    Frames(1);
    EXPECT_FALSE(npc.characterInfoBar->ActiveSelf());
    eye.SetEulerAngles(glm::vec3(90, 0, 0));
    npc.Trans().SetPosition(glm::vec3(3, 0, 2));
    Frames(1);
    EXPECT_TRUE(npc.characterInfoBar->ActiveSelf());
    ExpectPlacedNow(npc, bar);
}

// A bar that stood still works nothing out again while nothing it reads changed; each of these
// changes alone, with the character's own transform untouched, must still move or hide it.
TEST_F(CharacterInfoBarFrameTest, AChangeOnlyAnAncestorTheViewOrTheColliderSeesStillReachesTheBar) {
    Character& npc = Make(RoleType::NPC, {1, 0, 1}, 20, "Elder");
    host::GameObject& group = host::GameObject::Create("group");
    npc.GetGameObject().SetParent(&group);
    CharacterInfoBar& bar = Settled(npc);
    ExpectPlacedNow(npc, bar);

    // The object the character stands under moves.
    glm::vec3 placed = bar.GetTransform().Position();
    group.GetTransform().SetPosition(glm::vec3(0, 0, 40 * kPixel));
    Frames(1);
    EXPECT_NE(bar.GetTransform().Position(), placed);
    ExpectPlacedNow(npc, bar);
    ExpectWithinAPixel(npc, bar);

    // The camera's field of view narrows: the same head stands elsewhere on the screen.
    host::Camera& eye = *host::Camera::main();
    const float fieldOfView = eye.fieldOfView;
    placed = bar.GetTransform().Position();
    eye.fieldOfView = fieldOfView / 2;
    Frames(1);
    EXPECT_NE(bar.GetTransform().Position(), placed);
    ExpectPlacedNow(npc, bar);
    eye.fieldOfView = fieldOfView;
    Frames(1);
    ExpectPlacedNow(npc, bar);

    // The collider's shape is carried out of the view and back: the frustum test answers anew.
    ASSERT_TRUE(npc.characterInfoBar->ActiveSelf());
    npc.collider->center = glm::vec3(500, 0, 0);
    Frames(1);
    EXPECT_FALSE(npc.characterInfoBar->ActiveSelf());
    npc.collider->center = glm::vec3(0, 0, 0);
    Frames(1);
    EXPECT_TRUE(npc.characterInfoBar->ActiveSelf());
    ExpectPlacedNow(npc, bar);

    // Other code shows a bar the frustum test hid: the next frame hides it again.
    npc.collider->center = glm::vec3(500, 0, 0);
    Frames(1);
    npc.characterInfoBar->SetActive(true);
    Frames(1);
    EXPECT_FALSE(npc.characterInfoBar->ActiveSelf());
}

// A standing character that was a root is taken for one still while its own stamp stands; taking a
// parent, and that parent's moves, must still reach its bar.
TEST_F(CharacterInfoBarFrameTest, ACharacterThatTakesAParentIsFollowedThroughItsParent) {
    Character& npc = Make(RoleType::NPC, {1, 0, 1}, 20, "Elder");
    host::GameObject& group = host::GameObject::Create("group");
    group.GetTransform().SetPosition(glm::vec3(0, 0, 40 * kPixel));
    CharacterInfoBar& bar = Settled(npc);
    ExpectPlacedNow(npc, bar);
    const glm::vec3 placed = bar.GetTransform().Position();
    // Its local values kept, so that it stands elsewhere in the world.
    npc.GetGameObject().SetParent(&group, false);
    Frames(1);
    EXPECT_NE(bar.GetTransform().Position(), placed);
    ExpectPlacedNow(npc, bar);
    group.GetTransform().SetPosition(glm::vec3(0, 0, -40 * kPixel));
    Frames(1);
    ExpectPlacedNow(npc, bar);
    ExpectWithinAPixel(npc, bar);
    npc.GetGameObject().SetParent(nullptr, false);
    Frames(1);
    ExpectPlacedNow(npc, bar);
    EXPECT_EQ(bar.GetTransform().Position(), placed);
}

// A bar keeps its parent while the hierarchy stands; a bar taken into another layer, one that
// stands elsewhere and is scaled, with its local values kept or its world place kept, must be
// placed over its head through the new layer in the next frame, also when that layer moves under
// it, and again once it is back.
TEST_F(CharacterInfoBarFrameTest, ABarTakenIntoAnotherLayerIsPlacedThroughThatLayerInTheNextFrame) {
    Character& npc = Make(RoleType::NPC, {1, 0, 1}, 20, "Elder");
    CharacterInfoBar& bar = Settled(npc);
    host::GameObject* home = bar.GetGameObject().Parent();
    ASSERT_NE(home, nullptr);
    host::GameObject& other = host::GameObject::Create("OtherLayer", home->Parent());
    other.GetTransform().SetLocalPosition(glm::vec3(120, -40, 0));
    other.GetTransform().SetLocalScale(glm::vec3(0.5f, 0.5f, 1));
    for (const bool keepWorld : {false, true}) {
        SCOPED_TRACE(keepWorld ? "world place kept" : "local values kept");
        bar.GetGameObject().SetParent(&other, keepWorld);
        Frames(1);
        ExpectPlacedNow(npc, bar);
        ExpectWithinAPixel(npc, bar);
        npc.Trans().SetPosition(npc.Trans().Position() + glm::vec3(30 * kPixel, 0, 0));
        Frames(1);
        ExpectPlacedNow(npc, bar);
        // The layer itself moves under a bar and a head that stand still.
        other.GetTransform().SetLocalPosition(other.GetTransform().LocalPosition() + glm::vec3(-60, 25, 0));
        Frames(1);
        ExpectPlacedNow(npc, bar);
        bar.GetGameObject().SetParent(home, keepWorld);
        Frames(1);
        ExpectPlacedNow(npc, bar);
        ExpectWithinAPixel(npc, bar);
    }
}

// Bars made by hand, with no layer to hold them (as the start-up road and some screens make
// them), follow their characters as well: one that is a root, and one under an object of its own
// that stands elsewhere and is scaled.
TEST_F(CharacterInfoBarFrameTest, ABarMadeWithoutALayerFollowsItsCharacter) {
    struct Case {
        const char* name;
        bool underAnObject;
    };
    const Case cases[] = {{"a root", false}, {"under an object of its own", true}};
    int id = 80;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& object = host::GameObject::Create("walker");
        object.GetTransform().SetPosition(glm::vec3(1, 0, 1));
        Character& walker = object.AddComponent<Character>();
        walker.characterVo = std::make_shared<CharacterVo>();
        walker.characterVo->id = id;
        walker.characterVo->type = RoleType::NPC;
        walker.characterVo->name("Walker");
        walker.collider = &object.AddComponent<host::CapsuleCollider>();
        controller->addCharacter(walker);
        host::GameObject* holder = nullptr;
        if (c.underAnObject) {
            holder = &host::GameObject::Create("holder");
            holder->GetTransform().SetPosition(glm::vec3(40, 10, 0));
            holder->GetTransform().SetLocalScale(glm::vec3(2, 2, 1));
        }
        host::GameObject& barObject = host::GameObject::Create("bar", holder);
        CharacterInfoBar& bar = barObject.AddComponent<CharacterInfoBar>();
        bar.setCharacter(&walker);
        walker.characterInfoBar = &barObject;
        Frames(2);
        ExpectPlacedNow(walker, bar);
        for (int step = 1; step <= 3; ++step) {
            walker.Trans().SetPosition(glm::vec3(1 + static_cast<float>(step) * 25 * kPixel, 0, 1));
            Frames(1);
            ExpectPlacedNow(walker, bar);
        }
        ++id;
    }
}

TEST_F(CharacterInfoBarFrameTest, WhatABarShowsChangedThroughItOrBehindItsBackIsLaidOutInTheNextFrame) {
    struct Case {
        const char* name;
        std::function<void(CharacterInfoBar&)> change;
    };
    const Case cases[] = {
        {"camp badge", [](CharacterInfoBar& bar) { bar.setCampIcon(1); }},
        {"team icon", [](CharacterInfoBar& bar) { bar.setTeamIcon(true); }},
        {"team icon off again", [](CharacterInfoBar& bar) { bar.setTeamIcon(false); }},
        {"name hidden", [](CharacterInfoBar& bar) { bar.showOrHideTxtName(false); }},
        {"name shown", [](CharacterInfoBar& bar) { bar.showOrHideTxtName(true); }},
        {"function name as title", [](CharacterInfoBar& bar) { bar.setfunctionName("Blacksmith"); }},
        {"badge shown by other code",
         [](CharacterInfoBar& bar) { bar.zjIcon->GetGameObject().SetActive(true); }},
        {"badge resized",
         [](CharacterInfoBar& bar) {
             bar.campIcon->GetGameObject().GetComponent<host::RectTransform>()->SetSizeDelta({40, 30});
         }},
        {"name moved by other code",
         [](CharacterInfoBar& bar) { bar.txtName->GetTransform().SetLocalPosition(glm::vec3(-300, 7, 0)); }},
        {"hp bar hidden", [](CharacterInfoBar& bar) { bar.setHpBarIsShow(false); }},
        {"hp bar shown", [](CharacterInfoBar& bar) { bar.setHpBarIsShow(true); }},
        {"badge added by other code",
         [](CharacterInfoBar& bar) {
             host::GameObject& extra = host::GameObject::Create("Extra", bar.Groups[1].Get());
             extra.AddComponent<host::RectTransform>().SetSizeDelta({24, 24});
         }},
        {"badge put first by other code",
         [](CharacterInfoBar& bar) { bar.Groups[1]->FindChild("Extra")->SetSiblingIndex(0); }},
        {"badge taken away by other code",
         [](CharacterInfoBar& bar) { host::Engine::DestroyImmediate(*bar.Groups[1]->FindChild("Extra")); }},
        {"row spacing changed by other code",
         [](CharacterInfoBar& bar) {
             bar.Groups[1]->GetComponent<host::HorizontalLayoutGroup>()->SetSpacing(12);
         }},
    };
    Character& player = Make(RoleType::PLAYER, {1, 0, 1}, 22, "Li");
    CharacterInfoBar& bar = Settled(player);
    ExpectRowsLaidOut(bar);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(bar);
        Frames(1);
        ExpectRowsLaidOut(bar);
    }
}

// A crowd that walks moves its bars and lays out none of their rows: where a bar sits is no
// layout input, so no layout anywhere hears of the walk; each bar keeps its own layout stamp, so a
// change in one bar leaves the others' stamps alone; and every bar stays over its head with its
// rows as a layout puts them.
TEST_F(CharacterInfoBarFrameTest, AWalkingCrowdsBarsAreMovedNotLaidOutAndEachKeepsItsOwnStamp) {
    std::vector<Character*> crowd;
    for (int i = 0; i < 3; ++i)
        crowd.push_back(
            &Make(RoleType::PLAYER, {1.0f + 2.0f * static_cast<float>(i), 0, 1}, 30 + i, "Walker"));
    Frames(2);
    std::vector<CharacterInfoBar*> bars;
    for (Character* walker : crowd) bars.push_back(&Bar(*walker));
    const unsigned long long layout = host::LayoutInputGeneration();
    std::vector<std::uint64_t> stamps;
    for (CharacterInfoBar* bar : bars) stamps.push_back(bar->GetTransform().LayoutStamp());
    for (int frame = 0; frame < 10; ++frame) {
        SCOPED_TRACE(frame);
        for (Character* walker : crowd) walker->Trans().Translate(glm::vec3(3 * kPixel, 0, 2 * kPixel));
        Frames(1);
        for (std::size_t i = 0; i < crowd.size(); ++i) ExpectWithinAPixel(*crowd[i], *bars[i]);
    }
    EXPECT_EQ(host::LayoutInputGeneration(), layout);
    for (std::size_t i = 0; i < bars.size(); ++i) EXPECT_EQ(bars[i]->GetTransform().LayoutStamp(), stamps[i]);
    for (CharacterInfoBar* bar : bars) ExpectRowsLaidOut(*bar);

    bars[1]->setCampIcon(1);
    Frames(1);
    EXPECT_NE(bars[1]->GetTransform().LayoutStamp(), stamps[1]);
    EXPECT_EQ(bars[0]->GetTransform().LayoutStamp(), stamps[0]);
    EXPECT_EQ(bars[2]->GetTransform().LayoutStamp(), stamps[2]);
    for (CharacterInfoBar* bar : bars) ExpectRowsLaidOut(*bar);
}

// The frustum test carries the collider's box along with a character that only stepped; a turn, a
// new scale or a step must each still be seen. The collider's shape lies 25 m ahead of the
// character: off the top of the screen as it stands, in view once turned towards the wide side of
// the screen, scaled down, or stepped towards the middle.
TEST_F(CharacterInfoBarFrameTest, TheFrustumTestFollowsACharactersStepsTurnsAndScale) {
    Character& npc = Make(RoleType::NPC, {1, 0, 1}, 20, "Elder");
    npc.collider->center = glm::vec3(0, 0, 25);
    Settled(npc);
    host::Transform& body = npc.Trans();
    const struct {
        const char* change;
        std::function<void()> apply;
        bool shown;
    } steps[] = {
        {"standing", [] {}, false},
        {"turned towards the wide side", [&] { body.SetEulerAngles(glm::vec3(0, 90, 0)); }, true},
        {"stepped while turned", [&] { body.SetPosition(glm::vec3(2, 0, 1)); }, true},
        {"turned back", [&] { body.SetEulerAngles(glm::vec3(0, 0, 0)); }, false},
        {"scaled down", [&] { body.SetLocalScale(glm::vec3(0.5f)); }, true},
        {"scaled back", [&] { body.SetLocalScale(glm::vec3(1)); }, false},
        {"stepped towards the middle", [&] { body.SetPosition(glm::vec3(2, 0, -14)); }, true},
        {"a step further", [&] { body.SetPosition(glm::vec3(2, 0, -15)); }, true},
        {"stepped back", [&] { body.SetPosition(glm::vec3(2, 0, 1)); }, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        Frames(1);
        EXPECT_EQ(npc.characterInfoBar->ActiveSelf(), step.shown);
        EXPECT_EQ(npc.characterInfoBar->ActiveSelf(),
                  host::Camera::main()->IsVisible(npc.collider->GetBounds()));
    }
}

// The bars take the world camera and its frustum test once a frame; when the camera controller
// offers them (its seams are filled), they are its camera and its test, as at every bar before.
TEST_F(CharacterInfoBarFrameTest, TheCameraControllersCameraAndFrustumTestDecideTheBarsWhenItOffersThem) {
    Character& npc = Make(RoleType::NPC, {1, 0, 1}, 20, "Elder");
    CharacterInfoBar& bar = Settled(npc);
    ASSERT_TRUE(npc.characterInfoBar->ActiveSelf());

    host::GameObject& orbit = host::GameObject::Create("Orbit Camera");
    host::Camera& offered = orbit.AddComponent<host::Camera>();
    orbit.GetTransform().SetPosition(glm::vec3(6, 24, -3));
    orbit.GetTransform().SetEulerAngles(glm::vec3(90, 0, 0));
    seams.Set(WorldCameraSeams::Instance().getCurCamera, [&offered]() -> host::Camera* { return &offered; });
    Frames(1);
    const glm::vec3 expected = offered.WorldToScreenPoint(npc.Trans().Position() + bar.offset());
    EXPECT_NEAR(BarPixel(bar).x, expected.x, 1.0f);
    EXPECT_NEAR(BarPixel(bar).y, expected.y, 1.0f);
    ExpectPlacedNow(npc, bar);

    // Its frustum test hides a bar whose character stands in the view of the camera.
    int asked = 0;
    seams.Set(WorldCameraSeams::Instance().isVisible,
              [&asked](const host::Bounds&, const host::Camera& camera) {
                  ++asked;
                  EXPECT_EQ(camera.GetGameObject().Name(), "Orbit Camera");
                  return false;
              });
    npc.Trans().SetPosition(glm::vec3(1, 0, 2));
    Frames(1);
    EXPECT_GT(asked, 0);
    EXPECT_FALSE(npc.characterInfoBar->ActiveSelf());

    // While it decides, the bar of a character that walks asks it at every step, and follows.
    seams.Set(WorldCameraSeams::Instance().isVisible, [&asked](const host::Bounds& box, const host::Camera&) {
        ++asked;
        return box.center.x < 3;
    });
    int shown = 0;
    for (int step = 0; step < 6; ++step) {
        SCOPED_TRACE(step);
        npc.Trans().Translate(glm::vec3(0.5f, 0, 0));
        const int before = asked;
        Frames(1);
        EXPECT_EQ(asked, before + 1);
        EXPECT_EQ(npc.characterInfoBar->ActiveSelf(), npc.collider->GetBounds().center.x < 3);
        shown += npc.characterInfoBar->ActiveSelf() ? 1 : 0;
        ExpectPlacedNow(npc, bar);
    }
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 6);
}

// A drain left under a hidden hp bar is not looked at while the bar's layout stamp stands; the hp
// bar showing again, through the bar or by other code, must still set it going in the next frame,
// and changes elsewhere in the bar must not.
TEST_F(CharacterInfoBarFrameTest, AHiddenHpBarsDrainWaitsAndGoesOnWhicheverWayTheHpBarShowsAgain) {
    struct Case {
        const char* name;
        std::function<void(CharacterInfoBar&)> show;
    };
    const Case cases[] = {
        {"through the bar", [](CharacterInfoBar& bar) { bar.setHpBarIsShow(true); }},
        {"by other code",
         [](CharacterInfoBar& bar) { bar.gradientAssembly->GetGameObject().SetActive(true); }},
    };
    int id = 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Character& mate = Make(RoleType::PLAYER, {2, 0, 2}, id++, "Mate");
        CharacterInfoBar& bar = Settled(mate);
        bar.setHpBarIsShow(true);
        bar.setHpValue(50);
        GradientAssembly& hp = *bar.gradientAssembly;
        Frames(5);
        const float before = hp.ChangeColorSlow->fillAmount;
        ASSERT_LT(before, 1.0f);
        ASSERT_TRUE(hp.startChange);
        bar.setHpBarIsShow(false);
        Frames(3);
        // The bar changes elsewhere and moves; the hidden drain stays where it was.
        bar.setCampIcon(1);
        mate.Trans().SetPosition(glm::vec3(3, 0, 2));
        Frames(3);
        EXPECT_FLOAT_EQ(hp.ChangeColorSlow->fillAmount, before);
        c.show(bar);
        Frames(1);
        EXPECT_LT(hp.ChangeColorSlow->fillAmount, before);
        Frames(30);
        EXPECT_FLOAT_EQ(hp.ChangeColorSlow->fillAmount, 0.5f);
        EXPECT_FALSE(hp.startChange);
    }
}

// The poll of the zj level (each thirtieth frame) leaves a bar alone that it already left with the
// badge hidden and nothing changed since; a badge that other code shows in between, on a bar and a
// character that stand still, must still go at the next poll.
TEST_F(CharacterInfoBarFrameTest, AZjBadgeShownByOtherCodeGoesAtTheNextPollOfABarThatStoodStill) {
    Character& mate = Make(RoleType::PLAYER, {2, 0, 2}, 70, "Mate");
    CharacterInfoBar& bar = Settled(mate);
    host::GameObject& badge = bar.zjIcon->GetGameObject();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Frames(31);
        EXPECT_FALSE(badge.ActiveSelf());
        // The next frame is no poll's.
        if ((host::Engine::Current()->Time().frameCount + 1) % 30 == 0) Frames(1);
        badge.SetActive(true);
        Frames(1);
        EXPECT_TRUE(badge.ActiveSelf()) << "hidden only by the poll";
        Frames(30);
        EXPECT_FALSE(badge.ActiveSelf());
    }
}

TEST_F(CharacterInfoBarFrameTest, ANewNameTitleOrHpShowsInTheNextFrameOfABarThatStoodStill) {
    Make(RoleType::NPC, {1, 0, 1}, 20, "Elder");
    Character& wolf = Make(RoleType::MONSTER, {2, 0, 1}, 21, "Wolf");
    CharacterInfoBar& bar = Settled(wolf);
    bar.setHpBarIsShow(true);
    Frames(3);
    wolf.characterVo->name("Grey wolf");
    bar.setTxtName(wolf.characterVo->name());
    bar.setTitleName("Pack leader", "");
    wolf.changeHp(60, -40, kHeroId, 0);
    Frames(1);
    const std::string text = Dump();
    EXPECT_NE(text.find("bar 21 name \"Grey wolf\""), std::string::npos) << text;
    EXPECT_NE(text.find("hp hpFastRed 0.6"), std::string::npos) << text;
    EXPECT_EQ(bar.titleName->text, "Pack leader");
    ExpectRowsLaidOut(bar);
}

// The frustum test is not asked again while a box of the same size has moved, in all, less than
// its last measured distance from the planes under the same view. Each frame, whatever moved, the
// bar must show exactly when the camera's own test sees the box: a walk out of the view and back
// in small steps, the camera moving off a character that only shuffles, a scale that carries the
// box into the view without moving its centre, and a jump far out of the view and back.
TEST_F(CharacterInfoBarFrameTest, TheFrustumTestsShortcutAnswersAsTheFullTestWhateverMoved) {
    Character& npc = Make(RoleType::NPC, {0, 0, 0}, 20, "Elder");
    host::Transform& body = npc.Trans();
    host::Camera& eye = *host::Camera::main();
    // The x where the collider's box leaves the view along z = 0.
    auto sees = [&](float x) {
        body.SetPosition(glm::vec3(x, 0, 0));
        return eye.IsVisible(npc.collider->GetBounds());
    };
    float in = 0;
    float out = 200;
    while (out - in > 1e-3f) (sees((in + out) / 2) ? in : out) = (in + out) / 2;
    const float edge = in;
    body.SetPosition(glm::vec3(edge - 2, 0, 0));
    Settled(npc);
    int flips = 0;
    bool was = npc.characterInfoBar->ActiveSelf();
    auto expectAsTheCamera = [&] {
        Frames(1);
        const bool shown = npc.characterInfoBar->ActiveSelf();
        EXPECT_EQ(shown, eye.IsVisible(npc.collider->GetBounds()))
            << "at " << body.Position().x << ", " << body.Position().z;
        flips += shown != was ? 1 : 0;
        was = shown;
    };
    struct Case {
        const char* name;
        std::function<void(int)> frame;
        int frames;
    };
    const Case cases[] = {
        {"walks out in small steps", [&](int) { body.Translate(glm::vec3(0.03f, 0, 0.01f)); }, 150},
        {"walks back in", [&](int) { body.Translate(glm::vec3(-0.03f, 0, -0.01f)); }, 150},
        {"shuffles on the inner side of the edge while the camera moves off it",
         [&](int i) {
             body.SetPosition(glm::vec3(edge - 0.4f + (i % 2 ? 1e-3f : 0.0f), 0, 0));
             if (i == 3) eye.GetTransform().SetPosition(eye.GetTransform().Position() - glm::vec3(1, 0, 0));
         },
         6},
        {"the camera back",
         [&](int i) {
             body.SetPosition(glm::vec3(edge - 0.4f + (i % 2 ? 1e-3f : 0.0f), 0, 0));
             if (i == 3) eye.GetTransform().SetPosition(eye.GetTransform().Position() + glm::vec3(1, 0, 0));
         },
         6},
        {"stands just outside, then grows into the view",
         [&](int i) {
             body.SetPosition(glm::vec3(edge + 0.3f + (i % 2 ? 1e-3f : 0.0f), 0, 0));
             if (i == 3) body.SetLocalScale(glm::vec3(4));
         },
         6},
        {"shrinks back",
         [&](int i) {
             if (i == 0) body.SetLocalScale(glm::vec3(1));
         },
         3},
        {"stands just outside, then its collider widens into the view",
         [&](int i) {
             body.SetPosition(glm::vec3(edge + 0.3f + (i % 2 ? 1e-3f : 0.0f), 0, 0));
             if (i == 3) dynamic_cast<host::CapsuleCollider&>(*npc.collider).radius = 2.0f;
         },
         6},
        {"narrows back",
         [&](int i) {
             if (i == 0) dynamic_cast<host::CapsuleCollider&>(*npc.collider).radius = 0.5f;
         },
         3},
        {"jumps far into the view's middle and back out",
         [&](int i) { body.SetPosition(glm::vec3(i % 2 ? 0.0f : edge + 0.3f, 0, 0)); }, 4},
        {"jumps far out of the view", [&](int) { body.SetPosition(glm::vec3(-500, 0, 0)); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = flips;
        for (int i = 0; i < c.frames; ++i) {
            c.frame(i);
            expectAsTheCamera();
        }
        EXPECT_GT(flips, before) << "the case must change the answer";
    }
}

// A bar that went without its frustum test for a while (its name hidden, or while its character was
// the hero) tests again where its character stands now, though it stands still since.
TEST_F(CharacterInfoBarFrameTest, ABarThatWentUntestedTestsWhereItsCharacterStandsNow) {
    Character& npc = Make(RoleType::NPC, {1, 0, 1}, 20, "Elder");
    CharacterInfoBar& bar = Settled(npc);
    ASSERT_TRUE(npc.characterInfoBar->ActiveSelf());
    const std::vector<std::pair<const char*, std::function<void(bool)>>> untested = {
        {"name hidden", [&](bool off) { bar.showOrHideTxtName(!off); }},
        {"the hero", [&](bool off) { SceneController::curUid = off ? npc.characterVo->id : kHeroId; }},
    };
    for (const auto& [name, untest] : untested) {
        SCOPED_TRACE(name);
        untest(true);
        npc.Trans().SetPosition(glm::vec3(-500, 0, 1));
        Frames(2);
        untest(false);
        Frames(1);
        EXPECT_FALSE(npc.characterInfoBar->ActiveSelf());
        untest(true);
        npc.Trans().SetPosition(glm::vec3(1, 0, 1));
        Frames(2);
        untest(false);
        Frames(1);
        EXPECT_TRUE(npc.characterInfoBar->ActiveSelf());
    }
}

// The overlay camera the bars are mapped through changing (its size, then its place) places every
// bar again in the next frame, though neither its head nor the world camera moved.
TEST_F(CharacterInfoBarFrameTest, TheOverlayCameraChangingPlacesTheBarsAgain) {
    Character& npc = Make(RoleType::NPC, {1, 0, 1}, 20, "Elder");
    Character& walker = Make(RoleType::NPC, {-4, 0, 2}, 21, "Smith");
    CharacterInfoBar& bar = Settled(npc);
    CharacterInfoBar& walking = Bar(walker);
    host::Camera& overlay = *host::GameObject::Find("UI Camera")->GetComponent<host::Camera>();
    const std::vector<std::function<void()>> changes = {
        [&] { overlay.orthographicSize *= 1.5f; },
        [&] {
            overlay.GetTransform().SetPosition(overlay.GetTransform().Position() + glm::vec3(40, -25, 0));
        },
    };
    for (const auto& change : changes) {
        walker.Trans().Translate(glm::vec3(3 * kPixel, 0, 0));
        Frames(1);
        const glm::vec3 before = bar.GetTransform().LocalPosition();
        change();
        walker.Trans().Translate(glm::vec3(3 * kPixel, 0, 0));
        Frames(1);
        EXPECT_NE(bar.GetTransform().LocalPosition(), before);
        ExpectPlacedNow(npc, bar);
        ExpectPlacedNow(walker, walking);
    }
}

// A character finds its bar again when its bar's handle is given another bar or the bar's
// component goes, and a bar that follows another character than the one whose frame runs it
// follows its own.
TEST_F(CharacterInfoBarFrameTest, ACharacterFindsTheBarItsHandleHoldsNowAndABarFollowsItsOwnCharacter) {
    Character& npc = Make(RoleType::NPC, {1, 0, 1}, 20, "Elder");
    Character& smith = Make(RoleType::NPC, {-6, 0, 4}, 21, "Smith");
    CharacterInfoBar& mine = Settled(npc);
    CharacterInfoBar& theirs = Bar(smith);
    ASSERT_EQ(npc.infoBar(), &mine);
    const host::Handle<host::GameObject> own = npc.characterInfoBar;
    npc.characterInfoBar = smith.characterInfoBar;
    EXPECT_EQ(npc.infoBar(), &theirs);
    npc.characterInfoBar = own;
    EXPECT_EQ(npc.infoBar(), &mine);

    // The elder's frame runs the bar, which follows the smith now.
    mine.setCharacter(&smith);
    Frames(1);
    ExpectPlacedNow(smith, mine);
    smith.Trans().Translate(glm::vec3(30 * kPixel, 0, 0));
    Frames(1);
    ExpectPlacedNow(smith, mine);
    mine.setCharacter(&npc);
    Frames(1);
    ExpectPlacedNow(npc, mine);

    host::Engine::Destroy(mine);
    Frames(1);
    EXPECT_EQ(npc.infoBar(), nullptr);
    EXPECT_EQ(smith.infoBar(), &theirs);
}

// What the anchor is worked out from, set through the bar, reaches the bar in the next frame
// though the character stands still: a new lift from the name's height in the character's row,
// and another character to follow.
TEST_F(CharacterInfoBarFrameTest, ANewLiftOrCharacterSetThroughTheBarPlacesItInTheNextFrame) {
    Character& npc = Make(RoleType::NPC, {1, 0, 1}, 20, "Elder");
    npc.characterVo->monsterTemplateId = 500;
    CharacterInfoBar& bar = Settled(npc);
    ExpectPlacedNow(npc, bar);
    StaticDataManager::Instance().UseRowsForTests<NewMonsterPo>({MonsterRow(500, 900)});
    const glm::vec3 lift = bar.offset();
    const glm::vec3 placed = bar.GetTransform().Position();
    bar.init();
    ASSERT_NE(bar.offset(), lift);
    Frames(1);
    EXPECT_NE(bar.GetTransform().Position(), placed);
    ExpectPlacedNow(npc, bar);

    Character& other = Make(RoleType::NPC, {-6, 0, 4}, 21, "Smith");
    Frames(1);
    bar.setCharacter(&other);
    Frames(1);
    ExpectPlacedNow(other, bar);
    EXPECT_EQ(bar.character(), &other);
}

// A walking character's frame takes its bar's step from the bar's record. What changes between two
// steps must reach the bar at the next one, as it does a bar that stands still: a name hidden, the
// character become the hero or given the hero's record, its collider gone (in all four the bar is
// no longer tested against the view, so a walk out of it keeps the bar shown), another collider to
// test, a drain started, a new lift, another character to follow, a badge shown (laid out, and the
// bar not placed again for it), a mount.
TEST_F(CharacterInfoBarFrameTest, WhatChangesBetweenTwoStepsOfAWalkingCharactersBarReachesTheNext) {
    const NewMonsterPo high = MonsterRow(500, 900);
    using Change = std::function<void(Character&, CharacterInfoBar&, Character&)>;
    auto outOfView = [](Character& walker) { walker.Trans().SetPosition(glm::vec3(-500, 0, 1)); };
    auto stillShown = [](Character& walker, CharacterInfoBar&, Character&) {
        EXPECT_TRUE(walker.characterInfoBar->ActiveSelf());
    };
    struct Case {
        const char* name;
        Change set;
        Change check;
        // Made before the walk.
        Change prepare = nullptr;
    };
    const Case cases[] = {
        // Hidden first by other code, so that hiding it through the bar changes no row.
        {"name hidden",
         [&](Character& walker, CharacterInfoBar& bar, Character&) {
             bar.showOrHideTxtName(false);
             outOfView(walker);
         },
         stillShown,
         [](Character&, CharacterInfoBar& bar, Character&) { bar.txtName->GetGameObject().SetActive(false); }},
        {"the hero",
         [&](Character& walker, CharacterInfoBar&, Character&) {
             SceneController::curUid = walker.characterVo->id;
             outOfView(walker);
         },
         stillShown},
        // A record that is the hero's put in place of the character's own.
        {"the hero's record",
         [&](Character& walker, CharacterInfoBar&, Character&) {
             auto hero = std::make_shared<CharacterVo>(*walker.characterVo);
             hero->id = kHeroId;
             walker.characterVo = hero;
             outOfView(walker);
         },
         stillShown},
        // The character's handle given another character's collider, out of the view: the bar is
        // tested against that one's box.
        {"another collider",
         [&](Character& walker, CharacterInfoBar&, Character& other) {
             other.Trans().SetPosition(glm::vec3(-500, 0, 1));
             walker.collider = other.collider;
         },
         [](Character& walker, CharacterInfoBar&, Character&) {
             EXPECT_FALSE(walker.characterInfoBar->ActiveSelf());
         }},
        {"collider gone",
         [&](Character& walker, CharacterInfoBar&, Character&) {
             host::Engine::DestroyImmediate(*walker.collider);
             outOfView(walker);
         },
         stillShown},
        {"drain started", [](Character&, CharacterInfoBar& bar, Character&) { bar.setHpValue(50); },
         [](Character&, CharacterInfoBar& bar, Character&) {
             EXPECT_LT(bar.gradientAssembly->ChangeColorSlow->fillAmount, 1.0f);
         }},
        {"new lift",
         [&high](Character& walker, CharacterInfoBar& bar, Character&) {
             walker.characterVo->monsterTemplateId = high.id;
             StaticDataManager::Instance().UseRowsForTests<NewMonsterPo>({high});
             const glm::vec3 lift = bar.offset();
             bar.init();
             ASSERT_NE(bar.offset(), lift);
         },
         [](Character& walker, CharacterInfoBar& bar, Character&) { ExpectPlacedNow(walker, bar); }},
        {"another character", [](Character&, CharacterInfoBar& bar, Character& other) { bar.setCharacter(&other); },
         [](Character&, CharacterInfoBar& bar, Character& other) { ExpectPlacedNow(other, bar); }},
    };
    int id = 80;
    auto step = [](Character& walker) { walker.Trans().Translate(glm::vec3(3 * kPixel, 0, 2 * kPixel)); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Character& walker = Make(RoleType::NPC, {1, 0, 1}, id++, "Walker");
        Character& other = Make(RoleType::NPC, {-6, 0, 4}, id++, "Other");
        CharacterInfoBar& bar = Settled(walker);
        bar.setHpBarIsShow(true);
        if (c.prepare) c.prepare(walker, bar, other);
        // Steps past a tenth frame, whose work is the bar's own.
        for (int frame = 0; frame < 12; ++frame) {
            step(walker);
            Frames(1);
            ExpectWithinAPixel(walker, bar);
        }
        c.set(walker, bar, other);
        step(walker);
        Frames(1);
        c.check(walker, bar, other);
        SceneController::curUid = kHeroId;
        host::Engine::Destroy(walker.GetGameObject());
        host::Engine::Destroy(other.GetGameObject());
        Frames(1);
    }

    // A badge shown after steps that moved the bar is laid out in the next frame, and the bar,
    // whose head has not moved since, stays where its last step put it.
    Character& walker = Make(RoleType::PLAYER, {1, 0, 1}, id++, "Walker");
    CharacterInfoBar& bar = Settled(walker);
    for (int frame = 0; frame < 4; ++frame) {
        step(walker);
        Frames(1);
    }
    const std::uint64_t placed = bar.GetTransform().ChangeStamp();
    bar.setCampIcon(1);
    Frames(1);
    ExpectRowsLaidOut(bar);
    EXPECT_EQ(bar.GetTransform().ChangeStamp(), placed);
    ExpectWithinAPixel(walker, bar);

    // A walking player that mounts a horse (made before) has its bar over the horse at the next
    // frame.
    Player& rider = Make<Player>(RoleType::PLAYER, {-2, 0, 2}, id++, "Rider");
    auto& mountObject = host::GameObject::Create("mount");
    mountObject.GetTransform().SetPosition(glm::vec3(4, 0, -3));
    Horse& mount = mountObject.AddComponent<Horse>();
    mount.characterVo = rider.characterVo;
    CharacterInfoBar& riders = Settled(rider);
    for (int frame = 0; frame < 4; ++frame) {
        step(rider);
        Frames(1);
    }
    rider.horse = &mount;
    rider.isRidingHorse = true;
    step(rider);
    Frames(1);
    const glm::vec3 over = SceneObjectUtil::worldToUI(mount.Trans().Position() + riders.offsetHorse() +
                                                      riders.horseNameHeight());
    EXPECT_NEAR(riders.GetTransform().Position().x, over.x, 1e-3f);
    EXPECT_NEAR(riders.GetTransform().Position().y, over.y, 1e-3f);
}

// A bar's record outlives the bar and serves the next one. A character whose bar is gone takes no
// step from the record its bar left, and one whose handle holds another character's bar leaves
// that bar over its own character.
TEST_F(CharacterInfoBarFrameTest, ACharacterTakesNoStepFromTheRecordOfABarThatIsGoneOrNotItsOwn) {
    Character& walker = Make(RoleType::NPC, {1, 0, 1}, 20, "Walker");
    CharacterInfoBar& gone = Settled(walker);
    const HeadBarWalk* record = &gone.walk();
    auto step = [&walker] { walker.Trans().Translate(glm::vec3(3 * kPixel, 0, 2 * kPixel)); };
    step();
    Frames(1);
    host::Engine::Destroy(gone.GetGameObject());
    Frames(1);
    EXPECT_EQ(walker.infoBar(), nullptr);

    Character& smith = Make(RoleType::NPC, {-6, 0, 4}, 21, "Smith");
    CharacterInfoBar& theirs = Settled(smith);
    ASSERT_EQ(&theirs.walk(), record) << "the freed record serves the next bar";
    const glm::vec3 placed = theirs.GetTransform().Position();
    for (int frame = 0; frame < 3; ++frame) {
        step();
        Frames(1);
    }
    EXPECT_EQ(theirs.GetTransform().Position(), placed);
    ExpectPlacedNow(smith, theirs);

    walker.characterInfoBar = smith.characterInfoBar;
    for (int frame = 0; frame < 3; ++frame) {
        step();
        Frames(1);
        ExpectPlacedNow(smith, theirs);
    }
    smith.Trans().Translate(glm::vec3(30 * kPixel, 0, 0));
    Frames(1);
    ExpectPlacedNow(smith, theirs);

    // The walker's handle takes a bar that follows it, while its own bar, following it too, is
    // still there: its frame places the bar its handle holds.
    walker.characterInfoBar = nullptr;
    walker.addCharacterInfoBar();
    CharacterInfoBar& own = Settled(walker);
    for (int frame = 0; frame < 3; ++frame) {
        step();
        Frames(1);
    }
    Character& cooper = Make(RoleType::NPC, {-3, 0, -4}, 22, "Cooper");
    CharacterInfoBar& taken = Settled(cooper);
    cooper.characterInfoBar = nullptr;
    taken.setCharacter(&walker);
    walker.characterInfoBar = &taken.GetGameObject();
    for (int frame = 0; frame < 3; ++frame) {
        step();
        Frames(1);
        ExpectPlacedNow(walker, taken);
    }
    EXPECT_EQ(own.character(), &walker);
}

// Each tenth frame the bar of a walking NPC looks its quest mark up again, as a standing one's.
TEST_F(CharacterInfoBarFrameTest, AWalkingNpcsQuestMarkComesAtTheNextTenthFrame) {
    const NewMonsterPo row = MonsterRow(600);
    StaticDataManager::Instance().UseRowsForTests<NewMonsterPo>({row});
    bool ending = false;
    seams.Set(HeadBarSeams::Instance().hasStoryTaskEndingAt,
              [&ending](std::int32_t id) { return ending && id == 600; });
    Character& npc = Make(RoleType::NPC, {1, 0, 1}, 20, "Elder");
    npc.characterVo->monsterTemplateId = row.id;
    CharacterInfoBar& bar = Settled(npc);
    host::GameObject& mark = bar.taskSymbolIocn->GetGameObject();
    auto walk = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            npc.Trans().Translate(glm::vec3(3 * kPixel, 0, 2 * kPixel));
            Frames(1);
        }
    };
    walk(12);
    ASSERT_FALSE(mark.ActiveSelf());
    // The next frame is no tenth frame.
    while ((host::Engine::Current()->Time().frameCount + 1) % 10 == 0) walk(1);
    ending = true;
    walk(1);
    EXPECT_FALSE(mark.ActiveSelf()) << "looked up each tenth frame only";
    walk(10);
    EXPECT_TRUE(mark.ActiveSelf());
    ExpectWithinAPixel(npc, bar);
    ending = false;
    walk(10);
    EXPECT_FALSE(mark.ActiveSelf());
}

}  // namespace
