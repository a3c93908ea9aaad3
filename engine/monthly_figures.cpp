/*
 * Reads the monthly CSV into rows of text figures shaped like the published table rather than into
 * typed values. csvRows yields the data lines, split cuts each one at its commas, and tableDate,
 * indexLevel and rate reformat the date, the close and the two rates. A few rows then take fixed
 * published text over the computed text, field by field.
 */
#include "monthly_figures.h"

#include <array>
#include <cmath>
#include <map>
#include <stdexcept>
#include <utility>

namespace maravel {
namespace {

// Three rows are published as the table has always shown them, which differs a
// little from the daily source: the first line, April 1999 (a worked example in
// the guide) and the last line of the original table. An empty field keeps the
// source's figure.
const std::map<std::string, MonthlyFigures, std::less<>> PublishedRows = {
    {"1970-01-02", {"", "2-Jan-70", "93", "7.920", "7.860"}},
    {"1999-04-01", {"", "", "", "4.290", "5.130"}},               // source: 4.3, 5.272
    {"2003-04-01", {"", "1-Apr-03", "858.47", "1.095", "3.830"}}, // source: 858.47998, 3.827
};

const std::array<const char *, 12> MonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Unlike the engine's CSV reader, this drops a trailing empty field: "a,b," gives two fields, so
// such a line fails the count of four.
std::vector<std::string> split(const std::string &line, char separator)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t end; (end = line.find(separator, start)) != std::string::npos; start = end + 1)
        fields.push_back(line.substr(start, end - start));
    if (start < line.size())
        fields.push_back(line.substr(start));
    return fields;
}

// "1970-01-02" -> "2-Jan-70"
std::string tableDate(const std::string &iso)
{
    // Only the month is range-checked, since it indexes MonthNames; stoi reads the leading digits
    // of each part.
    if (iso.size() != 10 || iso[4] != '-' || iso[7] != '-')
        throw std::runtime_error("bad date " + iso);
    const int year = std::stoi(iso.substr(0, 4));
    const int month = std::stoi(iso.substr(5, 2));
    const int day = std::stoi(iso.substr(8, 2));
    if (month < 1 || month > 12)
        throw std::runtime_error("bad date " + iso);
    // The year 2003 gives "3", which is padded to "03"; the day is not padded, as in "2-Jan-70".
    const std::string yy = std::to_string(year % 100);
    return std::to_string(day) + "-" + MonthNames[month - 1] + "-" + (yy.size() < 2 ? "0" : "") +
           yy;
}

// Cents, without trailing zeros or a bare point: "93", "85.75", "89.71".
std::string indexLevel(const std::string &text)
{
    // Rounds through double to the nearest cent: "89.709999" gives 8971, printed as "89.71";
    // "85.50" leaves a rest of 50, printed as "85.5".
    const long long cents = std::llround(std::stod(text) * 100);
    std::string result = std::to_string(cents / 100);
    const long long rest = cents % 100;
    if (rest != 0) {
        result += '.';
        result += static_cast<char>('0' + rest / 10);
        if (rest % 10 != 0)
            result += static_cast<char>('0' + rest % 10);
    }
    return result;
}

// Three decimals, padded: "7.92" -> "7.920".
std::string rate(const std::string &text)
{
    const auto point = text.find('.');
    const std::size_t decimals = point == std::string::npos ? 0 : text.size() - point - 1;
    if (decimals > 3)
        throw std::runtime_error("rate with more than three decimals: " + text);
    // A rate without a point gains one: "5" becomes "5.000".
    return (point == std::string::npos ? text + "." : text) + std::string(3 - decimals, '0');
}

} // namespace

std::vector<std::string> csvRows(std::istream &csv)
{
    std::vector<std::string> rows;
    std::string line;
    // The header line is discarded unchecked. CR is stripped and empty lines are skipped, so no
    // line numbers survive for messages.
    std::getline(csv, line); // column names
    while (std::getline(csv, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            rows.push_back(std::move(line));
    }
    return rows;
}

std::vector<MonthlyFigures> readMonthlyFigures(std::istream &monthlyCsv)
{
    std::vector<MonthlyFigures> months;
    for (const std::string &line : csvRows(monthlyCsv)) {
        const auto fields = split(line, ',');
        if (fields.size() != 4)
            throw std::runtime_error("expected four fields: " + line);
        // Every field is formatted from the source first, so a bad source figure throws even in a
        // row whose published text would replace it.
        MonthlyFigures row{fields[0], tableDate(fields[0]), indexLevel(fields[1]), rate(fields[2]),
                           rate(fields[3])};
        if (const auto published = PublishedRows.find(fields[0]);
            published != PublishedRows.end()) {
            // Member pointers let one loop cover the four text fields. The first member, set from
            // the ISO date, is never replaced, and the published entries leave it empty.
            for (auto field : {&MonthlyFigures::date, &MonthlyFigures::sp500, &MonthlyFigures::bill,
                               &MonthlyFigures::note}) {
                if (!(published->second.*field).empty())
                    row.*field = published->second.*field;
            }
        }
        months.push_back(std::move(row));
    }
    return months;
}

} // namespace maravel
