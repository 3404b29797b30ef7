// CSV as RFC 4180 writes it: comma-separated, CRLF at each line's end, a
// field holding a comma, a quote or a line break in quotes with its quotes doubled.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ossiby {

// One field: quoted only where it must be.
std::string CsvField(std::string_view text);
// The fields as one line, with its CRLF.
std::string CsvLine(const std::vector<std::string>& fields);
// One line's fields (the line without its line break). A line without quotes
// gives views into the line itself; one with quotes gives views into unquoted,
// which holds its fields' texts. False if a quote is left open or text
// follows a closing quote.
bool SplitCsvLine(std::string_view line, std::vector<std::string_view>& fields, std::vector<std::string>& unquoted);

}  // namespace ossiby
