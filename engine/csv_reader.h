#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace maravel {

// One data line of a CSV file, split at its commas, with the line's number in
// the file for error messages. The files read here never quote a field.
struct CsvRow {
    int lineNumber = 0;
    std::vector<std::string> fields;
};

// Reads a CSV file whose first line names exactly the given columns. Line ends
// may be LF or CR LF, and empty lines are left out. Throws std::runtime_error,
// naming the line, where the header differs or a line has another number of
// fields.
std::vector<CsvRow> readCsv(std::istream &csv, const std::vector<std::string_view> &columns);

} // namespace maravel
