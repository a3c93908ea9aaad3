#pragma once

#include <QFont>
#include <QStringList>

// The window fonts, each with installed fallbacks of similar metrics.
enum class FontFace { SansSerif, Verdana, Arial };

inline QFont formFont(FontFace face, qreal points, bool bold = false)
{
    QFont font;
    switch (face) {
    case FontFace::SansSerif:
        font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                          QStringLiteral("DejaVu Sans")});
        break;
    case FontFace::Verdana:
        // DejaVu Sans descends from a face drawn to Verdana's proportions.
        font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"),
                          QStringLiteral("Liberation Sans")});
        break;
    case FontFace::Arial:
        font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                          QStringLiteral("DejaVu Sans")});
        break;
    }
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
