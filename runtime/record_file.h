// A file of records that more than one game may append to at once: each
// append is one write() of whole lines on a file opened for appending, so
// lines are never torn apart or interleaved by another writer.
#pragma once

#include <optional>
#include <string>

namespace ossiby {

// Appends records (whole lines) to the file at path, creating its folder
// (for the user alone) and the file (readable by its owner only) if need be.
// An empty file is given the header line first; after a last line that was
// cut short the records start a line of their own. False if the records
// could not be written whole.
bool AppendRecords(const std::string& path, const std::string& headerLine, const std::string& records);

// The whole file; empty if it cannot be read (absent, say).
std::optional<std::string> ReadRecords(const std::string& path);

// Removes the file; true if it is gone (or never was).
bool RemoveRecords(const std::string& path);

}  // namespace ossiby
