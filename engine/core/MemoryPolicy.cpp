#include "engine/core/MemoryPolicy.h"

#include <cstdlib>  // defines __GLIBC__ on glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void UseCompactHeap() {
#if defined(__GLIBC__)
    // Setting the threshold also stops glibc from moving it (and the trim threshold with it) up to
    // the size of the largest block freed so far.
    constexpr int kOwnPagesFrom = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
#endif
}

}  // namespace engine
