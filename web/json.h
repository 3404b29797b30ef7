// The JSON the game hands the page's script: texts, lists and objects put
// together one field at a time.
#pragma once

#include <string>
#include <vector>

namespace ossiby {

// A text as a JSON string.
std::string Json(const std::string& s);
// A JSON list of values, each written as JSON already.
std::string JsonList(const std::vector<std::string>& items);
// A JSON list of texts.
std::string Json(const std::vector<std::string>& list);

// A JSON object put together one field at a time.
class TJsonObject {
public:
    // value: written as JSON already.
    TJsonObject& Field(const char* name, const std::string& value);
    TJsonObject& Text(const char* name, const std::string& text) { return Field(name, Json(text)); }
    std::string Closed() const { return out_ + "}"; }

private:
    std::string out_ = "{";
};

}  // namespace ossiby
