#pragma once

#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

// Makes this process honour file permissions as an ordinary user does: a
// process of the superuser loses its power to read and write past them, so
// that a folder without write permission or a file without read permission
// refuses it as it refuses everyone else. True when permissions now apply.
inline bool honourFilePermissions()
{
#ifdef Q_OS_LINUX
    if (geteuid() != 0)
        return true;
    __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] {};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    data[0].effective &= ~(CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_DAC_READ_SEARCH));
    return syscall(SYS_capset, &header, data) == 0;
#else
    return false;
#endif
}
