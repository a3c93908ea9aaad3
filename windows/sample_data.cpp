#include "sample_data.h"

#include "history_data.h"
#include "market_history.h"
#include "sample_table.h"

namespace {

// Made from the months History reads, so the program carries its data once.
QString sampleTable()
{
    return QString::fromStdString(maravel::sampleTable(builtInHistory().months()));
}

} // namespace

SampleData::SampleData()
    : ReadingWindow({
          .objectName = QStringLiteral("SampleData"),
          .caption = QStringLiteral("Sample Data - Sorvane Research"),
          .clientTwips = QSize(5268, 6828),
          .textTwips = QRect(0, 0, 5292, 6852),
          .document = sampleTable(),
          .documentName = QStringLiteral("Sample data table"),
          .centred = true,
      })
{
}
