/*
 * Turns a CSV stream into numbered rows of unquoted fields once its header matches the expected
 * columns. nextLine drops a trailing CR so that LF and CR LF files read alike, and split cuts each
 * line at every comma.
 */
#include "csv_reader.h"

#include <stdexcept>

namespace maravel {
namespace {

// Every comma makes a field: "a,,b" gives three fields, and a trailing comma gives a final empty
// one.
std::vector<std::string> split(std::string_view line)
{
    std::vector<std::string> fields;
    for (std::size_t start = 0;;) {
        const std::size_t comma = line.find(',', start);
        fields.emplace_back(line.substr(start, comma - start));
        if (comma == std::string_view::npos)
            return fields;
        start = comma + 1;
    }
}

bool nextLine(std::istream &csv, std::string &line)
{
    if (!std::getline(csv, line))
        return false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

} // namespace

std::vector<CsvRow> readCsv(std::istream &csv, const std::vector<std::string_view> &columns)
{
    std::string line;
    if (!nextLine(csv, line) ||
        split(line) != std::vector<std::string>(columns.begin(), columns.end()))
        throw std::runtime_error("line 1: expected the columns of the file, found \"" + line + '"');
    std::vector<CsvRow> rows;
    // Numbering starts at 2 after the header and still advances past skipped empty lines, so
    // messages name the file's real line.
    for (int number = 2; nextLine(csv, line); ++number) {
        if (line.empty())
            continue;
        CsvRow row{number, split(line)};
        if (row.fields.size() != columns.size())
            throw std::runtime_error("line " + std::to_string(number) + ": expected " +
                                     std::to_string(columns.size()) + " fields: " + line);
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace maravel
