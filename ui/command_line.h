// The program's command line: --help, --version, --progress and --settings, and
// nothing else. Read before anything needs a display.
#pragma once

#include <string>

namespace ossiby {

struct TCommandLine {
    enum Action { Play, Progress, Settings, Help, Version, Wrong } action = Play;
    std::string wrong;  // the argument that is no option of the game
};

TCommandLine ParseCommandLine(int argc, char** argv);

// What --help prints; its first line is the usage. environment looks up
// XDG_CONFIG_HOME, XDG_DATA_HOME and HOME for the files' places.
std::string HelpText(const char* (*environment)(const char*));
// What --version prints.
std::string VersionText();

}  // namespace ossiby
