#include "month_record.h"

#include "csv_reader.h"
#include "engine_error.h"
#include "fixed_point.h"
#include "number_format.h"

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace maravel {
namespace {

using namespace std::chrono;

// Two rows are published as the table has always shown them, which differs a
// little from the daily source: April 1999 (a worked example in the guide)
// and April 2003, the last line of the original table. An empty field keeps
// the source's figure.
struct PublishedRow {
    std::string_view date, sp500, bill, note;
};
constexpr PublishedRow PublishedRows[] = {
    {"1999-04-01", "", "4.29", "5.13"},   // source: 4.3, 5.272
    {"2003-04-01", "858.47", "", "3.83"}, // source: 858.47998, 3.827
};

[[noreturn]] void reject(const CsvRow &row, std::string_view what, std::string_view text)
{
    throw std::runtime_error("line " + std::to_string(row.lineNumber) + ": bad " +
                             std::string(what) + " \"" + std::string(text) + '"');
}

// All of the text as digits, never through the C library's locale: the
// record's dates.
template <typename Integer> bool readDigits(std::string_view text, Integer &value)
{
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// The record's figures use the program's one decimal reader. The reader
// takes what a user may type (a sign, grouping, white space around, a bare
// point); the record writes none of those, so a figure must begin and end
// with a digit, and what it spells is checked against the record's rules.
const NumberFormat RecordFormat{".", ""};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::optional<DecimalText> readFigure(std::string_view text)
{
    if (text.empty() || !isDigit(text.front()) || !isDigit(text.back()))
        return std::nullopt;
    try {
        return parseDecimalText(text, RecordFormat);
    } catch (const EngineError &) {
        return std::nullopt;
    }
}

// The figure, exactly, where its whole part is at most `largest`.
std::optional<FixedPoint4> exactly(const DecimalText &decimal, std::int64_t largest)
{
    try {
        const FixedPoint4 value = FixedPoint4::fromDecimal(decimal);
        if (value.raw() / FixedPoint4::Scale <= largest)
            return value;
    } catch (const EngineError &) {
    }
    return std::nullopt;
}

// A close is kept in cents, rounded half up from its third decimal alone, as
// the table has always shown it.
Cents readClose(const CsvRow &row, std::string_view text)
{
    constexpr std::int64_t PerCent = FixedPoint4::Scale / 100;
    std::optional<DecimalText> d = readFigure(text);
    const bool roundUp = d && d->fractionDigits.size() > 2 && d->fractionDigits[2] >= '5';
    if (d && d->fractionDigits.size() > 2)
        d->fractionDigits.resize(2);
    const std::optional<FixedPoint4> cents = d ? exactly(*d, 1'000'000'000) : std::nullopt;
    if (!cents)
        reject(row, "close", text);
    return cents->raw() / PerCent + (roundUp ? 1 : 0);
}

// The rates are published to at most three decimals.
FixedPoint4 readRate(const CsvRow &row, std::string_view text)
{
    const std::optional<DecimalText> d = readFigure(text);
    const std::optional<FixedPoint4> rate =
        d && d->fractionDigits.size() <= 3 ? exactly(*d, 1000) : std::nullopt;
    if (!rate)
        reject(row, "rate", text);
    return *rate;
}

year_month_day readDate(const CsvRow &row, std::string_view text)
{
    int y = 0;
    unsigned m = 0, d = 0;
    const bool parsed = text.size() == 10 && text[4] == '-' && text[7] == '-' &&
                        readDigits(text.substr(0, 4), y) && readDigits(text.substr(5, 2), m) &&
                        readDigits(text.substr(8, 2), d);
    const year_month_day date{year(y), month(m), day(d)};
    if (!parsed || !date.ok())
        reject(row, "date", text);
    return date;
}

year_month readMonth(const CsvRow &row, std::string_view text)
{
    int y = 0;
    unsigned m = 0;
    if (text.size() != 7 || text[4] != '-' || !readDigits(text.substr(0, 4), y) ||
        !readDigits(text.substr(5, 2), m) || !month(m).ok())
        reject(row, "month", text);
    return year(y) / month(m);
}

void applyPublishedFigures(CsvRow &row)
{
    for (const PublishedRow &published : PublishedRows) {
        if (row.fields[0] != published.date)
            continue;
        const std::string_view figures[] = {published.sp500, published.bill, published.note};
        for (std::size_t i = 0; i < 3; ++i) {
            if (!figures[i].empty())
                row.fields[i + 1] = figures[i];
        }
    }
}

} // namespace

std::vector<MonthRecord> readMonthRecords(std::istream &monthlyCsv)
{
    std::vector<MonthRecord> months;
    for (CsvRow &row : readCsv(monthlyCsv, {"date", "sp500", "tbill", "note10"})) {
        applyPublishedFigures(row);
        MonthRecord record;
        record.date = readDate(row, row.fields[0]);
        record.sp500 = readClose(row, row.fields[1]);
        const FixedPoint4 bill = readRate(row, row.fields[2]);
        const FixedPoint4 note = readRate(row, row.fields[3]);
        try {
            record.assessment = AssessRates(bill, note);
        } catch (const EngineError &error) {
            reject(row, "rates", error.what());
        }
        months.push_back(std::move(record));
    }
    return months;
}

std::vector<Recession> readRecessions(std::istream &recessionsCsv)
{
    std::vector<Recession> recessions;
    for (const CsvRow &row : readCsv(recessionsCsv, {"peak", "trough"})) {
        const Recession recession{readMonth(row, row.fields[0]), readMonth(row, row.fields[1])};
        if (recession.trough < recession.peak)
            reject(row, "cycle", row.fields[1]);
        recessions.push_back(recession);
    }
    return recessions;
}

} // namespace maravel
