#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The input script of a run: one step a line, run in order, each after the last has finished.
//   wait PATH [S]      until an active object is at PATH (at most S seconds, 30 by default)
//   waitinview PATH [S]  the same until the object's centre also lies on the screen, as a player
//                      waits for a widget that moves in (a falling red packet) before tapping it
//   expect PATH TEXT   until the active object at PATH, or an active one below it, shows the text
//                      (the rest of the line; at most 30 seconds)
//   click PATH [COUNT] a click at the centre of the widget, through the hit test; with COUNT (1 to
//                      9) that many clicks at once, a quick finger's run (2: a double tap)
//   pick PATH TEXT     a click on the first active child of PATH that shows (itself or below it) a
//                      text ending in TEXT, the rest of the line, once there is one (at most 30
//                      seconds): the answer a player reads among answers dealt in random order
//   type PATH TEXT     text typed into the input field (the rest of the line), then the edit ends
//   drag PATH DX DY    a drag from the widget's centre by (DX, DY)
//   press PATH         a finger put down on the widget's centre and kept there
//   release PATH       the finger kept down lifted where it stands (it must be on the widget)
//   hold PATH S        a press on the widget lifted after S seconds of game time, the finger not
//                      moving (a long press: the joystick starts and ends a walk that goes nowhere);
//                      the next step runs after the release
//   swipe PATH DX DY S a finger put down on the widget's centre, moved by (DX, DY) over S seconds
//                      of game time, one drag event a frame, and lifted there (the joystick walks
//                      the hero while it is dragged); the next step runs after the release
//   stroke PATH PATH…  a finger put down on the first widget's centre, moved over each next
//                      widget's centre (two frames each) and lifted on the last (the unlock grid)
//   accel X Y Z        the device's acceleration reads (X, Y, Z) in g from the next frame on
//   sleep S            S seconds of game time
//   notify NAME [INT]  the facade notification NAME, with the integer as its body when given, in
//                      place of a button the scenario's screen does not show; a NAME that is no
//                      notification fails
//   notify NAME N N ...  the same with two or more integers: an int32 array body
//   notify64 NAME N    the same with a 64-bit integer body (a role id)
//   notify NAME NL     the same: a 64-bit integer written with an L after it ("7002L")
//   notify NAME true   the same with a bool body ("true" or "false")
//   notify UI_MAIN_DUNGEON_PANEL_ENTER_CREATE ID [TASK]  the dungeon enter panel of dungeon ID, its
//                      body a DungeonInfoVO {ID, 0, TASK} as a quest step hands it (TASK 0: none)
//   game TASK          the quest mini-game of the task row TASK opens, as its task step opens it
//                      ("SHOW_SMALL_GAME_VIEW" with the row); a task without a row fails
//   taskwindow NAME TASK  the facade notification NAME with the task row TASK as its body, as a
//                      task step opens its quest window ("OPEN_SUBMITITEMPANEL", ...)
//   chapter TASK       the chapter forecast of the task row TASK (its noticeId), as its task step
//                      shows it
//   task ID            the accepted task ID runs as a click on its cell does, once the model holds
//                      it (at most 30 seconds); a task not held by then fails
//   tap X Y            a tap on the world at the screen point (pixels from the bottom left), once
//                      the hero is in a scene (at most 30 seconds), through the world's tap handling;
//                      it fails when a widget other than the head bars covers the point
//   tapground X Z      the same tap on the screen point of the ground at (X, 0, Z) m, as the world
//                      camera shows it when the step runs
//   back               the device's back key (the Escape key) pressed and released; the next step
//                      runs after the frame of the release
//   key NAME           the keyboard key NAME ("Return", "G", "F1"...) pressed and released, as a
//                      developer shortcut sees it (builds with the developer tools only)
//   pinch PATH D       two fingers put down 100 pixels apart around the screen point of the object
//                      at PATH (a widget's centre, a world object's place in the world camera;
//                      "hero" for the hero),
//                      moved apart by D pixels in all (together when D is negative) over six
//                      frames, and lifted; the next step runs after the lift
//   wheel D            the mouse wheel turned by D steps (forward when positive) for one frame
// The hero's controls, as the HUD's buttons and joystick call them, each once the hero is in a
// scene (at most 30 seconds):
//   attack             the attack button: the next base attack of the combo
//   skill SLOT [X Z]   the skill button of slot SLOT (1 to 6) pressed and let go; with X Z the cast
//                      aims at that world point (metres) instead of the target the skill finds
//   joystick X Y       the joystick pressed (when it is not held yet) and dragged by (X, Y)
//   release            the joystick let go (release PATH lifts a finger kept on a widget)
//   jump               the jump button
//   auto on|off        the automatic battle switched on or off
// Empty lines and lines starting with "#" are skipped. A path that holds spaces is written in
// double quotes ("…/Scroll View/BG/Btn").
struct ScriptStep {
    enum class Kind {
        Wait,
        WaitInView,
        Expect,
        Click,
        Type,
        Drag,
        Sleep,
        Notify,
        Tap,
        Back,
        Press,
        Release,
        Hold,
        Swipe,
        Rub,
        Attack,
        Skill,
        Joystick,
        JoystickRelease,
        Jump,
        Auto,
        Game,
        TaskWindow,
        Chapter,
        Stroke,
        Accel,
        Task,
        TapGround,
        MapTap,
        Pinch,
        Wheel,
        Pick,
        Key
    };
    int line = 0;
    Kind kind = Kind::Sleep;
    std::string path;
    std::string text;
    double seconds = 0;
    // A drag's or swipe's offset, a tap's screen point, a joystick's offset or a skill's aimed point
    // (x, z).
    float dx = 0;
    float dy = 0;
    // The body of a notify step, when it has one; a skill step's slot; an auto step's 1 or 0.
    std::optional<int> value;
    // A notify step's int32 array body (two or more integers), or its 64-bit body.
    std::vector<std::int32_t> values;
    std::optional<std::int64_t> value64;
    // A notify step's bool body.
    std::optional<bool> flag;
    // A skill step aims at (dx, dy).
    bool aimed = false;
    // A stroke's widgets after the first (path); an acceleration's z.
    std::vector<std::string> paths;
    float dz = 0;
};

struct ClientScript {
    static constexpr double kDefaultWait = 30;
    std::vector<ScriptStep> steps;

    // The script, or none with error naming the line that does not parse.
    static std::optional<ClientScript> Parse(const std::string& text, std::string& error);
    static std::optional<ClientScript> Load(const std::string& file, std::string& error);
    // The activity hall's tab openings, whose body is the hall's panel for the tab: until the
    // hall window exists the run makes one under the Game layer.
    static bool TakesHallPanel(const std::string& notification);
};

// Runs the script as an engine task. Each step that ends is said as "script line N: done"; a step
// that fails is said with its line and the reason and stops the script; Failed() then tells the
// run to end with a non-zero status.
class ScriptRunner {
public:
    explicit ScriptRunner(ClientScript script);
    void Start();
    bool Finished() const { return state_->finished; }
    bool Failed() const { return state_->failed; }

    struct State {
        bool finished = false;
        bool failed = false;
    };

private:
    ClientScript script_;
    std::shared_ptr<State> state_;
};
