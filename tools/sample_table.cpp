/*
 * Builds a tab-separated text table from a monthly CSV: a fixed block of header lines, then one
 * row per month whose last field is the score AssessRates gives for that row's bill and note
 * texts.
 */
#include "sample_table.h"

#include "assess_rates.h"
#include "monthly_figures.h"

std::string makeSampleTable(std::istream &monthlyCsv)
{
    std::string table = "\t\t90 Day\t10 Year\t\r\n"
                        "\t\tT-Bill\tTreasury\t\r\n"
                        "DATE\tS&P500\tRate\tBill Rate\tMaravel\r\n"
                        "\r\n";
    // A fixed format, so the same rate texts are read the same way whatever the machine's regional
    // settings.
    const maravel::NumberFormat format{".", ","};
    for (const maravel::MonthlyFigures &row : maravel::readMonthlyFigures(monthlyCsv)) {
        // The Maravel values are always the engine's, for the rates as printed.
        const auto assessment = maravel::AssessRates(row.bill, row.note, format);
        // The date, close and rates are copied as text, so the row repeats the CSV's figures
        // exactly.
        table += row.date + '\t' + row.sp500 + '\t' + row.bill + '\t' + row.note + '\t' +
                 std::to_string(assessment.score) + "\r\n";
    }
    return table;
}
