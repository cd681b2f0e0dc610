/*
 * Turns the command line into a ClientOptions and holds the usage text that describes it. One loop
 * walks the arguments from left to right; a branch either sets a flag or calls the local value
 * helper, which steps the loop's index on to the option's value. Numbers and settings are checked
 * on the spot, while paths and addresses are stored as typed. The first mistake ends the parse
 * with a message, so a caller gets a complete set of options or none. The usage text is written by
 * hand beside the parser and shares no table with it.
 */
#include "ClientOptions.h"

#include <charconv>

#include "ClientSettings.h"
#include "QuotedValue.h"

namespace {

// Succeeds only if the whole text is one number of zero or more. It may write out even when it
// returns false: "-2" parses, stores -2 and is then refused, so the result counts only after a
// true return.
bool ParseSeconds(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    // from_chars ignores the locale, so the decimal mark is a dot on every machine. It skips no
    // leading spaces and takes no plus sign: " 5" and "+5" both fail here.
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // ptr shows where the number stopped. For "1.5s" it points at the s, not at end, so the text
    // is refused rather than cut to 1.5; empty text fails through ec. A NaN fails too, since
    // comparing it with 0 gives false.
    return ec == std::errc() && ptr == end && out >= 0;
}

}  // namespace

// Builds the result in a local object and returns at the first argument it cannot use, so later
// mistakes go unreported and a half-filled ClientOptions never gets out. A single-valued option
// given twice keeps the last value, while --setting collects them. Options may come in any order,
// and how they combine is not examined: --after-script without --script is accepted here.
std::optional<ClientOptions> ParseClientOptions(const std::vector<std::string>& args, std::string& error) {
    ClientOptions options;
    // An index loop, because an option with a value uses up two arguments. With --connect a:1
    // --log, i is 0 at --connect, the helper moves it to 1, and the loop's own step takes it to 2,
    // where --log is read.
    for (size_t i = 0; i < args.size(); ++i) {
        // Bound to the element, not to i, so arg still names the option after the helper has moved
        // i on. The error texts and the comparisons that choose between two fields rely on that.
        const std::string& arg = args[i];
        // Fetches the current option's value. It captures by reference since it has to change the
        // loop's i and the caller's error. Each successful call consumes one argument, so a branch
        // calls it once per value it wants. The text in what ends the message the user sees.
        auto value = [&](const char* what) -> const std::string* {
            // Catches an option at the very end of the line: for --log --mic, i is 1 and the size
            // 2, so the message becomes "--mic needs a WAV file". An empty argument still counts
            // as a value.
            if (i + 1 >= args.size()) {
                error = arg + " needs " + what;
                return nullptr;
            }
            // The next argument is taken whatever it looks like, even with leading dashes: --mic
            // --log makes "--log" the file name and leaves the log flag off. The pointer refers
            // into args, so the branches copy the string into options.
            return &args[++i];
        };
        // Help is a flag like the others and does not stop the loop: --help followed by an unknown
        // option still returns nullopt. Acting on showHelp is left to the caller.
        if (arg == "-h" || arg == "--help") {
            options.showHelp = true;
        } else if (arg == "--registrations") {
            options.listRegistrations = true;
        } else if (arg == "--seams") {
            options.listSeams = true;
        } else if (arg == "--connect") {
            // The helper has already written the message when it returns null, so this branch and
            // the others that take a value just leave. The text is not split into host and port
            // here.
            const std::string* v = value("HOST:PORT");
            if (!v) return std::nullopt;
            options.connect = *v;
        } else if (arg == "--log") {
            options.log = true;
        } else if (arg == "--run-seconds" || arg == "--after-script") {
            // The two options share one check; arg supplies the name in the message and, below,
            // picks the field.
            const std::string* v = value("a number of seconds");
            if (!v) return std::nullopt;
            // Parsed into a local first. The fields are optionals because 0 is a valid time and
            // has to differ from an option that was not given.
            double seconds = 0;
            if (!ParseSeconds(*v, seconds)) {
                error = arg + " needs a number of seconds, not " + QuotedValue(*v);
                return std::nullopt;
            }
            (arg == "--run-seconds" ? options.runSeconds : options.afterScript) = seconds;
        } else if (arg == "--package" || arg == "--data") {
            // Both fields have the same type, so the conditional expression below yields the field
            // itself and can be assigned to. The folder is neither opened nor created here.
            const std::string* v = value("a folder");
            if (!v) return std::nullopt;
            (arg == "--package" ? options.package : options.data) = *v;
        } else if (arg == "--pictures") {
            const std::string* v = value("a folder");
            if (!v) return std::nullopt;
            options.pictures = *v;
        } else if (arg == "--bridge") {
            const std::string* v = value("a bridge script file");
            if (!v) return std::nullopt;
            options.bridge = *v;
        } else if (arg == "--dump-ui") {
            // A flag takes no value, so whatever follows is read as an option of its own:
            // --dump-ui 1 fails at the 1 as an unknown option. Repeating a flag changes nothing.
            options.dumpUi = true;
        } else if (arg == "--dump-role") {
            options.dumpRole = true;
        } else if (arg == "--dump-enhance") {
            options.dumpEnhance = true;
        } else if (arg == "--dump-fashion") {
            options.dumpFashion = true;
        } else if (arg == "--dump-photo") {
            options.dumpPhoto = true;
        } else if (arg == "--dump-soulstone") {
            options.dumpSoulStone = true;
        } else if (arg == "--dump-growth") {
            options.dumpGrowth = true;
        } else if (arg == "--dump-items") {
            options.dumpItems = true;
        } else if (arg == "--dump-shops") {
            options.dumpShops = true;
        } else if (arg == "--dump-chat") {
            options.dumpChat = true;
        } else if (arg == "--dump-circle") {
            options.dumpCircle = true;
        } else if (arg == "--dump-skills") {
            options.dumpSkills = true;
        } else if (arg == "--dump-quests") {
            options.dumpQuests = true;
        } else if (arg == "--dump-team") {
            options.dumpTeam = true;
        } else if (arg == "--dump-friends") {
            options.dumpFriends = true;
        } else if (arg == "--check-markup") {
            options.checkMarkup = true;
        } else if (arg == "--dump-battle") {
            options.dumpBattle = true;
        } else if (arg == "--dump-companions") {
            options.dumpCompanions = true;
        } else if (arg == "--dump-guild") {
            // Names are compared whole, so --dump-guild does not swallow --dump-guildwar below,
            // and the order of the branches does not matter. A shortened name is not matched
            // either.
            options.dumpGuild = true;
        } else if (arg == "--dump-welfare") {
            options.dumpWelfare = true;
        } else if (arg == "--dump-recharge") {
            options.dumpRecharge = true;
        } else if (arg == "--dump-guildwar") {
            options.dumpGuildWar = true;
        } else if (arg == "--dump-activity") {
            options.dumpActivity = true;
        } else if (arg == "--setting") {
            const std::string* v = value("NAME=VALUE");
            if (!v) return std::nullopt;
            // The first equals sign splits the text, so a value may contain more of them: a=b=c
            // gives the name a and the value b=c.
            const std::size_t equals = v->find('=');
            if (equals == std::string::npos) {
                error = "--setting needs NAME=VALUE, not " + QuotedValue(*v);
                return std::nullopt;
            }
            // With nothing after the sign, equals + 1 is the length of the text, which substr
            // accepts and answers with an empty string. An empty name gets past this line too and
            // is left to CheckClientSetting.
            ClientSetting setting{v->substr(0, equals), v->substr(equals + 1)};
            // Checked before it is stored, so a setting that CheckClientSetting turns down ends
            // the parse here and the list holds only accepted ones. The caller's error goes along,
            // as this branch adds no message itself.
            if (!CheckClientSetting(setting, error)) return std::nullopt;
            // Appended, not merged: the same name given twice yields two entries in command-line
            // order. setting is moved from, so it must not be read after this.
            options.settings.push_back(std::move(setting));
        } else if (arg == "--mic") {
            // Only the path is kept. Nothing in the parse opens the file, so an unreadable or
            // unsuitable one is not noticed at this point.
            const std::string* v = value("a WAV file");
            if (!v) return std::nullopt;
            options.mic = *v;
        } else if (arg == "--sign-in" || arg == "--script") {
            const std::string* v = value("a file");
            if (!v) return std::nullopt;
            (arg == "--sign-in" ? options.signIn : options.script) = *v;
        } else if (arg == "--ui-loads") {
            const std::string* v = value("a file");
            if (!v) return std::nullopt;
            options.uiLoads = *v;
        } else if (arg == "--dump-world") {
            options.dumpWorld = true;
        } else if (arg == "--dump-map") {
            options.dumpMap = true;
        } else if (arg == "--dump-camera") {
            options.dumpCamera = true;
        } else if (arg == "--dump-settings") {
            options.dumpSettings = true;
        } else if (arg == "--dump-unlocks") {
            options.dumpUnlocks = true;
        } else if (arg == "--trace-anim") {
            const std::string* v = value("a world id");
            if (!v) return std::nullopt;
            std::int32_t id = 0;
            // Reads a decimal 32-bit id. end is where reading stopped, so "12a" ends at the a and
            // fails below. 2147483648 is one past the largest value and comes back as an
            // out-of-range error instead of wrapping.
            const auto [end, rc] = std::from_chars(v->data(), v->data() + v->size(), id);
            // Refuses text that is no number or too large, then trailing characters, then a
            // negative id. The sign needs its own test, since from_chars reads "-1" without an
            // error.
            if (rc != std::errc() || end != v->data() + v->size() || id < 0) {
                error = "--trace-anim needs a world id (0 the hero), not " + QuotedValue(*v);
                return std::nullopt;
            }
            // Id 0 is a real choice, the hero, so it cannot stand for "no trace"; the optional
            // stays empty for that.
            options.traceAnim = id;
        } else if (arg == "--dev-overlays") {
#if CLIENT_DEV_TOOLS
            // The name is recognised in both kinds of build, so a build without the tools says
            // what it lacks instead of calling the option unknown. If CLIENT_DEV_TOOLS is not
            // defined at all, the preprocessor reads it as 0 and the refusing part is compiled.
            options.devOverlays = true;
#else
            error = "--dev-overlays needs a build configured with CLIENT_DEV_TOOLS=ON";
            return std::nullopt;
#endif
        } else if (arg == "--dev-switch") {
#if CLIENT_DEV_TOOLS
            options.devSwitch = true;
#else
            // Refused rather than ignored: the caller gets nullopt, not options in which the
            // switch is silently off.
            error = "--dev-switch needs a build configured with CLIENT_DEV_TOOLS=ON";
            return std::nullopt;
#endif
        } else {
            // Also reached by a stray word that follows no option, and by the joined form:
            // --run-seconds=5 matches no branch, because a value has to be an argument of its own.
            error = "unknown option " + QuotedValue(arg);
            return std::nullopt;
        }
    }
    // Reached only when every argument was matched and stored. An empty list gets here too and
    // returns the defaults.
    return options;
}

// Returns one string literal, which lives as long as the program, so the caller may keep the
// pointer and must not free it. An option added, renamed or removed in ParseClientOptions has to
// be changed here by hand, as nothing ties the two together. The same goes for the setting names,
// script steps and exit statuses listed: they are only text here.
const char* ClientUsage() {
    // The adjacent quoted pieces are joined into one literal at compile time: no commas stand
    // between them, each printed line carries its own \n, and a quotation mark inside needs a
    // backslash. The columns are lined up with spaces in the text. No #if splits it, so the
    // developer options are listed in every build, with a note of the configuration they need.
    return "usage: client [options]\n"
           "  --registrations      print a header, the counts, then every facade registration in order\n"
           "  --seams              print every seam entry with its owner, provider and state, the\n"
           "                       providers, then the empty entries (any makes the status 1)\n"
           "  --package DIR --data DIR  start from the application package: patch, start up, ask for\n"
           "                       the server list (the data folder is made when missing)\n"
           "    [--bridge FILE]    the scripted Android side's answers (store-channel builds)\n"
           "    [--pictures DIR]   where the share card saves its picture (default: pictures/ in the\n"
           "                       data folder)\n"
           "  --connect HOST:PORT  connect straight to a game server (skips start-up and login)\n"
           "  --log                open the log gates and write every log line to standard error\n"
           "  --run-seconds S      end the run after S seconds\n"
           "  --after-script S     end the run S seconds after the script has finished (within\n"
           "                       --run-seconds); without it the run plays to its time\n"
           "  --dump-ui            print the open screens and their widget trees at the end of the run,\n"
           "                       and the account (user id, each role's id, name, level, clan)\n"
           "                       and the dungeon model (id, state, in-dungeon flag, cool-downs 26, 29)\n"
           "  --setting NAME=VALUE change a setting (repeatable): serverList.scheme, serverList.ports,\n"
           "                       serverList.defaultHost, serverList.fallbackHost,\n"
           "                       serverList.fallbackPort, testAccount.host, testAccount.port,\n"
           "                       http.caFile, auth.allowHttp, superLoginEnabled (developer builds),\n"
           "                       assets.loadMode (streamingAssets: every bundle from the package,\n"
           "                       nothing fetched; server), assets.host, assets.scheme,\n"
           "                       objectStore.base (the photo store), location.base, location.key\n"
           "                       (the location service)\n"
           "  --mic FILE           the microphone records FILE (a 16-bit mono WAV at 8000 samples a\n"
           "                       second) from its start at each recording, then silence; without it\n"
           "                       the default capture device records, where there is one\n"
           "  --sign-in FILE       the game-services sign-in reads its account from FILE\n"
           "  --script FILE        drive the screens and the world, one step a line, each said done:\n"
           "                       wait PATH [S] (30 s unless S), waitinview PATH [S] (until it\n"
           "                       stands on the screen), expect PATH TEXT (shown there or\n"
           "                       below), click PATH, pick PATH TEXT (the child of PATH showing a\n"
           "                       text that ends in TEXT, clicked), type PATH TEXT, drag PATH DX DY,\n"
           "                       press PATH,\n"
           "                       release PATH, hold PATH S (pressed S seconds without moving: the\n"
           "                       joystick walks nowhere), swipe PATH DX DY S (pressed, dragged by\n"
           "                       DX DY over S seconds, a drag a frame, and released: the joystick\n"
           "                       walks the hero meanwhile), rub PATH DX DY S (the same with a widget that\n"
           "                       takes no drag but follows the held finger), sleep S, notify NAME\n"
           "                       [INT], tap X Y\n"
           "                       (the world at a screen point), tapground X Z (the ground at that\n"
           "                       world point, as the camera shows it), back (the device's back key),\n"
           "                       key NAME (a keyboard key pressed, as a developer shortcut sees it;\n"
           "                       builds with CLIENT_DEV_TOOLS=ON), and\n"
           "                       the hero's controls: attack, skill SLOT [X Z], joystick X Y,\n"
           "                       release, jump, auto on|off; game TASK (the task row's quest\n"
           "                       mini-game opens), task ID (the accepted task runs as a click on its\n"
           "                       cell does), taskwindow NAME TASK (NAME raised with the task row, as\n"
           "                       a step opens its quest window), chapter TASK (the task's chapter\n"
           "                       forecast), stroke PATH PATH... (pressed on the first, passed over\n"
           "                       each next, released on the last), accel X Y Z (the device's\n"
           "                       acceleration), pinch PATH D (two fingers around the screen point of\n"
           "                       the object at PATH, \"hero\" the hero, moved D pixels apart), wheel D\n"
           "                       (the mouse wheel turned D steps), maptap X Y (a tap on the open\n"
           "                       area map's image, in image units); a failing step ends the run with\n"
           "                       status 1\n"
           "  --ui-loads FILE      the screen templates' asynchronous loads wait or fail as FILE says:\n"
           "                       {\"UI/MainUI/RightTop\": {\"delay\": 0.5}, \"UI/MainUI/MGZDMiniMap\":\n"
           "                       {\"fail\": true}} (trial runs of slow or broken packages)\n"
           "  --dump-world         print the scene and its characters at the end of the run\n"
           "  --dump-map           print the area map (markers, flag, route, search list), the\n"
           "                       operation menu's buttons, the revive ways and the drinking panel\n"
           "                       at the end of the run\n"
           "  --dump-photo         print the photo mode at the end of the run: the screen and its mode,\n"
           "                       the camera, layer 11, the depth of field, the filter, the\n"
           "                       decorations, the edit history, the six slots, each character\n"
           "  --dump-camera        print the world camera at the end of the run: controller mode, orbit\n"
           "                       state, distance, yaw, pitch, the effects on, the cutscene lock and\n"
           "                       the cutscene's group, step and wait\n"
           "  --trace-anim ID      a line per status, AI and animator change of world id ID (0 the\n"
           "                       hero) on standard error, with the game-clock time\n"
           "  --dump-items         print the item model at the end of the run: per place its records (cell,\n"
           "                       id, count, bind, lock, tab), the cell counts, the three switches,\n"
           "                       the stove's state and its two red points\n"
           "  --dump-shops         print the currency exchange at the end of the run: its mode, type,\n"
           "                       counts and shortage, the two automatic modes and whether a request\n"
           "                       waits to be repeated, and the operations events' rows with\n"
           "                       their states and times left\n"
           "  --dump-chat          print the chat model at the end of the run: the lines per channel,\n"
           "                       the input history, the received item keys and the private partners\n"
           "  --dump-circle        print the friend circle at the end of the run: its base address, which\n"
           "                       credentials are held (never their values), the unread mark, the\n"
           "                       callbacks that wait for an answer, the feeds' sizes, the personal\n"
           "                       card's role and the gift and medal slots\n"
           "  --dump-skills        print the skill model at the end of the run: slots, genre, life skills,\n"
           "                       practice and the red tips\n"
           "  --dump-quests        print the quest model at the end of the run: each held task with its\n"
           "                       executor's step, state and automatic flag, the fortune chain, the\n"
           "                       ventures, the hearsay slots and the automatic hand-in flag\n"
           "  --dump-team          print the team model at the end of the run: the team and raid group with\n"
           "                       each member's flags, health, scene, looks and buffs; the list counts,\n"
           "                       applicants, applied ids, filters, acted flag, windows and help record\n"
           "  --check-markup       report on standard error each label that renders the tags of the\n"
           "                       names the realm's --marked-names gives (they must show as typed)\n"
           "  --dump-friends       print the friend, mail and gift models at the end of the run:\n"
           "                       each friend list in order (ids, online), the groups (member ids,\n"
           "                       records), the applications, wishes, the mailbox with flags and\n"
           "                       attachments, the red point and the gift limits\n"
           "  --dump-battle        print the ring duel at the end of the run: the ring area and arena\n"
           "                       checks, the acceptance, the last challenge and the three duel windows;\n"
           "                       the camp record and scores, the fight panel, the stronghold bar,\n"
           "                       the kill banner with its waiting results and the streak;\n"
           "                       the hundred-weapons raid's camp, waves and seven windows;\n"
           "                       the arena and battlefield scores, match id, deaths, camp scores,\n"
           "                       time records, boxes, tasks, camps and the last results\n"
           "  --dump-companions    print the companion model at the end of the run: each companion in\n"
           "                       display order (id, name, template, stored and shown level, line-up\n"
           "                       position, battle and lock flags, revive seconds, power, red point),\n"
           "                       the line-up, the companion in battle, the window's tab and red point;\n"
           "                       the island's unlocked, challenge and pending chambers, the open\n"
           "                       chambers' points, the jackpot and the practice red point; the free\n"
           "                       recruits used and left, the recruit counter, the free-recruit\n"
           "                       timers, the recruit red point and the scripture's level, grade and\n"
           "                       exp with whether the next level can be opened\n"
           "  --dump-guild         print the guild model at the end of the run: the own guild (id, name,\n"
           "                       valid, members and needed, buildings, funds, notice), its members,\n"
           "                       the applicants, the guild list's entries and the open guild window's\n"
           "                       page\n"
           "  --dump-welfare       print the welfare window's model at the end of the run: the tab\n"
           "                       list, the red-point map, the online thresholds with their states,\n"
           "                       the fund boxes and bowl days, the questionnaire group, and the\n"
           "                       seven-day answer and find-back entries their tabs hold\n"
           "  --dump-recharge      print the purchases at the end of the run: the bought product keys\n"
           "                       and the last order handed to the store channel, and each new-server\n"
           "                       event held (kind, row, Param0, seconds left)\n"
           "  --dump-guildwar      print the guild activities at the end of the run: the guild boss's\n"
           "                       target, unlocked bosses, best and fastest times, flags, ranks and\n"
           "                       inspires; the escort's cart, funds, carts and run; the task counts\n"
           "                       and the member's task; the dividends' progress, milestones and total;\n"
           "                       the guild war's stage flags and last records\n"
           "  --dump-activity      print the activity hall at the end of the run: today's activities\n"
           "                       (state, score, open by the clock) and the notify list\n"
           "  --dump-role          print the role model at the end of the run: record, attributes, balances\n"
           "  --dump-enhance       print the enhancement model at the end of the run: each slot's level\n"
           "                       (stage, step) and gem holes, and the advancement stages\n"
           "  --dump-fashion       print the fashion model at the end of the run: treasure-point level and\n"
           "                       points, the hero's look, each appearance (id, state, lock, deadline)\n"
           "                       and the look held while the fashion screen is open\n"
           "  --dump-soulstone     print the soul-stone model at the end of the run: cell levels, luck,\n"
           "                       suit stages and points, the red point, each worn stone's power and bonus\n"
           "  --dump-growth        print the growth guides at the end of the run: the grow-up reasons,\n"
           "                       the growth-task chapters and tasks, score, boxes and time left, the\n"
           "                       power level and the guide's ratings\n"
           "  --dump-settings      print every stored setting (each \"Setting_\" key and its value) at the\n"
           "                       end of the run\n"
           "  --dump-unlocks       print the open and closed systems, the new-feature pop-up's queue, the\n"
           "                       level rewards and the novice guide (its pending trigger, each group's\n"
           "                       step, the overlay's target) at the end of the run\n"
           "  --dev-overlays       the debug overlays on a kept object; with --dump-ui their last GUI\n"
           "                       controls too (builds with CLIENT_DEV_TOOLS=ON)\n"
           "  --dev-switch         turn on the developer switch: the GM tool, the request sender, the\n"
           "                       robot window and their keys (builds with CLIENT_DEV_TOOLS=ON; off\n"
           "                       otherwise)\n"
           "exit status:\n"
           "  0  the run ended: its time was up, it was interrupted, or the game quit, with the game\n"
           "     server still there when it had one\n"
           "  1  the package is broken (no version.txt or index.txt, or a version.txt start-up cannot\n"
           "     use), start-up stopped while patching, a script step failed, the run ended before its\n"
           "     script did, the data folder or settings store could not be made, or --connect never\n"
           "     connected\n"
           "  2  a usage error: a bad option, setting, script, bridge or --ui-loads file, or no package\n"
           "     folder\n"
           "  3  the game server was lost: the connection went down and was not back when the run\n"
           "     ended (even when its time was up or its script had finished)\n"
           "  4  the account logged in elsewhere and the server put this client off\n";
}
