// Regenerates the Sample Data table from the first months of the record:
//   make_sample_data assets/data/monthly-1970-latest.csv assets/sample_data.txt

#include "month_record.h"
#include "sample_table.h"

#include <fstream>
#include <iostream>
#include <stdexcept>

int main(int argc, char **argv)
{
    // Exits with 2 on wrong usage and with 1 on any failure to read, parse or write.
    if (argc != 3) {
        std::cerr << "usage: make_sample_data MONTHLY_CSV OUTPUT\n";
        return 2;
    }
    std::ifstream csv(argv[1]);
    if (!csv) {
        std::cerr << "cannot read " << argv[1] << '\n';
        return 1;
    }
    try {
        const std::string table = maravel::sampleTable(maravel::readMonthRecords(csv));
        // Binary mode writes the table's bytes as they are, with no newline translation.
        std::ofstream out(argv[2], std::ios::binary);
        out << table;
        // The stream's state after writing reports a failed open or write.
        return out ? 0 : 1;
    } catch (const std::runtime_error &error) {
        // Names the input file, since the parse error comes from it.
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
}
