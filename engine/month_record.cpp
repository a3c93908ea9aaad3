#include "month_record.h"

#include "csv_reader.h"

#include <charconv>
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

// All of the text as digits, never through the C library's locale.
template <typename Integer> bool readDigits(std::string_view text, Integer &value)
{
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

struct Decimal {
    std::int64_t whole = 0;
    std::string_view fraction; // the digits after the point, possibly none
};

bool allDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool readDecimal(std::string_view text, Decimal &decimal)
{
    const std::size_t point = text.find('.');
    if (point != std::string_view::npos) {
        decimal.fraction = text.substr(point + 1);
        if (!allDigits(decimal.fraction))
            return false;
    }
    return readDigits(text.substr(0, point), decimal.whole);
}

// The first `places` digits of the fraction, padded with zeros.
std::int64_t leadingDigits(std::string_view fraction, std::size_t places)
{
    std::int64_t value = 0;
    for (std::size_t i = 0; i < places; ++i)
        value = value * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
    return value;
}

Cents readClose(const CsvRow &row, std::string_view text)
{
    Decimal d;
    if (!readDecimal(text, d) || d.whole > 1'000'000'000)
        reject(row, "close", text);
    const bool roundUp = d.fraction.size() > 2 && d.fraction[2] >= '5';
    return d.whole * 100 + leadingDigits(d.fraction, 2) + (roundUp ? 1 : 0);
}

FixedPoint4 readRate(const CsvRow &row, std::string_view text)
{
    Decimal d;
    if (!readDecimal(text, d) || d.fraction.size() > 3 || d.whole > 1000)
        reject(row, "rate", text);
    return FixedPoint4::fromRaw(d.whole * FixedPoint4::Scale + leadingDigits(d.fraction, 4));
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
