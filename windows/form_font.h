#pragma once

#include <QFont>

// The window fonts, each with installed fallbacks of similar metrics.
enum class FontFace { SansSerif, Verdana, Arial };

QFont formFont(FontFace face, qreal points, bool bold = false);
