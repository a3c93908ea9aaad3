#pragma once

// The index engine: from the 90-day T-bill rate and the 10-year note rate to
// the spread ratio, the economic band, the Maravel value and its commentary.
// Pure functions; every failure is an EngineError.

#include "engine_error.h"
#include "fixed_point.h"
#include "number_format.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace maravel {

enum class EnvironmentBand { Inflationary, Deflationary, FavorableRising, FavorableFalling };

struct RateAssessment {
    FixedPoint4 bill; // the two rates as read
    FixedPoint4 note;
    FixedPoint4 ratio;
    EnvironmentBand band = EnvironmentBand::Inflationary;
    std::int16_t score = 0;
    std::string scoreText; // " 78", " 0", "-23"
    std::string_view commentary;
};

// The format is the user's regional one, which only the caller knows.
RateAssessment AssessRates(std::string_view billText, std::string_view noteText,
                           const NumberFormat &format);
// The same for rates already read, as a data file gives them.
RateAssessment AssessRates(FixedPoint4 bill, FixedPoint4 note);

extern const std::string_view InflationaryCommentary;
extern const std::string_view DeflationaryCommentary;
extern const std::string_view FavorableCommentary; // both favourable bands

} // namespace maravel
