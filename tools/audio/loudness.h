// Loudness as a standard meter reads it (EBU R128 / ITU-R BS.1770, through libebur128), and the
// peak limiter that lets a clip reach its loudness without clipping.
#pragma once

#include <cstddef>
#include <vector>

namespace sfx {

// Integrated loudness in LUFS of interleaved samples at `rate`. A clip shorter than one 400 ms
// gating block has no integrated value; its loudness over its whole length is given instead.
// -70 or below reads as silence.
double integratedLoudness(const std::vector<float>& samples, int channels, int rate);
double integratedLoudness(const std::vector<double>& samples, int channels, int rate);

// Holds every sample under `ceiling` (linear) with a look-ahead gain that dips in over `attack`
// seconds before a peak and recovers over `release`; the gain is shared by all channels. A loop
// (`cyclic`) is limited as it repeats, so its seam keeps the gain it has on either side.
void limitPeaks(std::vector<double>& samples, int channels, int rate, double ceiling, bool cyclic = false,
                double attack = 0.002, double release = 0.08);

}  // namespace sfx
