// Regenerates the Sample Data table:
//   make_sample_data tools/data/monthly.csv assets/sample_data.txt

#include "sample_table.h"

#include <fstream>
#include <iostream>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::cerr << "usage: make_sample_data MONTHLY_CSV OUTPUT\n";
        return 2;
    }
    std::ifstream csv(argv[1]);
    if (!csv) {
        std::cerr << "cannot read " << argv[1] << '\n';
        return 1;
    }
    const std::string table = makeSampleTable(csv);
    std::ofstream out(argv[2], std::ios::binary);
    out << table;
    return out ? 0 : 1;
}
