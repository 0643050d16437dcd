// Eight pixels at a time, for processors with AVX2: only this file is compiled for them, and only once the
// processor has been asked. It uses nothing else that the rest of the game would share, lest the program's
// copy of that be this file's.
#include "engine/render/pixel_runs.h"

#if defined(__x86_64__)
namespace engine {

const PixelRunTable& WideRuns() { return PixelRuns<MostPixelsAtOnce>::Table; }

}  // namespace engine
#endif
