/*
 * Builds JSON by plain string joining: Json quotes a text, JsonList joins values that are already
 * JSON, and TJsonObject::Field appends one named value to an object that stays open until Closed.
 */
#include "web/json.h"

#include <cstdio>

namespace ossiby {

std::string Json(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') out += '\\', out += static_cast<char>(c);
        else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else out += static_cast<char>(c);
    }
    return out + "\"";
}

std::string JsonList(const std::vector<std::string>& items) {
    std::string out = "[";
    for (const std::string& item : items) {
        // A size above 1 means a value follows the opening "[", so it needs a comma.
        if (out.size() > 1) out += ',';
        out += item;
    }
    return out + "]";
}

std::string Json(const std::vector<std::string>& list) {
    std::vector<std::string> items;
    for (const std::string& s : list) items.push_back(Json(s));
    return JsonList(items);
}

TJsonObject& TJsonObject::Field(const char* name, const std::string& value) {
    // The name is written as given, without escaping.
    out_ += out_.size() > 1 ? ",\"" : "\"";
    out_ += name;
    out_ += "\":";
    out_ += value;
    return *this;
}

}  // namespace ossiby
