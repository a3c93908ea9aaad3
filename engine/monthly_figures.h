#pragma once

#include <istream>
#include <string>
#include <vector>

namespace maravel {

// One month of market figures as the Sample Data table prints them: the date
// ("2-Jan-70"), the S&P 500 close to the cent without trailing zeros ("93",
// "85.75") and the two rates to three decimals ("7.920").
struct MonthlyFigures {
    std::string isoDate; // the source's "1970-01-02"
    std::string date;
    std::string sp500;
    std::string bill;
    std::string note;
};

// The data lines of a CSV file: its header line, line ends (LF or CR LF) and
// empty lines left out.
std::vector<std::string> csvRows(std::istream &csv);

// Reads the monthly CSV (date,sp500,tbill,note10 with a header line). Three
// months are replaced by the figures the table has always published for them.
// Throws std::runtime_error on a malformed line.
std::vector<MonthlyFigures> readMonthlyFigures(std::istream &monthlyCsv);

} // namespace maravel
