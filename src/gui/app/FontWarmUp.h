#pragma once

#include <thread>

// Reads the system's font configuration on a thread of its own while the
// program starts. The first text the program draws needs it, and reading it
// is the longest single step before the first window appears; on its own
// thread it overlaps Qt's start and the loading window's creation, so the
// window that draws the first text finds it read.
class FontWarmUp
{
public:
    FontWarmUp();
    ~FontWarmUp();

    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // Waits until the configuration is read; before the application ends.
    void wait();

private:
    std::thread m_thread;
};
