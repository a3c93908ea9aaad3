// The two documents the program shows: the Sample Data table, which the
// program makes from the record as its generator does, kept as published and
// in agreement with the engine; and the compiled-in user guide, which keeps
// its sections, its length and its Windows text form.

#include "assess_rates.h"
#include "month_record.h"
#include "publisher.h"
#include "sample_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string readFile(const std::string &relativePath)
{
    // Opened in binary so the CR LF line ends reach the checks unchanged. A missing file is
    // recorded as a failure and yields empty text.
    std::ifstream file(std::string(SOURCE_DIR) + "/" + relativePath, std::ios::binary);
    EXPECT_TRUE(file) << relativePath;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Splits on CR LF; fails the test on any bare CR or LF.
std::vector<std::string> crlfLines(const std::string &text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A text ending in CR LF gives no trailing empty line, while a blank line in the middle gives
    // an empty entry. A last line without CR LF is reported and dropped.
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "last line without CR LF";
        if (end == std::string::npos)
            break;
        const std::string line = text.substr(start, end - start);
        // Catches a lone CR or LF inside a line.
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
        lines.push_back(line);
        start = end + 2;
    }
    return lines;
}

// Splits on every tab and keeps empty fields, so "\t\t90 Day\t10 Year\t" gives five fields, two
// empty at the front and one at the end.
std::vector<std::string> fields(const std::string &line)
{
    std::vector<std::string> result;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        result.push_back(line.substr(start, tab - start));
    result.push_back(line.substr(start));
    return result;
}

} // namespace

TEST(sample_data_test, asset_is_what_the_generator_makes)
{
    std::ifstream csv(std::string(SOURCE_DIR) + "/assets/data/monthly-1970-latest.csv");
    ASSERT_TRUE(csv);
    // Rebuilds the table from the monthly record and compares it byte for byte; the message names
    // the tool to run when the two differ.
    EXPECT_TRUE(maravel::sampleTable(maravel::readMonthRecords(csv)) ==
                readFile("assets/sample_data.txt"))
        << "run tools/make_sample_data assets/data/monthly-1970-latest.csv "
           "assets/sample_data.txt";
}

TEST(sample_data_test, has_the_published_form)
{
    const auto lines = crlfLines(readFile("assets/sample_data.txt"));
    // Four heading lines, a blank one included, then 400 months.
    ASSERT_EQ(lines.size(), 404u);
    EXPECT_EQ(lines[0], "\t\t90 Day\t10 Year\t");
    EXPECT_EQ(lines[1], "\t\tT-Bill\tTreasury\t");
    EXPECT_EQ(lines[2], "DATE\tS&P500\tRate\tBill Rate\tMaravel");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "2-Jan-70\t93\t7.920\t7.860\t-23");
    EXPECT_EQ(lines[403], "1-Apr-03\t858.47\t1.095\t3.830\t-88");
}

TEST(sample_data_test, every_row_agrees_with_the_engine)
{
    const auto lines = crlfLines(readFile("assets/sample_data.txt"));
    ASSERT_EQ(lines.size(), 404u);
    // Both start outside the score range so that the first row sets them.
    int lowest = 1000;
    int highest = -1000;
    // Starts past the four heading lines. Column 2 holds the bill rate, column 3 the note rate and
    // column 4 the printed score.
    for (std::size_t i = 4; i < lines.size(); ++i) {
        const auto f = fields(lines[i]);
        ASSERT_EQ(f.size(), 5u) << lines[i];
        const auto assessment = maravel::AssessRates(f[2], f[3], {".", ","});
        // std::to_string adds no leading space, which matches the table's plain numbers such as
        // -23.
        EXPECT_EQ(std::to_string(assessment.score), f[4]) << lines[i];
        lowest = std::min(lowest, std::stoi(f[4]));
        highest = std::max(highest, std::stoi(f[4]));
    }
    EXPECT_EQ(lowest, -88);
    EXPECT_EQ(highest, 100);
    // The worked example of the guide: the ratio is rounded before scoring.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "1-Apr-99\t1293.72\t4.290\t5.130\t27"),
              lines.end());
}

TEST(user_guide_test, has_its_sections_length_and_text_form)
{
    const std::string guide = readFile("assets/user_guide.txt");
    const auto lines = crlfLines(guide);
    // The size may drift about 318 bytes either way from 6371, and every byte must be CR, LF or
    // printable ASCII.
    EXPECT_NEAR(static_cast<double>(guide.size()), 6371.0, 6371 * 0.05);
    for (unsigned char c : guide)
        EXPECT_TRUE(c == '\r' || c == '\n' || (c >= 0x20 && c < 0x7f)) << int(c);

    const char *headings[] = {
        "The Maravel \"static\" program.",
        "How to use the program.",
        "What the program does.",
        "How interest rates affect the economy.",
        "What is the Maravel and how does it work?",
        "A learning tool",
        "Limitations of the Static program",
        "More sophisticated versions of this program.",
        "Who we are and what we do.",
    };
    // Each search starts at the line of the previous heading, so the headings must also appear in
    // this order.
    auto at = lines.begin();
    for (const char *heading : headings) {
        at = std::find(at, lines.end(), heading);
        ASSERT_NE(at, lines.end()) << "missing or out of order: " << heading;
        // A heading opens its section: a blank line before it, unless first.
        if (at != lines.begin()) {
            EXPECT_EQ(*(at - 1), "") << heading;
        }
    }
    // The rate symbols, the worked example's rates, the note on negative rates and each publisher
    // constant must all appear somewhere in the text.
    for (const char *detail :
         {"$IRX", "$TNX", "3.2", "4.75", "negative interest rates", publisher::WebAddress,
          publisher::Email, publisher::Telephone, publisher::TollFree, publisher::PhotoCredit})
        EXPECT_NE(guide.find(detail), std::string::npos) << detail;
}
