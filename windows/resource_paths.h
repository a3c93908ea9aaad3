/*
 * Names the Qt resource paths of the pictures and documents built into the program; the leading
 * colon makes Qt's file, image and icon classes read them from the compiled resources instead of
 * the disk.
 */
#pragma once

#include <QLatin1StringView>

// Every picture and document compiled into the program.
namespace resource {

inline constexpr QLatin1StringView Coastline(":/coastline.jpg");
inline constexpr QLatin1StringView CoastlineLettered(":/coastline-lettered.jpg");
inline constexpr QLatin1StringView Icon32(":/icon-32.png");
inline constexpr QLatin1StringView UserGuide(":/user_guide.txt");
inline constexpr QLatin1StringView SampleData(":/sample_data.txt");
// Toolbar pictures, one for each navigation command.
inline constexpr QLatin1StringView ToolbarBack(":/toolbar/back.png");
inline constexpr QLatin1StringView ToolbarForward(":/toolbar/forward.png");
inline constexpr QLatin1StringView ToolbarStop(":/toolbar/stop.png");
inline constexpr QLatin1StringView ToolbarRefresh(":/toolbar/refresh.png");
inline constexpr QLatin1StringView ToolbarHome(":/toolbar/home.png");
inline constexpr QLatin1StringView ToolbarSearch(":/toolbar/search.png");

} // namespace resource
