// The settings file's lines, rewritten only where a key changed.
#include "ui/settings_file.h"

#include <QList>
#include <algorithm>
#include <map>

namespace ossiby {
namespace {

// The top part of an INI file: the keys before any section, and [General]'s.
bool IsGeneral(const QByteArray& header) { return header == "[General]"; }

}  // namespace

QByteArray WithChanges(const QByteArray& file, const TSettingChanges& changes) {
    const QByteArray eol = file.contains("\r\n") ? "\r\n" : "\n";
    QList<QByteArray> lines = file.split('\n');
    const bool endsWithEol = file.isEmpty() || file.endsWith('\n');
    if (endsWithEol) lines.removeLast();  // the empty piece after the last end of line
    std::map<std::string, bool> done;
    QList<QByteArray> out;
    bool general = true;
    int topEnd = -1;  // where the top part ends in out: before the first other section
    for (const QByteArray& line : lines) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith('[')) {
            general = IsGeneral(trimmed);
            if (!general && topEnd < 0) topEnd = static_cast<int>(out.size());
            out << line;
            continue;
        }
        const int equals = trimmed.indexOf('=');
        const bool comment = trimmed.startsWith(';') || trimmed.startsWith('#');
        const std::string key = general && !comment && equals > 0 ? trimmed.left(equals).trimmed().toStdString() : "";
        const auto change = std::find_if(changes.begin(), changes.end(), [&](auto& c) { return !key.empty() && c.first == key; });
        if (change == changes.end()) {
            out << line;
            continue;
        }
        if (done[change->first] || !change->second) continue;  // a later line of the key, or the key taken out
        done[change->first] = true;
        const QByteArray cr = line.endsWith('\r') ? "\r" : "";
        out << QByteArray::fromStdString(change->first + "=" + *change->second) + cr;
    }
    QList<QByteArray> added;
    for (const auto& [key, value] : changes)
        if (value && !done[key]) added << QByteArray::fromStdString(key + "=" + *value) + (eol == "\r\n" ? "\r" : "");
    if (topEnd < 0) topEnd = static_cast<int>(out.size());
    for (int i = 0; i < added.size(); ++i) out.insert(topEnd + i, added[i]);
    QByteArray text;
    for (int i = 0; i < out.size(); ++i) {
        text += out[i];
        if (i + 1 < out.size() || endsWithEol || !added.isEmpty()) text += '\n';
    }
    return text;
}

}  // namespace ossiby
