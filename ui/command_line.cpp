// The command line's options and texts.
#include "ui/command_line.h"

#include <cstring>

#include "core/settings.h"

namespace ossiby {
namespace {

// An XDG base folder: the variable if it is set to an absolute path, else the default under the home folder.
std::string BaseFolder(const char* (*environment)(const char*), const char* variable, const char* underHome) {
    const char* set = environment(variable);
    if (set && set[0] == '/') return set;
    const char* home = environment("HOME");
    return std::string(home ? home : "~") + underHome;
}

// One key=value a line, each key with its allowed values, its default and its help.
std::string SettingsList() {
    std::string list = "one key=value a line, at the top of the file:\n";
    for (const TSettingRow& row : TheSettings()) {
        const std::string byDefault = row.byDefault && *row.byDefault ? row.byDefault : "none";
        list += "  " + std::string(row.key) + "=" + AllowedValues(row) + " (default " + byDefault + ")\n      " +
                row.help + "\n";
        // A word's values each with its text: the problem kinds with their descriptions.
        if (row.type == SettingType::Word && row.shown.choiceText)
            for (const std::string& c : row.choices) list += "        " + c + "  " + row.shown.choiceText(c) + "\n";
    }
    return list;
}

}  // namespace

TCommandLine ParseCommandLine(int argc, char** argv) {
    TCommandLine line;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        TCommandLine::Action action;
        if (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0) action = TCommandLine::Help;
        else if (std::strcmp(a, "--version") == 0) action = TCommandLine::Version;
        else if (std::strcmp(a, "--progress") == 0) action = TCommandLine::Progress;
        else if (std::strcmp(a, "--settings") == 0) action = TCommandLine::Settings;
        else return {TCommandLine::Wrong, a};
        // --help and --version win over --progress and --settings, as they do in any program.
        if (line.action == TCommandLine::Play || action == TCommandLine::Help ||
            (action == TCommandLine::Version && line.action != TCommandLine::Help))
            line.action = action;
    }
    return line;
}

std::string HelpText(const char* (*environment)(const char*)) {
    const std::string config = BaseFolder(environment, "XDG_CONFIG_HOME", "/.config");
    const std::string data = BaseFolder(environment, "XDG_DATA_HOME", "/.local/share");
    return "Usage: ossiby [--progress | --settings | --help | --version]\n"
           "A game that drills children in mental arithmetic: six small numbers flash by\n"
           "one at a time; type their total and press Enter.\n"
           "\n"
           "  --progress   show the progress kept of the sets played, without playing\n"
           "  --settings   choose the settings in a window, without playing\n"
           "  --help       show this help and exit\n"
           "  --version    show the version and exit\n"
           "\n"
           "Settings are read from " + config + "/ossiby/ossiby.ini\n" + SettingsList() +
           "With keepProgress=1 each set is kept in " + data + "/ossiby/progress.csv.\n"
           "See man 6 ossiby.\n";
}

std::string VersionText() {
    return "ossiby " OSSIBY_VERSION "\n"
           "Copyright (C) 2026 Vantrel Software\n"
           "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace ossiby
