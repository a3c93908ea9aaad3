// libFuzzer target: any pair of byte strings, under two regional formats,
// must give a result or an EngineError, nothing else.

#include "assess_rates.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    static const maravel::NumberFormat formats[] = {{".", ","}, {",", "\u00a0"}};
    const auto &format = formats[data[0] & 1];
    const std::string_view rest(reinterpret_cast<const char *>(data + 1), size - 1);
    const std::size_t split = rest.empty() ? 0 : (data[0] >> 1) % (rest.size() + 1);
    try {
        const auto result = maravel::AssessRates(rest.substr(0, split), rest.substr(split), format);
        if (result.scoreText.empty() || result.commentary.empty())
            __builtin_trap();
    } catch (const maravel::EngineError &) {
    }
    return 0;
}
