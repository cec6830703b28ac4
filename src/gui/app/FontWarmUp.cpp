#include "gui/app/FontWarmUp.h"

#include <fontconfig/fontconfig.h>

// Fontconfig loads its configuration once per process and may be asked from
// any thread; Qt's font database, asking later, finds it loaded.
FontWarmUp::FontWarmUp()
    : m_thread([] { FcInit(); })
{
}

FontWarmUp::~FontWarmUp()
{
    wait();
}

void FontWarmUp::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}
