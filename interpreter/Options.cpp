/*
 * Turns the environment and the command line into one Options value, and writes the two help texts
 * from it. Environment variables are read first, so that options given on the command line replace
 * them. Each argument is then matched against a table whose entries say whether a value is taken
 * and how it is stored; the first error ends the loop. Checks that need the whole line, such as a
 * modifier without its command, come last. Bad session variables are kept apart in `sessionError`
 * and become an error only when the menu itself is to run.
 */
#include "interpreter/Options.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "interpreter/DosProgram.h"
#include "interpreter/ManualPage.h"

namespace zym::interpreter {
namespace {

// "4:3" or "1:1" into `fourByThree`; anything else is an error.
void SetAspect(Options* o, const std::string& value, const std::string& from, std::string* error) {
  // The caller chooses where the complaint goes: `error` for an option, which ends the parse, or
  // `sessionError` for a variable, which matters only to a session. On an error the earlier
  // setting stays.
  if (value == "4:3" || value == "1:1")
    o->fourByThree = value == "4:3";
  else
    *error = from + " takes 4:3 or 1:1, not \"" + value + "\"";
}

// "1" or "0" into `fullScreen`; anything else is an error.
void SetFullScreen(Options* o, const std::string& value) {
  // Only the environment comes through here, since --full-screen and --windowed set the field
  // themselves; so a complaint goes straight to `sessionError`.
  if (value == "1" || value == "0")
    o->fullScreen = value == "1";
  else
    o->sessionError = std::string(kFullScreenVariable) + " takes 1 or 0, not \"" + value + "\"";
}

// "C:\DOS;C:\UTIL" into the DOS search path; a host path is an error.
void SetDosPath(Options* o, const std::string& value, const std::string& from, std::string* error) {
  // A slash is the one sign of a host path looked for; backslashes, semicolons and drive letters
  // pass.
  if (value.find('/') != std::string::npos) {
    *error = from + " takes DOS directories such as C:\\DOS;C:\\UTIL, not \"" + value + "\"";
    return;
  }
  // An empty value gets this far from --dos-path= and replaces a path set by the environment.
  o->dos.searchPath = SplitDosSearchPath(value);
}

// A number of backups from 1 to kMaxKeepBackups into `keepBackups`.
void SetKeepBackups(Options* o, const std::string& value, const std::string& from) {
  // The limit of four characters keeps std::stoi from throwing on a number too large for an int.
  // "0020" passes as 20, while "00020", "+5" and "5x" are refused.
  bool digits = !value.empty() && value.size() <= 4 &&
                value.find_first_not_of("0123456789") == std::string::npos;
  // Text that is not a number becomes 0, which the range test below refuses with the same message
  // as a number out of range.
  int n = digits ? std::stoi(value) : 0;
  // The complaint goes to `error` for the variable too, not to `sessionError`: a bad number in the
  // environment ends the parse before the first argument is looked at.
  if (n >= 1 && n <= kMaxKeepBackups)
    o->keepBackups = n;
  else
    o->error = from + " takes a number of backups from 1 to " + std::to_string(kMaxKeepBackups) +
               ", not \"" + value + "\"";
}

// "dosbox" or "host": where the menu's DOS shell runs.
void SetDosShell(Options* o, const std::string& value, const std::string& from,
                 std::string* error) {
  // "host" is stored as false rather than ignored, so --dos-shell host undoes a "dosbox" from the
  // environment.
  if (value == "dosbox" || value == "host")
    o->dos.shellInDosBox = value == "dosbox";
  else
    *error = from + " takes dosbox or host, not \"" + value + "\"";
}

// One menu command per run.
void SetMenuCommand(Options* o, MenuCommand command) {
  // Giving the same command twice is refused as well, since only None counts as no command yet.
  if (o->menuCommand != MenuCommand::None)
    o->error =
        "give only one of --export, --import, --check, --list, --list-backups, --restore and "
        "--guard-maintenance";
  o->menuCommand = command;
}

// Value takes the next argument whatever it looks like, so "--dosbox --windowed" makes
// "--windowed" the command. MaybeValue takes it only when it does not look like an option, so
// "--export --no-stats" exports without a FILE.
enum class Takes { Nothing, Value, MaybeValue };

// One long option: its name without "--", whether it takes a value (what
// an error asks for when it lacks one), what it does.
struct OptionEntry {
  const char* name;
  Takes takes;
  const char* needs;  // "a directory"; "" for a value that may be empty
  // A plain function pointer, so the lambdas in the table cannot capture anything; all they change
  // is reached through `o`. It is called only after the parser has accepted the value.
  void (*apply)(Options* o, const std::string& value);
};

// One entry per option, in the order of --help.
const OptionEntry kOptions[] = {
    {"drive-c", Takes::Value, "a directory",
     [](Options* o, const std::string& v) {
       // The flag tells a directory the user chose from one that was merely filled in as the
       // default; the path alone could not show that.
       o->drives.hostC = v;
       o->driveCGiven = true;
     }},
    {"drive-d", Takes::Value, "a directory",
     [](Options* o, const std::string& v) {
       o->drives.hostD = v;
       o->driveDGiven = true;
     }},
    {"no-drive-d", Takes::Nothing, "",
     [](Options* o, const std::string&) {
       // No drive D: is an empty path, and it still counts as given: the user decided that there
       // is none.
       o->drives.hostD.clear();
       o->driveDGiven = true;
     }},
    {"aspect", Takes::Value, "4:3 or 1:1",
     [](Options* o, const std::string& v) { SetAspect(o, v, "--aspect", &o->error); }},
    {"full-screen", Takes::Nothing, "",
     [](Options* o, const std::string&) { o->fullScreen = true; }},
    {"windowed", Takes::Nothing, "", [](Options* o, const std::string&) { o->fullScreen = false; }},
    {"dosbox", Takes::Value, "a command",
     [](Options* o, const std::string& v) { o->dos.dosboxCommand = v; }},
    {"dos-path", Takes::Value, "",
     [](Options* o, const std::string& v) { SetDosPath(o, v, "--dos-path", &o->error); }},
    {"dos-shell", Takes::Value, "dosbox or host",
     [](Options* o, const std::string& v) { SetDosShell(o, v, "--dos-shell", &o->error); }},
    {"export", Takes::MaybeValue, "",
     [](Options* o, const std::string& v) {
       // A missing FILE arrives as an empty string. The parser may still fill `menuArgument`
       // afterwards, when the name follows a "--".
       SetMenuCommand(o, MenuCommand::Export);
       o->menuArgument = v;
     }},
    {"no-stats", Takes::Nothing, "", [](Options* o, const std::string&) { o->noStats = true; }},
    {"import", Takes::Value, "a FILE (or - for standard input)",
     [](Options* o, const std::string& v) {
       SetMenuCommand(o, MenuCommand::Import);
       o->menuArgument = v;
     }},
    {"keep-stats", Takes::Nothing, "", [](Options* o, const std::string&) { o->keepStats = true; }},
    {"check", Takes::Value, "a FILE (or - for standard input)",
     [](Options* o, const std::string& v) {
       SetMenuCommand(o, MenuCommand::Check);
       o->menuArgument = v;
     }},
    {"list", Takes::Nothing, "",
     [](Options* o, const std::string&) { SetMenuCommand(o, MenuCommand::List); }},
    {"by", Takes::Value, "\"count\" (zymmenu --list --by=count)",
     [](Options* o, const std::string& v) {
       // The error alone is enough to refuse the line; setting the flag after it does no harm,
       // because the parse stops there.
       if (v != "count") o->error = "--by takes only \"count\" (zymmenu --list --by=count)";
       o->listByCount = true;
     }},
    {"format", Takes::Value, "text, tsv or json",
     [](Options* o, const std::string& v) {
       if (v == "text")
         o->listFormat = ListFormat::Text;
       else if (v == "tsv")
         o->listFormat = ListFormat::Tsv;
       else if (v == "json")
         o->listFormat = ListFormat::Json;
       else
         o->error = "--format takes text, tsv or json, not \"" + v + "\"";
     }},
    {"groups", Takes::Nothing, "", [](Options* o, const std::string&) { o->listGroups = true; }},
    {"list-backups", Takes::Nothing, "",
     [](Options* o, const std::string&) { SetMenuCommand(o, MenuCommand::ListBackups); }},
    {"restore", Takes::MaybeValue, "",
     [](Options* o, const std::string& v) {
       SetMenuCommand(o, MenuCommand::Restore);
       o->menuArgument = v;
     }},
    {"guard-maintenance", Takes::MaybeValue, "",
     [](Options* o, const std::string& v) {
       SetMenuCommand(o, MenuCommand::GuardMaintenance);
       o->menuArgument = v;
       // The table says MaybeValue, so a missing value also arrives here, as an empty string, and
       // gets the same message as a wrong one.
       if (v != "on" && v != "off") o->error = "--guard-maintenance takes on or off";
     }},
    {"keep-backups", Takes::Value, "a number",
     [](Options* o, const std::string& v) { SetKeepBackups(o, v, "--keep-backups"); }},
    {"help", Takes::Nothing, "", [](Options* o, const std::string&) { o->help = true; }},
    {"help-all", Takes::Nothing, "",
     [](Options* o, const std::string&) { o->help = o->helpAll = true; }},
    {"version", Takes::Nothing, "", [](Options* o, const std::string&) { o->version = true; }},
};

// The option `name` names: itself, or the one option it begins; nullptr
// with *error set otherwise.
const OptionEntry* FindOption(const std::string& name, std::string* error) {
  // Candidates are kept in table order, which is also the order in which an ambiguity error lists
  // them.
  std::vector<const OptionEntry*> beginning;
  for (const OptionEntry& option : kOptions) {
    // An exact name wins at once, even when it begins another: "list" is --list although
    // "list-backups" starts with it, and "help" is --help despite "help-all".
    if (name == option.name) return &option;
    // Compares only as many characters as were typed. "exp" finds --export, and "listing" does not
    // find "list", because the comparison reaches that name's end first.
    if (std::strncmp(option.name, name.c_str(), name.size()) == 0) beginning.push_back(&option);
  }
  // One candidate is a valid short form: "res" can only be --restore.
  if (beginning.size() == 1) return beginning[0];
  if (beginning.empty()) {
    *error = "unknown option --" + name;
  } else {
    *error = "option --" + name + " is ambiguous (";
    // "dos" gives "option --dos is ambiguous (--dosbox, --dos-path, --dos-shell)".
    for (std::size_t i = 0; i < beginning.size(); ++i)
      *error += (i ? ", --" : "--") + std::string(beginning[i]->name);
    *error += ")";
  }
  return nullptr;
}

// The modifiers that belong to one command.
void CheckModifiers(Options* o) {
  // `given` is worked out from the finished options, so a modifier may stand before or after its
  // command on the line.
  struct Modifier {
    bool given;
    const char* name;
    MenuCommand command;
  };
  // --format has no flag of its own: it counts as given when the format is something other than
  // Text. Thus "--check=F --format=json" is refused. --keep-backups is not listed, as more than
  // one command uses it.
  const Modifier modifiers[] = {
      {o->listByCount, "--by", MenuCommand::List},
      {o->listFormat != ListFormat::Text, "--format", MenuCommand::List},
      {o->listGroups, "--groups", MenuCommand::List},
      {o->noStats, "--no-stats", MenuCommand::Export},
      {o->keepStats, "--keep-stats", MenuCommand::Import},
  };
  // Indexed by the value of MenuCommand, so the names must stand in the order of that enum, with
  // None first as the empty string. A command added to the enum needs its name at the same place
  // here.
  const char* commandNames[] = {"",       "--export",       "--import",  "--check",
                                "--list", "--list-backups", "--restore", "--guard-maintenance"};
  // Only the first misplaced modifier is reported. Without any command the test fails as well:
  // "--groups" alone gives "--groups goes with --list".
  for (const Modifier& m : modifiers)
    if (m.given && o->menuCommand != m.command && o->error.empty())
      o->error = std::string(m.name) + " goes with " + commandNames[static_cast<int>(m.command)];
}

}  // namespace

Options ParseOptions(int argc, char** argv) {
  Options o;
  o.drives = DriveSettingsFromEnvironment();
  // An empty variable does not count as a choice of drive C:, whereas for D: below being set is
  // enough, even to nothing.
  o.driveCGiven = std::getenv(kDriveCVariable) && *std::getenv(kDriveCVariable);
  o.driveDGiven = std::getenv(kDriveDVariable) != nullptr;
  // For this variable and those below, set but empty means the same as not set.
  const char* aspect = std::getenv(kAspectVariable);
  if (aspect && *aspect) SetAspect(&o, aspect, kAspectVariable, &o.sessionError);
  const char* fullScreen = std::getenv(kFullScreenVariable);
  if (fullScreen && *fullScreen) SetFullScreen(&o, fullScreen);
  const char* dosbox = std::getenv(kDosBoxVariable);
  if (dosbox && *dosbox) o.dos.dosboxCommand = dosbox;
  const char* dosPath = std::getenv(kDosPathVariable);
  if (dosPath && *dosPath) SetDosPath(&o, dosPath, kDosPathVariable, &o.sessionError);
  const char* dosShell = std::getenv(kDosShellVariable);
  if (dosShell && *dosShell) SetDosShell(&o, dosShell, kDosShellVariable, &o.sessionError);
  const char* keep = std::getenv(kKeepBackupsVariable);
  if (keep && *keep) SetKeepBackups(&o, keep, kKeepBackupsVariable);

  bool optionsEnded = false;
  // A menu command whose FILE or BACKUP may still follow.
  bool valueMayFollow = false;
  // Stopping at the first error means the user sees the earliest mistake, and that later options
  // cannot overwrite its message.
  for (int i = 1; i < argc && o.error.empty(); ++i) {
    std::string arg = argv[i];
    // A lone "-" is not an option but a FILE, standard input or output. After "--" nothing is an
    // option, whatever it begins with.
    bool isOption = !optionsEnded && arg.size() > 1 && arg[0] == '-';
    if (isOption && arg == "--") {
      optionsEnded = true;
      continue;
    }
    if (!isOption) {
      // Only a command that was directly followed by "--" leaves room here: in "--export -- -odd"
      // the name "-odd" lands in `menuArgument`. Any other loose argument is an error, and so is a
      // second one.
      if (valueMayFollow && o.menuArgument.empty()) {
        o.menuArgument = arg;
        valueMayFollow = false;
      } else {
        o.error = "unexpected argument " + arg;
      }
      continue;
    }
    // The one short option, rewritten so that it takes the same path as the long ones; any other
    // single dash fails just below.
    if (arg == "-h") arg = "--help";
    if (arg.rfind("--", 0) != 0) {
      o.error = "unknown option " + arg;
      continue;
    }
    std::size_t equals = arg.find('=');
    // Only the first "=" divides: "--export=a=b" has the name "export" and the value "a=b". The
    // length leaves out the two dashes: in "--by=count" the sign is at index 4, so two characters
    // are taken.
    std::string name = arg.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
    const OptionEntry* option = FindOption(name, &o.error);
    // FindOption has set the error, so the loop's condition ends the parse.
    if (option == nullptr) continue;
    // Errors name the option in full even when it was typed in a short form.
    std::string full = std::string("--") + option->name, value;
    bool hasValue = equals != std::string::npos;
    if (hasValue) value = arg.substr(equals + 1);
    // Another option closes the chance for a loose argument to become the command's FILE.
    valueMayFollow = false;
    switch (option->takes) {
      case Takes::Nothing:
        // "--list=x" is refused rather than having its value dropped.
        if (hasValue) o.error = full + " takes no value";
        break;
      case Takes::Value:
        // Advancing `i` uses up the argument, so that the loop does not read it again as an option
        // of its own.
        if (!hasValue && i + 1 < argc) {
          value = argv[++i];
          hasValue = true;
        }
        // An option with an empty `needs` accepts an empty value but not a missing one:
        // "--dos-path=" is fine, while "--dos-path" at the end of the line "needs a value". With
        // "--import=" the empty value itself is the error.
        if (!hasValue || (value.empty() && *option->needs))
          o.error = full + " needs " + (*option->needs ? option->needs : "a value");
        break;
      case Takes::MaybeValue:
        // "--export FILE": the next argument unless it is an option ("-"
        // alone is standard output).
        if (!hasValue && i + 1 < argc && !optionsEnded) {
          // The next argument is only looked at first; `i` moves on when it is taken. An empty
          // argument is taken too, and leaves the command without a FILE.
          std::string next = argv[i + 1];
          if (next == "-" || next.empty() || next[0] != '-') {
            value = next;
            ++i;
          } else {
            // "--" is left for the loop, which ends the options there; this remembers that the
            // argument after it may still be the FILE.
            valueMayFollow = next == "--";
          }
        }
        break;
    }
    // A value refused above never reaches the options.
    if (o.error.empty()) option->apply(&o, value);
  }
  if (o.error.empty()) CheckModifiers(&o);
  // A bad session variable, such as an unknown aspect, does not get in the way of --export or
  // --help, which do not need it.
  if (o.error.empty() && o.menuCommand == MenuCommand::None && !o.help && !o.version)
    o.error = o.sessionError;
  return o;
}

// The options are not used, so this text shows no current settings. The 20 beside --keep-backups
// is plain text and has to be changed by hand if the default does.
std::string HelpText(const Options&) {
  return "Usage: zymmenu [OPTION]...           run the menu in a window\n"
         "       zymmenu [--drive-c DIR] COMMAND  work on the menu's files, no display\n"
         "\n"
         "Starts ZYM Menu, the program launcher, and runs the launch script it leaves.\n"
         "  --drive-c DIR, --drive-d DIR, --no-drive-d     the drives: host directories\n"
         "  --aspect 4:3, --full-screen, --windowed        the window\n"
         "  --dosbox COMMAND, --dos-path PATH, --dos-shell dosbox|host   DOS programs\n"
         "\n"
         "Commands on the menu as a text file (TOML):\n"
         "  --export[=FILE] [--no-stats]   write the menu (to standard output: -)\n"
         "  --import=FILE [--keep-stats]   check FILE, back up the menu, replace it\n"
         "  --check=FILE                   check FILE as --import does; change nothing\n"
         "  --list [--by=count] [--format=text|tsv|json] [--groups]\n"
         "  --list-backups                 each backup: when, what made it, its counts\n"
         "  --restore[=BACKUP]             put back the newest backup (or BACKUP)\n"
         "  --keep-backups=N               import and restore keep N backups (20)\n"
         "  --guard-maintenance=on|off     Maintenance behind the setup's password\n"
         "\n"
         "Exit status: 0 done; 1 cannot start or failed; 2 a bad command line; 65 not\n"
         "a valid menu file; 69 no display; 74 an I/O error; 75 the menu is in use.\n"
         "\n"
         "zymmenu --help-all explains every option. The manual:\n"
         "  " +
         ManualCommand() + "    (the file's format: zymmenu-menu(5))\n";
}

// The "now" values come from the finished parse, so they show the environment and the options on
// the same line: "--help-all --drive-c /x" prints /x. The first variable name is wrapped in
// std::string because two C strings cannot be joined with +; from there on the whole chain is a
// std::string.
std::string FullHelpText(const Options& o) {
  return "Usage: zymmenu [--drive-c DIR] [--drive-d DIR | --no-drive-d] [--aspect 4:3]\n"
         "               [--full-screen | --windowed] [--dosbox COMMAND]\n"
         "               [--dos-path PATH] [--dos-shell dosbox|host]\n"
         "       zymmenu [--drive-c DIR] --export[=FILE] [--no-stats] |\n"
         "               --import=FILE [--keep-stats] | --check=FILE |\n"
         "               --list [--by=count] [--format=text|tsv|json] [--groups] |\n"
         "               --list-backups | --restore[=BACKUP] |\n"
         "               --guard-maintenance on|off   [--keep-backups=N]\n"
         "\n"
         "Starts ZYM Menu, the program launcher, and runs what it leaves behind:\n"
         "zymmenu is the command interpreter that carries out the launch script\n"
         "C:\\ZYM\\MENU\\ZYMMENU.BAT one line at a time, the way DOS runs a batch\n"
         "file. Its ZYMSHELL line opens the menu's window; after a launch the\n"
         "script changes to the program's drive and directory, runs the program\n"
         "and starts the menu again. \"Exit to DOS\" ends it.\n"
         "\n"
         "Options take their value as --name=VALUE or --name VALUE and may be cut\n"
         "to any beginning that names one option; -- ends the options.\n"
         "\n"
         "Drives are host directories:\n"
         "  --drive-c DIR   drive C: (or $" +
         std::string(kDriveCVariable) +
         ")\n"
         "  --drive-d DIR   drive D: (or $" +
         std::string(kDriveDVariable) +
         ")\n"
         "  --no-drive-d    no drive D:\n"
         "Now: C: is " +
         o.drives.hostC +
         "\n"
         "     D: is " +
         (o.drives.hostD.empty() ? std::string("absent") : o.drives.hostD) +
         "\n"
         "The menu's files are in C:\\ZYM\\MENU; the first start lays down the\n"
         "initial ones where they are missing and never overwrites a file.\n"
         "In the window, Alt+Enter switches full screen on and off.\n"
         "  --aspect 4:3    the screen on a 4:3 area, its pixels taller than wide as\n"
         "                  on an EGA monitor (or $" +
         std::string(kAspectVariable) +
         "=4:3); 1:1, square\n"
         "                  pixels, is the default\n"
         "  --full-screen   full screen from the start (or $" +
         std::string(kFullScreenVariable) +
         "=1);\n"
         "  --windowed      in a window, the default\n"
         "\n"
         "A line whose first word names a DOS program (.COM, .EXE, .BAT, found as\n"
         "DOS finds it: in the current directory, then along the DOS path) runs in\n"
         "DOSBox on the same drives and directory; any other line runs through\n"
         "your shell.\n"
         "  --dosbox COMMAND    the DOSBox to run (or $" +
         std::string(kDosBoxVariable) + "); now: " + o.dos.dosboxCommand +
         "\n"
         "  --dos-path PATH     the DOS path, in DOS form: C:\\DOS;C:\\UTIL (or\n"
         "                      $" +
         std::string(kDosPathVariable) +
         "); empty by default\n"
         "  --dos-shell dosbox  the menu's DOS Shell is a DOSBox prompt on the same\n"
         "                      drives (or $" +
         std::string(kDosShellVariable) +
         "=dosbox); host, your\n"
         "                      shell, is the default\n"
         "\n"
         "The menu as a text file (TOML), instead of running the menu:\n"
         "  --export[=FILE]    write the whole menu of drive C: to FILE (or to\n"
         "                     standard output): groups, programs, settings;\n"
         "                     passwords only as their digests\n"
         "  --no-stats         with --export: without launch counts and dates and\n"
         "                     the remembered group, for a file kept in git\n"
         "  --import=FILE      check the whole file (every error with its line and\n"
         "                     column; nothing changes on any), back up the menu\n"
         "                     into C:\\ZYM\\MENU\\BACKUP\\<date-time>, then replace\n"
         "                     all its files at once; password = \"text\" is hashed\n"
         "  --keep-stats       with --import: each program keeps the count and date\n"
         "                     it has on the drive (same group and slot), and the\n"
         "                     remembered group stays when the file has none\n"
         "  --check=FILE       check the file as --import does, report every\n"
         "                     error, touch no drive\n"
         "  --list             one line per program: group, slot, title, last\n"
         "                     launch, count\n"
         "  --by=count         with --list: by launch count, not slot order\n"
         "  --format=FORMAT    with --list: text (columns), tsv (a header line,\n"
         "                     then tab-separated fields) or json\n"
         "  --groups           with --list: the groups alone\n"
         "  --list-backups     one line per backup, oldest first: folder, number,\n"
         "                     when and by what it was made, groups, programs\n"
         "  --restore[=BACKUP] put back the newest backup, the one made last (or\n"
         "                     the one named), backing up the menu it replaces first\n"
         "  --keep-backups=N   import and restore keep the N newest backups, the\n"
         "                     oldest removed first (or $" +
         std::string(kKeepBackupsVariable) + "); now: " + std::to_string(o.keepBackups) +
         "\n"
         "Only folders zymmenu made (with their BACKUP.ZYM marker) are backups;\n"
         "anything else in BACKUP is left alone. A change that a kill or a power\n"
         "cut broke off is finished or undone by the next start or command; a\n"
         "file that changes nothing makes no backup.\n"
         "  --guard-maintenance on|off  Maintenance asks for the configuration\n"
         "                     password too while Password Config. is ON (a kiosk);\n"
         "                     off, the default, leaves it open\n"
         "FILE - is standard input or output. Import, restore and the guard refuse\n"
         "while a menu session runs on the drive; export and list wait for an\n"
         "import to end and read the menu before or after it, never a mix.\n"
         "\n"
         "  --help, --help-all, --version\n"
         "\n"
         "Exit status:\n"
         "   0  the script ran out (\"Exit to DOS\") or the command is done\n"
         "   1  zymmenu cannot start, the menu did not end normally, or the\n"
         "      command was refused\n"
         "   2  a bad command line\n"
         "  65  the file is not a valid menu (nothing changed)\n"
         "  69  no display\n"
         "  74  an I/O error: a file or the drive could not be read or written\n"
         "  75  a menu session holds the menu on drive C:\n"
         "More: " +
         ManualCommand() +
         " and zymmenu-menu(5) (the file's format),\n"
         "and docs/linux.md (share/doc/zymmenu).\n";
}

}  // namespace zym::interpreter
