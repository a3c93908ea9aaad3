/*
 * Sets up the Info window as a ReadingWindow that shows the built-in user guide, not centred, in a
 * client area sized in twips.
 */
#include "info.h"

#include "resource_paths.h"

Info::Info()
    : ReadingWindow({
          .objectName = QStringLiteral("Info"),
          .caption = QStringLiteral("Starting Info - Sorvane Research"),
          .clientTwips = QSize(8172, 7320),
          .textTwips = QRect(480, 0, 7692, 7332),
          .document = builtInDocument(resource::UserGuide),
          .documentName = QStringLiteral("User guide"),
          .centred = false,
      })
{
}
