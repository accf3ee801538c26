#pragma once

namespace platform {

// Maps the Windows font names the windows use to families installed here, once,
// so that no window waits for a font fallback search.
void substituteWindowsFonts();

} // namespace platform
