// The settings file rewritten with new values for some of its keys, the rest
// of it kept byte for byte, as the Settings window's Save writes it.
#pragma once

#include <QByteArray>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ossiby {

// Keys with their new values; an empty value takes the key out.
using TSettingChanges = std::vector<std::pair<std::string, std::optional<std::string>>>;

// The settings file's text with each key of changes set to its value, or
// taken out. The key's first line in the file's top part (the keys before any
// section, and [General]'s) takes the new value and its later lines there go;
// a key the file lacks is added, in the order of changes, where the top part
// ends. Every other line, comments and blank ones too, is kept byte for byte.
QByteArray WithChanges(const QByteArray& file, const TSettingChanges& changes);

}  // namespace ossiby
