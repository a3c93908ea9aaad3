#pragma once

#include "month_record.h"

#include <string>
#include <vector>

namespace maravel {

// The Sample Data table has the first 400 months: January 1970 to April 2003.
inline constexpr std::size_t SampleTableMonths = 400;

// The Sample Data table: four header lines, then one line per month with the
// date ("2-Jan-70"), the S&P 500 close to the cent without trailing zeros
// ("93", "85.75"), the two rates to three decimals ("7.920") and the Maravel
// value. CR LF after every line, TAB between fields.
std::string sampleTable(const std::vector<MonthRecord> &months);

} // namespace maravel
