#include "sample_data.h"

#include "resource_paths.h"

SampleData::SampleData()
    : ReadingWindow({
          .objectName = QStringLiteral("SampleData"),
          .caption = QStringLiteral("Sample Data - Sorvane Research"),
          .clientTwips = QSize(5268, 6828),
          .textTwips = QRect(0, 0, 5292, 6852),
          .document = resource::SampleData,
          .documentName = QStringLiteral("Sample data table"),
          .centred = true,
      })
{
}
