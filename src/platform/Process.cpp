#include "platform/Process.h"

#include "platform/WebView.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void prepareProcess()
{
    WebView::prepare();

#if defined(__GLIBC__)
    // Every large buffer, such as the picture of a sliding panel, gets pages of its own, which go back to the
    // system once it is freed. By default the allocator takes a freed large buffer as a sign to keep later
    // ones of that size in its heap, where a picture made and freed at each slide leaves holes that the
    // process keeps: over 50 more tours of every screen, the app grew by 3.7 to 6.1 MB with the default, and
    // by 1.6 MB with this.
    constexpr int largeBuffer = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, largeBuffer);
#endif
}
