#pragma once

#include <QLatin1StringView>

// The toolbar's pictures, compiled into the forecast module under a prefix of
// their own so that they can never be confused with, or shadowed by, the
// program's. The window icon is the kit's, which the module links.
namespace forecast::resource {

inline constexpr QLatin1StringView ToolbarBack(":/forecast/toolbar/back.png");
inline constexpr QLatin1StringView ToolbarForward(":/forecast/toolbar/forward.png");
inline constexpr QLatin1StringView ToolbarStop(":/forecast/toolbar/stop.png");
inline constexpr QLatin1StringView ToolbarRefresh(":/forecast/toolbar/refresh.png");
inline constexpr QLatin1StringView ToolbarHome(":/forecast/toolbar/home.png");
inline constexpr QLatin1StringView ToolbarSearch(":/forecast/toolbar/search.png");

} // namespace forecast::resource
