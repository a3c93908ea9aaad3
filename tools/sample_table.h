#pragma once

#include <istream>
#include <string>

// The Sample Data table: four header lines, then one line per month with the
// date, the S&P 500 close, the two rates and the Maravel value the engine gives
// for those two rate texts. CR LF after every line, TAB between fields.
std::string makeSampleTable(std::istream &monthlyCsv);
