/*
 * Renders the first months of the record as the Sample Data table text. Each field is formatted by
 * hand: tableDate gives the day-month-year date, indexLevel the integer cent close, and rate the
 * fixed-point rates to thousandths. Fields are joined by tabs, and every line, including the fixed
 * four-line header, ends in CR LF.
 */
#include "sample_table.h"

#include <algorithm>
#include <array>

namespace maravel {
namespace {

using namespace std::chrono;

const std::array<const char *, 12> MonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// "2-Jan-70"
std::string tableDate(year_month_day date)
{
    // Two-digit year with a leading zero: 2003 gives 3, printed "03".
    const int yy = static_cast<int>(date.year()) % 100;
    return std::to_string(static_cast<unsigned>(date.day())) + '-' +
           MonthNames[static_cast<unsigned>(date.month()) - 1] + '-' + (yy < 10 ? "0" : "") +
           std::to_string(yy);
}

// Cents, without trailing zeros or a bare point: "93", "85.75", "89.7".
std::string indexLevel(Cents cents)
{
    // rest / 10 and rest % 10 are the tenths and hundredths digits: 8970 gives "89", then ".7" and
    // no second digit.
    std::string text = std::to_string(cents / 100);
    const Cents rest = cents % 100;
    if (rest != 0) {
        text += '.';
        text += static_cast<char>('0' + rest / 10);
        if (rest % 10 != 0)
            text += static_cast<char>('0' + rest % 10);
    }
    return text;
}

// Three decimals: "7.920". The record's rates have at most three.
std::string rate(FixedPoint4 value)
{
    // Dividing by 10 drops the fourth decimal; the remainder is padded to three digits, so raw
    // 70500 gives 7050, then "7" and "050", "7.050".
    const std::int64_t thousandths = value.raw() / 10;
    std::string fraction = std::to_string(thousandths % 1000);
    fraction.insert(0, 3 - fraction.size(), '0');
    return std::to_string(thousandths / 1000) + '.' + fraction;
}

} // namespace

std::string sampleTable(const std::vector<MonthRecord> &months)
{
    std::string table = "\t\t90 Day\t10 Year\t\r\n"
                        "\t\tT-Bill\tTreasury\t\r\n"
                        "DATE\tS&P500\tRate\tBill Rate\tMaravel\r\n"
                        "\r\n";
    // A record shorter than the table gives just its own months after the header.
    const std::size_t count = std::min(months.size(), SampleTableMonths);
    for (std::size_t i = 0; i < count; ++i) {
        const MonthRecord &m = months[i];
        table += tableDate(m.date) + '\t' + indexLevel(m.sp500) + '\t' + rate(m.assessment.bill) +
                 '\t' + rate(m.assessment.note) + '\t' + std::to_string(m.score()) + "\r\n";
    }
    return table;
}

} // namespace maravel
