// CSV as RFC 4180 writes it: one field, one line, and a line's fields back.
#include "core/csv.h"

#include <optional>

namespace ossiby {
namespace {

// One line's fields; empty if a quote is left open or text follows a closing quote.
std::optional<std::vector<std::string>> SplitQuoted(std::string_view line) {
    // The field list starts with one empty field, so an empty line gives one empty field, and each
    // comma met opens the next one.
    std::vector<std::string> fields(1);
    std::size_t i = 0;
    // Running while i equals the size lets a line that ends in a comma get its last, empty field:
    // "a," gives a and an empty field.
    while (i <= line.size()) {
        std::string& f = fields.back();
        if (i < line.size() && line[i] == '"') {
            // Inside quotes, a doubled quote stands for one quote and a single quote closes the
            // field; reaching the line's end before a closing quote fails.
            for (++i;; ++i) {
                if (i >= line.size()) return std::nullopt;
                if (line[i] == '"') {
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        f += '"';
                        ++i;
                    } else {
                        ++i;
                        break;
                    }
                } else {
                    f += line[i];
                }
            }
            // After the closing quote only a comma or the line's end may follow, so "a"b fails.
            if (i < line.size() && line[i] != ',') return std::nullopt;
        } else {
            while (i < line.size() && line[i] != ',') {
                // A quote inside an unquoted field also makes the whole line fail.
                if (line[i] == '"') return std::nullopt;
                f += line[i++];
            }
        }
        if (i >= line.size()) break;
        ++i;  // the comma
        fields.emplace_back();
    }
    return fields;
}

}  // namespace

// Quotes only a field holding a comma, a quote, a CR or an LF, and doubles each quote in it: say
// "hi" becomes "say ""hi""".
std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// The fields a,b and c give "a,b",c followed by CRLF; an empty vector gives the CRLF alone.
std::string CsvLine(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) line += ',';
        line += CsvField(fields[i]);
    }
    return line + "\r\n";
}

bool SplitCsvLine(std::string_view line, std::vector<std::string_view>& fields, std::vector<std::string>& unquoted) {
    fields.clear();
    // With no quote anywhere, no field needs unquoting, so the views point straight into line and
    // unquoted is left untouched.
    if (line.find('"') == std::string_view::npos) {
        // A line without quotes: its fields are the line's own text.
        for (std::size_t at = 0;;) {
            const auto comma = line.find(',', at);
            // The last field runs to the line's end, so an empty line gives one empty field.
            fields.push_back(line.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at));
            if (comma == std::string_view::npos) return true;
            at = comma + 1;
        }
    }
    auto split = SplitQuoted(line);
    if (!split) return false;
    unquoted = std::move(*split);
    // These views point into unquoted's strings, so they stay valid only while unquoted is left as
    // it is.
    fields.assign(unquoted.begin(), unquoted.end());
    return true;
}

}  // namespace ossiby
