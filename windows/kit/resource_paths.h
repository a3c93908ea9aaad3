#pragma once

#include <QLatin1StringView>

// Every picture and document compiled into the program: the icon by the kit,
// the rest by the windows library. The forecast module shows the same icon,
// through the kit, and carries only its toolbar's pictures
// (forecast/forecast_resources.h).
namespace resource {

inline constexpr QLatin1StringView Coastline(":/coastline.jpg");
inline constexpr QLatin1StringView CoastlineLettered(":/coastline-lettered.jpg");
inline constexpr QLatin1StringView Icon32(":/icon-32.png");
inline constexpr QLatin1StringView UserGuide(":/user_guide.txt");

} // namespace resource
